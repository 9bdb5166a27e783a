// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "TColorDialog.h"

#include "ColourDialogWindow.h"
#include "KeepOnScreen.h"
#include "SysColors.h"
#include "SystemColourDialog.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

TColorDialog::TColorDialog(QObject *parent) : QObject(parent) { m_customColors.fill(emptySlot); }

bool TColorDialog::execute(QWidget *owner)
{
    const QColor initial = colourToRgb(m_color, owner ? owner->palette() : QPalette());
    if (const std::optional<bool> confirmed =
            colordialog::runSystemColourDialog(owner, initial, m_color, m_customColors))
        return *confirmed;

    colordialog::ColourDialogWindow dialog(initial, m_customColors, owner);

    // Centred across the owner's monitor, a third of the free height down,
    // frame included. The dialog's frame is not known before it is shown, so
    // it is taken to be the owner's: the same window manager draws both. The
    // owner's as its native window last heard it: QWidget's own copy is not
    // read again when a window manager tells the frame after it moved the
    // window into it.
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        QSize frame(0, 0);
        if (owner && owner->windowHandle())
            frame = owner->windowHandle()->frameGeometry().size() - owner->windowHandle()->geometry().size();
        dialog.ensurePolished(); // the style's metrics settle the size
        dialog.fitInto(free.size() - frame);
        dialog.layout()->activate();
        const QSize size = dialog.size() + frame;
        // move() places the frame's corner
        dialog.move(free.x() + (free.width() - size.width()) / 2, free.y() + (free.height() - size.height()) / 3);
    }
    // That is its place as the window's stored one is the window's: kept
    // where the dialog is whole on a screen, else moved the least.
    keepOnScreen(&dialog);

    // Not every platform hands focus back when a modal window closes.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    dialog.hide();
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (!confirmed)
        return false;
    m_color = rgbToColour(dialog.currentColour());
    m_customColors = dialog.customColours();
    return true;
}
