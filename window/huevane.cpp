// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "Language.h"
#include "PlatformChoice.h"
#include "Unit1.h"
#include "XpmImage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

#include "huevane.xpm"

namespace {

// The options: --help and --version, nothing else. "-v" and "-h" are words
// of their own, so Qt's "-reverse" or "-platformtheme" never reads as them.
void describeOptions(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("huevane", "Converts a colour value between hex, integer and RGB bytes."));
    parser.addHelpOption();
    parser.addVersionOption();
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// --help and --version print and end the program before the window system
// is reached, so they work with no display. Qt's own options are still in
// the arguments here: unknown to the parser, they wait for the application.
// (--help-all lists those too, so it waits for the application as well.)
void answerHelpOrVersion(int argc, char *argv[])
{
    QCommandLineParser first;
    describeOptions(first);
    first.parse(argumentsOf(argc, argv));
    QStringList asked{argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()};
    for (const char *option : {"version", "help"})
        if (first.isSet(QLatin1String(option)))
            asked << QLatin1String("--") + QLatin1String(option);
    if (asked.size() == 1)
        return;
    QCoreApplication core(argc, argv);
    installTranslators(core);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(asked); // prints, and exits with 0
}

// What is left once the application has taken Qt's options: an unknown
// option ends the program with 1 (Qt's parser says which), and so does any
// other word, as the program takes no arguments.
bool argumentsAccepted(const QCoreApplication &app)
{
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);
    if (parser.positionalArguments().isEmpty())
        return true;
    //: On the command line, a word that is no option; the program takes none
    const QString error = QCoreApplication::translate("huevane", "Unexpected argument '%1'.")
                              .arg(parser.positionalArguments().constFirst());
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(error));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication::setApplicationVersion(QStringLiteral(HUEVANE_VERSION));
    answerHelpOrVersion(argc, argv);
    choosePlatform(argc, argv);
    TApplication app(argc, argv);
    TApplication::setDesktopFileName(QStringLiteral(HUEVANE_APP_ID));
    TApplication::setWindowIcon(QIcon(QPixmap::fromImage(readXpm(huevane_xpm))));
    installTranslators(app);
    if (!argumentsAccepted(app))
        return 1;

    int code = 0;
    {
        TForm1 form;
        form.show();
        code = TApplication::exec();
    }
    // Qt 6.4's Wayland client can hang for good as the application is torn
    // down: the main thread joins Qt's event thread, which waits in
    // wl_display_read_events for a read the main thread began and never
    // finishes (seen under load, after the compositor closed the window).
    // With the window gone nothing is left to do, so the program ends here.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
