// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace colordialog {

// Takes one colour from anywhere on the screen for the colour dialog. The
// dialog asks whether picking is available, starts a pick and receives a
// colour or nothing; how the colour is found is the back end's business.
class ScreenColourPicker : public QObject {
    Q_OBJECT
public:
    // The back end for this desktop. `host` is the dialog window; a back end
    // that follows the pointer itself grabs pointer and keyboard through it.
    static ScreenColourPicker *create(QWidget *host);

    virtual bool available() const = 0;
    // Why picking is not available here, for the disabled control's tooltip.
    virtual QString unavailableReason() const = 0;
    // How to pick, for the enabled control's tooltip.
    virtual QString usage() const = 0;
    virtual bool isActive() const = 0;
    // Starts one pick, which ends in picked() or cancelled() and then
    // finished(). Ignored while a pick is under way.
    virtual void start() = 0;

signals:
    // available() or unavailableReason() changed: a back end that asks
    // someone else may learn only after a while whether it can pick.
    void availabilityChanged();
    // While the back end follows the pointer: where it is on the screen, in
    // device pixels (the pixel picked), and the colour under it. A back end
    // that asks someone else for the colour never sends it.
    void tracking(QPoint devicePosition, QColor colour);
    void picked(QColor colour);
    void cancelled();
    void finished();

protected:
    explicit ScreenColourPicker(QObject *parent) : QObject(parent) {}
};

} // namespace colordialog
