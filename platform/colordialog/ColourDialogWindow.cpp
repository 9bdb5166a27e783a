// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourDialogWindow.h"

#include "Announcer.h"
#include "HtmlColour.h"
#include "ColourGrid.h"
#include "ColourPreview.h"
#include "EntrySpinBox.h"
#include "HtmlField.h"
#include "HueSaturationField.h"
#include "ScreenColourPicker.h"
#include "SysColors.h"
#include "ValueStrip.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace colordialog {

namespace {

// The familiar 48 basic colours, row by row, as 0xRRGGBB.
// clang-format off
constexpr std::array<unsigned, 48> basicColours = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x404040, 0xFFFFFF,
};
// clang-format on

// What a screen reader reads of a caption: its text without the & marks of
// its Alt key letter ("&&" stands for one &).
QString withoutMnemonic(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size())
            break;
        out += text[i];
    }
    return out;
}

// A caption for `control`, its Alt key letter marked with &, read as `spoken`
// or else as its text without the mark. Qt reads a label without the mark
// only once it has its buddy, and sends the name with the text; a screen
// reader keeps the name it was sent. So the name is set before the text.
QLabel *caption(const QString &text, QWidget *control, const QString &spoken = {})
{
    auto *label = new QLabel(control->parentWidget());
    label->setAccessibleName(spoken.isEmpty() ? withoutMnemonic(text) : spoken);
    label->setBuddy(control);
    label->setText(text);
    return label;
}

} // namespace

// No minimise or maximise button: a minimised modal dialog would hide the
// main window with it, and on a desktop without a task bar both are lost.
ColourDialogWindow::ColourDialogWindow(const QColor &initial, const CustomColors &custom, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint),
      m_colour(initial.toRgb())
{
    setWindowTitle(tr("Colour"));
    setObjectName(QStringLiteral("ColourDialogWindow"));
    createWidgets(custom);
    layOutWidgets();
    connectWidgets();
    orderTabs();

    // The owner's, where it has one: see Announcer::announceNow().
    m_announcer = parent ? parent->window()->findChild<Announcer *>() : nullptr;
    if (!m_announcer)
        //: what a screen reader calls the place a newly chosen colour is told in
        m_announcer = new Announcer(tr("Chosen colour"), this);
    m_settling.setSingleShot(true);
    m_settling.setInterval(400);
    connect(&m_settling, &QTimer::timeout, this, &ColourDialogWindow::announceSettledColour);

    m_h = 0; // black, white and greys start at hue 0
    setCurrentColour(m_colour);
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    m_field->setFocus();
    m_announced = m_colour;
}

// Made in the order a screen reader lists them; the entry boxes' labels
// come after all of these, with their layouts.
void ColourDialogWindow::createWidgets(const CustomColors &custom)
{
    std::vector<std::uint32_t> basic;
    for (unsigned rgb : basicColours)
        basic.push_back(rgbToColour(QColor::fromRgb(rgb)));
    m_basic = new ColourGrid(6, 8, basic, this);
    m_basic->setObjectName(QStringLiteral("basicColours"));
    m_basic->setAccessibleName(tr("Basic colours"));
    m_custom = new ColourGrid(2, 8, {custom.begin(), custom.end()}, this);
    m_custom->setObjectName(QStringLiteral("customColours"));
    m_custom->setAccessibleName(tr("Custom colours"));
    m_custom->setAcceptDrops(true);

    // Mnemonics: each letter once in the whole dialog, OK and Cancel included.
    //: The & marks the Alt key letter: each letter once in the whole dialog,
    //: OK and Cancel included
    m_basicLabel = caption(tr("&Basic colours"), m_basic);
    m_customLabel = caption(tr("Custo&m colours"), m_custom);
    m_addCustom = new QPushButton(tr("&Add to Custom Colours"), this);
    m_addCustom->setObjectName(QStringLiteral("addCustom"));

    m_field = new HueSaturationField(this);
    m_value = new ValueStrip(this);
    m_preview = new ColourPreview(m_colour, this);

    auto spin = [this](const QString &name, const QString &spoken, int max) {
        auto *box = new EntrySpinBox(this);
        box->setObjectName(name);
        box->setAccessibleName(spoken);
        box->setRange(0, max);
        box->setAccelerated(true);
        return box;
    };
    m_hue = spin(QStringLiteral("hue"), tr("Hue"), 359);
    m_hue->setWrapping(true);
    m_sat = spin(QStringLiteral("saturation"), tr("Saturation"), 255);
    //: Value as in hue, saturation, value: the colour's brightness
    m_val = spin(QStringLiteral("value"), tr("Value"), 255);
    m_red = spin(QStringLiteral("red"), tr("Red"), 255);
    m_green = spin(QStringLiteral("green"), tr("Green"), 255);
    m_blue = spin(QStringLiteral("blue"), tr("Blue"), 255);
    m_html = new HtmlField(this);
    m_html->setObjectName(QStringLiteral("html"));
    m_html->setAccessibleName(tr("HTML"));
    m_html->installEventFilter(this);

    m_screenPicker = ScreenColourPicker::create(this);
    m_pickScreen = new QPushButton(tr("&Pick Screen Colour"), this);
    m_pickScreen->setObjectName(QStringLiteral("pickScreen"));
    showPickAvailability();
    m_pickInfo = new QLabel(this);
    m_pickInfo->setObjectName(QStringLiteral("screenPickInfo"));
    // Shown only while picking, in room kept for it.
    m_pickInfo->setMinimumHeight(2 * m_pickInfo->fontMetrics().lineSpacing());
    QSizePolicy keepRoom = m_pickInfo->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_pickInfo->setSizePolicy(keepRoom);
    m_pickInfo->hide();

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
}

void ColourDialogWindow::layOutWidgets()
{
    auto *hsv = new QFormLayout;
    hsv->addRow(caption(tr("&Hue:"), m_hue), m_hue);
    // A screen reader says a control's label and then its name unless the
    // label holds it: the short captions speak as the words they stand for.
    //: Short for saturation, as in Qt's colour dialog
    hsv->addRow(caption(tr("&Sat:"), m_sat,
                        //: what a screen reader says for the caption "Sat:"
                        tr("Saturation:")),
                m_sat);
    //: Short for value, the colour's brightness, as in Qt's colour dialog
    hsv->addRow(caption(tr("&Val:"), m_val,
                        //: what a screen reader says for the caption "Val:"
                        tr("Value:")),
                m_val);
    auto *rgb = new QFormLayout;
    rgb->addRow(caption(tr("&Red:"), m_red), m_red);
    rgb->addRow(caption(tr("&Green:"), m_green), m_green);
    rgb->addRow(caption(tr("Bl&ue:"), m_blue), m_blue);
    auto *entries = new QGridLayout;
    entries->addWidget(m_preview, 0, 0, 2, 1);
    entries->addLayout(hsv, 0, 1);
    entries->addLayout(rgb, 0, 2);
    auto *htmlRow = new QFormLayout;
    htmlRow->addRow(caption(tr("H&TML:"), m_html), m_html);
    entries->addLayout(htmlRow, 1, 1, 1, 2);

    auto *left = new QVBoxLayout;
    left->addWidget(m_basicLabel);
    left->addWidget(m_basic);
    left->addSpacing(6);
    left->addWidget(m_customLabel);
    left->addWidget(m_custom);
    left->addWidget(m_addCustom);
    left->addStretch();
    left->addWidget(m_pickScreen);
    left->addWidget(m_pickInfo);

    auto *fieldRow = new QHBoxLayout;
    fieldRow->addWidget(m_field, 1);
    fieldRow->addWidget(m_value);
    auto *right = new QVBoxLayout;
    right->addLayout(fieldRow, 1);
    right->addLayout(entries);

    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(8);
    top->addLayout(right, 1);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(m_buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void ColourDialogWindow::connectWidgets()
{
    connect(m_screenPicker, &ScreenColourPicker::availabilityChanged, this, &ColourDialogWindow::showPickAvailability);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_addCustom, &QPushButton::clicked, this, &ColourDialogWindow::addCustomColour);
    connect(m_pickScreen, &QPushButton::clicked, this, &ColourDialogWindow::screenPickStarted);
    connect(m_screenPicker, &ScreenColourPicker::tracking, this, &ColourDialogWindow::screenPickTracking);
    connect(m_screenPicker, &ScreenColourPicker::picked, this, &ColourDialogWindow::setCurrentColour);
    connect(m_screenPicker, &ScreenColourPicker::cancelled, this, [this] {
        if (m_beforePick.isValid()) // only what the pick itself changed
            setCurrentColour(m_beforePick);
    });
    connect(m_screenPicker, &ScreenColourPicker::finished, this, &ColourDialogWindow::screenPickFinished);
    connect(m_basic, &ColourGrid::picked, this,
            [this](int i) { setCurrentColour(ColourGrid::colourOf(m_basic->cells()[static_cast<std::size_t>(i)])); });
    connect(m_custom, &ColourGrid::picked, this, [this](int i) {
        m_nextCustom = i; // "Add" fills the slot last chosen
        const std::uint32_t value = m_custom->cells()[static_cast<std::size_t>(i)];
        if (value != emptySlot)
            setCurrentColour(ColourGrid::colourOf(value));
    });
    connect(m_preview, &ColourPreview::dropped, this, &ColourDialogWindow::setCurrentColour);
    connect(m_field, &HueSaturationField::moved, this, [this](int h, int s) { setHsv(h, s, m_v); });
    connect(m_value, &ValueStrip::moved, this, [this](int v) { setHsv(m_h, m_s, v); });
    for (QSpinBox *box : {m_hue, m_sat, m_val})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!m_updating)
                setHsv(m_hue->value(), m_sat->value(), m_val->value());
        });
    for (QSpinBox *box : {m_red, m_green, m_blue})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!m_updating)
                setCurrentColour(QColor(m_red->value(), m_green->value(), m_blue->value()));
        });
    connect(m_html, &QLineEdit::textEdited, this, &ColourDialogWindow::fromHtmlTyping);
    connect(m_html, &QLineEdit::editingFinished, this, &ColourDialogWindow::fromHtmlFinished);
}

void ColourDialogWindow::fitInto(QSize room)
{
    layout()->activate();
    const QSize whole = size();
    const bool tall = whole.height() > room.height(), wide = whole.width() > room.width();
    if (m_scroll || !(tall || wide))
        return;
    // Everything above the buttons moves into a scroll area: its layout is
    // given a widget of its own, which takes the layout's widgets with it.
    auto *all = static_cast<QVBoxLayout *>(layout());
    QLayout *body = all->takeAt(0)->layout();
    body->setParent(nullptr);
    auto *content = new QWidget;
    content->setLayout(body);
    body->setContentsMargins(0, 0, 0, 0);           // the dialog's own margins stay around it
    body->setSizeConstraint(QLayout::SetFixedSize); // the scroll area's extent follows the content
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(content);
    all->insertWidget(0, m_scroll, 1);
    all->setSizeConstraint(QLayout::SetDefaultConstraint);
    orderTabs(); // moved widgets join the focus chain at its end
    // A scroll bar one way takes its width from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    setFixedSize(std::min(whole.width() + (tall ? bar : 0), room.width()),
                 std::min(whole.height() + (wide ? bar : 0), room.height()));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        QWidget *content = m_scroll->widget();
        if (!now || !content->isAncestorOf(now))
            return;
        // The whole control, with a little room around it (ensureWidgetVisible
        // would show only a field's text cursor); where it is larger than the
        // view, its top left corner.
        while (now->parentWidget() != content)
            now = now->parentWidget();
        const auto least = [](QScrollBar *bar, int start, int length, int view) {
            const int room = length + 4 <= view ? 2 : 0;
            if (start - room < bar->value() || length > view)
                bar->setValue(start - room);
            else if (start + length + room > bar->value() + view)
                bar->setValue(start + length + room - view);
        };
        const QRect r = now->geometry();
        least(m_scroll->horizontalScrollBar(), r.x(), r.width(), m_scroll->viewport()->width());
        least(m_scroll->verticalScrollBar(), r.y(), r.height(), m_scroll->viewport()->height());
    });
}

void ColourDialogWindow::orderTabs()
{
    QWidget *order[] = {m_basic, m_custom, m_addCustom, m_pickScreen, m_field, m_value, m_hue,
                        m_sat,   m_val,    m_red,       m_green,      m_blue,  m_html,  m_buttons};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// A back end may learn only later whether it can pick.
void ColourDialogWindow::showPickAvailability()
{
    m_pickScreen->setEnabled(m_screenPicker->available() && !m_screenPicker->isActive());
    m_pickScreen->setToolTip(m_screenPicker->available() ? m_screenPicker->usage()
                                                         : m_screenPicker->unavailableReason());
}

ColourDialogWindow::~ColourDialogWindow()
{
    // Hidden while still whole: QDialog would hide it later, and the HTML
    // field losing the focus or a pick being cancelled would then call
    // into a window that is half gone.
    hide();
}

void ColourDialogWindow::setCurrentColour(const QColor &colour) { setRgb(colour, From::Elsewhere); }

void ColourDialogWindow::setRgb(const QColor &colour, From from)
{
    m_colour = colour.toRgb();
    int h, s, v;
    m_colour.getHsv(&h, &s, &v);
    m_h = h < 0 ? m_h : h; // a grey has no hue: keep the one the user was on
    m_s = s;
    m_v = v;
    display(from);
}

void ColourDialogWindow::setHsv(int hue, int saturation, int value)
{
    m_h = hue;
    m_s = saturation;
    m_v = value;
    m_colour = QColor::fromHsv(hue, saturation, value).toRgb();
    display(From::Elsewhere);
}

// Every control shows the colour; the HTML field keeps what the user is typing.
void ColourDialogWindow::display(From from)
{
    if (m_updating)
        return;
    m_updating = true;
    const auto set = [](QSpinBox *box, int value) {
        if (box->value() != value)
            box->setValue(value);
    };
    set(m_hue, m_h);
    set(m_sat, m_s);
    set(m_val, m_v);
    set(m_red, m_colour.red());
    set(m_green, m_colour.green());
    set(m_blue, m_colour.blue());
    if (from != From::Html)
        m_html->setText(m_colour.name().toUpper());
    m_field->setHueSaturation(m_h, m_s);
    m_value->setColour(m_h, m_s, m_v);
    m_preview->setColour(m_colour);
    if (m_announced.isValid() && m_colour.rgb() != m_announced.rgb())
        m_settling.start();
    // a cell stays marked only while its colour is the colour
    for (ColourGrid *grid : {m_basic, m_custom}) {
        const int i = grid->selected();
        if (i >= 0 && ColourGrid::colourOf(grid->cells()[static_cast<std::size_t>(i)]) != m_colour)
            grid->setSelected(-1);
    }
    m_updating = false;
}

// The full form takes effect as it is typed; the shorthand, which is also
// the start of a full one, only when the field is left.
void ColourDialogWindow::fromHtmlTyping(const QString &text)
{
    const QColor colour = parseHtmlColour(text);
    if (colour.isValid() && text.size() >= 6)
        setRgb(colour, From::Html);
}

void ColourDialogWindow::fromHtmlFinished()
{
    const QColor colour = parseHtmlColour(m_html->text());
    if (colour.isValid() && colour != m_colour)
        setCurrentColour(colour);
    else
        m_html->setText(m_colour.name().toUpper()); // rejected text gives way to the colour
}

void ColourDialogWindow::announceSettledColour()
{
    if (QApplication::mouseButtons() != Qt::NoButton) { // still dragging
        m_settling.start();
        return;
    }
    if (m_colour.rgb() == m_announced.rgb()) // what the HTML value tells
        return;
    m_announced = m_colour;
    // A colour cell and the HTML field say the colour themselves.
    QWidget *focus = focusWidget();
    if (focus == m_html || qobject_cast<ColourGrid *>(focus))
        return;
    m_announcer->announceNow(m_colour.name().toUpper());
}

bool ColourDialogWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on text the field rejects shows the colour again and stays;
    // on a colour it takes it, and the dialog closes as on Enter elsewhere.
    if (watched == m_html && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !parseHtmlColour(m_html->text()).isValid()) {
            fromHtmlFinished();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ColourDialogWindow::changeEvent(QEvent *event)
{
    // Some window managers (openbox) offer to minimise every dialog, hints
    // or not: come straight back, and the main window comes back with us.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); }, Qt::QueuedConnection);
    QDialog::changeEvent(event);
}

CustomColors ColourDialogWindow::customColours() const
{
    CustomColors out;
    std::copy(m_custom->cells().begin(), m_custom->cells().end(), out.begin());
    return out;
}

void ColourDialogWindow::addCustomColour()
{
    m_custom->setCell(m_nextCustom, rgbToColour(m_colour));
    m_custom->setSelected(m_nextCustom);
    m_nextCustom = (m_nextCustom + 1) % m_custom->count();
}

// ---- Screen picking: a back end that follows the pointer changes the colour
// as it goes and has the dialog to itself meanwhile; Escape brings back the
// colour from before.

void ColourDialogWindow::screenPickStarted()
{
    m_beforePick = QColor(); // the colour before the pick first changes it
    m_focusBeforePick = focusWidget();
    m_pickScreen->setEnabled(false); // one pick at a time
    m_screenPicker->start();
}

void ColourDialogWindow::screenPickTracking(QPoint at, const QColor &colour)
{
    if (m_greyedForPick.empty()) {
        // greyed out, as it takes no input until the pick is over
        for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != m_pickInfo && w != m_preview && w->isEnabled() && !w->isWindow()) {
                m_greyedForPick.emplace_back(w);
                w->setEnabled(false);
            }
    }
    //: Shown while a screen pick follows the pointer: its screen position in pixels
    m_pickInfo->setText(tr("Cursor at %1, %2\nPress Esc to cancel").arg(at.x()).arg(at.y()));
    m_pickInfo->show();
    if (!m_beforePick.isValid())
        m_beforePick = m_colour;
    setCurrentColour(colour);
}

void ColourDialogWindow::screenPickFinished()
{
    for (const QPointer<QWidget> &w : m_greyedForPick)
        if (w)
            w->setEnabled(true);
    m_greyedForPick.clear();
    m_pickInfo->clear();
    m_pickInfo->hide();
    m_pickScreen->setEnabled(m_screenPicker->available());
    if (m_focusBeforePick)
        m_focusBeforePick->setFocus();
}

} // namespace colordialog
