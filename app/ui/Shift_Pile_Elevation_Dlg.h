#pragma once

#include "app/ShiftSession.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPlainTextEdit;
class RadioGroup;
class TDataEdit;
class TGridTable;
class TProgramData;

// "Shift Pile or Soil Elevations": moves the pile up or down in the soil profile by shifting every soil
// layer depth (and the p-y modification depths) by one amount, with a report of the depths or of the
// elevations relative to the ground surface. Shown without blocking the main window; the shifts reach
// the tables only on OK.
class TShift_Pile_Elevation_Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TShift_Pile_Elevation_Dlg(QWidget* parent = nullptr);

    // Starts over from the tables; OK writes into them and calls `changed`.
    void FormActivate(TProgramData& data, TGridTable& soilLayers, TGridTable& pyMultipliers,
                      std::function<void()> changed);
    void ShiftPileElevationButtonClick();
    void ShowSoilLayerElevationsButtonClick();
    void ElevationTypeRadioGroupClick(int item);
    void OKButtonClick();
    void CancelButtonClick();
    // Ends the pass without storing (the data is about to be replaced).
    void Abandon();

    QString ReportText() const;

private:
    void ShowElevationsReport();

    TProgramData* data_ = nullptr;
    TGridTable* soilLayers_ = nullptr;
    TGridTable* pyMultipliers_ = nullptr;
    std::function<void()> changed_;
    std::unique_ptr<ShiftSession> session_;
    RadioGroup* typeGroup_;
    TDataEdit* groundBox_;
    TDataEdit* shiftBox_;
    QPlainTextEdit* memo_;
};
