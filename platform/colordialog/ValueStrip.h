// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace colordialog {

// Value from full (top) to black (bottom) for the current hue and saturation.
class ValueStrip : public QWidget {
    Q_OBJECT
public:
    explicit ValueStrip(QWidget *parent);
    void setColour(int hue, int saturation, int value);
    int value() const { return m_value; }
    QSize sizeHint() const override { return {22, 180}; }

signals:
    void moved(int value);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void pickAt(int y);
    QRect strip() const { return rect().adjusted(1, 1, -8, -1); }
    int m_hue = 0, m_saturation = 0, m_value = 0;
};

} // namespace colordialog
