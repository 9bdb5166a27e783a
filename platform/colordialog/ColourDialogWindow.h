// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "CustomColors.h"

#include <QColor>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace colordialog {
class ColourGrid;
class ColourPreview;
class HueSaturationField;
class ScreenColourPicker;
class ValueStrip;
} // namespace colordialog

// The colour dialog's window: a hue and saturation field with a value strip,
// HSV, RGB and HTML entry, basic colours, sixteen custom colours and a screen
// colour picker.
class ColourDialogWindow : public QDialog {
    Q_OBJECT
public:
    using CustomColors = colordialog::CustomColors;

    ColourDialogWindow(const QColor &initial, const CustomColors &custom, QWidget *parent);

    QColor currentColor() const { return m_colour; }
    void setCurrentColor(const QColor &colour);
    CustomColors customColors() const;

    colordialog::ScreenColourPicker *screenPicker() const { return m_screenPicker; }

private:
    void addCustomColour();
    void fromHsvBoxes();
    void fromRgbBoxes();
    void fromHtml(const QString &text);
    void screenPickStarted();
    void screenPickFinished();

    QColor m_colour;
    int m_nextCustom = 0;
    bool m_updating = false;

    colordialog::ColourGrid *m_basic;
    colordialog::ColourGrid *m_custom;
    colordialog::HueSaturationField *m_field;
    colordialog::ValueStrip *m_value;
    colordialog::ColourPreview *m_preview;
    QSpinBox *m_hue, *m_sat, *m_val, *m_red, *m_green, *m_blue;
    QLineEdit *m_html;
    QPushButton *m_pickScreen;

    colordialog::ScreenColourPicker *m_screenPicker;
    QColor m_beforePick;
};
