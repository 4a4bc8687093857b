#include "section/ui/RebarCalculatorDlg.h"

#include "components/ui/ButtonKeys.h"
#include "components/ui/NamedWidgets.h"
#include "platform/DecimalSeparator.h"
#include "components/ui/RadioGroup.h"
#include "components/ui/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* Combo(QWidget* parent, const char* name, const std::vector<std::string>& items)
{
    QComboBox* combo = NamedComboBox(parent, name);
    for (const std::string& item : items)
        combo->addItem(QString::fromStdString(item));
    return combo;
}

} // namespace

TRebarCalculatorDlg::TRebarCalculatorDlg(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("RebarCalculatorDlg");
    setWindowTitle(Title);

    auto* options = new QVBoxLayout;
    auto group = [this, options](RadioGroup*& member, const char* name, const char* title, const QStringList& items, int item) {
        member = NamedRadioGroup(this, name, title, items);
        member->SetItemIndex(item);
        options->addWidget(member);
    };
    group(bundles_, "BundleTypeRadioGroup", " Bar/Bundle Options ", {"Single Bars", "Two-Bar Bundles", "Three-Bar Bundles"}, 0);
    group(diameterSpacing_, "XDiameterSpacingRadioGroup", " Minimum Bar Spacing in Bar Diameters ",
          {"1.5 Bar Diameters", "2.0 Bar Diameters"}, 1);
    group(aggregate_, "XAggregateRadioGroup", " Minimum Bar Spacing in Aggregate Diameters ",
          {"4 X Max. Agg. Diam.", "5 X Max. Agg. Diam.", "7.5 X Max. Agg. Diam."}, 1);
    group(absoluteSpacing_, "MinAbsoluteSpacingRadioGroup", " Minimum Absolute Bar Spacing ",
          {"2 inches (50 mm)", "4 inches (100 mm)", "5 inches (125 mm)"}, 2);
    group(method_, "SelectionMethodRadioGroup", " Steel Percent Selection Method ",
          {"Range from Low to High Limits", "Closest toTarget Percentage"}, 0);

    auto* percentages = new QGridLayout;
    minimum_ = Combo(this, "MinimumPercentageComboBox", MinimumPercentageItems());
    maximum_ = Combo(this, "MaximumPercentageComboBox", MaximumPercentageItems());
    target_ = Combo(this, "TargetPercentageComboBox", TargetPercentageItems());
    tolerance_ = Combo(this, "PlusMinusPercentageComboBox", TolerancePercentageItems());
    const std::pair<QLabel*, QComboBox*> rows[] = {
        {NamedLabel(this, "Label4", "Min. Percentage of Steel"), minimum_},
        {NamedLabel(this, "Label5", "Max. Percentage of Steel"), maximum_},
        {NamedLabel(this, "Label3", "Desired Percent Steel"), target_},
        {NamedLabel(this, "Label9", "Plus/Minus Range %"), tolerance_}};
    int row = 0;
    for (const auto& [label, combo] : rows) {
        label->setBuddy(combo);
        percentages->addWidget(label, row, 0);
        percentages->addWidget(combo, row++, 1);
    }
    options->addLayout(percentages);
    ceb_ = NamedCheckBox(this, "UseCEBbarsCheckBox", "Use CEB Bar Sizes");
    options->addWidget(ceb_);
    options->addStretch(1);

    auto* results = new QVBoxLayout;
    auto* inputs = new QGridLayout;
    inputs->addWidget(NamedLabel(this, "Label1"), 0, 0);
    inputs->addWidget(NamedLabel(this, "Label10"), 0, 1);
    inputs->addWidget(NamedLabel(this, "Label6"), 1, 0);
    inputs->addWidget(NamedLabel(this, "Label7"), 1, 1);
    inputs->addWidget(NamedLabel(this, "Label2"), 2, 0);
    inputs->addWidget(NamedLabel(this, "Label8"), 2, 1);
    inputs->setColumnStretch(0, 1);
    inputs->setColumnStretch(1, 1);
    results->addLayout(inputs);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    memo_->setFont(fixed);
    // Wide enough for the longest row, the footnote, without scrolling.
    memo_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(84, 'x')) + 30);
    memo_->setMinimumHeight(360);
    results->addWidget(memo_, 1);
    QPushButton* close = NamedButton(this, "CloseButton", "Close");

    auto* content = new QHBoxLayout;
    content->addLayout(options);
    content->addLayout(results, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScrollingBody(content, this), 1);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    connect(close, &QPushButton::clicked, this, &QWidget::close);
    PressOnEscape(*this, *close);
    connect(method_, &RadioGroup::itemChosen, this, &TRebarCalculatorDlg::SelectionMethodRadioGroupClick);
    for (RadioGroup* rebuilds : {bundles_, diameterSpacing_, aggregate_, absoluteSpacing_})
        connect(rebuilds, &RadioGroup::itemChosen, this, &TRebarCalculatorDlg::BuildRebarCombinationTable);
    for (QComboBox* rebuilds : {minimum_, maximum_, target_, tolerance_})
        connect(rebuilds, &QComboBox::activated, this, &TRebarCalculatorDlg::BuildRebarCombinationTable);
    connect(ceb_, &QCheckBox::toggled, this, &TRebarCalculatorDlg::BuildRebarCombinationTable);
    EnableMethodControls();
}

bool TRebarCalculatorDlg::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TRebarCalculatorDlg::FormActivate()
{
    // The method group follows the method, so the percentages offered are those the table uses.
    method_->SetItemIndex(0);
    minimum_->setCurrentIndex(1);
    maximum_->setCurrentIndex(2);
    tolerance_->setCurrentIndex(2);
    EnableMethodControls();
    BuildRebarCombinationTable();
}

void TRebarCalculatorDlg::SelectionMethodRadioGroupClick(int item)
{
    if (item >= 0)
        method_->SetItemIndex(item);
    EnableMethodControls();
    BuildRebarCombinationTable();
}

void TRebarCalculatorDlg::EnableMethodControls()
{
    const bool target = method_->ItemIndex() == 1;
    for (const char* name : {"TargetPercentageComboBox", "PlusMinusPercentageComboBox", "Label3", "Label9"})
        findChild<QWidget*>(name)->setEnabled(target);
    for (const char* name : {"MinimumPercentageComboBox", "MaximumPercentageComboBox", "Label4", "Label5"})
        findChild<QWidget*>(name)->setEnabled(!target);
}

RebarCalculatorOptions TRebarCalculatorDlg::Options() const
{
    RebarCalculatorOptions o;
    o.bundleItem = bundles_->ItemIndex();
    o.diameterSpacingItem = diameterSpacing_->ItemIndex();
    o.aggregateItem = aggregate_->ItemIndex();
    o.absoluteSpacingItem = absoluteSpacing_->ItemIndex();
    o.targetMethod = method_->ItemIndex() == 1;
    o.minimumItem = minimum_->currentIndex();
    o.maximumItem = maximum_->currentIndex();
    o.targetItem = target_->currentIndex();
    o.toleranceItem = tolerance_->currentIndex();
    o.useCebBars = ceb_->isChecked();
    return o;
}

void TRebarCalculatorDlg::BuildRebarCombinationTable()
{
    const RebarCombinationTable table = ::BuildRebarCombinationTable(inputs_, Options(), DecimalSeparator());
    const std::pair<const char*, const std::string*> labels[] = {
        {"Label1", &table.diameterLabel}, {"Label2", &table.aggregateLabel}, {"Label6", &table.coverLabel},
        {"Label10", &table.areaLabel},    {"Label7", &table.minimumLabel},   {"Label8", &table.maximumLabel}};
    for (const auto& [name, text] : labels)
        findChild<QLabel*>(name)->setText(QString::fromStdString(*text));
    ceb_->setVisible(table.cebChoiceVisible);
    QStringList lines;
    for (const std::string& line : table.lines)
        lines << QString::fromStdString(line);
    memo_->setPlainText(lines.join('\n'));
}

QString TRebarCalculatorDlg::TableText() const
{
    return memo_->toPlainText();
}
