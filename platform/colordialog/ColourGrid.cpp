// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourGrid.h"

#include "CustomColors.h"
#include "SysColors.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace colordialog {

namespace {
constexpr int cellWidth = 24, cellHeight = 20, cellGap = 4;
}

ColourGrid::ColourGrid(int rows, int columns, std::vector<std::uint32_t> cells, QWidget *parent)
    : QWidget(parent), m_rows(rows), m_columns(columns), m_cells(std::move(cells))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor ColourGrid::colourOf(std::uint32_t value)
{
    return colorToRgb(value & 0x00FFFFFFu, QPalette());
}

QSize ColourGrid::sizeHint() const
{
    return {m_columns * (cellWidth + cellGap), m_rows * (cellHeight + cellGap)};
}

QRect ColourGrid::cellRect(int index) const
{
    const int row = index / m_columns, column = index % m_columns;
    return {column * (cellWidth + cellGap) + cellGap / 2, row * (cellHeight + cellGap) + cellGap / 2,
            cellWidth, cellHeight};
}

void ColourGrid::setCell(int index, std::uint32_t colour)
{
    m_cells[static_cast<std::size_t>(index)] = colour;
    update();
}

void ColourGrid::setCurrent(int index)
{
    m_current = index;
    update();
}

void ColourGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i) {
        const QRect r = cellRect(i);
        const std::uint32_t value = m_cells[static_cast<std::size_t>(i)];
        if (value == emptySlot) {
            p.fillRect(r, palette().base());
            p.fillRect(r, QBrush(palette().color(QPalette::Mid), Qt::BDiagPattern));
        } else {
            p.fillRect(r, colourOf(value));
        }
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (i == m_current) {
            p.setPen(QPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Text), 2));
            p.drawRect(r.adjusted(-1, -1, 0, 0));
        }
    }
}

void ColourGrid::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i)
        if (cellRect(i).adjusted(-cellGap / 2, -cellGap / 2, cellGap / 2, cellGap / 2)
                .contains(event->position().toPoint())) {
            setCurrent(i);
            emit picked(i);
            return;
        }
}

void ColourGrid::keyPressEvent(QKeyEvent *event)
{
    int index = std::max(m_current, 0);
    const int count = static_cast<int>(m_cells.size());
    switch (event->key()) {
    case Qt::Key_Left: index = index % m_columns == 0 ? index : index - 1; break;
    case Qt::Key_Right: index = index % m_columns == m_columns - 1 ? index : index + 1; break;
    case Qt::Key_Up: index = index >= m_columns ? index - m_columns : index; break;
    case Qt::Key_Down: index = index + m_columns < count ? index + m_columns : index; break;
    case Qt::Key_Home: index = 0; break;
    case Qt::Key_End: index = count - 1; break;
    case Qt::Key_Space: break;
    default: QWidget::keyPressEvent(event); return;
    }
    setCurrent(index);
    emit picked(index);
}

void ColourGrid::focusInEvent(QFocusEvent *event)
{
    if (m_current < 0 && event->reason() != Qt::MouseFocusReason)
        setCurrent(0); // show where the arrow keys start, without choosing yet
    update();
}

} // namespace colordialog
