// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace colordialog {

// A grid of colour cells, chosen with the mouse or the arrow keys. A cell
// holding emptySlot is drawn hatched.
class ColourGrid : public QWidget {
    Q_OBJECT
public:
    ColourGrid(int rows, int columns, std::vector<std::uint32_t> cells, QWidget *parent);

    const std::vector<std::uint32_t> &cells() const { return m_cells; }
    void setCell(int index, std::uint32_t colour);
    void setCurrent(int index); // -1: none
    int current() const { return m_current; }
    QRect cellRect(int index) const;

    // The colour a cell value shows (its low 24 bits as red, green, blue).
    static QColor colourOf(std::uint32_t value);

    QSize sizeHint() const override;

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;

private:
    int m_rows, m_columns;
    std::vector<std::uint32_t> m_cells;
    int m_current = -1;
};

} // namespace colordialog
