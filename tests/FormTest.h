// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ColourDialogWindow.h"
#include "TShape.h"
#include "Unit1.h"

#include <QApplication>

#include <QObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>

// Base of the tests that drive the real window: a fresh, shown and active
// TForm1 for every test function, and a warning from QObject::connect (a
// .ui connection to a slot that does not exist) fails the test.
class FormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> form;

    template <typename T = QWidget>
    T *child(const char *name) { return form->findChild<T *>(QString::fromLatin1(name)); }

    // Presses the swatch with `button` and runs `act` on the dialog it opens;
    // `act` should close it. Returns whether the dialog opened.
    bool pick(Qt::MouseButton button, const std::function<void(ColourDialogWindow *)> &act)
    {
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<ColourDialogWindow *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            act(dialog);
            if (dialog->isVisible()) // a failed check inside act left it open
                dialog->reject();
        });
        // A press alone, no release: the dialog opens at the press.
        QTest::mousePress(child<TShape>("Shape1"), button, {}, QPoint(20, 30));
        return opened;
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect")));
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }
};
