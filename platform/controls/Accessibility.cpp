// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include "AccessibleShape.h"
#include "TShape.h"

#include <QAccessibleWidget>

namespace {

// Asked once for each class of the object's chain, most derived first.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TShape"))
        return new AccessibleShape(static_cast<TShape *>(object));
    if (className == QLatin1String("QWidget"))
        if (auto *widget = static_cast<QWidget *>(object); widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installSwatchAndWindowAccessibility()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}
