# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT

# The Qt Test programs, one per file, for the Linux and the Windows build
# alike: each build defines huevane_test (tests/CMakeLists.txt, runs in a
# sealed session; windows/CMakeLists.txt, runs under Wine) and includes this.
# What a build adds to one of them (another platform, another language, a
# peer to drag from) stays in that build's file.
set(tests ${CMAKE_CURRENT_LIST_DIR})

# Qt 6.8's QTRY_* macros turn their timeout, a std::chrono::milliseconds,
# into an int inside Qt's own header (qtestcase.h), and GCC's -Wconversion
# reports that at every call, whatever the call passes: nothing at the call
# can avoid it. Where this Qt's header does so, the tests (these programs
# and the rest of this folder) go without that warning; the program's own
# code keeps it, and so do the tests against a Qt whose macros convert
# cleanly (Qt 6.4).
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-Wconversion -Werror")
set(CMAKE_REQUIRED_LIBRARIES Qt6::Test)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles([[
#include <QTest>
static void tries() { QTRY_VERIFY(true); }
int main() { tries(); }
]] HUEVANE_QTRY_CONVERSION_CLEAN)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LIBRARIES)
unset(CMAKE_REQUIRED_QUIET)
if(NOT HUEVANE_QTRY_CONVERSION_CLEAN)
    message(STATUS "Qt's QTRY_* macros warn with -Wconversion: the tests are built without it")
    add_compile_options(-Wno-conversion)
endif()
set(form_test ${tests}/FormTest.h ${tests}/ModalDialog.h)

# Which language the window speaks, from the session's list.
huevane_test(tst_language LIBS huevane_language LABELS unit TIMEOUT 60)

# Plain C++: the routines and commands, no window.
huevane_test(tst_hextoint LIBS huevane_utility LABELS unit TIMEOUT 60)
huevane_test(tst_numbertext LIBS huevane_numbertext LABELS unit TIMEOUT 60)
huevane_test(tst_commands LIBS huevane_commands LABELS unit TIMEOUT 120)
huevane_test(tst_platformchoice LIBS huevane_platformchoice LABELS unit TIMEOUT 60)
huevane_test(tst_windowfit LIBS huevane_windowfit LABELS unit TIMEOUT 60)

# The window icon's pixels, read without Qt's XPM reader.
huevane_test(tst_xpmimage LIBS huevane_controls LABELS offscreen TIMEOUT 60 OFFSCREEN)
target_include_directories(tst_xpmimage PRIVATE ${PROJECT_SOURCE_DIR}/desktop) # huevane.xpm

# The real window and dialog, driven in the program.
huevane_test(tst_window SOURCES ${form_test} LIBS huevane_form huevane_language LABELS offscreen TIMEOUT 120 OFFSCREEN)
huevane_test(tst_application SOURCES ${form_test} LIBS huevane_form LABELS offscreen TIMEOUT 60 OFFSCREEN)
huevane_test(tst_swatch SOURCES ${form_test} LIBS huevane_form LABELS offscreen TIMEOUT 120 OFFSCREEN)
# The swatch's accessible interface, in the program.
huevane_test(tst_accessible SOURCES ${form_test} LIBS huevane_form LABELS offscreen TIMEOUT 120 OFFSCREEN)
# ten thousand random actions, longer under the sanitizers
huevane_test(tst_session SOURCES ${form_test} LIBS huevane_form LABELS offscreen TIMEOUT 1800 OFFSCREEN)
# The colour dialog.
huevane_test(tst_colordialog SOURCES ${tests}/ModalDialog.h LIBS huevane_colordialog huevane_language
    LABELS offscreen TIMEOUT 300 OFFSCREEN)
