// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "AccessibleShape.h"

#include "Modality.h"
#include "NumberText.h"
#include "TShape.h"

#include <QTimer>

AccessibleShape::AccessibleShape(TShape *shape) : QAccessibleWidget(shape, QAccessible::Button)
{
    // As for a push button: its press controls the window.
    addControllingSignal(QStringLiteral("mouseDown()"));
}

TShape *AccessibleShape::shape() const { return static_cast<TShape *>(widget()); }

QString AccessibleShape::describe(std::uint32_t colour)
{
    if (colour & 0x80000000u)
        //: What a screen reader says of the swatch when it shows one of the
        //: desktop's system colours, by number (15 is the window's own face)
        return tr("system colour %1").arg(colour & 0xFFu);
    return QString::fromStdString(rtl::IntToHex(colour, 6));
}

QString AccessibleShape::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description)
        return describe(shape()->brushColor());
    return QAccessibleWidget::text(t);
}

QStringList AccessibleShape::actionNames() const { return {pressAction()}; }

void AccessibleShape::doAction(const QString &actionName)
{
    if (actionName != pressAction())
        return;
    // Later, from the event loop: Pick Colour runs a modal dialog, and the
    // tool that asked must get its answer first (a push button's press
    // action clicks later too). Then the same signal as a mouse press, and
    // only where a mouse press could reach the swatch.
    TShape *target = shape();
    QTimer::singleShot(0, target, [target] {
        if (target->isEnabled() && target->isVisible() && takesInput(target))
            emit target->mouseDown();
    });
}
