// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

#include "ColourDialogAccessible.h"

#include "ColourGrid.h"
#include "ColourPreview.h"
#include "CustomColors.h"
#include "HueSaturationField.h"
#include "RoundInRange.h"
#include "ValueStrip.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace colordialog {

namespace {

// Gives Qt's accessibility layer an interface for each of the dialog's own widgets.
// installDialogWidgetAccessibility() registers factory(), which Qt then calls with a class name
// and an object when it needs an interface for a widget. A grid's interface makes its cells'
// interfaces as they are asked for and removes them when it is destroyed, while each cell finds
// its way back to the grid through Qt's own lookup. The field and the strip share one slider
// class. The interfaces keep no copy of colours or values: every answer is read from the live
// widget.
class GridAccessible;

// One cell of a grid: no widget of its own, so its parent answers for it.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CellAccessible(ColourGrid *grid, int index) : m_grid(grid), m_index(index) {}

    // The QPointer turns null when the grid is destroyed, so a cell interface that outlives its
    // grid reports itself invalid.
    bool isValid() const override { return m_grid; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent()->window(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        // Read at each call, so a custom slot that has been refilled is named by its new colour:
        // pure red reads "#FF0000".
        const std::uint32_t value = m_grid->cells()[static_cast<std::size_t>(m_index)];
        //: A custom colour slot that holds no colour yet
        return value == emptySlot ? ColourGrid::tr("Empty") : ColourGrid::colourOf(value).name().toUpper();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QRect r = m_grid->cellRect(m_index);
        // Only the corner is mapped to screen coordinates; the size is the same in both systems.
        return {m_grid->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.selected = m_grid->selected() == m_index;
        s.focusable = true;
        // Both conditions are needed: the grid keeps a focus cell even while another widget has
        // the keyboard. GridAccessible::focusChild() applies the same rule, so the two agree.
        s.focused = m_grid->hasFocus() && m_grid->focusCell() == m_index;
        s.disabled = !m_grid->isEnabled();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result is a void pointer: the action base lies at a
        // different address from the start of the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // A disabled grid ignores the press, in line with the disabled state reported above.
        if (name == pressAction() && m_grid->isEnabled())
            m_grid->choose(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<ColourGrid> m_grid;
    int m_index;
};

class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(ColourGrid *grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~GridAccessible() override
    {
        // Registering a cell handed it to Qt's cache, so it has to be removed there by its id. An
        // id of 0 belongs to a cell that was never asked for.
        for (QAccessible::Id id : m_cells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    // The cast holds because factory() builds this class only for a ColourGrid.
    ColourGrid *grid() const { return static_cast<ColourGrid *>(widget()); }
    int childCount() const override { return grid()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // New entries start as 0, meaning not made yet. The resize comes before the reference
        // below is taken, as growing the vector could leave that reference dangling.
        m_cells.resize(static_cast<std::size_t>(childCount()));
        QAccessible::Id &id = m_cells[static_cast<std::size_t>(index)];
        // Made once and then reused, so a cell keeps its identity between calls; indexOfChild()
        // relies on this when it compares pointers.
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(grid(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Looks only at cells already made and creates none: an interface not yet handed out
        // cannot be the one passed in.
        for (int i = 0; i < childCount(); ++i)
            if (i < static_cast<int>(m_cells.size()) && m_cells[static_cast<std::size_t>(i)] &&
                QAccessible::accessibleInterface(m_cells[static_cast<std::size_t>(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int i = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return i >= 0 ? child(i) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() ? child(grid()->focusCell()) : nullptr;
    }

private:
    // Indexed by cell. Mutable because the const child() fills it on demand.
    mutable std::vector<QAccessible::Id> m_cells;
};

// The field's value is the axis its keys last moved (its description gives
// both), the strip's its value.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Slider) {}

    // For any widget factory() passes in, one of field() and strip() is null, so a null field()
    // means the strip in the methods below.
    HueSaturationField *field() const { return qobject_cast<HueSaturationField *>(widget()); }
    ValueStrip *strip() const { return qobject_cast<ValueStrip *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // The two numbers in the name's order, without the name's words:
        // Orca 48 keeps quiet a description much like the name.
        if (t == QAccessible::Description && field())
            //: The field's description: its hue and its saturation, after its name "Hue and saturation"
            return HueSaturationField::tr("%1 and %2").arg(field()->hue()).arg(field()->saturation());
        // Taken from currentValue(), so the spoken text and the numeric value cannot differ.
        if (t == QAccessible::Value)
            return currentValue().toString();
        return QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return field() ? field()->axisValue() : strip()->value(); }
    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        // A value that is no number converts to 0.0, itself within the range, so `ok` has to be
        // tested as well as the optional result. Either failure leaves the widget unchanged.
        const std::optional<int> v = roundInRange(value.toDouble(&ok), minimumValue().toInt(), maximumValue().toInt());
        if (!ok || !v)
            return;
        if (field())
            field()->chooseOnAxis(*v);
        else
            strip()->choose(*v);
    }
    // The field's limit belongs to the same axis that currentValue() reports, so it can change
    // when the keys move the other axis.
    QVariant maximumValue() const override { return field() ? field()->axisMaximum() : 255; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// Qt asks with the name of the object's class and then of its base classes. Returning null lets it
// go on to other factories and base classes, so ordinary widgets keep their usual interfaces.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // The names carry the namespace, as Qt's meta-object reports them. Renaming a class or its
    // namespace without changing these strings would still compile, but the widget would silently
    // lose its interface here.
    if (className == QLatin1String("colordialog::ColourGrid"))
        return new GridAccessible(static_cast<ColourGrid *>(object));
    if (className == QLatin1String("colordialog::HueSaturationField") ||
        className == QLatin1String("colordialog::ValueStrip"))
        return new SliderAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("colordialog::ColourPreview"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installDialogWidgetAccessibility()
{
    // A static local is initialised once, so later calls skip the installation. The comma
    // expression gives installFactory(), which returns nothing, a value to initialise it with.
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

} // namespace colordialog
