// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

class Announcer;
class TColorDialog;

struct FormState;

// The main window. Its handlers run one command each: they copy the field
// texts and the swatch colour into a FormState, run the command on it, and
// write back what changed.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    static constexpr QPoint designedPosition{153, 447};

public slots:
    void Button2Click();
    void Button4Click();
    void Button1Click();
    void Button6Click();
    void Button5Click();
    void Button3Click();
    void Shape1MouseDown();
    void Button9Click();
    void Button7Click();
    void Button8Click();

private:
    // The stored layout's controls. Only Unit1.cpp sees the uic header, so
    // nothing else depends on where the build writes it.
    std::unique_ptr<Ui::TForm1> ui;
    TColorDialog *ColorDialog1; // not a widget, so not in the .ui
    Announcer *announcer;       // tells a screen reader each command's result

    void run(void (*command)(FormState &));
    // What a screen reader says after a command: the result it wrote, or
    // "No change".
    static QString spokenResult(const FormState &before, const FormState &after);
};

// The one window of the run, set when it is created.
extern TForm1 *Form1;
