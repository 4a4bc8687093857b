/*
 * Tries out shifts of the pile against the soil layers and reports the result before anything is
 * stored. FormActivate builds a ShiftSession from the tables; the shift button passes amounts to
 * that session, and the report is drawn from it. OK applies the session to the tables, while
 * Cancel drops it. Both then clear the session and the data pointer, which the handlers test
 * before working, so FormActivate must run again for the next pass.
 */
#include "app/ui/Shift_Pile_Elevation_Dlg.h"

#include "components/ui/NamedWidgets.h"
#include "components/grid/GridTable.h"
#include "components/ui/DataEdit.h"
#include "model/ProgramData.h"
#include "components/ui/RadioGroup.h"
#include "components/ui/ScreenFit.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes one captioned length entry in the given grid row; FormActivate sets its units later, when
// the data is known.
TDataEdit* LengthBox(QWidget* parent, const char* name, const char* caption, QGridLayout* grid, int row)
{
    TDataEdit* box = GridNumberBox(grid, row, parent, name, {}, Qt::AlignLeft);
    box->setMaximumWidth(140);
    box->SetCaption(caption);
    box->SetUnitsString("L2");
    return box;
}

} // namespace

TShift_Pile_Elevation_Dlg::TShift_Pile_Elevation_Dlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("Shift_Pile_Elevation_Dlg");
    setWindowTitle("Shift Pile or Soil Elevations");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The order counts: ShowElevationsReport takes item 1 as elevations and any other item as
    // depths.
    typeGroup_ = NamedRadioGroup(this, "ElevationTypeRadioGroup", "Elevation Coordinate Type",
                                 {"Kalno Depth Coordinates", "Elevations Relative to Datum"}, 2);
    auto* action = new QGroupBox("Action", this);
    auto* grid = new QGridLayout(action);
    groundBox_ = LengthBox(action, "GroundSurfaceElevationDataEdit", "Elevation of Ground Surface", grid, 0);
    shiftBox_ = LengthBox(action, "ElevationShiftDataEdit", "Shift Pile Up (-) or Down (+) by ", grid, 1);
    auto* shift = NamedButton(action, "ShiftPileElevationButton", "Shift Pile Elevation");
    auto* view = NamedButton(action, "ShowSoilLayerElevationsButton", "View Elevations Report");
    grid->addWidget(shift, 2, 0, Qt::AlignLeft);
    grid->addWidget(view, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);

    memo_ = NamedNote(this, "Memo1", "Elevations Report");
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    memo_->setFont(mono);
    // The font has a fixed width, so 70 letters make room for 70 columns of the report.
    memo_->setMinimumSize(QFontMetrics(mono).horizontalAdvance(QString(70, 'M')), 320);

    auto* ok = NamedButton(this, "OKButton", "OK");
    auto* cancel = NamedButton(this, "CancelButton", "Cancel");
    // Marked to skip the entry check, so that an unfinished number in a box does not stand in the
    // way of cancelling.
    cancel->setProperty(TDataEdit::SkipsEntryCheckProperty, true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* content = new QVBoxLayout;
    content->addWidget(typeGroup_);
    content->addWidget(action);
    content->addWidget(memo_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScrollingBody(content, this), 1);
    layout->addLayout(buttons);

    connect(typeGroup_, &RadioGroup::itemChosen, this, &TShift_Pile_Elevation_Dlg::ElevationTypeRadioGroupClick);
    connect(shift, &QPushButton::clicked, this, &TShift_Pile_Elevation_Dlg::ShiftPileElevationButtonClick);
    connect(view, &QPushButton::clicked, this, &TShift_Pile_Elevation_Dlg::ShowSoilLayerElevationsButtonClick);
    connect(ok, &QPushButton::clicked, this, &TShift_Pile_Elevation_Dlg::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TShift_Pile_Elevation_Dlg::CancelButtonClick);
}

void TShift_Pile_Elevation_Dlg::FormActivate(TProgramData& data, TGridTable& soilLayers, TGridTable& pyMultipliers,
                                             std::function<void()> changed)
{
    data_ = &data;
    soilLayers_ = &soilLayers;
    pyMultipliers_ = &pyMultipliers;
    changed_ = std::move(changed);
    // Replaces the session of an earlier pass, so shifts that were never applied do not carry
    // over.
    session_ = std::make_unique<ShiftSession>(soilLayers, PileLengthForShift(data));
    for (TDataEdit* box : {groundBox_, shiftBox_}) {
        box->SetUnits(data.Units());
        box->SetNumber(0);
    }
    // Only a group with no choice yet gets the first item; later passes keep the user's last
    // choice.
    if (typeGroup_->ItemIndex() < 0)
        typeGroup_->SetItemIndex(0);
    ShowElevationsReport();
}

void TShift_Pile_Elevation_Dlg::ShiftPileElevationButtonClick()
{
    if (!session_ || !shiftBox_->CloseQuery())
        return;
    // Only the session is shifted here; the tables keep their depths until OK.
    session_->Shift(shiftBox_->Number());
    // Cleared so that a second click does not repeat the same shift.
    shiftBox_->SetNumber(0);
    typeGroup_->SetItemIndex(0);
    ShowElevationsReport();
}

void TShift_Pile_Elevation_Dlg::ShowSoilLayerElevationsButtonClick() { ShowElevationsReport(); }

void TShift_Pile_Elevation_Dlg::ElevationTypeRadioGroupClick(int item)
{
    typeGroup_->SetItemIndex(item);
    ShowElevationsReport();
}

void TShift_Pile_Elevation_Dlg::OKButtonClick()
{
    if (session_ && data_) {
        // The multiplier table is passed only if the data uses it; otherwise a null pointer tells
        // the session there is none.
        session_->Apply(*soilLayers_, data_->b_UsePYMod ? pyMultipliers_ : nullptr);
        // A length from the session fills in a missing one but never replaces a positive one: a
        // stored 0 with a session length of 50 becomes 50, while a stored 40 stays. Filling it in
        // counts as a change even when the total shift is zero.
        const bool lengthFound = data_->TotalPileLength <= 0 && session_->PileLength() > 0;
        if (lengthFound)
            data_->TotalPileLength = session_->PileLength();
        if ((session_->TotalShift() != 0 || lengthFound) && changed_)
            changed_();
    }
    session_.reset();
    data_ = nullptr;
    accept();
}

void TShift_Pile_Elevation_Dlg::CancelButtonClick() { Abandon(); }

// The session and the pointer go before reject(), so the dialog no longer refers to data that is
// about to be replaced.
void TShift_Pile_Elevation_Dlg::Abandon()
{
    session_.reset();
    data_ = nullptr;
    reject();
}

QString TShift_Pile_Elevation_Dlg::ReportText() const { return memo_->toPlainText(); }

void TShift_Pile_Elevation_Dlg::ShowElevationsReport()
{
    if (!session_ || !data_)
        return;
    std::vector<std::string> lines;
    if (typeGroup_->ItemIndex() == 1) {
        Real ground = 0;
        try {
            ground = groundBox_->Number();
        } catch (const std::exception&) {
            // The entry did not evaluate, so the box is made to check it itself, and the previous
            // report stays in view.
            groundBox_->CloseQuery();
            return;
        }
        lines = session_->ElevationReport(ground, data_->Units());
    } else {
        lines = session_->DepthReport(data_->Units());
    }
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    memo_->setPlainText(text.join('\n'));
}
