// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

namespace colordialog {

// Hue across, saturation down, at full value.
class HueSaturationField : public QWidget {
    Q_OBJECT
public:
    explicit HueSaturationField(QWidget *parent);
    void setHueSaturation(int hue, int saturation);
    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    QSize sizeHint() const override { return {240, 180}; }

signals:
    void moved(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void pickAt(QPoint p);
    QRect field() const { return rect().adjusted(1, 1, -1, -1); }
    QImage m_image;
    int m_hue = 0, m_saturation = 0;
};

} // namespace colordialog
