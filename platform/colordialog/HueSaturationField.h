// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

namespace colordialog {

// Hue across, saturation down, at full value, with a cross at the current
// hue and saturation. Pointer and arrow keys always move the cross, even
// where value or saturation make the colour itself black or grey.
//
// To assistive tools it is one slider whose value is the axis last moved by
// the keys: the hue (Left and Right, and to begin with) or the saturation
// (Up and Down). A screen reader speaks a slider's value when it changes;
// the description, which tells both, Qt 6.4 cannot send it.
class HueSaturationField : public QWidget {
    Q_OBJECT
public:
    explicit HueSaturationField(QWidget *parent);
    void setHueSaturation(int hue, int saturation);
    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }

    enum class Axis { Hue, Saturation };
    Axis axis() const { return m_axis; }
    int axisValue() const { return m_axis == Axis::Hue ? m_hue : m_saturation; }
    int axisMaximum() const { return m_axis == Axis::Hue ? 359 : 255; }
    void chooseOnAxis(int value); // as the keys would, clamped
    // Moves the cross and tells, as the pointer does.
    void choose(int hue, int saturation);

    // Where the colours are; the margin around them leaves room for the cross.
    QRect fieldRect() const { return rect().adjusted(margin, margin, -margin, -margin); }
    QSize sizeHint() const override { return {240 + 2 * margin, 180 + 2 * margin}; }

    static constexpr int margin = 7; // the cross's arm

signals:
    void moved(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void pickAt(QPoint p);
    QImage m_image; // the colours at the device's resolution
    int m_hue = 0, m_saturation = 0;
    Axis m_axis = Axis::Hue;
};

} // namespace colordialog
