// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// System colours on desktops without them: each number stands for the
// palette role a Qt desktop draws that part with.

#include "SysColors.h"

#include <array>

namespace {

struct Role {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr auto A = QPalette::Active;
constexpr auto I = QPalette::Inactive;
constexpr auto D = QPalette::Disabled;

// Indexed by the system colour number; the names are the usual ones for
// these numbers. Qt has no captions or borders of its own, so those take
// the roles a Qt desktop draws its selection and frames with.
constexpr std::array<Role, 31> roles = {{
    {A, QPalette::Midlight},        //  0 scroll bar
    {A, QPalette::Dark},            //  1 desktop background
    {A, QPalette::Highlight},       //  2 active caption
    {I, QPalette::Highlight},       //  3 inactive caption
    {A, QPalette::Window},          //  4 menu
    {A, QPalette::Base},            //  5 window (a field's background)
    {A, QPalette::Shadow},          //  6 window frame
    {A, QPalette::WindowText},      //  7 menu text
    {A, QPalette::Text},            //  8 window text
    {A, QPalette::HighlightedText}, //  9 caption text
    {A, QPalette::Button},          // 10 active border
    {I, QPalette::Button},          // 11 inactive border
    {A, QPalette::Dark},            // 12 application workspace
    {A, QPalette::Highlight},       // 13 highlight
    {A, QPalette::HighlightedText}, // 14 highlighted text
    {A, QPalette::Window},          // 15 button face, the window's own background
    {A, QPalette::Dark},            // 16 button shadow
    {D, QPalette::Text},            // 17 grey text
    {A, QPalette::ButtonText},      // 18 button text
    {I, QPalette::HighlightedText}, // 19 inactive caption text
    {A, QPalette::Light},           // 20 button highlight
    {A, QPalette::Shadow},          // 21 3D dark shadow
    {A, QPalette::Midlight},        // 22 3D light
    {A, QPalette::ToolTipText},     // 23 hint text
    {A, QPalette::ToolTipBase},     // 24 hint background
    {A, QPalette::NoRole},          // 25 unused
    {A, QPalette::Link},            // 26 hot-tracked item
    {A, QPalette::Highlight},       // 27 active caption gradient
    {I, QPalette::Highlight},       // 28 inactive caption gradient
    {A, QPalette::Highlight},       // 29 menu highlight
    {A, QPalette::Window},          // 30 menu bar
}};

} // namespace

QColor sysColour(int index, const QPalette &palette)
{
    if (index < 0 || index >= static_cast<int>(roles.size()) ||
        roles[static_cast<std::size_t>(index)].role == QPalette::NoRole)
        return QColor(0, 0, 0);
    const Role r = roles[static_cast<std::size_t>(index)];
    return palette.color(r.group, r.role).toRgb();
}
