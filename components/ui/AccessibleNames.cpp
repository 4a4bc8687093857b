#include "components/ui/AccessibleNames.h"

#include "components/ui/ApplicationFilter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* GivenNameProperty = "kalnoGivenAccessibleName";

// A caption as it reads: without the ampersands of access keys, on one line.
QString Readable(QString text)
{
    text.replace("&&", QString(QChar(0x1))).remove('&').replace(QChar(0x1), "&");
    return text.simplified();
}

// A box, list or text area that takes what the user types or chooses; not the line edit inside a spin or
// combo box, which is named with its box.
bool IsField(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (qobject_cast<const QLineEdit*>(&widget) && (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent)))
        return false;
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

// The layout that holds `widget` itself, searched from `layout` down.
QLayout* HoldingLayout(QLayout* layout, const QWidget& widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(&widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* found = HoldingLayout(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

QLabel* CaptionLabel(QLayoutItem* item)
{
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label && !label->buddy() && !Readable(label->text()).isEmpty() ? label : nullptr;
}

// The label that names a box in its layout: the one on its left in a grid, else the one above it; in a
// row or column of controls, the one before it.
QLabel* LabelBeside(const QWidget& widget)
{
    QWidget* parent = widget.parentWidget();
    QLayout* layout = parent ? HoldingLayout(parent->layout(), widget) : nullptr;
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(&widget);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (QLabel* left = column > 0 ? CaptionLabel(grid->itemAtPosition(row, column - 1)) : nullptr)
            return left;
        return row > 0 ? CaptionLabel(grid->itemAtPosition(row - 1, column)) : nullptr;
    }
    // A form's labels are their fields' buddies already.
    if (qobject_cast<QFormLayout*>(layout))
        return nullptr;
    if (qobject_cast<QBoxLayout*>(layout) && index > 0)
        return CaptionLabel(layout->itemAt(index - 1));
    return nullptr;
}

QLabel* BuddyLabel(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return nullptr;
    for (QObject* child : parent->children())
        if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy() == &widget)
            return label;
    return nullptr;
}

// The title of the window a widget is in: a window in the workspace, or a dialog inside one, has its own.
QString TitleAbove(const QWidget& widget)
{
    for (const QWidget* w = &widget; w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty() || w->isWindow())
            return Readable(w->windowTitle());
    return {};
}

} // namespace

void NameForScreenReaders(QWidget& widget)
{
    // A name given here from a title is given again as the title changes; one given elsewhere stays.
    const bool ours = widget.property(GivenNameProperty).toBool();
    if (!widget.accessibleName().isEmpty() && !ours)
        return;
    const auto give = [&widget](const QString& name) {
        widget.setAccessibleName(name);
        widget.setProperty(GivenNameProperty, true);
    };
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // A button that shows only a picture is named by its tooltip; one whose caption is broken over
        // lines, by the caption on one line.
        if (Readable(button->text()).isEmpty() && !button->toolTip().isEmpty())
            give(Readable(button->toolTip()));
        else if (button->text().contains('\n'))
            give(Readable(button->text()));
        return;
    }
    const QString window = TitleAbove(widget);
    if (auto* chart = qobject_cast<QChartView*>(&widget)) {
        const QString title = chart->chart() ? Readable(chart->chart()->title()) : QString();
        give(title.isEmpty() ? window : title);
        return;
    }
    if (qobject_cast<QScrollArea*>(&widget)) {
        give(window);
        return;
    }
    const bool field = IsField(widget);
    if (!(field || (widget.focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(&widget))))
        return;
    // The label's buddy is named by the label as its text stands, units and all.
    QLabel* buddy = BuddyLabel(widget);
    if (!buddy && field)
        if ((buddy = LabelBeside(widget)))
            buddy->setBuddy(&widget);
    if (buddy) {
        // A screen reader takes a list's or table's name from its accessible name alone, never from a
        // buddy label.
        if (qobject_cast<QAbstractItemView*>(&widget))
            give(Readable(buddy->text()));
        return;
    }
    const QString tip = Readable(widget.toolTip());
    const auto* group = qobject_cast<const QGroupBox*>(widget.parentWidget());
    give(!tip.isEmpty() ? tip : group && !group->title().isEmpty() ? Readable(group->title()) : window);
}

bool AccessibleNamer::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Polish || event->type() == QEvent::Show) && watched->isWidgetType())
        NameForScreenReaders(*static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void InstallAccessibleNames(QApplication& app) { InstallOnce<AccessibleNamer>(app); }
