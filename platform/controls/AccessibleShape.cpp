// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "AccessibleShape.h"

#include "ColourValue.h"
#include "Modality.h"
#include "NumberText.h"
#include "SysColors.h"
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
    if (colourvalue::isSystemColour(colour))
        //: What a screen reader says of the swatch when it shows one of the
        //: desktop's system colours, by number (15 is the window's own face)
        return tr("system colour %1").arg(unsigned{colourvalue::systemNumber(colour)});
    return QString::fromStdString(numbertext::IntToHex(colour, 6));
}

QString AccessibleShape::text(QAccessible::Text t) const
{
    if (t != QAccessible::Description)
        return QAccessibleWidget::text(t);
    // The hex text reads blue first, the colour dialog red first: the bytes
    // by name say which is which.
    const std::uint32_t colour = shape()->brushColor();
    const QColor painted = colourToRgb(colour, shape()->palette());
    //: the swatch: its colour as the hex field shows it, then the bytes it paints with
    const QString colourText = tr("%1, red %2, green %3, blue %4")
                                   .arg(describe(colour))
                                   .arg(painted.red())
                                   .arg(painted.green())
                                   .arg(painted.blue());
    const QKeySequence key = shape()->pressKey();
    if (key.isEmpty())
        return colourText;
    //: the swatch's description goes on after its colour (%1) with the key (%2)
    //: that opens the colour dialog from anywhere in the window
    return tr("%1; %2 opens the colour dialog").arg(colourText, key.toString(QKeySequence::NativeText));
}

QStringList AccessibleShape::actionNames() const { return {pressAction()}; }

QStringList AccessibleShape::keyBindingsForAction(const QString &actionName) const
{
    const QKeySequence key = shape()->pressKey();
    if (actionName != pressAction() || key.isEmpty())
        return {};
    return {key.toString(QKeySequence::PortableText)};
}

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
