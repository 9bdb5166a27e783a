// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// The floor for start-up: a plain Qt Widgets window with the program's
// nineteen components, place and texts, in Qt's default font, and no logic
// at all: what a Qt user would write; in a session of another language than
// English, with Qt's own catalogue.
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Outside English, what any Qt program does: Qt's own catalogue.
    QTranslator qt;
    const QLocale locale = QLocale::system();
    if (locale.language() != QLocale::English && locale.language() != QLocale::C &&
        qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);
    QWidget window(nullptr,
                   Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("Huevane"));

    const struct {
        int kind; // 0 label, 1 frame, 2 button, 3 field
        int x, y, w, h;
        const char *text;
    } controls[] = {
        // clang-format off
        {0, 12, 8, 22, 13, "Hex:"},       {0, 12, 104, 26, 13, "RGB:"},     {0, 12, 56, 15, 13, "Int:"},
        {1, 244, 76, 65, 65, ""},         {2, 240, 24, 75, 22, "To Brush vv"}, {3, 12, 24, 61, 21, "000000"},
        {3, 12, 120, 41, 21, "0"},        {3, 52, 120, 41, 21, "0"},        {3, 92, 120, 41, 21, "0"},
        {2, 159, 23, 75, 23, "To RGB >>"}, {2, 140, 120, 75, 23, "<< To Hex"}, {2, 79, 23, 75, 23, "To Int >>"},
        {3, 12, 72, 121, 21, "0"},        {2, 140, 72, 75, 23, "<< To Hex"}, {2, 240, 45, 75, 22, "To Hex ^^"},
        {2, 67, 40, 9, 12, ">"},          {2, 8, 40, 9, 12, "<"},           {2, 29, 40, 26, 12, "web"},
        // clang-format on
    };
    for (const auto &c : controls) {
        QWidget *w;
        switch (c.kind) {
        case 0: w = new QLabel(QString::fromLatin1(c.text), &window); break;
        case 1: {
            auto *frame = new QWidget(&window);
            frame->setAutoFillBackground(true);
            frame->setPalette(QPalette(Qt::black));
            w = frame;
            break;
        }
        case 2: w = new QPushButton(QString::fromLatin1(c.text), &window); break;
        default: w = new QLineEdit(QString::fromLatin1(c.text), &window); break;
        }
        w->setGeometry(c.x, c.y, c.w, c.h);
    }
    new QObject(&window); // the dialog component
    window.setFixedSize(324, 153);
    window.move(153, 447);
    window.show();
    return app.exec();
}
