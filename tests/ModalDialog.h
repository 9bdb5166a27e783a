// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "DesktopWait.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Runs `act` on the modal dialog of type Dialog that the next step of the
// test opens: armed before that step, it runs inside the dialog's own event
// loop once the dialog is on screen. A dialog `act` leaves open (a check in
// it failed) is rejected, so the step returns and the test goes on to fail.
// opened() says whether such a dialog was there.
template <typename Dialog = QDialog> class WhenModalDialogOpens {
public:
    WhenModalDialogOpens(QObject *context, std::function<void(Dialog *)> act) : m_opened(std::make_shared<bool>(false))
    {
        QTimer::singleShot(0, context, [opened = m_opened, act = std::move(act)] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            *opened = true;
            if (QTest::qWaitForWindowExposed(dialog, desktopWait))
                act(dialog);
            else
                QTest::qFail("the dialog did not come on screen", __FILE__, __LINE__);
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    bool opened() const { return *m_opened; }

private:
    std::shared_ptr<bool> m_opened; // shared: the timer may outlive this
};
