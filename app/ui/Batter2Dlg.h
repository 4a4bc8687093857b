#pragma once

#include "app/ui/BatterSchematic.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class RadioGroup;
class TDataEdit;
class TProgramData;

// "Ground Slope and Batter": the ground slope and pile batter angles with a schematic that follows every
// change. Shown without blocking the main window; nothing reaches the data before OK.
class TBatter2Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TBatter2Dlg(QWidget* parent = nullptr);

    // Loads the controls from the data; `pileHeadElevation` is the top of the first soil layer. OK stores
    // into this data and then calls `stored` when a value changed.
    void FormActivate(TProgramData& data, Real pileHeadElevation, std::function<void()> stored);
    void SlopeGroupClick(int item);
    void BatterGroupClick(int item);
    void GroundSlopeDataEditChange();
    void BatterDataEditChange();
    void OKButtonClick();
    void CancelButtonClick();

    const BatterView& View() const { return view_; }
    // Ends the pass without storing, as Cancel does; the data it edits is about to be replaced.
    void Abandon();

private:
    void Redraw();
    void EnableSoilMovement();

    TProgramData* data_ = nullptr;
    std::function<void()> stored_;
    BatterView view_;
    bool filling_ = false;
    RadioGroup* slopeGroup_;
    RadioGroup* batterGroup_;
    TDataEdit* slopeBox_;
    TDataEdit* batterBox_;
    QLabel* embedmentLabel_;
    QCheckBox* soilMove_;
    QLabel* soilMoveLabel_;
    BatterSchematicBox* schematic_;
};
