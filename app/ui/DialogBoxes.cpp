#include "app/ui/DialogBoxes.h"

#include "components/DataEditRules.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

TDataEdit* AddNumberBox(QGridLayout* grid, int row, const char* name, const char* caption, const char* unitsTemplate,
                        const char* hint)
{
    TDataEdit* box = GridNumberBox(grid, row, grid->parentWidget(), name, QString(name) + "Label");
    box->SetCaption(caption);
    box->SetUnitsString(unitsTemplate);
    if (*hint)
        box->setToolTip(hint);
    box->setMinimumWidth(100);
    box->setMaximumWidth(140);
    return box;
}

void ShowValue(TDataEdit* box, long double value) { box->setText(QString::fromStdString(FormatEntryNumber(false, value))); }

bool RunShowingErrors(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
        return false;
    }
}

bool BoxesAccept(std::initializer_list<TDataEdit*> boxes)
{
    for (TDataEdit* box : boxes)
        if (box->isEnabled() && !box->CloseQuery())
            return false;
    return true;
}

std::pair<QPushButton*, QPushButton*> AddOkCancel(QWidget* parent, QBoxLayout* layout, const char* okName,
                                                  const char* cancelName)
{
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton("OK", parent);
    ok->setObjectName(okName);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", parent);
    cancel->setObjectName(cancelName);
    cancel->setProperty(TDataEdit::SkipsEntryCheckProperty, true);
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch(1);
    layout->addLayout(row);
    return {ok, cancel};
}
