/*
 * Edits the axial thrust values of an interaction diagram, either generated from bounds and a
 * count or typed into a table. FormActivate must come first: it sets the document, copies its
 * settings and both tables, and loads the controls. From then on each change runs AdjustValues,
 * which in the generated setting writes the new values straight into the document's table and then
 * redraws the list beside the controls. The settings themselves reach the document only on OK,
 * while Cancel writes the whole copy back, tables included.
 */
#include "app/ui/AxialThrustDlg.h"

#include "app/DataDocument.h"
#include "app/GeneratedValues.h"
#include "app/ui/DialogBoxes.h"
#include "components/DataEditRules.h"
#include "components/grid/GridTable.h"
#include "components/numbers/NumberUtils.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/TableWindows.h"
#include "model/InputTableRows.h"
#include "model/UnitSystem.h"
#include "components/ui/RadioGroup.h"
#include "components/ui/ScreenFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* FactorTable = "Interaction_Diagram_AxialThrustLoadsPercentageGridTable";
constexpr const char* ForceTable = "Interaction_Diagram_AxialThrustLoadsGridTable";

// Replaces the whole content of the table. The row count is set first so that each value has a row
// to go to, and the table's window is reopened only when the values are in.
void Fill(TGridTable& table, const std::vector<Real>& values)
{
    table.SetRowCount(static_cast<int>(values.size()));
    for (std::size_t r = 0; r < values.size(); ++r)
        table.SetFloatValue(ValueColumn, static_cast<int>(r), values[r]);
    ReopenTableWindow(table);
}

} // namespace

TAxialThrustDlg::TAxialThrustDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("AxialThrustDlg");
    setWindowTitle("Axial Thrust Loads for Interaction Diagram");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The order of the items must stay that of the ValueType and Setting enums: ItemIndex() is
    // compared with them and goes into the stored setting.
    TypeRadioGroup =
        NamedRadioGroup(this, "TypeRadioGroup", "Type of Values", {"Factors of Capacity", "Axial Thrust Loads"}, 1);
    SettingsRadioGroup =
        NamedRadioGroup(this, "SettingsRadioGroup", "Settings", {"Enter Maximum Values", "Enter Values Manually"}, 1);
    left->addWidget(TypeRadioGroup);
    left->addWidget(SettingsRadioGroup);

    auto* grid = new QGridLayout;
    left->addLayout(grid);
    NumberValuesDataEdit = AddNumberBox(grid, 0, "NumberValuesDataEdit", "Number of Values");
    NumberValuesDataEdit->Configure(DataEditRules::DefaultMinVal, MaxAxialThrustValues, true, 20);
    auto* spinner = new StepButtons(NumberValuesDataEdit, 0, MaxAxialThrustValues, this);
    spinner->setObjectName("OvcSpinner5");
    // QLineEdit emits textEdited for the user's typing but not for setText, so the step buttons
    // call the handler themselves.
    spinner->stepped = [this] { NumberValuesDataEditChange(); };
    grid->addWidget(spinner, 0, 2, Qt::AlignLeft);
    MaximumValDataEdit = AddNumberBox(grid, 1, "MaximumValDataEdit", "Maximum Factor");
    MinimumValDataEdit = AddNumberBox(grid, 2, "MinimumValDataEdit", "Minimum Factor");
    MaximumDataEdit = AddNumberBox(grid, 3, "MaximumDataEdit", "Maximum Thrust Load", "F");
    MinimumDataEdit = AddNumberBox(grid, 4, "MinimumDataEdit", "Minimum Thrust Load", "F");
    MaximumValDataEdit->Configure(-1, 1, false, 0.9L);
    MinimumValDataEdit->Configure(-1, 1, false, -0.9L);
    MaximumDataEdit->Configure(-1e16L, 1e16L, false, 0);
    MinimumDataEdit->Configure(-1e16L, 1e16L, false, 0);
    CheckBox1 = NamedCheckBox(this, "CheckBox1", "Include Zero Value");
    grid->addWidget(CheckBox1, 5, 0, 1, 2);
    grid->setColumnStretch(3, 1);
    EditValuesButton = NamedButton(this, "EditValuesButton", "Edit Values");
    left->addWidget(EditValuesButton, 0, Qt::AlignLeft);
    auto* note = new QLabel("Note: Enter positive value for compression,  and negative value for tension.", this);
    note->setWordWrap(true);
    left->addWidget(note);
    left->addStretch(1);
    columns->addLayout(left);

    // The heading row is the grid's header, so it stays in view while the values scroll.
    StringGrid1 = new QTableWidget(0, 2, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->verticalHeader()->setVisible(false);
    // The list only displays; values are entered in the table window that EditValuesButtonClick
    // opens.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setColumnWidth(0, 40);
    StringGrid1->setColumnWidth(1, 150);
    StringGrid1->setMinimumWidth(215);
    columns->addWidget(StringGrid1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScrollingBody(columns, this), 1);
    const auto [ok, cancel] = AddOkCancel(this, layout, "OKButton", "CancelButton");

    connect(TypeRadioGroup, &RadioGroup::itemChosen, this, &TAxialThrustDlg::TypeRadioGroupClick);
    connect(SettingsRadioGroup, &RadioGroup::itemChosen, this, &TAxialThrustDlg::SettingsRadioGroupClick);
    connect(NumberValuesDataEdit, &QLineEdit::textEdited, this, &TAxialThrustDlg::NumberValuesDataEditChange);
    for (TDataEdit* box : {MaximumValDataEdit, MinimumValDataEdit, MaximumDataEdit, MinimumDataEdit})
        connect(box, &QLineEdit::textEdited, this, &TAxialThrustDlg::ValuesChange);
    connect(CheckBox1, &QCheckBox::toggled, this, &TAxialThrustDlg::ValuesChange);
    connect(EditValuesButton, &QPushButton::clicked, this, &TAxialThrustDlg::EditValuesButtonClick);
    connect(ok, &QPushButton::clicked, this, &TAxialThrustDlg::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TAxialThrustDlg::CancelButtonClick);
}

// Needs document_, so FormActivate must have run. The result is never null: a missing table
// throws, and the click handlers make their calls inside RunShowingErrors.
TGridTable& TAxialThrustDlg::Table(int type) const
{
    TGridTable* table = document_->InputTable(type == Factors ? FactorTable : ForceTable);
    if (!table)
        throw std::runtime_error("The data has no table of axial thrust loads");
    return *table;
}

// Reads from the document and its tables, not from the controls. FormActivate uses it for the
// state to restore and OKButtonClick for the state to compare with that.
TAxialThrustDlg::Kept TAxialThrustDlg::Take() const
{
    const TProgramData& d = document_->Data();
    return Kept{d.i_AxialThrustLoads,      d.i_NumberAxialThrustLoads, d.MaximumPercentValue,
                d.MinimumPercentValue,     d.MaximumValue,             d.MinimumValue,
                d.b_IncludeZeroValue,      ValuesOf(Table(Factors)),   ValuesOf(Table(Forces))};
}

void TAxialThrustDlg::FormActivate(DataDocument& document)
{
    // Comes first because Take() and Table() read through document_.
    document_ = &document;
    dataChanged_ = false;
    // Must be taken before AdjustValues below, which refills the chosen table in the generated
    // setting; a later copy would make Cancel restore the new values instead of those found.
    kept_ = Take();
    const TProgramData& data = document.Data();
    // One number holds both choices, as twice the type plus the setting. A stored 3 gives 3 / 2 =
    // 1, Forces, and 3 % 2 = 1, Manual; a stored 2 gives Forces and Generated.
    TypeRadioGroup->SetItemIndex(data.i_AxialThrustLoads / 2);
    SettingsRadioGroup->SetItemIndex(data.i_AxialThrustLoads % 2);
    ShowValue(NumberValuesDataEdit, data.i_NumberAxialThrustLoads);
    ShowValue(MaximumValDataEdit, data.MaximumPercentValue);
    ShowValue(MinimumValDataEdit, data.MinimumPercentValue);
    ShowValue(MaximumDataEdit, data.MaximumValue);
    ShowValue(MinimumDataEdit, data.MinimumValue);
    MaximumDataEdit->SetUnits(data.Units());
    MinimumDataEdit->SetUnits(data.Units());
    ShowChecked(*CheckBox1, data.b_IncludeZeroValue);
    SetHeading();
    // The rows must exist before AdjustValues, whose ShowList fills only the rows that are there.
    SetListRows(data.i_NumberAxialThrustLoads);
    AdjustValues();
    ShowWindows();
}

void TAxialThrustDlg::SetHeading()
{
    QString value = "Axial Thrust Factor";
    if (TypeRadioGroup->ItemIndex() == Forces)
        value = document_->Data().Units() == SIUnits ? "Axial Thrust (kN)" : "Axial Thrust (lbs)";
    StringGrid1->setHorizontalHeaderLabels({"N", value});
}

// Count() can yield -1, which becomes an empty list here.
void TAxialThrustDlg::SetListRows(int count) { StringGrid1->setRowCount(std::clamp(count, 0, MaxAxialThrustValues)); }

bool TAxialThrustDlg::Count(int& count) const
{
    try {
        const Real value = NumberValuesDataEdit->Number();
        // Tested before rounding, so that the result fits an integer. Written as a negation, the
        // test also turns away a value that is not a number, for which both comparisons are false.
        if (!(value > -1e9L && value < 1e9L))
            return false;
        // Limits the count instead of refusing it: an entry of -5 becomes -1, and one above the
        // capacity becomes MaxAxialThrustValues.
        count = static_cast<int>(std::clamp<std::int64_t>(FloatRound(value), -1, MaxAxialThrustValues));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TAxialThrustDlg::ShowWindows()
{
    const bool generated = SettingsRadioGroup->ItemIndex() == Generated;
    const bool factors = TypeRadioGroup->ItemIndex() == Factors;
    EditValuesButton->setEnabled(!generated);
    NumberValuesDataEdit->setEnabled(generated);
    // The step buttons have no member and are found by their object name, so this string must
    // match the one set in the constructor; otherwise the pointer is null.
    findChild<StepButtons*>("OvcSpinner5")->setEnabled(generated);
    for (TDataEdit* box : {MaximumValDataEdit, MinimumValDataEdit, MaximumDataEdit, MinimumDataEdit}) {
        const bool factorBound = box == MaximumValDataEdit || box == MinimumValDataEdit;
        box->setEnabled(generated);
        // Shows the pair of bounds that belongs to the type. With Factors chosen, a factor box
        // compares true with true and is visible, while a force box compares false with true and
        // is hidden.
        box->setVisible(factorBound == factors);
        box->EditLabel()->setVisible(factorBound == factors);
    }
    CheckBox1->setEnabled(generated);
}

// Brings the chosen type's table, its value list and the display into line. If the count or a
// bound does not evaluate, it returns before changing any of them, so the last good values stay
// while the user types.
void TAxialThrustDlg::AdjustValues()
{
    if (!document_)
        return;
    int count = 0;
    if (!Count(count))
        return;
    const bool zero = CheckBox1->isChecked();
    for (int type : {Factors, Forces}) {
        // Only the chosen type is worked on; the other table keeps its values until its type is
        // chosen.
        if (type != TypeRadioGroup->ItemIndex())
            continue;
        std::vector<Real>& list = type == Factors ? ThrustFactorValues : ThrustLoadValues;
        TGridTable& table = Table(type);
        if (SettingsRadioGroup->ItemIndex() == Generated) {
            TDataEdit* maximum = type == Factors ? MaximumValDataEdit : MaximumDataEdit;
            TDataEdit* minimum = type == Factors ? MinimumValDataEdit : MinimumDataEdit;
            Real low = 0, high = 0;
            try {
                low = minimum->Number();
                high = maximum->Number();
            } catch (const std::exception&) {
                return;  // a bound that is being typed
            }
            list = AxialThrustValues(low, high, count, zero);
            Fill(table, list);
        } else {
            // The table is the source in the manual setting. Since generated values were written
            // to it, switching from Generated to Manual starts from those values.
            list = ValuesOf(table);
        }
    }
    ShowList();
}

// Fills the rows that SetListRows made, whatever the length of the value list: with 20 rows and 18
// values the last two rows get a number and a blank, and values beyond the last row are not shown.
// The grid owns its items and deletes the one that setItem replaces.
void TAxialThrustDlg::ShowList()
{
    const std::vector<Real>& list = TypeRadioGroup->ItemIndex() == Factors ? ThrustFactorValues : ThrustLoadValues;
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        const auto i = static_cast<std::size_t>(row);
        StringGrid1->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        StringGrid1->setItem(row, 1,
                             new QTableWidgetItem(i < list.size() ? QString::fromStdString(FormatEntryNumber(false, list[i]))
                                                                  : QString()));
    }
}

void TAxialThrustDlg::TypeRadioGroupClick()
{
    RunShowingErrors([this] {
        // The setting's handler comes here too, so one path refreshes the enabled boxes, the
        // heading and the values after either choice.
        ShowWindows();
        SetHeading();
        AdjustValues();
    });
}

void TAxialThrustDlg::NumberValuesDataEditChange()
{
    int count = 0;
    if (!Count(count))
        return;
    // Rows first: AdjustValues ends by filling the rows it finds.
    SetListRows(count);
    RunShowingErrors([this] { AdjustValues(); });
}

void TAxialThrustDlg::EditValuesButtonClick()
{
    if (SettingsRadioGroup->ItemIndex() != Manual)
        return;
    RunShowingErrors([this] {
        TGridTable& table = Table(TypeRadioGroup->ItemIndex());
        ShowTableWindow(table, true);
        // In the manual setting the count follows the table, not the other way round: the number
        // of rows in the table goes into the count box and sets the length of the list.
        ShowValue(NumberValuesDataEdit, table.RowCount());
        SetListRows(table.RowCount());
        (TypeRadioGroup->ItemIndex() == Factors ? ThrustFactorValues : ThrustLoadValues) = ValuesOf(table);
        ShowList();
    });
}

void TAxialThrustDlg::OKButtonClick()
{
    // All five boxes must pass, the two hidden bounds as well, because the values of all five are
    // stored.
    if (!BoxesAccept({NumberValuesDataEdit, MaximumValDataEdit, MinimumValDataEdit, MaximumDataEdit, MinimumDataEdit}))
        return;
    const bool stored = RunShowingErrors([this] {
        // Every number is read before the first one is stored, so a box that throws leaves the
        // settings in the document untouched.
        const Real count = NumberValuesDataEdit->Number();
        const Real maximumPercent = MaximumValDataEdit->Number(), minimumPercent = MinimumValDataEdit->Number();
        const Real maximum = MaximumDataEdit->Number(), minimum = MinimumDataEdit->Number();
        TProgramData& data = document_->Data();
        // Packs both choices into one number, the reverse of FormActivate: Forces with Generated
        // gives 2 * 1 + 0 = 2.
        data.i_AxialThrustLoads = 2 * TypeRadioGroup->ItemIndex() + SettingsRadioGroup->ItemIndex();
        data.i_NumberAxialThrustLoads = static_cast<int>(FloatRound(count));
        data.MaximumPercentValue = maximumPercent;
        data.MinimumPercentValue = minimumPercent;
        data.MaximumValue = maximum;
        data.MinimumValue = minimum;
        data.b_IncludeZeroValue = CheckBox1->isChecked();
        // Compares settings and both tables with the copy from FormActivate, so values that were
        // changed and then set back do not count as a change.
        dataChanged_ = !(Take() == kept_);
    });
    if (stored)
        accept();
}

// Also reached through reject(), which the header sends here, so leaving with Escape restores the
// data too.
void TAxialThrustDlg::CancelButtonClick()
{
    if (document_) {
        RunShowingErrors([this] {
            TProgramData& data = document_->Data();
            data.i_AxialThrustLoads = kept_.axialThrustLoads;
            data.i_NumberAxialThrustLoads = kept_.count;
            data.MaximumPercentValue = kept_.maximumPercent;
            data.MinimumPercentValue = kept_.minimumPercent;
            data.MaximumValue = kept_.maximum;
            data.MinimumValue = kept_.minimum;
            data.b_IncludeZeroValue = kept_.includeZero;
            // Both tables are put back, whichever type is chosen now, because the user may have
            // switched types and changed each of them.
            Fill(Table(Factors), kept_.factors);
            Fill(Table(Forces), kept_.forces);
        });
        dataChanged_ = false;
    }
    // The qualified call is needed: the class's own reject() calls this method, so a plain
    // reject() would recurse without end.
    QDialog::reject();
}
