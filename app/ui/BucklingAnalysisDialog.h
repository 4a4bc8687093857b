#pragma once

#include <QDialog>

#include <array>
#include <functional>

class DataDocument;
class RadioGroup;
class TDataEdit;

// "Controls for Pile Buckling Analysis": the pile-head condition, the number of steps and the five loads.
// Shown without blocking the main window; it loads from the data when shown, and again at an activation
// when the data was changed elsewhere meanwhile, so that what the user typed survives a message box. It
// keeps a copy that Cancel (or a close by the window manager) writes back. OK stores everything without
// checks.
class TBucklingAnalysisDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBucklingAnalysisDialog(QWidget* parent = nullptr);

    // The data the window edits, set before it is shown; `changed` marks the data changed.
    void SetDocument(DataDocument& document, std::function<void()> changed);
    // Loads the controls and takes the copy for Cancel.
    void FormActivate();
    void PileBuckling_BCType_RadioGroupClick();
    void OK_ButtonClick();
    void Cancel_ButtonClick();

    RadioGroup* PileBuckling_BCType_RadioGroup;
    TDataEdit* BucklingNumberSteps_DataEdit;
    TDataEdit* BucklingShearForce_DataEdit;
    TDataEdit* BucklingMoment_DataEdit;
    TDataEdit* BucklingRotationalStiffness_DataEdit;
    TDataEdit* BucklingPileheadSlope_DataEdit;
    TDataEdit* BucklingMaxCompressionLoad_DataEdit;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override { Cancel_ButtonClick(); }

private:
    struct Copy {
        int condition = 0;
        int steps = 0;
        std::array<long double, 5> reals{};
        int units = 0;
        bool operator==(const Copy&) const = default;
    };
    // Condition, steps and the five reals of the data, in the order of the boxes.
    Copy Take() const;
    void Put(const Copy& copy);

    DataDocument* document_ = nullptr;
    std::function<void()> changed_;
    Copy kept_;
};
