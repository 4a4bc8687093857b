#pragma once

#include "app/OptionsRules.h"

#include <QDialog>

#include <map>
#include <memory>
#include <span>

class DataDocument;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class RadioGroup;
class TDataEdit;
struct UserSettings;

// An option's box in the dialog: the option, the control's object name and its caption.
struct OptionBoxInfo {
    OptionBox box;
    const char* name;
    const char* caption;
};

// "Program Options and Settings": the analysis mode, the options, the iteration controls, the loading
// type, the output options, the unit system and the text viewer. The boxes act on the data at once through
// OptionsRules and show its state; the numeric boxes are stored by OK, the only way out.
class TOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDlg(QWidget* parent = nullptr);
    ~TOptionsDlg() override;

    // Loads the controls from the document's data and the user's settings; the rules' effects reach the
    // main window through `effects`.
    void FormActivate(DataDocument& document, UserSettings& settings, OptionsEffects& effects);

    void OKButtonClick();
    void EngrUnitsRadioGroupClick(int item);
    void OpenLRFDButtonClick();
    void BrowseButtonClick();
    // A click on one of the option boxes, radio buttons included.
    void BoxToggled(OptionBox box, bool on);
    void NumberCyclesDataEditChange();

    QAbstractButton* Box(OptionBox box) const { return boxes_.at(box); }
    TDataEdit* NumPileIncrDataEdit;
    TDataEdit* IterationsLimitDataEdit;
    TDataEdit* ConvTolDataEdit;
    TDataEdit* ExcessDeflDataEdit;
    TDataEdit* PrintingIncrementDataEdit;
    TDataEdit* NumberCyclesDataEdit;
    RadioGroup* EngrUnitsRadioGroup;
    RadioGroup* ViewerRadioGroup;
    QLineEdit* ViewerEdit;
    QPushButton* BrowseButton;
    QPushButton* OpenLRFDButton;
    QLabel* Label8;
    QLabel* Label9;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The dialog's groups, each built with its controls in the order of the focus chain.
    QGroupBox* ComputationalGroup();
    QGroupBox* AnalysisControlGroup();
    QGroupBox* LoadingGroup();
    QGroupBox* OutputGroup();
    RadioGroup* ViewerGroup();
    QGroupBox* OneBoxGroup(const char* title, const OptionBoxInfo& info);
    void AddBox(QLayout* layout, const OptionBoxInfo& info);
    void AddBoxes(QLayout* layout, std::span<const OptionBoxInfo> table);
    // A radio button of a pair that the rules keep exclusive.
    void AddRadio(QLayout* layout, const OptionBoxInfo& info);
    void GiveKeys(QWidget* ok);
    void KeepRoomForBoldCaptions();
    // Connects the controls to their handlers.
    void FollowControls(QPushButton* ok);

    void Mirror();
    // Runs a handler; an error is shown in the general error box.
    void Guarded(const std::function<void()>& action);

    std::map<OptionBox, QAbstractButton*> boxes_;
    QLabel* nodesLabel_;
    DataDocument* document_ = nullptr;
    UserSettings* settings_ = nullptr;
    OptionsEffects* effects_ = nullptr;
    std::unique_ptr<OptionsRules> rules_;
};
