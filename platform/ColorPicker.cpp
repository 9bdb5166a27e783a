// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColorPicker.h"

#include "SysColors.h"
#include "TColorDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace colorpicker;

namespace {

// The familiar 48 basic colours, row by row, as 0xRRGGBB.
constexpr std::array<unsigned, 48> basicColours = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x404040, 0xFFFFFF,
};

// Bit 31 marks a system colour elsewhere in the program, so the top byte is cleared here and a
// cell always converts as a plain colour. An empty slot must be sorted out before this call, since
// the mask would turn its marker into an ordinary colour too.
QColor cellColour(std::uint32_t value)
{
    return colorToRgb(value & 0x00FFFFFFu, QPalette());
}

// Shows the colour being chosen above the one the dialog opened with, so the two can be compared
// edge to edge. The initial colour is set once by the constructor; setColour replaces just the
// upper half.
class Preview : public QWidget {
public:
    Preview(QColor initial, QWidget *parent) : QWidget(parent), m_initial(initial), m_colour(initial)
    {
        setMinimumSize(60, 44);
        setAccessibleName(QStringLiteral("New colour above, initial colour below"));
    }
    void setColour(const QColor &c)
    {
        m_colour = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // drawRect paints one pixel beyond the width and height it is given, so the rectangle is
        // shrunk by one to keep the outline inside the widget.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        const int half = r.height() / 2;
        p.fillRect(QRect(r.left(), r.top(), r.width(), half), m_colour);
        // The lower part takes the odd row and one more, so no gap shows above the outline. At a
        // height of 44, r is 43 high and half is 21: the upper fill covers rows 0 to 20, the lower
        // one rows 21 to 43.
        p.fillRect(QRect(r.left(), r.top() + half, r.width(), r.height() - half + 1), m_initial);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r);
    }

private:
    QColor m_initial, m_colour;
};

} // namespace

// ---- ColourGrid ------------------------------------------------------------

namespace {
// Each cell owns a 28 by 24 pixel tile: the cell itself plus half the gap on every side. sizeHint,
// cellRect and the mouse hit test all build on this layout and must change together.
constexpr int cellWidth = 24, cellHeight = 20, cellGap = 4;
}

// The cells run row by row, so their number should be rows times columns; painting and key
// handling go by the number of cells, the size hint by rows and columns. The fixed size policy
// keeps a layout from stretching the grid away from the cell positions.
ColourGrid::ColourGrid(int rows, int columns, std::vector<std::uint32_t> cells, QWidget *parent)
    : QWidget(parent), m_rows(rows), m_columns(columns), m_cells(std::move(cells))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ColourGrid::sizeHint() const
{
    return {m_columns * (cellWidth + cellGap), m_rows * (cellHeight + cellGap)};
}

// Maps a row-by-row index to its rectangle. With 8 columns, index 10 is row 1, column 2, which
// gives x = 2 * 28 + 2 = 58 and y = 24 + 2 = 26.
QRect ColourGrid::cellRect(int index) const
{
    const int row = index / m_columns, column = index % m_columns;
    return {column * (cellWidth + cellGap) + cellGap / 2, row * (cellHeight + cellGap) + cellGap / 2,
            cellWidth, cellHeight};
}

// The index must name an existing cell; it is not checked here. The number of cells never changes,
// which customColors relies on when it copies them out.
void ColourGrid::setCell(int index, std::uint32_t colour)
{
    m_cells[static_cast<std::size_t>(index)] = colour;
    update();
}

// Moves the mark without emitting picked, so code can show a cell as current without changing the
// dialog's colour. A negative index means that no cell is current.
void ColourGrid::setCurrent(int index)
{
    m_current = index;
    update();
}

void ColourGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i) {
        const QRect r = cellRect(i);
        const std::uint32_t value = m_cells[static_cast<std::size_t>(i)];
        if (value == TColorDialog::emptySlot) {
            // The hatch brush leaves the space between its lines untouched, so the base colour has
            // to be laid down first.
            p.fillRect(r, palette().base());
            p.fillRect(r, QBrush(palette().color(QPalette::Mid), Qt::BDiagPattern));
        } else {
            p.fillRect(r, cellColour(value));
        }
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (i == m_current) {
            // The frame reaches into the gap around the cell, and its colour tells whether the
            // grid has the keyboard focus.
            p.setPen(QPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Text), 2));
            p.drawRect(r.adjusted(-1, -1, 0, 0));
        }
    }
}

void ColourGrid::mousePressEvent(QMouseEvent *event)
{
    // Each cell is grown by half the gap, so a click between two cells still picks one. The grown
    // cells meet without overlapping: in the first row, cell 0 takes x from 0 to 27 and cell 1
    // starts at 28.
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i)
        if (cellRect(i).adjusted(-cellGap / 2, -cellGap / 2, cellGap / 2, cellGap / 2)
                .contains(event->position().toPoint())) {
            setCurrent(i);
            emit picked(i);
            return;
        }
}

// Moves stop at the edges instead of wrapping to the next row. In the 48-cell grid, Down from 44
// would give 52, so the index stays at 44. Every key handled here emits picked, even if the index
// did not move; that is how Space chooses the cell focusInEvent has merely marked.
void ColourGrid::keyPressEvent(QKeyEvent *event)
{
    // With no current cell the keys start from cell 0, so Right then goes straight to cell 1.
    int index = std::max(m_current, 0);
    const int count = static_cast<int>(m_cells.size());
    switch (event->key()) {
    case Qt::Key_Left: index = index % m_columns == 0 ? index : index - 1; break;
    case Qt::Key_Right: index = index % m_columns == m_columns - 1 ? index : index + 1; break;
    case Qt::Key_Up: index = index >= m_columns ? index - m_columns : index; break;
    case Qt::Key_Down: index = index + m_columns < count ? index + m_columns : index; break;
    case Qt::Key_Home: index = 0; break;
    case Qt::Key_End: index = count - 1; break;
    case Qt::Key_Space: break;
    default: QWidget::keyPressEvent(event); return;
    }
    setCurrent(index);
    emit picked(index);
}

void ColourGrid::focusInEvent(QFocusEvent *event)
{
    // A mouse click is left out because mousePressEvent decides the cell itself.
    if (m_current < 0 && event->reason() != Qt::MouseFocusReason)
        setCurrent(0); // show where the arrow keys start, without choosing yet
    update();
}

// ---- HueSaturationField ----------------------------------------------------

HueSaturationField::HueSaturationField(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(HueSaturationField::sizeHint());
    setAccessibleName(QStringLiteral("Hue and saturation"));
}

// Emits nothing, so the dialog can push a colour in without getting it back through moved.
void HueSaturationField::setHueSaturation(int hue, int saturation)
{
    m_hue = hue;
    m_saturation = saturation;
    update();
}

void HueSaturationField::paintEvent(QPaintEvent *)
{
    const QRect f = field();
    // The picture shows full value whatever colour is chosen, so it depends on the size alone and
    // is rebuilt only when that changes. Moving the cross just redraws the stored image.
    if (m_image.size() != f.size()) {
        m_image = QImage(f.size(), QImage::Format_RGB32);
        for (int y = 0; y < f.height(); ++y) {
            // Saturation falls from 255 in the top row to 0 in the bottom row, while hue runs from
            // 0 to 359 from left to right. The lower bound of 1 avoids a division by zero when the
            // field is a single pixel high or wide.
            const int s = 255 - y * 255 / std::max(1, f.height() - 1);
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
            for (int x = 0; x < f.width(); ++x)
                line[x] = QColor::fromHsv(x * 359 / std::max(1, f.width() - 1), s, 255).rgb();
        }
    }
    QPainter p(this);
    p.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawImage(f.topLeft(), m_image);
    // The reverse of the mapping in pickAt. In a field 360 wide and 256 high, hue 120 and
    // saturation 200 put the cross at column 120, row 55.
    const QPoint at(f.left() + m_hue * (f.width() - 1) / 359,
                    f.top() + (255 - m_saturation) * (f.height() - 1) / 255);
    p.setPen(QPen(Qt::black, 1));
    // The four strokes leave the centre open, so the chosen colour stays visible under the cross.
    p.drawLine(at.x() - 7, at.y(), at.x() - 2, at.y());
    p.drawLine(at.x() + 2, at.y(), at.x() + 7, at.y());
    p.drawLine(at.x(), at.y() - 7, at.x(), at.y() - 2);
    p.drawLine(at.x(), at.y() + 2, at.x(), at.y() + 7);
}

// Shared by press and drag. The position is clamped to the field, so a drag that leaves it keeps
// following along the nearest edge and hue and saturation stay in range.
void HueSaturationField::pickAt(QPoint pos)
{
    const QRect f = field();
    const int x = std::clamp(pos.x() - f.left(), 0, f.width() - 1);
    const int y = std::clamp(pos.y() - f.top(), 0, f.height() - 1);
    setHueSaturation(x * 359 / std::max(1, f.width() - 1), 255 - y * 255 / std::max(1, f.height() - 1));
    emit moved(m_hue, m_saturation);
}

void HueSaturationField::mousePressEvent(QMouseEvent *event) { pickAt(event->position().toPoint()); }
void HueSaturationField::mouseMoveEvent(QMouseEvent *event) { pickAt(event->position().toPoint()); }

// Hue stops at 0 and 359 here, whereas the hue spin box wraps round. Keys not handled go to the
// base class, so that Escape and Enter can still reach the dialog.
void HueSaturationField::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    int h = m_hue, s = m_saturation;
    switch (event->key()) {
    case Qt::Key_Left: h = std::max(0, h - step); break;
    case Qt::Key_Right: h = std::min(359, h + step); break;
    case Qt::Key_Up: s = std::min(255, s + step); break;
    case Qt::Key_Down: s = std::max(0, s - step); break;
    default: QWidget::keyPressEvent(event); return;
    }
    setHueSaturation(h, s);
    emit moved(h, s);
}

// ---- ValueStrip ------------------------------------------------------------

ValueStrip::ValueStrip(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(ValueStrip::sizeHint());
    setAccessibleName(QStringLiteral("Value"));
}

// Hue and saturation serve only to tint the gradient; the value is what the strip edits. Like the
// field's setter, this emits nothing.
void ValueStrip::setColour(int hue, int saturation, int value)
{
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    update();
}

void ValueStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect s = strip();
    // The top shows the current hue and saturation at full value, the bottom is black, in line
    // with pickAt, where the top row means 255.
    QLinearGradient g(s.topLeft(), s.bottomLeft());
    g.setColorAt(0, QColor::fromHsv(m_hue, m_saturation, 255));
    g.setColorAt(1, Qt::black);
    p.fillRect(s, g);
    p.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark));
    p.drawRect(s.adjusted(-1, -1, 0, 0));
    const int y = s.top() + (255 - m_value) * (s.height() - 1) / 255;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::WindowText));
    p.setPen(Qt::NoPen);
    // The arrow points left at the row of the current value and takes up to eight pixels to the
    // right of the strip, so strip() has to leave that room inside the widget.
    const QPointF arrow[] = {{s.right() + 2.0, y + 0.5}, {s.right() + 8.0, y - 4.5}, {s.right() + 8.0, y + 5.5}};
    p.drawPolygon(arrow, 3);
}

void ValueStrip::pickAt(int y)
{
    const QRect s = strip();
    // Value counts down from the top. In a strip 256 pixels high, a click 55 rows below the top
    // gives 255 - 55 = 200; a position above or below the strip is clamped to its end.
    m_value = 255 - std::clamp(y - s.top(), 0, s.height() - 1) * 255 / std::max(1, s.height() - 1);
    update();
    emit moved(m_value);
}

void ValueStrip::mousePressEvent(QMouseEvent *event) { pickAt(event->position().toPoint().y()); }
void ValueStrip::mouseMoveEvent(QMouseEvent *event) { pickAt(event->position().toPoint().y()); }

// Home and End follow the picture: Home goes to the bright top, End to the black bottom.
void ValueStrip::keyPressEvent(QKeyEvent *event)
{
    int v = m_value;
    switch (event->key()) {
    case Qt::Key_Up: v = std::min(255, v + 1); break;
    case Qt::Key_Down: v = std::max(0, v - 1); break;
    case Qt::Key_PageUp: v = std::min(255, v + 16); break;
    case Qt::Key_PageDown: v = std::max(0, v - 16); break;
    case Qt::Key_Home: v = 255; break;
    case Qt::Key_End: v = 0; break;
    default: QWidget::keyPressEvent(event); return;
    }
    m_value = v;
    update();
    emit moved(v);
}

// ---- ColorPicker -----------------------------------------------------------

bool ColorPicker::screenPickingSupported()
{
    // Any other platform, Wayland among them, counts as not letting a program read the screen. The
    // constructor then disables the button and explains why in its tool tip.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

ColorPicker::ColorPicker(const QColor &initial, const CustomColors &custom, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_colour(initial.toRgb())
{
    setWindowTitle(tr("Colour"));
    setObjectName(QStringLiteral("ColorPicker"));

    // The table is converted to the encoding the custom colours use, so cells of both grids can go
    // through cellColour.
    std::vector<std::uint32_t> basic;
    for (unsigned rgb : basicColours)
        basic.push_back(rgbToColor(QColor::fromRgb(rgb)));
    m_basic = new ColourGrid(6, 8, basic, this);
    m_basic->setObjectName(QStringLiteral("basicColours"));
    m_basic->setAccessibleName(tr("Basic colours"));
    m_custom = new ColourGrid(2, 8, {custom.begin(), custom.end()}, this);
    m_custom->setObjectName(QStringLiteral("customColours"));
    m_custom->setAccessibleName(tr("Custom colours"));

    auto *basicLabel = new QLabel(tr("&Basic colours"), this);
    basicLabel->setBuddy(m_basic);
    auto *customLabel = new QLabel(tr("&Custom colours"), this);
    customLabel->setBuddy(m_custom);
    auto *add = new QPushButton(tr("&Add to Custom Colours"), this);
    add->setObjectName(QStringLiteral("addCustom"));
    // Without this, the button would become the dialog's default while it has the focus, and Enter
    // would press it instead of OK.
    add->setAutoDefault(false);

    m_field = new HueSaturationField(this);
    m_value = new ValueStrip(this);
    m_preview = new Preview(m_colour, this);

    auto spin = [this](const QString &name, int max) {
        auto *box = new QSpinBox(this);
        box->setObjectName(name);
        box->setRange(0, max);
        box->setAccelerated(true);
        return box;
    };
    m_hue = spin(QStringLiteral("hue"), 359);
    // Hue is an angle, so stepping up from 359 leads to 0.
    m_hue->setWrapping(true);
    m_sat = spin(QStringLiteral("saturation"), 255);
    m_val = spin(QStringLiteral("value"), 255);
    m_red = spin(QStringLiteral("red"), 255);
    m_green = spin(QStringLiteral("green"), 255);
    m_blue = spin(QStringLiteral("blue"), 255);
    m_html = new QLineEdit(this);
    m_html->setObjectName(QStringLiteral("html"));
    // Unfinished input has to be acceptable while the user types, hence zero to six digits.
    // fromHtml waits for the full six.
    m_html->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), m_html));
    m_html->setMaxLength(7);

    m_pickScreen = new QPushButton(tr("&Pick Screen Colour"), this);
    m_pickScreen->setObjectName(QStringLiteral("pickScreen"));
    m_pickScreen->setAutoDefault(false);
    m_pickScreen->setEnabled(screenPickingSupported());
    m_pickScreen->setToolTip(m_pickScreen->isEnabled()
                                 ? tr("Click anywhere on the screen to take its colour; Escape to abort")
                                 : tr("This desktop does not let programs read the screen"));

    auto *hsv = new QFormLayout;
    hsv->addRow(tr("&Hue:"), m_hue);
    hsv->addRow(tr("&Sat:"), m_sat);
    hsv->addRow(tr("&Val:"), m_val);
    auto *rgb = new QFormLayout;
    rgb->addRow(tr("&Red:"), m_red);
    rgb->addRow(tr("&Green:"), m_green);
    rgb->addRow(tr("Bl&ue:"), m_blue);
    auto *entries = new QGridLayout;
    entries->addWidget(m_preview, 0, 0, 2, 1);
    entries->addLayout(hsv, 0, 1);
    entries->addLayout(rgb, 0, 2);
    auto *htmlRow = new QFormLayout;
    htmlRow->addRow(tr("H&TML:"), m_html);
    entries->addLayout(htmlRow, 1, 1, 1, 2);

    auto *left = new QVBoxLayout;
    left->addWidget(basicLabel);
    left->addWidget(m_basic);
    left->addSpacing(6);
    left->addWidget(customLabel);
    left->addWidget(m_custom);
    left->addWidget(add);
    left->addStretch();
    left->addWidget(m_pickScreen);

    auto *fieldRow = new QHBoxLayout;
    fieldRow->addWidget(m_field, 1);
    fieldRow->addWidget(m_value);
    auto *right = new QVBoxLayout;
    right->addLayout(fieldRow, 1);
    right->addLayout(entries);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(8);
    top->addLayout(right, 1);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buttons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    all->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, &ColorPicker::addCustomColour);
    connect(m_pickScreen, &QPushButton::clicked, this, &ColorPicker::startScreenPick);
    connect(m_basic, &ColourGrid::picked, this, [this](int i) {
        setCurrentColor(cellColour(m_basic->cells()[static_cast<std::size_t>(i)]));
    });
    // Choosing an empty slot leaves the current colour alone and just makes that slot the target
    // of the next add.
    connect(m_custom, &ColourGrid::picked, this, [this](int i) {
        m_nextCustom = i; // "Add" fills the slot last chosen
        const std::uint32_t value = m_custom->cells()[static_cast<std::size_t>(i)];
        if (value != TColorDialog::emptySlot)
            setCurrentColor(cellColour(value));
    });
    connect(m_field, &HueSaturationField::moved, this, [this](int h, int s) {
        setCurrentColor(QColor::fromHsv(h, s, m_val->value()));
    });
    // Hue and saturation are read from the boxes, not from m_colour, because a grey has no hue of
    // its own and the box still holds the last one.
    connect(m_value, &ValueStrip::moved, this, [this](int v) {
        setCurrentColor(QColor::fromHsv(m_hue->value(), m_sat->value(), v));
    });
    // valueChanged also fires when setCurrentColor writes the boxes; m_updating makes the slots
    // ignore those calls.
    for (QSpinBox *box : {m_hue, m_sat, m_val})
        connect(box, &QSpinBox::valueChanged, this, &ColorPicker::fromHsvBoxes);
    for (QSpinBox *box : {m_red, m_green, m_blue})
        connect(box, &QSpinBox::valueChanged, this, &ColorPicker::fromRgbBoxes);
    // textEdited reports only what the user types, so the setText in setCurrentColor does not come
    // back here.
    connect(m_html, &QLineEdit::textEdited, this, &ColorPicker::fromHtml);

    QWidget *order[] = {m_basic, m_custom, add, m_pickScreen, m_field, m_value, m_hue, m_sat, m_val,
                        m_red, m_green, m_blue, m_html, buttons};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Fills every control from the initial colour. It writes to all of them, so it has to come
    // after the last one is created.
    setCurrentColor(m_colour);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    m_field->setFocus();
}

// Every change of colour, from a grid, the field, the strip, a box, the HTML entry or the screen,
// passes through here, and this brings all the other controls into line.
void ColorPicker::setCurrentColor(const QColor &colour)
{
    // Setting one box emits valueChanged at once, while the others still hold the old colour.
    // Without this guard, that mixture would be read back as a new colour.
    if (m_updating)
        return;
    m_updating = true;
    m_colour = colour.toRgb();
    int h, s, v;
    // QColor reports a hue of -1 for black, white and greys, which neither the hue box nor the
    // field can show. Going from hue 200 to a mid grey thus leaves 200 in the box.
    m_colour.getHsv(&h, &s, &v);
    if (h < 0) // achromatic: keep the hue the user was on
        h = m_hue->value();
    // A box that already holds the value is left alone, so the one being typed in is not rewritten
    // needlessly.
    const auto set = [](QSpinBox *box, int value) {
        if (box->value() != value)
            box->setValue(value);
    };
    set(m_hue, h);
    set(m_sat, s);
    set(m_val, v);
    set(m_red, m_colour.red());
    set(m_green, m_colour.green());
    set(m_blue, m_colour.blue());
    const QString html = m_colour.name().toUpper();
    // While the user is typing, an incomplete entry such as "#12" must not be overwritten. Six
    // digits without the # also stay as typed, though they do set the colour; a full seven
    // characters are replaced by the upper-case form.
    if (!m_html->hasFocus() || m_html->text().size() == 7)
        m_html->setText(html);
    m_field->setHueSaturation(h, s);
    m_value->setColour(h, s, v);
    // The cast holds because the constructor stores nothing but a Preview in m_preview.
    static_cast<Preview *>(m_preview)->setColour(m_colour);
    m_updating = false;
}

void ColorPicker::fromHsvBoxes()
{
    if (!m_updating)
        setCurrentColor(QColor::fromHsv(m_hue->value(), m_sat->value(), m_val->value()));
}

void ColorPicker::fromRgbBoxes()
{
    if (!m_updating)
        setCurrentColor(QColor(m_red->value(), m_green->value(), m_blue->value()));
}

// Takes the digits with or without the leading #. "#FF80" has four digits and changes nothing;
// "FF8000" is complete and becomes the current colour.
void ColorPicker::fromHtml(const QString &text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    if (digits.size() == 6)
        setCurrentColor(QColor(QLatin1Char('#') + digits));
}

ColorPicker::CustomColors ColorPicker::customColors() const
{
    CustomColors out;
    // The grid was built from an array of this same type and keeps its number of cells, so the
    // copy fills out exactly.
    std::copy(m_custom->cells().begin(), m_custom->cells().end(), out.begin());
    return out;
}

// Overwrites the target slot, whether empty or not, then moves on to the next, going back to the
// first after the last. setCurrent emits no picked, so it does not disturb m_nextCustom.
void ColorPicker::addCustomColour()
{
    m_custom->setCell(m_nextCustom, rgbToColor(m_colour));
    m_custom->setCurrent(m_nextCustom);
    m_nextCustom = (m_nextCustom + 1) % static_cast<int>(m_custom->cells().size());
}

// ---- Screen picking: the colour under the pointer follows it until a click
// keeps it or Escape brings back the colour from before.

void ColorPicker::startScreenPick()
{
    m_beforePick = m_colour;
    // The timer is created on first use, so the event handlers have to test the pointer before
    // asking whether a pick is running.
    if (!m_pickTimer) {
        m_pickTimer = new QTimer(this);
        m_pickTimer->setInterval(30);
        connect(m_pickTimer, &QTimer::timeout, this, &ColorPicker::updateScreenPick);
    }
    // The grabs bring clicks and keys to this dialog's own handlers; otherwise a child widget
    // under the pointer or with the focus would take them.
    grabMouse(Qt::CrossCursor);
    grabKeyboard();
    m_pickTimer->start();
    updateScreenPick();
}

void ColorPicker::updateScreenPick()
{
    const QPoint at = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(at);
    // The pointer may be at a place no screen covers; the last colour then stays.
    if (!screen)
        return;
    // grabWindow expects coordinates relative to the screen. On a second screen that starts at x =
    // 1920, a pointer at x = 2000 becomes 80.
    const QPoint local = at - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (!pixel.isNull())
        setCurrentColor(pixel.pixelColor(0, 0));
}

// Both callers check that a pick is running, so the timer exists here.
void ColorPicker::endScreenPick(bool keep)
{
    // Stopping the timer is what ends the pick for the event handlers, and it keeps a later tick
    // from replacing the colour restored below.
    m_pickTimer->stop();
    releaseMouse();
    releaseKeyboard();
    // Reads the pixel once more, since the last tick may be up to an interval old and the pointer
    // may have moved since.
    if (keep)
        updateScreenPick();
    else
        setCurrentColor(m_beforePick);
}

// During a pick, a press of any mouse button keeps the colour and goes no further.
void ColorPicker::mousePressEvent(QMouseEvent *event)
{
    if (m_pickTimer && m_pickTimer->isActive()) {
        endScreenPick(true);
        return;
    }
    QDialog::mousePressEvent(event);
}

void ColorPicker::keyPressEvent(QKeyEvent *event)
{
    // This has to come before QDialog's handling, where Escape would close the dialog and Enter
    // would press OK. Other keys are swallowed until the pick ends.
    if (m_pickTimer && m_pickTimer->isActive()) {
        if (event->key() == Qt::Key_Escape)
            endScreenPick(false);
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            endScreenPick(true);
        return;
    }
    QDialog::keyPressEvent(event);
}
