// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ScreenColourPicker.h"

#include <QWidget>

namespace colordialog {

// Where nothing can read the screen: the control stays disabled and says why.
class NoScreenColourPicker : public ScreenColourPicker {
    Q_OBJECT
public:
    explicit NoScreenColourPicker(QWidget *host) : ScreenColourPicker(host) {}

    bool available() const override { return false; }
    QString unavailableReason() const override { return tr("This desktop does not let programs read the screen"); }
    QString usage() const override { return {}; }
    bool isActive() const override { return false; }
    void start() override {}
};

} // namespace colordialog
