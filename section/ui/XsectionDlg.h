#pragma once

#include "model/ProgramData.h"
#include "section/PrestressComputation.h"
#include "section/SectionEditSession.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/PageSetup.h"
#include "section/SectionScene.h"
#include "section/ShapesDatabase.h"
#include "section/ui/SectionBinding.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class InputTables;
class QCheckBox;
class QPrinter;
class SectionPaintBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class RadioGroup;
class TConcreteSSChartDlg;
class TRebarCalculatorDlg;
class TDataEdit;
class TGridTable;

// The pile section editor: a page per part of a section, shown for the section's type, over one editing
// pass of the sections. The pass begins when the editor is made and ends with OK, which commits the
// sections, or Cancel, which leaves the data as it was. Every box and list is found by its object name.
class TXsectionDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* Title = "Section Type, Dimensions, and Cross-section Properties";

    // The shapes database is read once, from shapesDatabasePath; without it the rolled shapes are not
    // offered and the rest of the editor works.
    // customBars is the user's custom bar table: while the rebar catalogue holds custom bars, the bar
    // size list names them after the standard sizes.
    // tables holds the tables the bar and strand layouts, the micropile bars, the grout curve and the
    // nonlinear bending curves are edited in; without them those buttons do nothing.
    TXsectionDlg(TProgramData& data, const std::string& shapesDatabasePath, QWidget* parent = nullptr,
                 const TGridTable* customBars = nullptr, InputTables* tables = nullptr);
    ~TXsectionDlg() override;

    SectionEditSession& Session() { return *session_; }
    const TProgramData& Data() const { return data_; }
    QTabWidget& Pages() const { return *pages_; }
    bool HasShapesDatabase() const { return database_.has_value(); }

    // The buttons and lists of the window, as their clicks run them.
    void OKButtonClick();
    void CancelButtonClick();
    void AddSectionButtonClick();
    void InsertSectionButtonClick();
    void DeleteSectionButtonClick();
    void SectionNumberComboBoxChange(int item);
    void SectionGroupClick(int item);
    void ShapeComboBoxChange(int item);
    void AISCTypeComboBoxChange(int item);
    void AISCNameComboBoxChange(int item);
    void ComputeInertiaButtonClick();
    void CopyTopToBottomButtonClick();
    void BarSizeComboChange(int item);
    void ShowRadioGroupClick(int item);
    void PrintSectionButtonClick();
    void EditBarsPositionsButtonClick();
    void EditPrestressingButtonClick();
    void EditMPBarPositionsButtonClick();
    void EnterGroutCurveButtonClick();
    void EditNonlinearEIButtonClick();
    void EditMomentCurvatureButtonClick();
    void UserInputNonlinearEIRadioGroupClick(int item);
    void ComputePrestressBitBtnClick();
    // Writes the shown section's property report to a temporary file and shows it in the report viewer.
    void ViewPropertiesButtonClick();
    std::string PropertyReport() const;
    // The viewer the property report is shown in: the main window's text viewer, which shows the file modally
    // and is done with it when it returns.
    void SetReportViewer(std::function<void(const std::string& file)> viewer) { reportViewer_ = std::move(viewer); }
    void BarSizeConfinedComboBoxChange(int item);
    void ConfinedCheckBoxClick(bool checked);
    void CopyConcretePropertiesButtonClick();
    // Reads a concrete stress-strain curve file into the shown section; the filter chosen gives the order
    // of the two values.
    void OpenConcreteSSButtonClick();
    void ViewConcreteSSButtonClick();
    TConcreteSSChartDlg* ConcreteChart() const { return concreteChart_.get(); }
    // Hands the shaft's diameter, cover and aggregate size to the calculator and shows it; each value that
    // is not positive is reported instead.
    void RebarSizeNumberButtonClick();
    TRebarCalculatorDlg* RebarCalculator() const { return rebarCalculator_.get(); }
    void BarBundleGroupClick(int item);
    void RebarPatternGroupClick(int item);
    void AutoPositionBarsInCircleCheckBoxClick(bool checked);
    void ContinueRebarCheckBoxClick(bool checked);
    void XsectNumBarXDataEditChange();
    void UpdatePSForceButtonClick();

    // Lays out the shown section's bars and strands from the controls, hands the layouts to their
    // tables, writes the reinforcement message and gives the drawing its scenes. Every change of a
    // control asks for it; it runs once the change is handled.
    void RedrawSection();
    // Prints the view shown (section or profile) scaled to the page; false when the printer fails.
    bool PrintSection(PageSetup& page);
    // Runs the print dialog; tests give a function that sets the printer up and accepts.
    void SetDialogRunner(DialogRunner run) { run_ = std::move(run); }

    // Ends the pass and closes the window when the data it edits may go away: edits are committed when
    // the user keeps them, else discarded.
    void CloseForDataChange();

    // Writes the controls into the shown section; false (after the message) when a box holds no number.
    bool StoreControlsInSection();

signals:
    // The pass has ended: committed by OK, or discarded.
    void finished(bool committed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    QWidget* BuildSectionTypePage();
    QWidget* BuildDimensionsPage();
    QWidget* BuildConcretePage();
    QWidget* BuildRebarPage();
    QWidget* BuildConfinedPage();
    QWidget* BuildPrestressingPage();
    QWidget* BuildCasingPage();
    QWidget* BuildMicropilePage();
    QWidget* BuildNonlinearPage();
    void LoadShapesDatabase(const std::string& path);
    void FillBarSizeLists(const TGridTable* customBars);

    // Shows the buffer in every control and sets up the pages for its type.
    void ShowSectionInControls();
    // The captions that name the data's unit system.
    void SetUnitCaptions();
    // The pile's total length and the shown section's depth range, with the length the box holds.
    void ShowPileLength();
    // Stores the controls, then shows the result under the page rules: the reaction to a click that
    // changes what the pages offer.
    void ControlsChanged(bool chosenByUser);
    void ApplyPageRules(bool chosenByUser);
    void ShowSteelShape(bool reportMissing);
    void FillShapeNames(int family);
    void TakeSteelShape(int nameIndex, bool familyChanged);
    void FillSelector();
    void RequestRedraw();
    // After a table window: the section is shown again and drawn.
    void ShowEditedSection();
    void OpenNonlinearTable(bool momentCurvature);
    // The shown section as the controls hold it; while a box holds no number, as last stored.
    std::unique_ptr<SectionRec> DrawnSection() const;
    bool PipeFamilyChosen() const;
    void ShowCageMessage(const SectionRec& drawn, const SectionView& view);
    bool Discard();
    void ApplyConfinementEnables(const SectionRec& s);
    // The question whether the automatic bar layout goes to the table for editing; false on Cancel.
    bool AskManualLayout();
    // The prestress of the strands shown; reportUnreadable shows the message of a box holding no number.
    void RunPrestress(bool useInputForce, bool reportUnreadable);
    // Puts the prestress labels back to their texts before any computation when the section shown is no
    // longer the one they were computed for.
    void ClearStalePrestress();
    // Checks every working section, showing a box for each failed check; false when one fails.
    bool ValidateSections(bool interactive);
    void Commit();
    // The total pile length of the data: the sum of the committed sections' lengths.
    void KeepCommittedPileLength();
    void Finish(bool committed);

    TProgramData& data_;
    std::unique_ptr<SectionEditSession> session_;
    std::optional<ShapesDatabase> database_;
    SectionBinding binding_;
    QTabWidget* pages_ = nullptr;
    QComboBox* selector_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QCheckBox* copyCheck_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* insertButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    InputTables* tables_ = nullptr;
    SectionPaintBox* sectionBox_ = nullptr;
    SectionPaintBox* profileBox_ = nullptr;
    PageSetup page_;
    DialogRunner run_;
    bool redrawPending_ = false;
    bool drawingEnabled_ = true;
    // The generated bar layout last drawn: what the manual layout starts from when the user asks for it.
    std::vector<SectionPoint> lastAutoBars_;
    // The clear spacing of the last bar layout that had neighbouring bars.
    Real lastClearSpacing_ = 0;
    std::optional<std::string> lastProblem_;
    bool elasticOnlyCleared_ = false;
    // The total 70 % force of the strands, from the last computation or force choice that took it.
    Real totalForce70_ = 0;
    // The input of the prestress result on the page; a change of any of it clears the result.
    std::optional<PrestressInput> prestressShownFor_;
    std::unique_ptr<TConcreteSSChartDlg> concreteChart_;
    std::unique_ptr<TRebarCalculatorDlg> rebarCalculator_;
    std::function<void(const std::string& file)> reportViewer_;
    bool finished_ = false;
};
