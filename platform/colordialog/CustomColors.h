// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

namespace colordialog {

// Sixteen custom colour slots as colour values; an empty slot holds
// emptySlot (all 32 bits set), which no colour the dialog returns can be.
inline constexpr std::uint32_t emptySlot = 0xFFFFFFFFu;
using CustomColors = std::array<std::uint32_t, 16>;

} // namespace colordialog
