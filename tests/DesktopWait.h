// SPDX-FileCopyrightText: 2027 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

// The most a test waits for what it needs (a window on screen or active, a
// frame, a state, another program's answer), in ms. The wait ends as soon
// as that has come; this bound only keeps a failing test from hanging, and
// is the minute the harness's wait_until allows, so that a loaded machine
// does not fail a test that a quiet one passes.
constexpr int desktopWait = 60000;
