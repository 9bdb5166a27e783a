// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace colordialog {

// A grid of colour cells. A click, or the arrow keys, choose a cell; the
// chosen cell is marked while the dialog's colour is its colour. A cell's
// colour can be dragged away; a grid that takes drops fills the cell a
// colour is dropped on. A cell holding emptySlot is drawn hatched.
class ColourGrid : public QWidget {
    Q_OBJECT
public:
    ColourGrid(int rows, int columns, std::vector<std::uint32_t> cells, QWidget *parent);
    ~ColourGrid() override;

    const std::vector<std::uint32_t> &cells() const { return m_cells; }
    int count() const { return static_cast<int>(m_cells.size()); }
    void setCell(int index, std::uint32_t colour);
    QRect cellRect(int index) const;
    int cellAt(QPoint p) const; // -1: none

    int selected() const { return m_selected; } // the marked cell, -1: none
    void setSelected(int index);
    int focusCell() const { return m_focus; } // where the arrow keys are

    // Selects a cell and tells that it was chosen, as a click does.
    void choose(int index);

    // The colour a cell value shows (its low 24 bits as red, green, blue).
    static QColor colourOf(std::uint32_t value);

    QSize sizeHint() const override;

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void dragEnterEvent(QDragEnterEvent *) override;
    void dragMoveEvent(QDragMoveEvent *) override;
    void dropEvent(QDropEvent *) override;

private:
    void setFocusCell(int index);

    int m_rows, m_columns;
    std::vector<std::uint32_t> m_cells;
    int m_selected = -1;
    int m_focus = 0;
    int m_pressed = -1; // the cell a press began on, until release or drag
    QPoint m_pressAt;
};

} // namespace colordialog
