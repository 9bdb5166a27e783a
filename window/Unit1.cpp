// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "ui_Unit1.h"

#include "AccessibleShape.h"
#include "Announcer.h"
#include "Commands.h"
#include "FontStandIn.h"
#include "KeepOnScreen.h"
#include "Modality.h"
#include "TColorDialog.h"

#include <QApplication>
#include <QShortcut>

#include <algorithm>

TForm1 *Form1 = nullptr;

namespace {

QFont windowFont()
{
    // Where the desktop has no MS Sans Serif, fontconfig's sans-serif takes
    // its place at the same pixel height.
    QFont font(sansStandIn(QStringLiteral("MS Sans Serif")));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TForm1>())
{
    Form1 = this;
    // The stored layout and its captions' arrows read left to right, under
    // -reverse or a right-to-left language too.
    setLayoutDirection(Qt::LeftToRight);
    const QFont font = windowFont();
    setFont(font);
    // A QLineEdit lays out its empty text in the application's font while
    // it is made, before it takes the window's: the window's font stands as
    // the application's meanwhile, so start-up loads one font, not two (the
    // application's, Qt's "Sans Serif", takes a search through every face).
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(font);
    ui->setupUi(this);
    QApplication::setFont(applicationFont);
    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    //: what a screen reader calls the place the results of the commands are told in
    announcer = new Announcer(tr("Result"), this);
    // Labels size themselves to their caption, as the designed font's did;
    // a wider fallback font would otherwise cut "Hex:" and "Int:".
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3})
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    // The swatch takes no focus (the stored design), so Pick Colour has a
    // key of the window's, wherever the focus is. F4: the key that opens a
    // control's drop-down list or picker; no field, no desktop and no screen
    // reader takes it, and it is the same key in every keyboard layout.
    const QKeySequence pickColourKey(Qt::Key_F4);
    new QShortcut(pickColourKey, this, this, &TForm1::Shape1MouseDown, Qt::WindowShortcut);
    ui->Shape1->setPressKey(pickColourKey);
    setFixedSize(size());
    move(designedPosition);
    keepOnScreen(this);
    ui->Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::run(void (*command)(FormState &))
{
    // A button's press action still clicks it under the colour dialog.
    if (!takesInput(this))
        return;
    const FormState before{ui->Edit1->text().toStdString(), ui->Edit5->text().toStdString(),
                           ui->Edit2->text().toStdString(), ui->Edit3->text().toStdString(),
                           ui->Edit4->text().toStdString(), ui->Shape1->brushColor()};
    FormState after = before;
    command(after);
    const auto write = [](TEdit *edit, const std::string &was, const std::string &now) {
        if (now != was)
            edit->setText(QString::fromStdString(now));
    };
    write(ui->Edit1, before.hex, after.hex);
    write(ui->Edit5, before.integer, after.integer);
    write(ui->Edit2, before.red, after.red);
    write(ui->Edit3, before.green, after.green);
    write(ui->Edit4, before.blue, after.blue);
    ui->Shape1->setBrushColor(after.swatch);
    announcer->announce(spokenResult(before, after));
}

QString TForm1::spokenResult(const FormState &before, const FormState &after)
{
    // Each command writes one notation, so what changed says which.
    const auto text = [](const std::string &s) { return QString::fromStdString(s); };
    if (after.swatch != before.swatch)
        //: said after a command: the new swatch colour, in the hex field's notation
        return tr("Swatch %1").arg(AccessibleShape::describe(after.swatch));
    if (after.hex != before.hex)
        //: said after a command: the new hex text
        return tr("Hex %1").arg(text(after.hex));
    if (after.integer != before.integer)
        //: said after a command: the new integer text
        return tr("Integer %1").arg(text(after.integer));
    if (after.red != before.red || after.green != before.green || after.blue != before.blue)
        //: said after a command: the new red, green and blue texts
        return tr("Red %1, green %2, blue %3").arg(text(after.red), text(after.green), text(after.blue));
    //: said after a command that changed nothing: a rejected text, or a result equal to the old one
    return tr("No change");
}

void TForm1::Button1Click() { run(hexToSwatch); }
void TForm1::Button2Click() { run(hexToRgb); }
void TForm1::Button3Click() { run(rgbToHex); }
void TForm1::Button4Click() { run(hexToInteger); }
void TForm1::Button5Click() { run(integerToHex); }
void TForm1::Button6Click() { run(swatchToHex); }
void TForm1::Button7Click() { run(rotateRight); }
void TForm1::Button8Click() { run(rotateLeft); }
void TForm1::Button9Click() { run(swapRedBlue); }

// Pick Colour: only the swatch changes; the fields keep their texts.
void TForm1::Shape1MouseDown()
{
    const FormState before{{}, {}, {}, {}, {}, ui->Shape1->brushColor()};
    ColorDialog1->setColor(before.swatch);
    if (!ColorDialog1->execute(this))
        return;
    ui->Shape1->setBrushColor(ColorDialog1->color());
    FormState after = before;
    after.swatch = ui->Shape1->brushColor();
    announcer->announce(spokenResult(before, after));
}
