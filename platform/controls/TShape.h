// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>
#include <QWidget>

#include <cstdint>

// A rectangle with a one-pixel black outline, filled with its brush colour.
// The brush colour keeps all 32 bits as stored; how it paints is
// colourToRgb()'s rule (system colours for bit 31).
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 brushColor READ brushColor WRITE setBrushColor)

public:
    explicit TShape(QWidget *parent = nullptr);

    std::uint32_t brushColor() const { return m_brushColor; }
    void setBrushColor(std::uint32_t colour); // repaints when it changes

    // The window's key that does what a press does. The swatch takes no
    // focus, so the key is the window's own; the swatch only tells it to
    // assistive tools.
    QKeySequence pressKey() const { return m_pressKey; }
    void setPressKey(const QKeySequence &key);

signals:
    // Any mouse button, at the press.
    void mouseDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::uint32_t m_brushColor = 0;
    QKeySequence m_pressKey;
};
