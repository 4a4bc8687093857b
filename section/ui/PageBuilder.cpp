#include "section/ui/PageBuilder.h"

#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/StepButtons.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

PageGrid::PageGrid(QWidget* page) : page_(page), grid_(new QGridLayout)
{
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(5);
    grid_->setColumnStretch(1, 1);
}

TDataEdit* PageGrid::Box(const char* name, const char* labelName)
{
    TDataEdit* box = GridNumberBox(grid_, row_++, page_, name, labelName ? labelName : QString(name) + "Label", Qt::AlignLeft);
    // Wide enough for a value of 15 significant digits with its sign and separator.
    box->setMinimumWidth(std::max(110, box->fontMetrics().horizontalAdvance(QString(17, '0')) + 12));
    box->setMaximumWidth(box->minimumWidth() + 40);
    return box;
}

StepButtons* PageGrid::SteppedBox(const char* name, const char* labelName, const char* spinnerName, int minimum, int maximum)
{
    TDataEdit* box = Box(name, labelName);
    auto* arrows = new StepButtons(box, minimum, maximum, page_);
    arrows->setObjectName(spinnerName);
    grid_->removeWidget(box);
    auto* cell = new QHBoxLayout;
    cell->setSpacing(2);
    cell->addWidget(box);
    cell->addWidget(arrows);
    cell->addStretch(1);
    grid_->addLayout(cell, row_ - 1, 1);
    return arrows;
}

void PageGrid::Span(QWidget* widget)
{
    grid_->addWidget(widget, row_++, 0, 1, 2, Qt::AlignLeft);
}

QComboBox* PageGrid::Combo(const char* name, const char* caption, const char* labelName)
{
    auto* label = new QLabel(caption, page_);
    if (labelName)
        label->setObjectName(labelName);
    QComboBox* combo = NamedComboBox(page_, name);
    combo->setMinimumWidth(180);
    label->setBuddy(combo);
    grid_->addWidget(label, row_, 0);
    grid_->addWidget(combo, row_++, 1, Qt::AlignLeft);
    return combo;
}

namespace {

// A memo with a minimum height asks for no more: the editor's tallest page then fits a laptop's
// workspace, and the memo grows into the room the page has to spare.
class NoteMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override
    {
        const QSize hint = QPlainTextEdit::sizeHint();
        return minimumHeight() > 0 ? QSize(hint.width(), minimumHeight()) : hint;
    }
};

} // namespace

QPlainTextEdit* Memo(QWidget* parent, const char* name, const QString& readerName)
{
    auto* memo = new NoteMemo(parent);
    memo->setObjectName(name);
    // What the memo holds: the control before it, or the window's title, would name something else.
    memo->setAccessibleName(readerName);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    return memo;
}

QVBoxLayout* PageColumn(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(6);
    return column;
}
