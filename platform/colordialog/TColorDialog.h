// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "CustomColors.h"

#include <QObject>

#include <cstdint>

class QWidget;

// The colour dialog component: owned by the window for the whole run, it
// keeps the initial or chosen colour and sixteen custom colours, in memory
// only. Nothing is read from or written to disk (Qt's QColorDialog keeps its
// custom colours in the user's QtProject.conf, which is why this one is ours).
class TColorDialog : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint32_t emptySlot = colordialog::emptySlot;
    using CustomColors = colordialog::CustomColors;

    explicit TColorDialog(QObject *parent = nullptr);

    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t colour) { m_color = colour; }

    const CustomColors &customColors() const { return m_customColors; }

    // Runs the dialog modally over `owner` (on Windows the system's own,
    // elsewhere the program's), opening on color() (a system
    // colour as its current red, green and blue, resolved with `owner`'s
    // palette). On confirmation color() becomes the chosen colour (bits
    // 24-31 zero), the custom colours are kept as the dialog leaves them, and
    // it returns true. On cancel, or when the dialog cannot be shown, nothing
    // changes and it returns false.
    bool execute(QWidget *owner);

private:
    std::uint32_t m_color = 0;
    CustomColors m_customColors;
};
