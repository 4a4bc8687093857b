#pragma once

#include "model/ProgramData.h"
#include "section/SectionEditSession.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/PageSetup.h"
#include "section/SectionScene.h"
#include "section/ui/SectionPageTools.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CasingPage;
class ConcretePage;
class ConfinementPage;
class DimensionsPage;
class InputTables;
class MicropilePage;
class NonlinearBendingPage;
class PrestressingPage;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class RebarPage;
class SectionPaintBox;
class SectionTypePage;
class TGridTable;

// The pile section editor: a page per part of a section, shown for the section's type, over one editing
// pass of the sections. The pass begins when the editor is made and ends with OK, which commits the
// sections, or Cancel, which leaves the data as it was. The editor keeps the pass, the choice of the
// section shown and the drawing; each page (its own class) keeps its controls and their handlers, and tells
// the editor by its signals what they changed. Every box and list is found by its object name.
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

    SectionEditSession& Session() const { return tools_.Session(); }
    const TProgramData& Data() const { return data_; }
    QTabWidget& Pages() const { return *pages_; }
    bool HasShapesDatabase() const { return tools_.Database() != nullptr; }

    SectionTypePage& TypePage() const { return *typePage_; }
    DimensionsPage& Dimensions() const { return *dimensionsPage_; }
    ConcretePage& Concrete() const { return *concretePage_; }
    RebarPage& Rebars() const { return *rebarPage_; }
    ConfinementPage& Confinement() const { return *confinementPage_; }
    PrestressingPage& Prestressing() const { return *prestressingPage_; }
    MicropilePage& Micropile() const { return *micropilePage_; }
    NonlinearBendingPage& NonlinearBending() const { return *nonlinearPage_; }

    // The buttons and lists of the window, as their clicks run them.
    void OKButtonClick();
    void CancelButtonClick();
    void AddSectionButtonClick();
    void InsertSectionButtonClick();
    void DeleteSectionButtonClick();
    void SectionNumberComboBoxChange(int item);
    void ShowRadioGroupClick(int item);
    void PrintSectionButtonClick();
    // Writes the shown section's property report to a temporary file and shows it in the report viewer.
    void ViewPropertiesButtonClick();
    std::string PropertyReport() const;
    // The viewer the property report is shown in: the main window's text viewer, which shows the file modally
    // and is done with it when it returns.
    void SetReportViewer(std::function<void(const std::string& file)> viewer) { reportViewer_ = std::move(viewer); }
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
    bool StoreControlsInSection() { return tools_.StoreControls(); }

signals:
    // The pass has ended: committed by OK, or discarded.
    void finished(bool committed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    // Adds the page to the tabs, its signals to the reactions that reach over every page.
    template <typename Page>
    Page* AddPage(const char* title);
    void LoadShapesDatabase(const std::string& path);

    // Stores the controls, then shows the section under the page rules.
    void ControlsChanged(bool chosenByUser);
    // Shows the stored section in every control, with its steel shape, under the page rules.
    void ShowStoredSection(bool chosenByUser);
    void ApplyPageRules(bool chosenByUser);
    // After a table window: the section is shown again and drawn.
    void ShowEditedSection();
    // The pile's total length and the shown section's depth range, with the length the box holds.
    void ShowPileLength();
    void RequestRedraw();

    // Shows the buffer in every control and sets up the pages for its type.
    void ShowSectionInControls();
    void FillSelector();
    bool Discard();
    // Checks every working section, showing a box for each failed check; false when one fails.
    bool ValidateSections(bool interactive);
    void Commit();
    // The total pile length of the data: the sum of the committed sections' lengths.
    void KeepCommittedPileLength();
    void Finish(bool committed);

    TProgramData& data_;
    SectionPageTools tools_;
    QTabWidget* pages_ = nullptr;
    QComboBox* selector_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QCheckBox* copyCheck_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* insertButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    SectionPaintBox* sectionBox_ = nullptr;
    SectionPaintBox* profileBox_ = nullptr;
    PageSetup page_;
    DialogRunner run_;
    SectionTypePage* typePage_ = nullptr;
    DimensionsPage* dimensionsPage_ = nullptr;
    ConcretePage* concretePage_ = nullptr;
    RebarPage* rebarPage_ = nullptr;
    ConfinementPage* confinementPage_ = nullptr;
    PrestressingPage* prestressingPage_ = nullptr;
    CasingPage* casingPage_ = nullptr;
    MicropilePage* micropilePage_ = nullptr;
    NonlinearBendingPage* nonlinearPage_ = nullptr;
    bool redrawPending_ = false;
    bool drawingEnabled_ = true;
    std::optional<std::string> lastProblem_;
    bool elasticOnlyCleared_ = false;
    std::function<void(const std::string& file)> reportViewer_;
    bool finished_ = false;
};
