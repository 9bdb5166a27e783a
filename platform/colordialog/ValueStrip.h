// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace colordialog {

// Value from full (top) to black (bottom) for the current hue and
// saturation, with an arrow beside it at the current value.
class ValueStrip : public QWidget {
    Q_OBJECT
public:
    explicit ValueStrip(QWidget *parent);
    void setColour(int hue, int saturation, int value);
    int value() const { return m_value; }
    // Moves the arrow and tells, as the pointer does.
    void choose(int value);

    // Where the values are; above and below is room for the arrow, as
    // much as the hue and saturation field leaves for its cross.
    QRect stripRect() const { return rect().adjusted(1, margin, -arrowWidth - 2, -margin); }
    QSize sizeHint() const override { return {14 + arrowWidth + 2 + 1, 180 + 2 * margin}; }

    static constexpr int margin = 7, arrowWidth = 7;

signals:
    void moved(int value);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void pickAt(int y);
    int m_hue = 0, m_saturation = 0, m_value = 0;
};

} // namespace colordialog
