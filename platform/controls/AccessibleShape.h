// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <cstdint>

class TShape;

// The swatch as assistive tools see it. A press on it is a command, so it is
// a push button with the one action "press", bound to the window's key; its
// description is the colour it holds, with its red, green and blue, and then
// that key. Its name is the widget's accessibleName, from the stored layout.
class AccessibleShape : public QAccessibleWidget {
    Q_DECLARE_TR_FUNCTIONS(AccessibleShape)

public:
    explicit AccessibleShape(TShape *shape);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // The colour as the hex field shows it ("0000FF", "FF00000F" for a value
    // over FFFFFF), or "system colour N" for a value with bit 31 set, which
    // paints in the desktop's colour number N whatever bits 8-30 hold.
    static QString describe(std::uint32_t colour);

private:
    TShape *shape() const;
};
