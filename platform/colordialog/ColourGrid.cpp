// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourGrid.h"

#include "ColourDialogAccessible.h"
#include "ColourDrag.h"
#include "ColourValue.h"
#include "CustomColors.h"
#include "Frame.h"
#include "SysColors.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

namespace colordialog {

namespace {
// Draws a fixed grid of colour cells and turns clicks, keys and drops into changes of it. m_focus,
// m_selected and m_pressed are indices into m_cells, counted row by row, and cellRect() and
// cellAt() translate between indices and pixels. A left press and release on one cell, like the
// handled keys, ends in choose(), which emits picked; a press that moves far enough becomes a drag
// instead. A drop rewrites its cell through setCell() and emits nothing.
constexpr int cellWidth = 24, cellHeight = 20, cellGap = 4;
}

// `columns` must not be zero, as cellRect() and the arrow keys divide by it. The number of cells
// comes from the vector; `rows` counts only in sizeHint().
ColourGrid::ColourGrid(int rows, int columns, std::vector<std::uint32_t> cells, QWidget *parent)
    : QWidget(parent), m_rows(rows), m_columns(columns), m_cells(std::move(cells))
{
    installDialogWidgetAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ColourGrid::~ColourGrid()
{
    // The cells' accessible interfaces read the cells: they go first.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QColor ColourGrid::colourOf(std::uint32_t value)
{
    return QColor(colourvalue::red(value), colourvalue::green(value), colourvalue::blue(value));
}

QSize ColourGrid::sizeHint() const { return {m_columns * (cellWidth + cellGap), m_rows * (cellHeight + cellGap)}; }

// Half the gap goes on each side of a cell: with 8 columns, index 10 is row 1, column 2, at x = 2
// * 28 + 2 = 58 and y = 24 + 2 = 26.
QRect ColourGrid::cellRect(int index) const
{
    const int row = index / m_columns, column = index % m_columns;
    return {column * (cellWidth + cellGap) + cellGap / 2, row * (cellHeight + cellGap) + cellGap / 2, cellWidth,
            cellHeight};
}

int ColourGrid::cellAt(QPoint p) const
{
    // Each cell answers for half the gap around it too, so the areas meet without overlap: the
    // first column covers x 0 to 27, the second starts at 28.
    for (int i = 0; i < count(); ++i)
        if (cellRect(i).adjusted(-cellGap / 2, -cellGap / 2, cellGap / 2, cellGap / 2).contains(p))
            return i;
    return -1;
}

void ColourGrid::setCell(int index, std::uint32_t colour)
{
    m_cells[static_cast<std::size_t>(index)] = colour;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
    update();
}

void ColourGrid::setSelected(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    update();
}

void ColourGrid::setFocusCell(int index)
{
    m_focus = index;
    update();
    if (hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }
}

void ColourGrid::choose(int index)
{
    setFocusCell(index);
    setSelected(index);
    // Last, so that a slot finds focusCell() and selected() already at the new cell.
    emit picked(index);
}

void ColourGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = cellRect(i);
        const std::uint32_t value = m_cells[static_cast<std::size_t>(i)];
        // Tested before colourOf(), which keeps the low 24 bits and would show an empty slot as
        // plain white.
        if (value == emptySlot) {
            // Hatching halfway from the ground to the text: it stands out
            // in a dark palette too, where Mid can be as dark as Base.
            const QColor ground = palette().color(QPalette::Base), ink = palette().color(QPalette::Text);
            const QColor hatch((ground.red() + ink.red()) / 2, (ground.green() + ink.green()) / 2,
                               (ground.blue() + ink.blue()) / 2);
            p.fillRect(r, ground);
            p.fillRect(r, QBrush(hatch, Qt::BDiagPattern));
        } else {
            p.fillRect(r, colourOf(value));
        }
        drawFrame(p, r.adjusted(1, 1, -1, -1), palette().color(QPalette::Dark));
        if (i == m_selected) {
            const QColor mark = palette().color(hasFocus() ? QPalette::Highlight : QPalette::Text);
            // The mark is two pixels thick: one in the gap around the cell, one over its dark
            // edge. The gap of 4 keeps it clear of the neighbours' painting.
            drawFrame(p, r, mark);
            drawFrame(p, r.adjusted(1, 1, -1, -1), mark);
        } else if (i == m_focus && hasFocus()) {
            drawFrame(p, r, palette().color(QPalette::Highlight));
        }
    }
}

void ColourGrid::mousePressEvent(QMouseEvent *event)
{
    // A press of another button also gives up a left press under way, so its release chooses
    // nothing.
    m_pressed = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : -1;
    m_pressAt = event->position().toPoint();
    if (m_pressed >= 0)
        setFocusCell(m_pressed);
}

void ColourGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed < 0 ||
        (event->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    const std::uint32_t value = m_cells[static_cast<std::size_t>(m_pressed)];
    // Cleared before dragColour(), which returns only when the drag is over.
    m_pressed = -1; // a drag chooses nothing
    if (value != emptySlot)
        dragColour(this, colourOf(value));
}

void ColourGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = m_pressed;
    m_pressed = -1;
    if (index >= 0 && cellAt(event->position().toPoint()) == index)
        choose(index);
}

void ColourGrid::keyPressEvent(QKeyEvent *event)
{
    int index = m_focus;
    switch (event->key()) {
    case Qt::Key_Left: index = index % m_columns == 0 ? index : index - 1; break;
    case Qt::Key_Right: index = index % m_columns == m_columns - 1 ? index : index + 1; break;
    case Qt::Key_Up: index = index >= m_columns ? index - m_columns : index; break;
    case Qt::Key_Down: index = index + m_columns < count() ? index + m_columns : index; break;
    case Qt::Key_Home: index = 0; break;
    case Qt::Key_End: index = count() - 1; break;
    case Qt::Key_Space: break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Reached even when an edge stopped the move: the cell is then chosen again and picked emitted
    // again. Space works the same way, on the cell in focus.
    choose(index);
}

void ColourGrid::focusInEvent(QFocusEvent *)
{
    if (m_selected >= 0)
        m_focus = m_selected; // the arrow keys go on from the marked cell
    update();
    // Qt tells assistive tools of the grid's focus after this handler; the
    // cell's focus goes after that, so the cell is what a screen reader says.
    const auto focusCell = [this] { setFocusCell(m_focus); };
    // m_focus is read when the queued call runs, so after a click that brought the focus, the
    // clicked cell is announced and not the marked one.
    QMetaObject::invokeMethod(this, focusCell, Qt::QueuedConnection);
}

void ColourGrid::focusOutEvent(QFocusEvent *) { update(); }

void ColourGrid::dragEnterEvent(QDragEnterEvent *event)
{
    // Entering is judged by the colour alone; dragMoveEvent() then judges the cell under the
    // pointer.
    if (colourFromMimeData(event->mimeData()).isValid())
        event->acceptProposedAction();
}

void ColourGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (cellAt(event->position().toPoint()) >= 0 && colourFromMimeData(event->mimeData()).isValid())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColourGrid::dropEvent(QDropEvent *event)
{
    const int index = cellAt(event->position().toPoint());
    const QColor colour = colourFromMimeData(event->mimeData());
    if (index < 0 || !colour.isValid()) {
        event->ignore();
        return;
    }
    setCell(index, rgbToColour(colour));
    event->acceptProposedAction();
}

} // namespace colordialog
