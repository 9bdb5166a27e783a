// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace colorpicker {

// A grid of colour cells, chosen with the mouse or the arrow keys. A cell
// holding TColorDialog::emptySlot is drawn hatched.
class ColourGrid : public QWidget {
    Q_OBJECT
public:
    ColourGrid(int rows, int columns, std::vector<std::uint32_t> cells, QWidget *parent);

    const std::vector<std::uint32_t> &cells() const { return m_cells; }
    void setCell(int index, std::uint32_t colour);
    void setCurrent(int index); // -1: none
    QRect cellRect(int index) const;

    QSize sizeHint() const override;

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;

private:
    int m_rows, m_columns;
    std::vector<std::uint32_t> m_cells;
    int m_current = -1;
};

// Hue across, saturation down, at full value.
class HueSaturationField : public QWidget {
    Q_OBJECT
public:
    explicit HueSaturationField(QWidget *parent);
    void setHueSaturation(int hue, int saturation);
    QSize sizeHint() const override { return {240, 180}; }

signals:
    void moved(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void pickAt(QPoint p);
    QRect field() const { return rect().adjusted(1, 1, -1, -1); }
    QImage m_image;
    int m_hue = 0, m_saturation = 0;
};

// Value from full (top) to black (bottom) for the current hue and saturation.
class ValueStrip : public QWidget {
    Q_OBJECT
public:
    explicit ValueStrip(QWidget *parent);
    void setColour(int hue, int saturation, int value);
    QSize sizeHint() const override { return {22, 180}; }

signals:
    void moved(int value);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void pickAt(int y);
    QRect strip() const { return rect().adjusted(1, 1, -8, -1); }
    int m_hue = 0, m_saturation = 0, m_value = 0;
};

} // namespace colorpicker

// The colour dialog's window: a hue and saturation field with a value strip,
// HSV, RGB and HTML entry, basic colours, sixteen custom colours and a screen
// colour picker.
class ColorPicker : public QDialog {
    Q_OBJECT
public:
    using CustomColors = std::array<std::uint32_t, 16>;

    ColorPicker(const QColor &initial, const CustomColors &custom, QWidget *parent);

    QColor currentColor() const { return m_colour; }
    void setCurrentColor(const QColor &colour);
    CustomColors customColors() const;

    // The screen picker needs a desktop that lets a program read its pixels.
    static bool screenPickingSupported();

protected:
    void keyPressEvent(QKeyEvent *) override;
    void mousePressEvent(QMouseEvent *) override;

private:
    void addCustomColour();
    void startScreenPick();
    void updateScreenPick();
    void endScreenPick(bool keep);
    void fromHsvBoxes();
    void fromRgbBoxes();
    void fromHtml(const QString &text);

    QColor m_colour;
    int m_nextCustom = 0;
    bool m_updating = false;

    colorpicker::ColourGrid *m_basic;
    colorpicker::ColourGrid *m_custom;
    colorpicker::HueSaturationField *m_field;
    colorpicker::ValueStrip *m_value;
    QWidget *m_preview;
    QSpinBox *m_hue, *m_sat, *m_val, *m_red, *m_green, *m_blue;
    QLineEdit *m_html;
    QPushButton *m_pickScreen;

    QTimer *m_pickTimer = nullptr;
    QColor m_beforePick;
};
