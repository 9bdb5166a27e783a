// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "Border.h"
#include "DesktopWait.h"
#include "FormTest.h"
#include "Language.h"
#include "TButton.h"
#include "TColorDialog.h"
#include "TEdit.h"
#include "TShape.h"
#include "Unit1.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

// Focusable widgets in the order Tab visits them, starting after the window.
QStringList tabWalk(QWidget *window)
{
    // Follows Qt's focus chain, a ring, until it comes back to the window, which is therefore not
    // listed. Widgets without Qt::TabFocus are left out, so components() finds the labels and the
    // swatch at index -1, the value its table holds for them.
    QStringList names;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            names << w->objectName();
    return names;
}

// A snapshot of the window's values, which texts() reads and setTexts() writes. It is filled by
// position, as {"123456", "255", "1", "2", "3", 0xABCDEF}. The first five are all strings, so a
// changed member order would still compile and put values in the wrong fields.
struct Texts {
    QString hex, integer, red, green, blue;
    quint32 swatch;
    // QCOMPARE needs this to compare whole snapshots, so that a value a command should have left
    // alone fails the test too.
    bool operator==(const Texts &) const = default;
};

// What a screen reader is told of a control: English, the source language,
// or Russian in a Russian session; the stored captions stay as they are.
struct Spoken {
    // Plain pointers to UTF-8 literals: nothing is owned or freed, and the table below can be
    // constexpr.
    const char *control, *english, *russian;
};
// The order matters in one place: spokenTextsInTheSessionLanguage_data() takes Button9 as
// spokenNames[14], so a row put in before it shifts that index.
constexpr Spoken spokenNames[] = {
    {"Shape1", "Colour swatch", "Образец цвета"},
    {"Button1", "Hex to swatch", "Из шестнадцатеричного в образец"},
    {"Edit1", "Hex", "Шестнадцатеричное"},
    {"Edit2", "Red", "Красный"},
    {"Edit3", "Green", "Зелёный"},
    {"Edit4", "Blue", "Синий"},
    {"Button2", "Hex to RGB", "Из шестнадцатеричного в RGB"},
    {"Button3", "RGB to hex", "Из RGB в шестнадцатеричное"},
    {"Button4", "Hex to integer", "Из шестнадцатеричного в целое"},
    {"Edit5", "Integer", "Целое"},
    {"Button5", "Integer to hex", "Из целого в шестнадцатеричное"},
    {"Button6", "Swatch to hex", "Из образца в шестнадцатеричное"},
    {"Button7", "Rotate pairs right", "Сдвинуть пары вправо"},
    {"Button8", "Rotate pairs left", "Сдвинуть пары влево"},
    {"Button9", "Swap red and blue", "Поменять красный и синий местами"},
};

// Reads the system's locale, not the default QLocale. The expected texts thus depend on the
// session the tests run in, and one run checks one language.
bool russianSession() { return QLocale::system().language() == QLocale::Russian; }

// fromUtf8, not fromLatin1: the Russian literals do not survive a Latin-1 reading.
QString inSessionLanguage(const Spoken &s) { return QString::fromUtf8(russianSession() ? s.russian : s.english); }

// Gives a null string for a control the table lacks. QCOMPARE takes null and empty strings as
// equal, so components() would then expect a field with no accessible name.
QString spokenName(const QString &control)
{
    for (const Spoken &s : spokenNames)
        if (control == QLatin1String(s.control))
            return inSessionLanguage(s);
    return {};
}

// Stays a plain UTF-8 pointer so that it can also stand as the Russian text of a Spoken entry.
// Comparisons with a QString go through fromUtf8.
const char *const hint = "Меняет красный и синий местами в хексе (Все конвертации по прежнему в обычном формате)";

// The ways text gets into a field.
enum class Path { CtrlV, ShiftInsert, ContextMenu, MiddleClick, LeftClick, Drop, Typing };

// Opens the field's context menu as a right click does and triggers its
// Paste, found by its caption among the menu's entries as a user finds it.
bool pasteFromContextMenu(QLineEdit *field)
{
    // Returns false when no menu opened or when it has no Paste entry. True says that the entry
    // was found and triggered, not that any text went in; the callers check the field for that.
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    // sendEvent delivers at once, so a menu that the field opens without blocking is already the
    // active popup on the next line.
    QApplication::sendEvent(field, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    const QList<QAction *> actions = menu->actions();
    // An entry's text may carry its shortcut after a tab: "&Paste\tCtrl+V" gives "&Paste" as
    // section 0. The caption is looked up in QLineEdit's own translation context, so the match
    // holds in a Russian session as well; the ampersand stays on both sides.
    const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *a) {
        return a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
    });
    if (paste != actions.end())
        (*paste)->trigger();
    // Closed whether or not Paste was found, since an open popup would take the mouse and key
    // input of the steps that follow.
    menu->close();
    return paste != actions.end();
}

} // namespace

// Lets the two types travel in a QVariant, as addColumn and QFETCH need. The macro has to stand at
// global scope, outside the unnamed namespace that holds the types.
Q_DECLARE_METATYPE(Texts)
Q_DECLARE_METATYPE(Path)

class TestWindow : public FormTest {
    Q_OBJECT

    TEdit *edit(const char *name) { return child<TEdit>(name); }

    // The order is that of Texts, not of the control names: Edit5, the integer, comes second,
    // before red, green and blue in Edit2 to Edit4.
    Texts texts()
    {
        return {edit("Edit1")->text(), edit("Edit5")->text(), edit("Edit2")->text(),
                edit("Edit3")->text(), edit("Edit4")->text(), child<TShape>("Shape1")->brushColor()};
    }

    // Writes every value a command could change, so what a test did before does not show in the
    // next snapshot. It uses the setters and presses no button.
    void setTexts(const Texts &t)
    {
        edit("Edit1")->setText(t.hex);
        edit("Edit5")->setText(t.integer);
        edit("Edit2")->setText(t.red);
        edit("Edit3")->setText(t.green);
        edit("Edit4")->setText(t.blue);
        child<TShape>("Shape1")->setBrushColor(t.swatch);
    }

private slots:
    // Qt Test runs the private slots as tests in this order. A slot named with _data is no test
    // itself: it fills the table, and the slot of the same name without the suffix then runs once
    // for each row.
    void window();
    void components_data();
    void components();
    void onlyButton9HasAHint();
    void buttons_data();
    void buttons();
    void tabWalksTheTable();
    void pickColourKeyFromEveryControl_data();
    void pickColourKeyFromEveryControl();
    void spaceAndEnterFireTheFocusedButton_data();
    void spaceAndEnterFireTheFocusedButton();
    void enterAndEscapeInAFieldDoNothing();
    void hintTiming();
    void hexFieldTypingLimit();
    void commandsWriteMoreThanTheLimit();
    void pasteEndsAtTheFirstLineBreak_data();
    void pasteEndsAtTheFirstLineBreak();
    void everyPastePathEndsAtTheLineBreak_data();
    void everyPastePathEndsAtTheLineBreak();
    void spokenTextsInTheSessionLanguage_data();
    void spokenTextsInTheSessionLanguage();
    void contextMenuInTheSessionLanguage();
    void dropReportsOnlyWhatItTook_data();
    void dropReportsOnlyWhatItTook();
    void dropFetchesTheTextOnce();
    void moveDragFromAnotherProgram_data();
    void moveDragFromAnotherProgram();
    void undoAfterARefusedOrCutEdit_data();
    void undoAfterARefusedOrCutEdit();
    void mouseDragSelectionKeptOnRelease_data();
    void mouseDragSelectionKeptOnRelease();
    void noDropCaretLeftDrawn_data();
    void noDropCaretLeftDrawn();
    void aSilentWindowManagerCostsLittle();
    void leftToRightWhateverTheLanguage();
    void wholeOnOneScreen_data();
    void wholeOnOneScreen();
    void smallButtonBordersWholeAtEveryScale_data();
    void smallButtonBordersWholeAtEveryScale();
    void borderLaysEachPixelOnce_data();
    void borderLaysEachPixelOnce();
};

// Checks the window as it stands after start, so nothing may be clicked, typed or moved before
// these comparisons.
void TestWindow::window()
{
    QCOMPARE(Form1, form.get());
    QCOMPARE(form->windowTitle(), QStringLiteral("Huevane"));
    // With minimum and maximum equal to the size, the user cannot resize the window. That, and the
    // missing maximise button below, is what keeps the fixed places of components() valid.
    QCOMPARE(form->size(), QSize(324, 153));
    QCOMPARE(form->minimumSize(), QSize(324, 153));
    QCOMPARE(form->maximumSize(), QSize(324, 153));
    // pos() includes the window frame, if there is one: this is the frame's corner, not that of
    // the client area.
    QCOMPARE(form->pos(), QPoint(153, 447));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->backgroundRole(), QPalette::Window);
    // The size is set in pixels, not points, so the screen's DPI does not change how the text fits
    // the fixed geometry.
    QCOMPARE(form->font().pixelSize(), 11);
    // The stored family or, where the desktop lacks it, an installed one
    // named at once (no fallback search at start-up), the same face the
    // search would find.
    QVERIFY2(QFontDatabase::hasFamily(form->font().family()), qPrintable(form->font().family()));
    // QFontInfo tells which font a request really ends up with. The stored name is resolved with
    // the same style hint and pixel size as a reference, and the form's font must resolve to the
    // same family, though its own family name may differ.
    QFont stored(QStringLiteral("MS Sans Serif"));
    stored.setStyleHint(QFont::SansSerif);
    stored.setPixelSize(11);
    QCOMPARE(QFontInfo(form->font()).family(), QFontInfo(stored).family());
    QCOMPARE(QApplication::focusWidget(), child("Button1"));
    // the nineteenth component: owned by the window, no place in it
    auto *dialog = form->findChild<TColorDialog *>(QStringLiteral("ColorDialog1"));
    QVERIFY(dialog);
    QCOMPARE(dialog->parent(), form.get());
    QCOMPARE(dialog->color(), 0u);
    // Covers all widgets below the window, at any depth: one that set a font of its own would not
    // follow the form's.
    for (QWidget *w : form->findChildren<QWidget *>())
        QCOMPARE(w->font(), form->font());
}

// Here tab is the position in the Tab order, and -1 stands for "not in it", which is what indexOf
// returns for a name missing from tabWalk().
void TestWindow::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tab");

    // A local array of plain structs keeps the layout readable as a table; the loop below turns
    // each entry into a row tagged with the control's name.
    const struct {
        const char *name, *kind;
        QRect geometry;
        const char *text;
        int tab;
    } rows[] = {
        {"Label1", "QLabel", {12, 8, 22, 13}, "Hex:", -1},
        {"Label2", "QLabel", {12, 104, 26, 13}, "RGB:", -1},
        {"Label3", "QLabel", {12, 56, 15, 13}, "Int:", -1},
        {"Shape1", "TShape", {244, 76, 65, 65}, "", -1},
        {"Button1", "TButton", {240, 24, 75, 22}, "To Brush vv", 0},
        {"Edit1", "TEdit", {12, 24, 61, 21}, "000000", 1},
        {"Edit2", "TEdit", {12, 120, 41, 21}, "0", 2},
        {"Edit3", "TEdit", {52, 120, 41, 21}, "0", 3},
        {"Edit4", "TEdit", {92, 120, 41, 21}, "0", 4},
        {"Button2", "TButton", {159, 23, 75, 23}, "To RGB >>", 5},
        {"Button3", "TButton", {140, 120, 75, 23}, "<< To Hex", 6},
        {"Button4", "TButton", {79, 23, 75, 23}, "To Int >>", 7},
        {"Edit5", "TEdit", {12, 72, 121, 21}, "0", 8},
        {"Button5", "TButton", {140, 72, 75, 23}, "<< To Hex", 9},
        {"Button6", "TButton", {240, 45, 75, 22}, "To Hex ^^", 10},
        {"Button7", "TButton", {67, 40, 9, 12}, ">", 11},
        {"Button8", "TButton", {8, 40, 9, 12}, "<", 12},
        {"Button9", "TButton", {29, 40, 26, 12}, "web", 13},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.kind) << r.geometry
                              << QString::fromUtf8(r.text) << r.tab;
}

// Compares one control with its row: parent, class, place, caption or text, and Tab position. The
// casts decide which of the checks apply to its kind.
void TestWindow::components()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, tab);

    QWidget *w = form->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), form.get());
    // className() names the exact class, so a plain QPushButton in place of a TButton fails even
    // with the right place and caption.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // a label keeps its place and grows only to show its whole caption
        QCOMPARE(label->pos(), geometry.topLeft());
        // For Label1, designed 22 wide: if the font needs 25 for "Hex:", 25 is expected; if it
        // needs 20, the width stays 22. The height stays as designed either way.
        QCOMPARE(label->height(), geometry.height());
        QCOMPARE(label->width(), std::max(geometry.width(), label->sizeHint().width()));
        QCOMPARE(label->text(), text);
    } else {
        // Edits, buttons and the swatch have to match to the pixel; only labels may grow.
        QCOMPARE(w->geometry(), geometry);
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(b->text(), text);
    if (auto *e = qobject_cast<TEdit *>(w)) {
        // what a screen reader announces for the field
        QCOMPARE(e->accessibleName(), spokenName(name));
        QCOMPARE(e->text(), text);
        // In TEdit a maxLength of 0 means no limit. Only the hex field has one, of six characters.
        QCOMPARE(e->maxLength(), name == "Edit1" ? 6 : 0);
    }
    QCOMPARE(tabWalk(form.get()).indexOf(name), tab);
}

// The hint is a property of TButton, apart from QWidget's toolTip, which has to stay empty
// everywhere, Button9 included. A toolTip would have Qt show a tip as well, outside the timing
// that hintTiming() checks.
void TestWindow::onlyButton9HasAHint()
{
    for (QWidget *w : form->findChildren<QWidget *>()) {
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
        // Compares two truth values, so it covers both directions: a missing hint on Button9 and a
        // stray one on another button.
        if (auto *b = qobject_cast<TButton *>(w))
            QCOMPARE(b->hint().isEmpty(), b->objectName() != "Button9");
    }
    QCOMPARE(child<TButton>("Button9")->hint(), QString::fromUtf8(hint));
}

// An empty description means "not checked" and is not an expectation that the control has none.
void TestWindow::spokenTextsInTheSessionLanguage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    for (const Spoken &s : spokenNames)
        QTest::newRow(s.control) << QString::fromLatin1(s.control) << inSessionLanguage(s) << QString();
    // The hint stays Russian; what is said of it follows the language.
    const Spoken web{"Button9",
                     "Swaps the red and blue pairs of the hex text; every conversion keeps the native order.", hint};
    // Pairs Button9's name from the table with the description from the local entry, both picked
    // for the session's language. It is the only row that checks a description.
    QTest::newRow("Button9 description") << "Button9" << inSessionLanguage(spokenNames[14]) << inSessionLanguage(web);
}

void TestWindow::spokenTextsInTheSessionLanguage()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget *w = child(qPrintable(control));
    QVERIFY(w);
    QCOMPARE(w->accessibleName(), name);
    if (!description.isEmpty())
        QCOMPARE(w->accessibleDescription(), description);
}

// Checks the captions and their order, then pastes through the menu. Both caption lists have Paste
// at index 4, which the trigger further down relies on.
void TestWindow::contextMenuInTheSessionLanguage()
{
    // Qt's own captions, from Qt's catalogue in a Russian session; the
    // paste still ends at the line break.
    const QStringList captions = russianSession()
        ? QStringList{"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить",
                      "Удалить",           "Выделить всё"}
        : QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    TEdit *field = edit("Edit5");
    field->setText("");
    field->setFocus();
    // Two lines, so the paste shows that the menu's own Paste goes through the field's cut at the
    // line break.
    QApplication::clipboard()->setText(QStringLiteral("255\n999"));
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QList<QAction *> entries;
    QStringList shown;
    for (QAction *a : menu->actions())
        if (!a->isSeparator()) {
            // Separators are skipped in both lists, so entries and shown keep the same indices as
            // captions.
            entries << a;
            // Drops the shortcut after the tab and then the mnemonic mark: "Cu&t\tCtrl+X" becomes
            // "Cut".
            shown << a->text().section(u'\t', 0, 0).remove(u'&');
        }
    // Also guards the index below: with the lists equal there are seven entries, and entries[4]
    // exists.
    QCOMPARE(shown, captions);
    entries[4]->trigger(); // Paste
    menu->close();
    QCOMPARE(field->text(), QStringLiteral("255"));
}

void TestWindow::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Texts>("after");

    // From one start every button gives a different result, so a button
    // bound to the wrong handler shows.
    const Texts s{"123456", "255", "1", "2", "3", 0xABCDEF};
    // Copies the start values and applies one change, so each row names only what its button
    // should alter. Everything else is expected to stay as it was.
    auto with = [&](auto change) {
        Texts t = s;
        change(t);
        return t;
    };
    QTest::newRow("Button1 hex to swatch") << "Button1" << with([](Texts &t) { t.swatch = 0x123456; });
    // Red is the lowest byte: 0x123456 splits into red 0x56 = 86, green 0x34 = 52 and blue 0x12 =
    // 18.
    QTest::newRow("Button2 hex to RGB") << "Button2"
                                        << with([](Texts &t) { t.red = "86", t.green = "52", t.blue = "18"; });
    // The way back: red 1, green 2 and blue 3 give 03 02 01, blue first, each padded to two
    // digits.
    QTest::newRow("Button3 RGB to hex") << "Button3" << with([](Texts &t) { t.hex = "030201"; });
    // 0x12 * 65536 + 0x34 * 256 + 0x56 = 1179648 + 13312 + 86 = 1193046.
    QTest::newRow("Button4 hex to int") << "Button4" << with([](Texts &t) { t.integer = "1193046"; });
    // 255 is FF, padded with zeros to six digits.
    QTest::newRow("Button5 int to hex") << "Button5" << with([](Texts &t) { t.hex = "0000FF"; });
    QTest::newRow("Button6 swatch to hex") << "Button6" << with([](Texts &t) { t.hex = "ABCDEF"; });
    // Works on pairs of digits: 12 34 56 with the last pair moved to the front is 56 12 34.
    // Rotating left moves the first pair to the end instead, and the swap exchanges the outer
    // pairs and leaves 34 in place.
    QTest::newRow("Button7 rotate right") << "Button7" << with([](Texts &t) { t.hex = "561234"; });
    QTest::newRow("Button8 rotate left") << "Button8" << with([](Texts &t) { t.hex = "345612"; });
    QTest::newRow("Button9 swap red and blue") << "Button9" << with([](Texts &t) { t.hex = "563412"; });
}

void TestWindow::buttons()
{
    QFETCH(QString, button);
    QFETCH(Texts, after);
    // Has to be the same start as `s` in buttons_data(), because the rows hold full snapshots
    // derived from it.
    setTexts({"123456", "255", "1", "2", "3", 0xABCDEF});
    auto *b = form->findChild<TButton *>(button);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    // Compares all six values, so a handler that also writes to another field is caught.
    QCOMPARE(texts(), after);
}

// Sends real key presses to whichever control has the focus, unlike tabWalk(), which only reads
// the chain. Both directions are walked, each through the wrap between the last control and the
// first.
void TestWindow::tabWalksTheTable()
{
    const QStringList order{"Button1", "Edit1", "Edit2",   "Edit3",   "Edit4",   "Button2", "Button3",
                            "Button4", "Edit5", "Button5", "Button6", "Button7", "Button8", "Button9"};
    QCOMPARE(QApplication::focusWidget()->objectName(), order[0]);
    // Runs up to and including order.size(): at i = 14, 14 % 14 = 0 expects the step from Button9
    // round to Button1.
    for (qsizetype i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
    }
    // The focus is on Button1 again, so the first step back wraps to index 13, Button9, and the
    // last one ends on Button1.
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        // Shift+Tab reaches a widget as Key_Backtab with Shift held, not as Key_Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

// The five fields are all here, since a field handles keys itself and could keep one from the
// window; the first and last buttons of the Tab order stand for the rest.
void TestWindow::pickColourKeyFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("hex field") << "Edit1";
    QTest::newRow("red field") << "Edit2";
    QTest::newRow("green field") << "Edit3";
    QTest::newRow("blue field") << "Edit4";
    QTest::newRow("integer field") << "Edit5";
    QTest::newRow("To Brush button, the focus at start") << "Button1";
    QTest::newRow("web button, last in the tab order") << "Button9";
}

// The swatch takes no focus, so a key of the window's runs Pick Colour:
// wherever the focus is, which it neither moves nor leaves, and the tab
// order stays the table's.
void TestWindow::pickColourKeyFromEveryControl()
{
    QFETCH(QString, control);
    auto *focus = form->findChild<QWidget *>(control);
    focus->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focus, desktopWait);
    // Taken before the dialog opens, to be compared after it has closed.
    const QStringList order = tabWalk(form.get());
    // The hex text and the swatch differ on purpose, so the check inside the dialog shows that it
    // opens on the swatch colour and not on the hex field's.
    setTexts({"0000FF", "255", "1", "2", "3", 0x123456});
    // Set up before the key is pressed, because the dialog is modal: what has to happen while it
    // is open runs from this callback.
    const WhenModalDialogOpens<colordialog::ColourDialogWindow> opens(this, [&](colordialog::ColourDialogWindow *d) {
        // The swatch value has red in its low byte, so 0x123456 is red 0x56, green 0x34, blue
        // 0x12.
        QCOMPARE(d->currentColour(), QColor(0x56, 0x34, 0x12)); // on the swatch colour
        // Asks the form, not QApplication: the application's focus is in the dialog now, while the
        // form remembers which of its children had it.
        QCOMPARE(form->focusWidget(), focus);
        // Comes back as 0x332211 in the swatch, again with red lowest.
        d->setCurrentColour(QColor(0x11, 0x22, 0x33));
        d->accept();
    });
    QTest::keyClick(focus, Qt::Key_F4);
    // The checks in the callback count only if it ran; this makes sure that it did.
    QVERIFY(opens.opened());
    QCOMPARE(texts(), (Texts{"0000FF", "255", "1", "2", "3", 0x332211})); // the swatch only
    // Waited for, since the desktop may hand the activation back to the window some time after the
    // dialog has closed.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focus, desktopWait);
    QCOMPARE(tabWalk(form.get()), order);
    QCOMPARE(child("Shape1")->focusPolicy(), Qt::NoFocus);
}

void TestWindow::spaceAndEnterFireTheFocusedButton_data()
{
    // The key goes through the table as an int, which needs no metatype of its own, and is cast
    // back where it is pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers();
    // as the keypad's Enter key arrives from X11 and Wayland
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestWindow::spaceAndEnterFireTheFocusedButton()
{
    QFETCH(int, key);
    // The spy is needed because the colour proves nothing here: 000000 on a black swatch looks the
    // same whether the button fired or not.
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // right after start: Hex to Swatch on 000000 leaves the swatch black
    QSignalSpy clicks(child<TButton>("Button1"), &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(child<TShape>("Shape1")->brushColor(), 0u);

    // A second button, this time with a visible result: 0000FF has only its low byte set, so red
    // becomes 255. The integer field stays at its starting 0, as this command does not write it.
    edit("Edit1")->setText("0000FF");
    child("Button2")->setFocus();
    QTest::keyClick(child("Button2"), Qt::Key(key), modifiers);
    QCOMPARE(texts(), (Texts{"0000FF", "0", "255", "0", "0", 0}));
}

// Enter in a field must not press a button, and Escape must neither clear nor restore the text.
// Every button is watched, since a command could run and happen to leave the same values.
void TestWindow::enterAndEscapeInAFieldDoNothing()
{
    // Held by pointer because a QSignalSpy is a QObject and cannot be copied into a list;
    // qDeleteAll frees them at the end.
    QList<QSignalSpy *> spies;
    for (TButton *b : form->findChildren<TButton *>())
        spies << new QSignalSpy(b, &QAbstractButton::clicked);
    // A hex text of three digits shows tidying up: had one of the keys made the field pad or
    // reformat it, "ABC" would change.
    setTexts({"ABC", "255", "1", "2", "3", 7});
    for (const char *name : {"Edit1", "Edit2", "Edit5"}) {
        edit(name)->setFocus();
        QTest::keyClick(edit(name), Qt::Key_Return);
        QTest::keyClick(edit(name), Qt::Key_Enter);
        // The keypad's Enter carries KeypadModifier and is tried apart, since a handler that tests
        // for no modifiers would treat it differently.
        QTest::keyClick(edit(name), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(edit(name), Qt::Key_Escape);
    }
    QCOMPARE(texts(), (Texts{"ABC", "255", "1", "2", "3", 7}));
    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->size(), 0);
    qDeleteAll(spies);
}

// Measures in real time from the moment the pointer comes to rest. The lower limit shows that the
// hint waits, the upper one that it goes away by itself while the pointer stays.
void TestWindow::hintTiming()
{
    auto *web = child<TButton>("Button9");
    // Puts the pointer elsewhere first, so that the next move really enters the button.
    QTest::mouseMove(form.get(), QPoint(200, 140)); // nowhere near it
    QTest::mouseMove(web, web->rect().center());
    QElapsedTimer rested;
    rested.start();
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
    // 20 ms of grace: the clock starts only after the move has been delivered, so the button's own
    // wait may have begun a little earlier.
    QVERIFY2(rested.elapsed() >= TButton::hintPause - 20, qPrintable(QString::number(rested.elapsed())));
    QCOMPARE(QToolTip::text(), web->hint());
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
    // The hint's two pauses plus a second of slack for a busy machine and for the interval at
    // which the wait polls.
    QVERIFY2(rested.elapsed() <= TButton::hintPause + TButton::hintHidePause + 1000,
             qPrintable(QString::number(rested.elapsed())));

    // No hint for its neighbour.
    auto *right = child<TButton>("Button7");
    QTest::mouseMove(right, right->rect().center());
    // Waits 300 ms longer than a hint would take, so that its absence means there is none and not
    // that it is still to come.
    QTest::qWait(TButton::hintPause + 300);
    QVERIFY(!QToolTip::isVisible());
}

void TestWindow::hexFieldTypingLimit()
{
    TEdit *hex = edit("Edit1");
    hex->setFocus();
    // With all of the text selected, the first key replaces it, and the limit is counted from an
    // empty field.
    hex->selectAll();
    QTest::keyClicks(hex, "1234567");
    QCOMPARE(hex->text(), QStringLiteral("123456"));

    hex->selectAll();
    QApplication::clipboard()->setText("ABCDEFGHIJ");
    QTest::keySequence(hex, QKeySequence::Paste);
    QCOMPARE(hex->text(), QStringLiteral("ABCDEF"));

    // A paste into the middle keeps as much as fits, at the cursor.
    hex->setText("ABCD");
    // Four characters leave room for two, so "xyz" loses its z. The caret ends behind what came
    // in, at 2 + 2 = 4.
    hex->setCursorPosition(2);
    QApplication::clipboard()->setText("xyz");
    QTest::keySequence(hex, QKeySequence::Paste);
    QCOMPARE(hex->text(), QStringLiteral("ABxyCD"));
    QCOMPARE(hex->cursorPosition(), 4);

    // Characters, not UTF-16 units: emoji count one each and are never split.
    hex->setText("ABCD");
    hex->end(false);
    // Three emoji of two UTF-16 units each. Room for two characters takes two whole emoji, so the
    // text is eight units long but six characters. Counting units would have let in only one.
    QApplication::clipboard()->setText(QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82"));
    QTest::keySequence(hex, QKeySequence::Paste);
    QCOMPARE(hex->text(), QString::fromUtf8("ABCD\xF0\x9F\x98\x80\xF0\x9F\x98\x81"));

    // Other fields have no limit.
    TEdit *integer = edit("Edit5");
    integer->setFocus();
    integer->selectAll();
    // Far beyond six, to show that the hex field's limit is not shared by the others.
    QApplication::clipboard()->setText(QString(5000, 'x'));
    QTest::keySequence(integer, QKeySequence::Paste);
    QCOMPARE(integer->text().size(), 5000);
}

// The limit binds what the user types or pastes, not what a command writes. The rest follows the
// field from eight characters back to below six.
void TestWindow::commandsWriteMoreThanTheLimit()
{
    TEdit *hex = edit("Edit1");
    // -1 as 32 bits is FFFFFFFF, eight digits, two over the limit.
    edit("Edit5")->setText("-1");
    auto *toHex = child<TButton>("Button5");
    QTest::mouseClick(toHex, Qt::LeftButton);
    QCOMPARE(hex->text(), QStringLiteral("FFFFFFFF"));

    // Over the limit: typing adds nothing, deleting works, and typing comes
    // back once the text is shorter than six.
    hex->setFocus();
    hex->end(false);
    QTest::keyClick(hex, Qt::Key_A);
    QCOMPARE(hex->text(), QStringLiteral("FFFFFFFF"));
    // Replacing one of eight characters would still leave eight, so the key is refused and the
    // selection has to survive. The Backspace after it depends on that: it removes the selected
    // character and gives seven.
    hex->setSelection(2, 1);
    QTest::keyClick(hex, Qt::Key_A); // would replace one by one: refused as a whole
    QCOMPARE(hex->text(), QStringLiteral("FFFFFFFF"));
    QTest::keyClick(hex, Qt::Key_Backspace);
    QCOMPARE(hex->text(), QStringLiteral("FFFFFFF"));
    hex->end(false);
    // From seven to five, which leaves room for one character: of "12" only the 1 goes in.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(hex, Qt::Key_Backspace);
    QCOMPARE(hex->text(), QStringLiteral("FFFFF"));
    QTest::keyClicks(hex, "12");
    QCOMPARE(hex->text(), QStringLiteral("FFFFF1"));

    // Writing the text the field already holds leaves it untouched.
    hex->setSelection(1, 2);
    hex->setText(hex->text());
    QCOMPARE(hex->selectedText(), QStringLiteral("FF"));
}

void TestWindow::pasteEndsAtTheFirstLineBreak_data()
{
    QTest::addColumn<Path>("path"); // Ctrl+V or the context menu's Paste
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("keptInHex"); // the hex field's limit binds after the cut

    // Makes two rows of each case, one per path, with the path in the tag to keep the tags apart.
    // The literals are UTF-16 so that separators and control characters can be written as escapes.
    const auto row = [](const char *name, const char16_t *pasted, const char16_t *kept, const char16_t *inHex) {
        for (const auto &[path, by] : {std::pair{Path::CtrlV, "Ctrl+V"}, std::pair{Path::ContextMenu, "menu"}})
            QTest::addRow("%s, %s", by, name)
                << path << QString::fromUtf16(pasted) << QString::fromUtf16(kept) << QString::fromUtf16(inHex);
    };
    row("LF", u"255\n", u"255", u"255");
    row("CR LF", u"255\r\n", u"255", u"255");
    row("CR", u"255\r", u"255", u"255");
    row("line separator U+2028", u"255\u2028", u"255", u"255");
    row("paragraph separator U+2029", u"255\u2029", u"255", u"255");
    row("break in the middle", u"12\n34", u"12", u"12");
    row("vertical tab", u"255\v1", u"255", u"255");
    row("form feed", u"255\f1", u"255", u"255");
    row("next line U+0085", u"255\u00851", u"255", u"255");
    // Breaks at the start are passed over, and the text ends at the first break after it has
    // begun; otherwise this case would paste nothing.
    row("leading break skipped", u"\n255", u"255", u"255");
    row("leading CR LF and blank lines skipped", u"\r\n\r\n255\n1", u"255", u"255");
    row("line breaks only: nothing pasted", u"\r\n\n", u"", u"");
    row("several lines", u"1\r\n2\r\n3", u"1", u"1");
    row("no break", u"255", u"255", u"255");
    // A tab, a bell and an escape do not end the line. In the hex field the test already has "AB",
    // so four characters fit: 1, tab, 2 and bell.
    row("other control characters stay", u"1\t2\u00073\u001b4", u"1\t2\u00073\u001b4", u"1\t2\u0007");
    // The cut at the break comes first and leaves seven characters; the limit then takes the four
    // that fit beside "AB".
    row("hex limit after the cut", u"1234567\n89", u"1234567", u"1234");
    row("blanks around kept", u" 12 \r\n", u" 12 ", u" 12 ");
    row("tabs kept, second line left", u"\t255\t\n2", u"\t255\t", u"\t255");
}

// Pastes between an A and a B, which shows that the text goes in at the caret and leaves both
// sides alone. "1234567\n89" gives "A1234B" in the hex field with the caret at 5, and "A1234567B"
// in the others.
void TestWindow::pasteEndsAtTheFirstLineBreak()
{
    QFETCH(Path, path);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, keptInHex);
    QApplication::clipboard()->setText(pasted);
    for (const char *name : {"Edit1", "Edit5", "Edit2", "Edit3", "Edit4"}) {
        TEdit *field = edit(name);
        // The hex field is recognised by its limit and not by its name; the others report 0.
        const QString &expected = field->maxLength() > 0 ? keptInHex : kept;
        field->setText("AB");
        field->setFocus();
        // Set on its own each time, because writing a text the field already holds would leave the
        // caret where it was.
        field->setCursorPosition(1);
        if (path == Path::ContextMenu)
            QVERIFY(pasteFromContextMenu(field));
        else
            QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), "A" + expected + "B");
        // When nothing is pasted this comes to 1: the caret has not moved.
        QCOMPARE(field->cursorPosition(), 1 + expected.size());
    }
}

void TestWindow::everyPastePathEndsAtTheLineBreak_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    // as copied from a terminal, with its line end
    const QString line = QStringLiteral("255\r\n");
    QTest::newRow("Ctrl+V") << Path::CtrlV << line << "255";
    QTest::newRow("Shift+Insert") << Path::ShiftInsert << line << "255";
    QTest::newRow("context menu") << Path::ContextMenu << line << "255";
    QTest::newRow("middle click, X11 selection") << Path::MiddleClick << line << "255";
    QTest::newRow("left click: no paste of the X11 selection") << Path::LeftClick << line << "";
    QTest::newRow("drop") << Path::Drop << line << "255";
    // typing is no paste: a typed separator stays as before
    QTest::newRow("typing a line separator")
        << Path::Typing << QStringLiteral("4\u20285") << QStringLiteral("4\u20285");
}

void TestWindow::everyPastePathEndsAtTheLineBreak()
{
    QFETCH(Path, path);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    TEdit *field = edit("Edit5");
    // Emptied first, so the comparison at the end sees only what this path brought in.
    field->setText("");
    field->setFocus();
    QClipboard *clipboard = QApplication::clipboard();
    switch (path) {
    case Path::CtrlV:
        clipboard->setText(input);
        // Sends the keys themselves and not QKeySequence::Paste, which would pick one binding of
        // the platform and could leave Shift+Insert untried.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Path::ShiftInsert:
        clipboard->setText(input);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Path::ContextMenu:
        clipboard->setText(input);
        QVERIFY(pasteFromContextMenu(field));
        break;
    case Path::MiddleClick:
    case Path::LeftClick:
        // Only some platforms have a selection clipboard apart from the ordinary one; without it
        // there is nothing for a middle click to paste.
        if (!clipboard->supportsSelection())
            QSKIP("no selection clipboard on this platform; the run on X11 has one");
        clipboard->setText(input, QClipboard::Selection);
        QTest::mouseClick(field, path == Path::MiddleClick ? Qt::MiddleButton : Qt::LeftButton);
        break;
    case Path::Drop: {
        // The events below keep only a pointer to this data, so it has to live until the drop has
        // been delivered.
        QMimeData mime;
        mime.setText(input);
        const QPointF at = field->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(field, &enter);
        // Qt sends the later events of a drag only to a widget that accepted the enter, so a drop
        // after a refused enter would prove nothing.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(field, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    case Path::Typing:
        for (QChar c : input) {
            // The characters are sent as the text of an unknown key, since there is no Qt::Key for
            // U+2028. The field gets them one at a time, as typing does.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        break;
    }
    QCOMPARE(field->text(), kept);
}

// A move is reported only when the whole text went in; a text cut short is reported as a copy, so
// that the source keeps its own. For refused rows the action is not compared.
void TestWindow::dropReportsOnlyWhatItTook_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<Qt::DropAction>("action"); // what the source is told

    QTest::newRow("hex full, nothing fits: refused") << "Edit1"
                                                     << "000000"
                                                     << "1234567"
                                                     << "000000" << false << Qt::IgnoreAction;
    QTest::newRow("hex empty, cut to six: copy") << "Edit1"
                                                 << ""
                                                 << "1234567"
                                                 << "123456" << true << Qt::CopyAction;
    // Two characters and four more make exactly six, so nothing is lost and the move may stand.
    QTest::newRow("hex, all of it fits: move") << "Edit1"
                                               << "12"
                                               << "3456"
                                               << "123456" << true << Qt::MoveAction;
    // "999" is left behind, so a reported move would make the source delete a line that the field
    // does not have.
    QTest::newRow("integer, second line left: copy") << "Edit5"
                                                     << ""
                                                     << "255\n999"
                                                     << "255" << true << Qt::CopyAction;
    QTest::newRow("integer, one line: move") << "Edit5"
                                             << ""
                                             << "255"
                                             << "255" << true << Qt::MoveAction;
    QTest::newRow("integer, line breaks only: refused") << "Edit5"
                                                        << "7"
                                                        << "\r\n"
                                                        << "7" << false << Qt::IgnoreAction;
}

// A move-drag from another program: what the field reports back is what the
// source deletes, so it must not claim a move of text it did not take.
void TestWindow::dropReportsOnlyWhatItTook()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, dropped);
    QFETCH(QString, after);
    QFETCH(bool, taken);
    QFETCH(Qt::DropAction, action);
    TEdit *target = edit(field.toLatin1().constData());
    target->setText(before);
    QMimeData mime;
    mime.setText(dropped);
    // Near the right edge, so the text goes in at the end; that is why what came in can be taken
    // as after.mid(before.size()).
    const QPoint at(target->width() - 3, target->height() / 2); // after the text
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    const Qt::KeyboardModifiers proposeMove = Qt::ShiftModifier; // as a text editor's drag does
    QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, proposeMove);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, offered, &mime, Qt::LeftButton, proposeMove);
    // Checks the test's own premise: with both actions offered and Shift held, Qt proposes a move.
    // Without that, a copy in the result would say nothing about the field.
    QCOMPARE(move.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(target, &move);
    QCOMPARE(move.isAccepted(), taken); // the pointer shows it before the release
    if (taken)
        QCOMPARE(move.dropAction(), action);
    QDropEvent drop(QPointF(at), offered, &mime, Qt::LeftButton, proposeMove);
    QApplication::sendEvent(target, &drop);
    QCOMPARE(target->text(), after);
    // For "12" and a dropped "3456" this is "3456". A refused drop gives "000000".mid(6), which is
    // empty: nothing may be selected.
    QCOMPARE(target->selectedText(), after.mid(before.size())); // what came in, left selected
    QCOMPARE(drop.isAccepted(), taken);
    if (taken)
        QCOMPARE(drop.dropAction(), action);
}

void TestWindow::moveDragFromAnotherProgram_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    // The text goes to the other program as a command line argument, with the break as a backslash
    // and an n.
    QTest::addColumn<QString>("dragged"); // \\n for a line break
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("told"); // what the other program hears
    QTest::newRow("onto the full hex field: nothing fits") << "Edit1"
                                                           << "000000"
                                                           << "1234567"
                                                           << "000000"
                                                           << "refused";
    QTest::newRow("two lines onto the integer field: the first taken") << "Edit5"
                                                                       << ""
                                                                       << "255\\n999"
                                                                       << "255"
                                                                       << "copied";
    QTest::newRow("one line, all taken") << "Edit5"
                                         << ""
                                         << "255"
                                         << "255"
                                         << "moved";
}

// The real thing on X11: another program drags text, offering a move, as a
// text editor does, and deletes what it hears was moved.
void TestWindow::moveDragFromAnotherProgram()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, dragged);
    QFETCH(QString, after);
    QFETCH(QString, told);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("drag and drop between programs: tst_window_x11 does it");
    // From here on two processes take part: one is the source of the drag, the other moves the
    // real pointer. The result is read on both sides, from the field and from what the source says
    // it heard.
    TEdit *target = edit(field.toLatin1().constData());
    target->setText(before);
    // Where the window is, once the window manager has framed it: the drop
    // must find the field where Qt thinks it is.
    QTRY_VERIFY_WITH_TIMEOUT(form->frameGeometry() != form->geometry(), desktopWait);
    QProcess other, hand;
    // Runs on every way out, a failed check included. It first lets the pointer program finish, so
    // that the mouse button is released, and then ends the source. Declared after both processes,
    // it runs before they are destroyed.
    const auto stop = qScopeGuard([&] {
        hand.waitForFinished();
        other.kill();
        other.waitForFinished();
    });
    other.start(QStringLiteral(COLOUR_PEER), {"source", "move-text", dragged});
    // The pointer must not start before the source's window is there; the line "ready" says so.
    QVERIFY(other.waitForReadyRead(desktopWait));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));
    const QPoint to = target->mapToGlobal(QPoint(target->width() - 4, target->height() / 2));
    const QString at = QStringLiteral("mousemove %1 %2").arg(to.x()).arg(to.y());
    // unhurried, so that the programs can agree on the drop as it goes
    const QString steps = "search --sync --name ^colour.peer$ mousemove --window %1 60 60 mousedown 1 sleep 0.3 "
                          "mousemove_relative 12 12 sleep 0.3 mousemove " +
        QStringLiteral("%1 %2").arg(to.x() - 3).arg(to.y()) + " sleep 0.5 " + at + " sleep 0.5 mouseup 1";
    hand.start("xdotool", steps.split(' '));
    QByteArray out;
    // The condition is evaluated again at each poll and adds what has arrived since, as the answer
    // may come in pieces. It holds once a whole line is there.
    QTRY_VERIFY_WITH_TIMEOUT((out += other.readAll()).contains('\n'), desktopWait);
    QCOMPARE(QString::fromLatin1(out).trimmed(), told);
    QTRY_COMPARE_WITH_TIMEOUT(target->text(), after, desktopWait);
}

void TestWindow::dropFetchesTheTextOnce()
{
    // Data from another program comes over the X server at every read.
    struct Counted : QMimeData {
        // mutable, because QMimeData declares retrieveData const and the count has to change
        // inside it.
        mutable int reads = 0;
        QStringList formats() const override { return {QStringLiteral("text/plain")}; }
        // QMimeData gets its content through this function, so each time the field asks for the
        // text it is counted here.
        QVariant retrieveData(const QString &, QMetaType) const override
        {
            ++reads;
            return QStringLiteral("255\n999");
        }
    } mime;
    TEdit *target = edit("Edit5");
    target->setText("");
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    // Several moves, as in a real drag. A field that looked at the text again on each event would
    // reach five reads: one enter, three moves and one drop.
    for (int i = 0; i < 3; ++i) {
        QDragMoveEvent move(at + QPoint(i, 0), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    QCOMPARE(target->text(), QStringLiteral("255"));
    QCOMPARE(mime.reads, 1);
}

void TestWindow::undoAfterARefusedOrCutEdit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // Null and empty differ here: the test asks isNull() to choose between the extra key and a
    // paste.
    QTest::addColumn<QString>("pasted"); // null: a seventh character typed instead
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undone");
    // `from` may be greater than `caret`: 4 and 2 describe a selection of characters 2 and 3 made
    // from right to left.
    QTest::addColumn<int>("from"); // the selection the paste replaces, from `from` to the caret
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("undoneCaret"); // after Ctrl+Z, the replaced text selected again

    // no selection: the caret goes back to where the paste went in
    QTest::newRow("integer, paste cut at its line break") << "Edit5"
                                                          << "12"
                                                          << "34\n56"
                                                          << "1234"
                                                          << "12" << 2 << 2 << 2;
    QTest::newRow("integer, whole paste") << "Edit5"
                                          << "12"
                                          << "34"
                                          << "1234"
                                          << "12" << 2 << 2 << 2;
    QTest::newRow("hex, paste cut to the limit") << "Edit1"
                                                 << "1234"
                                                 << "5678"
                                                 << "123456"
                                                 << "1234" << 4 << 4 << 4;
    // The refused key leaves no step of its own, so the first undo takes back the typed text and
    // empties the field.
    QTest::newRow("hex, seventh character refused") << "Edit1"
                                                    << "123456" << QString() << "123456"
                                                    << "" << 6 << 6 << 0;
    // over a selection: the caret goes back to its end of the selection
    QTest::newRow("integer, paste over a selection") << "Edit5"
                                                     << "123456"
                                                     << "ab"
                                                     << "12ab56"
                                                     << "123456" << 2 << 4 << 4;
    QTest::newRow("integer, paste over a selection made leftwards") << "Edit5"
                                                                    << "123456"
                                                                    << "ab"
                                                                    << "12ab56"
                                                                    << "123456" << 4 << 2 << 2;
    // Six characters with two selected leave room for two once those are replaced: "abcd\n" is cut
    // to "abcd" at the break and then to "ab".
    QTest::newRow("hex, paste over a selection cut to the room") << "Edit1"
                                                                 << "123456"
                                                                 << "abcd\n"
                                                                 << "12ab56"
                                                                 << "123456" << 2 << 4 << 4;
}

// Ctrl+Z undoes the last edit that went in, as in a QLineEdit with maxLength.
void TestWindow::undoAfterARefusedOrCutEdit()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(QString, undone);
    QFETCH(int, from);
    QFETCH(int, caret);
    QFETCH(int, undoneCaret);
    TEdit *target = edit(field.toLatin1().constData());
    // Writing the text resets QLineEdit's undo history. The starting text is then typed, so that
    // it is itself a step that can be undone.
    target->setText("");
    target->setFocus();
    QTest::keyClicks(target, typed);
    // A negative length puts the caret at the left end: from 4 with caret 2 selects backwards. The
    // next check makes sure that it did.
    target->setSelection(from, caret - from);
    QCOMPARE(target->cursorPosition(), caret);
    if (pasted.isNull()) {
        QTest::keyClick(target, Qt::Key_7);
    } else {
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(target, QKeySequence::Paste);
    }
    QCOMPARE(target->text(), after);
    QTest::keySequence(target, QKeySequence::Undo);
    QCOMPARE(target->text(), undone);
    QCOMPARE(target->cursorPosition(), undoneCaret);
    // min and abs make this work for both directions: 2 to 4 and 4 to 2 both give mid(2, 2), the
    // "34" that the paste had replaced.
    QCOMPARE(target->selectedText(), undone.mid(std::min(from, caret), std::abs(caret - from)));
    QTest::keySequence(target, QKeySequence::Redo);
    // After a refused key the undone step was the typing, so redo brings back the typed text;
    // otherwise it brings back the paste.
    QCOMPARE(target->text(), pasted.isNull() ? typed : after);
}

namespace {
// Where a press puts the caret before character `index`.
QPoint pointBefore(QLineEdit *field, int index)
{
    // Tries each x along the middle of the field and takes the first that maps to the index, so no
    // font widths need to be known. Gives (0, 0) if no x does.
    for (int x = 0; x < field->width(); ++x)
        if (field->cursorPositionAt({x, field->height() / 2}) == index)
            return {x, field->height() / 2};
    return {};
}
} // namespace

void TestWindow::mouseDragSelectionKeptOnRelease_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("selected");
    // From before index 1 to before index 4 of "123456" lies "234"; leftwards from 5 to 2 it is
    // "345".
    QTest::newRow("rightwards") << 1 << 4 << "234";
    QTest::newRow("leftwards") << 5 << 2 << "345";
}

void TestWindow::mouseDragSelectionKeptOnRelease()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, selected);
    TEdit *field = edit("Edit5");
    field->setText("123456");
    const QPoint start = pointBefore(field, from), end = pointBefore(field, to);
    QTest::mousePress(field, Qt::LeftButton, {}, start);
    QTest::mouseMove(field, end);
    // Compared before and after the release, so a selection lost on release can be told from one
    // the drag never made.
    QCOMPARE(field->selectedText(), selected); // as the button goes up
    QTest::mouseRelease(field, Qt::LeftButton, {}, end);
    QCOMPARE(field->selectedText(), selected);
    // The caret stays at the end where the drag stopped, which for the leftward row is the left
    // one.
    QCOMPARE(field->cursorPosition(), to);
}

void TestWindow::noDropCaretLeftDrawn_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("dragged");
    // False sends a leave event in place of the drop; the caret drawn during the drag has to go in
    // both cases.
    QTest::addColumn<bool>("dropped"); // or the drag goes on elsewhere
    QTest::newRow("passes over") << "Edit5"
                                 << "12"
                                 << "34" << false;
    QTest::newRow("passes over a full field that refuses it") << "Edit1"
                                                              << "000000"
                                                              << "1234567" << false;
    QTest::newRow("dropped") << "Edit5"
                             << "12"
                             << "34" << true;
    QTest::newRow("dropped, part of it taken") << "Edit1"
                                               << "12"
                                               << "3456789" << true;
    QTest::newRow("dropped, two lines") << "Edit5"
                                        << ""
                                        << "255\n999" << true;
}

// A drag from another program over a field that does not have the focus:
// the caret shown at the pointer meanwhile goes with the drag.
void TestWindow::noDropCaretLeftDrawn()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, dragged);
    QFETCH(bool, dropped);
    TEdit *target = edit(field.toLatin1().constData());
    target->setText(before);
    // The field had the focus once and then gives it up to the button, so the drag passes over a
    // field that shows no caret of its own.
    target->setFocus(); // typed in before, as a field is
    child("Button1")->setFocus();
    QVERIFY(!target->hasFocus());
    QMimeData mime;
    mime.setText(dragged);
    const QPoint at(target->width() - 3, target->height() / 2); // after the text
    // Enters 6 pixels to the left of the move that follows, so that the pointer has moved within
    // the field.
    QDragEnterEvent enter(at - QPoint(6, 0), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    if (dropped) {
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
    }
    // Drawn as a field with the same text and selection that no drag came by.
    TEdit twin(form.get());
    // Takes over the geometry, font, palette and alignment, so that any pixel still different
    // comes from what the drag left behind. The twin never has the focus and so draws no caret.
    twin.setGeometry(target->geometry());
    twin.setFont(target->font());
    twin.setPalette(target->palette());
    twin.setAlignment(target->alignment());
    twin.setText(target->text());
    twin.setSelection(target->selectionStart(), static_cast<int>(target->selectedText().size()));
    twin.show();
    const QImage got = target->grab().toImage(), want = twin.grab().toImage();
    // Checked before the loop, which reads both images with the same coordinates.
    QCOMPARE(got.size(), want.size());
    QList<int> columns; // drawn otherwise: a caret is a column
    for (int x = 0; x < got.width(); ++x)
        for (int y = 0; y < got.height(); ++y)
            if (got.pixel(x, y) != want.pixel(x, y)) {
                // One differing pixel is enough for a column, and the list names the places: a
                // caret left standing appears as its x positions in the failure message.
                columns << x;
                break;
            }
    QCOMPARE(columns, QList<int>());
}

// A window manager that says it tells a window's frame before mapping, and
// then does not: the window is shown all the same after a short wait, not
// a quarter of a second later.
void TestWindow::aSilentWindowManagerCostsLittle()
{
#if !QT_CONFIG(xcb)
    QSKIP("an X11 test, and this Qt has no X11 (Windows)");
#else
    // Null when the application does not run on X11, which the check below covers along with the
    // platform's name.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        QSKIP("an X11 test; tst_window_silent_wm runs it on an X server of its own");
    xcb_connection_t *c = x11->connection();
    const auto atom = [c](const char *name) {
        // The 0 asks the server to create the atom if it does not exist yet. XCB replies are
        // allocated with malloc and have to go to free, which the unique_ptr does.
        const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK"), supported = atom("_NET_SUPPORTED");
    {
        // A real window manager has this property set on the root window. The test then stops
        // before it would overwrite it.
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> wm(
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr), &std::free);
        if (wm && wm->value_len > 0)
            QSKIP("a window manager runs; tst_window_silent_wm runs this on an X server without one");
    }
    // The root window plays the window manager's check window.
    const xcb_atom_t listed[] = {atom("_NET_REQUEST_FRAME_EXTENTS"), atom("_NET_FRAME_EXTENTS")};
    // A check window has to carry the same property pointing to itself. With the root as its own
    // check window, one property serves for both.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, check, XCB_ATOM_WINDOW, 32, 1, &root);
    // The count of 2 is the length of `listed` and has to change with it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32, 2, listed);
    // Sends the buffered requests now, so that the properties are there before the new window asks
    // for them.
    xcb_flush(c);
    // Takes the pretence away again for the tests that follow, also after a failed check. Declared
    // before the window, it runs after the window is gone.
    const auto cleanup = qScopeGuard([&] {
        xcb_delete_property(c, root, check);
        xcb_delete_property(c, root, supported);
        xcb_flush(c);
    });
    // A new window, since the fixture's own did not start under this pretended window manager.
    TForm1 another;
    QElapsedTimer shown;
    shown.start();
    another.show();
    const qint64 took = shown.elapsed();
    // The limit lies well below the quarter of a second a full wait would take, with room for a
    // slow machine.
    QVERIFY2(took < 120, qPrintable(QStringLiteral("show() took %1 ms").arg(took)));
    QVERIFY(QTest::qWaitForWindowExposed(&another, desktopWait));
#endif
}

// The stored layout reads left to right, and so do its captions' arrows
// ("To Int >>"), under -reverse or a right-to-left language too.
void TestWindow::leftToRightWhateverTheLanguage()
{
    // Set before the window is built, so that its constructor and its children meet the reversed
    // direction.
    QApplication::setLayoutDirection(Qt::RightToLeft); // what -reverse does
    // The direction belongs to the whole application, so it is set back even when a check fails;
    // otherwise later tests would run mirrored.
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    TForm1 mirrored;
    QVERIFY(mirrored.isLeftToRight());
    for (QWidget *w : mirrored.findChildren<QWidget *>())
        QVERIFY2(w->isLeftToRight(), qPrintable(w->objectName()));
    // The direction flag alone does not show where things are, so one button is also compared with
    // the window built normally.
    QCOMPARE(mirrored.findChild<QWidget *>("Button4")->geometry(), child("Button4")->geometry());
}

void TestWindow::wholeOnOneScreen_data()
{
    QTest::addColumn<QStringList>("screens"); // their names, as tests/screens/*.json give them
    QTest::addColumn<int>("left");            // where the frame's left edge goes, or
    QTest::addColumn<int>("right");           // its right edge (-1: the other one says)
    // The frame would straddle both; a few pixels right put it wholly on the wide one.
    QTest::newRow("a narrow and a wide screen") << QStringList{"narrow", "wide"} << 160 << -1;
    // Given by its right edge: without a frame the window is 324 wide, so a right edge at 400 puts
    // its left one at 76.
    QTest::newRow("a gap between two screens") << QStringList{"left", "right"} << -1 << 400;
}

// Run with several offscreen screens (QT_QPA_PLATFORM=offscreen:configfile=...),
// whose windows have no frame.
void TestWindow::wholeOnOneScreen()
{
    QFETCH(QStringList, screens);
    QFETCH(int, left);
    // Compared with left plus width, because QRect::right() is one less than that: a frame at 76,
    // 324 wide, ends at 400, but right() gives 399.
    QFETCH(int, right);
    QStringList names;
    // Names and order both have to match the row, so an ordinary run with one screen skips these
    // rows instead of failing.
    for (const QScreen *screen : QGuiApplication::screens())
        names << screen->name();
    if (names != screens)
        QSKIP("not these screens; the runs with tests/screens/*.json have them");
    // the frame drawn is checked once the window is on the screen
    if (left >= 0)
        QTRY_COMPARE_WITH_TIMEOUT(form->frameGeometry().left(), left, desktopWait);
    else
        QTRY_COMPARE_WITH_TIMEOUT(form->frameGeometry().left() + form->frameGeometry().width(), right, desktopWait);
    const QRect frame = form->frameGeometry();
    // Only the horizontal place may change to fit a screen; the designed height on the desktop
    // stays.
    QCOMPARE(frame.top(), TForm1::designedPosition.y());
    // Measured against the available area, so a part hidden behind a panel does not count as
    // visible. One screen must hold the frame whole: two that cover it together are not enough.
    const auto whole = [&](const QScreen *screen) {
        return screen->availableGeometry().contains(form->frameGeometry());
    };
    const QList<QScreen *> all = QGuiApplication::screens();
    QVERIFY(std::any_of(all.begin(), all.end(), whole));
}

void TestWindow::smallButtonBordersWholeAtEveryScale_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.25x") << 1.25;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

void TestWindow::smallButtonBordersWholeAtEveryScale()
{
    QFETCH(qreal, ratio);
    // The window as the screen gets it at that ratio; at 1.5x the buttons'
    // edges fall between device pixels.
    QPixmap shot((QSizeF(form->size()) * ratio).toSize());
    // Lets the form draw in its own coordinates while the pixmap has more pixels: at 1.5 the 324
    // wide window fills 486.
    shot.setDevicePixelRatio(ratio);
    form->render(&shot);
    const QImage image = shot.toImage();
    for (const char *name : {"Button8", "Button9", "Button7"}) {
        auto *button = child<TButton>(name);
        const QRgb border = button->palette().color(QPalette::Dark).rgb();
        // Where the button lies in device pixels. Button7, at x = 67 and 9 wide, runs from 100.5
        // to 114 at 1.5x, so its left side falls in the middle of a pixel.
        const QRectF device(QPointF(button->pos()) * ratio, QSizeF(button->size()) * ratio);
        // Each side: a line of the border's colour all along it, within a
        // device pixel of where the side falls.
        const auto side = [&](bool vertical, qreal at) {
            // Leaves out the corners. For Button7 at 1.5x, with top 60 and bottom 78, the left
            // side is looked at from 61 to 76.
            const int from = vertical ? qCeil(device.top()) + 1 : qCeil(device.left()) + 1;
            const int to = vertical ? qFloor(device.bottom()) - 2 : qFloor(device.right()) - 2;
            for (int along = from; along <= to; ++along) {
                bool found = false;
                // Looks at three pixels across the side: for the left side at 100.5 they are 99,
                // 100 and 101. One of them must have the border's exact colour, so a line blended
                // with its surroundings does not count.
                for (int across = qFloor(at) - 1; across <= qFloor(at) + 1 && !found; ++across)
                    found = (vertical ? image.pixel(across, along) : image.pixel(along, across)) == border;
                if (!found)
                    return QStringLiteral("%1 at %2: no border at %3").arg(name).arg(ratio).arg(along);
            }
            // An empty string means that the side is whole; otherwise the text names the first
            // place without a border.
            return QString();
        };
        for (const QString &gap : {side(true, device.left()), side(true, device.right() - 1), side(false, device.top()),
                                   side(false, device.bottom() - 1)})
            QVERIFY2(gap.isEmpty(), qPrintable(gap));
    }
}

void TestWindow::borderLaysEachPixelOnce_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<int>("thickness");
    QTest::newRow("one pixel round a box") << QRect(2, 1, 8, 6) << 1;
    QTest::newRow("two pixels, as at 2x") << QRect(1, 2, 9, 7) << 2;
    QTest::newRow("three pixels") << QRect(0, 0, 12, 10) << 3;
    // Three pixels from each side of a 5 by 4 box overlap, so the whole box is border, and each
    // pixel must still be painted only once.
    QTest::newRow("thicker than half the box fills it") << QRect(3, 3, 5, 4) << 3;
    QTest::newRow("one row high") << QRect(1, 4, 7, 1) << 2;
    QTest::newRow("one column wide") << QRect(5, 1, 1, 8) << 2;
    QTest::newRow("no thickness draws nothing") << QRect(1, 1, 8, 8) << 0;
    QTest::newRow("empty box draws nothing") << QRect(4, 4, 0, 5) << 2;
}

void TestWindow::borderLaysEachPixelOnce()
{
    QFETCH(QRect, outer);
    QFETCH(int, thickness);
    // Translucent, so a pixel painted twice comes out darker than one
    // painted once.
    const QColor colour(200, 0, 0, 128);
    // 12 by 10 pixels hold every box of the table, the largest exactly, so nothing is lost beyond
    // the edge of the image.
    const auto canvas = [] {
        QImage image(12, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    };
    // The reference for one coat of paint: the blended value is read from this image, so the
    // painter's rounding need not be worked out by hand.
    QImage once = canvas();
    {
        QPainter p(&once);
        p.fillRect(once.rect(), colour);
    }
    QImage image = canvas();
    {
        // The painter lives in a block of its own, so that it has finished before the pixels are
        // read.
        QPainter p(&image);
        fillBorder(p, outer, thickness, colour);
    }
    const QRgb white = qRgb(255, 255, 255), laid = once.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // QRect::right() is the last column inside. For the box at (2, 1), 8 wide, with
            // thickness 1, right() is 9 and x > 8 leaves just column 9. A thickness of 0 is asked
            // for first, and an empty box contains no pixel.
            const bool inBorder = thickness > 0 && outer.contains(x, y) &&
                (x < outer.left() + thickness || x > outer.right() - thickness || y < outer.top() + thickness ||
                 y > outer.bottom() - thickness);
            // Checks the whole image, so paint outside the box or in its middle fails as well as a
            // pixel left out or painted twice.
            QVERIFY2(image.pixel(x, y) == (inBorder ? laid : white),
                     qPrintable(QStringLiteral("pixel %1,%2: %3, expected %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(image.pixel(x, y), 8, 16)
                                    .arg(inBorder ? laid : white, 8, 16)));
        }
}

int main(int argc, char *argv[])
{
    // Written out in place of QTEST_MAIN, which would create a plain QApplication and leave no
    // room to install the translators.
    TApplication app(argc, argv);
    // Has to come before the tests build a window, since translated texts are looked up when they
    // are set.
    installTranslators(app); // as the program does: the session's language
    TestWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window.moc"
