// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "Language.h"
#include "PlatformChoice.h"
#include "Unit1.h"

#include <QIcon>
#include <QPixmap>

#include "huevane.xpm"

// Starts the program: the platform choice comes before the application object, translators before
// the window.
int main(int argc, char *argv[])
{
    choosePlatform(argc, argv);
    TApplication app(argc, argv);
    TApplication::setApplicationVersion(QStringLiteral(HUEVANE_VERSION));
    TApplication::setDesktopFileName(QStringLiteral(HUEVANE_APP_ID));
    // A QPixmap needs the application object to exist already.
    TApplication::setWindowIcon(QIcon(QPixmap(huevane_xpm)));
    installTranslators(app);

    // Declared after app, so it is destroyed first.
    TForm1 form;
    form.show();
    return TApplication::exec();
}
