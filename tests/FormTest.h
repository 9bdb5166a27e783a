// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ColourDialogWindow.h"
#include "DesktopWait.h"
#include "ModalDialog.h"
#include "TShape.h"
#include "Unit1.h"

#include <QObject>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

// Base of the tests that drive the real window: a fresh, shown and active
// TForm1 for every test function, and a warning from QObject::connect (a
// .ui connection to a slot that does not exist) fails the test.
class FormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> form;

    template <typename T = QWidget> T *child(const char *name)
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    // Presses the swatch with `button` at `at` and runs `act` on the dialog
    // it opens; `act` should close it. Returns whether the dialog opened.
    bool pick(Qt::MouseButton button, const std::function<void(colordialog::ColourDialogWindow *)> &act,
              QPoint at = {20, 30})
    {
        const WhenModalDialogOpens<colordialog::ColourDialogWindow> dialog(this, act);
        // A press alone, no release: the dialog opens at the press.
        QTest::mousePress(child<TShape>("Shape1"), button, {}, at);
        return dialog.opened();
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect")));
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get(), desktopWait));
    }

    void cleanup() { form.reset(); }
};
