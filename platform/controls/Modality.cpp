// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Modality.h"

#include <QApplication>
#include <QWidget>

bool takesInput(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == widget->window();
}
