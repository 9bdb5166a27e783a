// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "Commands.h"
#include "FontStandIn.h"
#include "KeepOnScreen.h"
#include "Modality.h"
#include "TColorDialog.h"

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
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    Form1 = this;
    // The stored layout and its captions' arrows read left to right, under
    // -reverse or a right-to-left language too.
    setLayoutDirection(Qt::LeftToRight);
    setFont(windowFont());
    setupUi(this);
    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
    // Labels size themselves to their caption, as the designed font's did;
    // a wider fallback font would otherwise cut "Hex:" and "Int:".
    for (QLabel *label : {Label1, Label2, Label3})
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    setFixedSize(size());
    move(designedPosition);
    keepOnScreen(this);
    Button1->setFocus();
}

void TForm1::run(void (*command)(FormState &))
{
    // A button's press action still clicks it under the colour dialog.
    if (!takesInput(this))
        return;
    const FormState before{Edit1->text().toStdString(), Edit5->text().toStdString(),
                           Edit2->text().toStdString(), Edit3->text().toStdString(),
                           Edit4->text().toStdString(), Shape1->brushColor()};
    FormState after = before;
    command(after);
    const auto write = [](TEdit *edit, const std::string &was, const std::string &now) {
        if (now != was)
            edit->setText(QString::fromStdString(now));
    };
    write(Edit1, before.hex, after.hex);
    write(Edit5, before.integer, after.integer);
    write(Edit2, before.red, after.red);
    write(Edit3, before.green, after.green);
    write(Edit4, before.blue, after.blue);
    Shape1->setBrushColor(after.swatch);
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
    ColorDialog1->setColor(Shape1->brushColor());
    if (ColorDialog1->execute(this))
        Shape1->setBrushColor(ColorDialog1->color());
}
