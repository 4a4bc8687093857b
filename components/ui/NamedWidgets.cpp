/*
 * Creates controls ready for a form: each is made under the given parent, which owns and deletes
 * it, and carries an object name that findChild can look up. The number box also gets its label
 * and a grid row, while the last function sets an existing button without telling its listeners.
 */
#include "components/ui/NamedWidgets.h"

#include "components/ui/DataEdit.h"
#include "components/ui/RadioGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QPushButton* NamedPlainButton(QWidget* parent, const char* name, const QString& caption)
{
    QPushButton* button = NamedButton(parent, name, caption);
    // In a dialog a push button is auto-default, so Enter would press it while it has the focus.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPlainTextEdit* NamedNote(QWidget* parent, const char* name, const QString& readerName, const QString& text)
{
    auto* note = new QPlainTextEdit(text, parent);
    note->setObjectName(name);
    note->setReadOnly(true);
    note->setAccessibleName(readerName);
    return note;
}

QComboBox* NamedComboBox(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

RadioGroup* NamedRadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                            int columns)
{
    auto* group = new RadioGroup(title, items, columns, parent);
    group->setObjectName(name);
    return group;
}

TDataEdit* GridNumberBox(QGridLayout* grid, int row, QWidget* parent, const char* name, const QString& labelName,
                         Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    // With an empty labelName the label stays unnamed; the box still reaches it through EditLabel.
    if (!labelName.isEmpty())
        label->setObjectName(labelName);
    auto* box = new TDataEdit(parent);
    box->setObjectName(name);
    // The box becomes the label's buddy and writes its text and enabled state from now on, so text
    // set on the label directly would be overwritten.
    box->SetEditLabel(label);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1, alignment);
    return box;
}

void ShowChecked(QAbstractButton& box, bool checked)
{
    // Handlers of toggled stay silent until the function returns.
    const QSignalBlocker quiet(&box);
    box.setChecked(checked);
}
