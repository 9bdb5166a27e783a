// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourPreview.h"

#include "ColourDialogAccessible.h"
#include "ColourDrag.h"
#include "Frame.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace colordialog {

// Shows two colours one above the other and serves as both source and target for colour drags. A
// press is only remembered; a later move beyond Qt's drag distance starts the drag, with the
// colour of the half that was pressed. A valid drop is merely announced through dropped, so the
// displayed colour changes only when setColour is called.
ColourPreview::ColourPreview(const QColor &initial, QWidget *parent)
    : QWidget(parent), m_initial(initial), m_colour(initial)
{
    installDialogWidgetAccessibility();
    setMinimumSize(60, 44);
    setAcceptDrops(true);
    setAccessibleName(tr("New colour"));
    setColour(initial);
}

void ColourPreview::setColour(const QColor &colour)
{
    m_colour = colour;
    //: What a screen reader says of the new colour: its HTML value, then the
    //: one the dialog opened on, e.g. "#80FFFF, was #000000"
    const QString said = tr("%1, was %2").arg(colour.name().toUpper(), m_initial.name().toUpper());
    setAccessibleDescription(said); // which tells assistive tools
    update();
}

QRect ColourPreview::newRect() const
{
    // The one-pixel inset leaves room for the frame. Halving rounds down: at height 45 the inside
    // is 43, so this half gets 21 and the initial colour 22.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    return {inside.left(), inside.top(), inside.width(), inside.height() / 2};
}

void ColourPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1), upper = newRect();
    p.fillRect(upper, m_colour);
    p.fillRect(QRect(inside.left(), upper.bottom() + 1, inside.width(), inside.height() - upper.height()), m_initial);
    drawFrame(p, inside, palette().color(QPalette::Dark));
}

void ColourPreview::mousePressEvent(QMouseEvent *event)
{
    // A negative x means no drag is pending, so pressing another button cancels one.
    m_pressAt = event->button() == Qt::LeftButton ? event->position().toPoint() : QPoint(-1, -1);
}

void ColourPreview::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressAt.x() < 0 ||
        (event->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    const QColor colour = m_pressAt.y() <= newRect().bottom() ? m_colour : m_initial;
    // Cleared before the drag starts, so later moves cannot start a second one from the same
    // press.
    m_pressAt = {-1, -1};
    dragColour(this, colour);
}

void ColourPreview::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void ColourPreview::dragMoveEvent(QDragMoveEvent *event)
{
    // A drag that began on this widget is refused.
    if (event->source() != this && colourFromMimeData(event->mimeData()).isValid())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColourPreview::dropEvent(QDropEvent *event)
{
    const QColor colour = colourFromMimeData(event->mimeData());
    if (!colour.isValid()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit dropped(colour);
}

} // namespace colordialog
