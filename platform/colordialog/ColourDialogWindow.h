// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "CustomColors.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <vector>

class Announcer;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace colordialog {

class ColourGrid;
class ColourPreview;
class HueSaturationField;
class ScreenColourPicker;
class ValueStrip;

// The colour dialog's window: a hue and saturation field with a value strip,
// HSV, RGB and HTML entry, basic colours, sixteen custom colours and a screen
// colour picker.
//
// Hue, saturation and value are the user's own: typed, or set with the field
// and the strip, they stay as given even where the colour does not show them
// (any hue and saturation at value 0, any hue at saturation 0). Only a new
// red, green and blue (the RGB boxes, the HTML field, a colour cell, a drop
// or a pick) works them out again, keeping the hue where it has none.
class ColourDialogWindow : public QDialog {
    Q_OBJECT
public:
    ColourDialogWindow(const QColor &initial, const CustomColors &custom, QWidget *parent);
    ~ColourDialogWindow() override;

    QColor currentColour() const { return m_colour; }
    void setCurrentColour(const QColor &colour);
    CustomColors customColours() const;

    ScreenColourPicker *screenPicker() const { return m_screenPicker; }

    // Keeps the dialog within `room`, the size its window may take without
    // the frame. Where the whole dialog does not fit, all but OK and Cancel
    // scrolls (so those two stay in view) and a control that takes the
    // focus is scrolled into view; the dialog keeps a fixed size.
    void fitInto(QSize room);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createWidgets(const CustomColors &custom);
    void layOutWidgets();
    void connectWidgets();
    void orderTabs();
    void showPickAvailability();

    enum class From { Elsewhere, Html }; // the HTML field keeps its text while typed in
    void setRgb(const QColor &colour, From from);
    void setHsv(int hue, int saturation, int value);
    void display(From from);
    void addCustomColour();
    void fromHtmlTyping(const QString &text);
    void fromHtmlFinished();
    void screenPickStarted();
    void screenPickTracking(QPoint at, const QColor &colour);
    void screenPickFinished();
    void announceSettledColour();

    QColor m_colour;
    int m_h = 0, m_s = 0, m_v = 0;
    int m_nextCustom = 0;
    bool m_updating = false;

    ColourGrid *m_basic;
    ColourGrid *m_custom;
    HueSaturationField *m_field;
    ValueStrip *m_value;
    ColourPreview *m_preview;
    QSpinBox *m_hue, *m_sat, *m_val, *m_red, *m_green, *m_blue;
    QLineEdit *m_html;
    QLabel *m_basicLabel, *m_customLabel;
    QPushButton *m_addCustom;
    QPushButton *m_pickScreen;
    QLabel *m_pickInfo;
    QDialogButtonBox *m_buttons;
    QScrollArea *m_scroll = nullptr; // only on a screen too small for the whole dialog

    // A screen reader hears a new colour once it has settled: not every
    // step of a drag or of a held key.
    Announcer *m_announcer;
    QTimer m_settling;
    QColor m_announced;

    ScreenColourPicker *m_screenPicker;
    QColor m_beforePick;
    std::vector<QPointer<QWidget>> m_greyedForPick;
    QPointer<QWidget> m_focusBeforePick;
};

} // namespace colordialog
