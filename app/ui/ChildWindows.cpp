/*
 * Creates the application's secondary windows and opens each over the current document, settings
 * or results. Most are built in the constructor as children of the main window; the section
 * editor, side view, soil property charts and graph font dialog wait for their first request.
 * Modal windows are filled, run through the shared runner and, where they give answers, read
 * afterwards. Windows that edit data beside the main window get callbacks that mark the document
 * changed and ask for a refresh. The references in the context must outlive this object, and
 * HideDataWindows belongs before any replacement of the document.
 */
#include "app/ui/ChildWindows.h"

#include "app/MainController.h"
#include "app/FileNames.h"
#include "app/ProgramFiles.h"
#include "app/ResultSession.h"
#include "app/ui/AboutBox.h"
#include "app/ui/AboutVersionNumbersForm.h"
#include "app/ui/AnalysisRunWindow.h"
#include "app/ui/AxialThrustDlg.h"
#include "app/ui/BatchRunWindow.h"
#include "app/ui/BucklingAnalysisDialog.h"
#include "app/ui/CalculatorDialog.h"
#include "app/ui/DataToolDialogs.h"
#include "app/ui/KmatrixControlsDlg.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/NewUserDialog.h"
#include "app/ui/OptionsDlg.h"
#include "app/ui/ProjectInformationDlg.h"
#include "app/ui/PushoverControlsForm.h"
#include "app/ui/TextViewerDialog.h"
#include "app/ui/UpdateQueryDialog.h"
#include "components/ui/QtString.h"
#include "components/ui/ScreenFit.h"
#include "model/InputTables.h"
#include "results/SummaryCharts.h"
#include "results/ui/ExportDlg.h"
#include "results/ui/GraphFontSettingsForm.h"
#include "results/ui/SideViewForm.h"
#include "results/ui/SoilPropertyForm.h"
#include "results/ui/StiffnessGraphForm.h"
#include "results/ui/SummaryGraphForm.h"
#include "section/ShapesDatabase.h"
#include "section/ui/XsectionDlg.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// A child window already open comes to the front of the workspace; false when it is not open.
bool BringForward(QMdiArea& mdi, QWidget* window)
{
    if (!window)
        return false;
    // A widget added to the workspace is reparented to its QMdiSubWindow, so the frame to activate
    // is the widget's parent.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        mdi.setActiveSubWindow(frame);
    // An open window counts as handled even when its parent is no such frame, so the caller
    // doesn't build a second one.
    return true;
}

} // namespace

// The order of creation matters: the batch form takes a reference to the analysis run window and
// the About box one to the new user dialog, so each is made after what it refers to. The raw
// pointers rely on the main window as Qt parent for deletion, while the two unique_ptr members go
// with this object.
ChildWindows::ChildWindows(Context context) : c_(std::move(context))
{
    QWidget& window = c_.window;
    textViewer_ = new TextViewerDialog(&window);
    calculator_ = new CalculatorDialog(&window);
    exportDlg_ = new TDlgExport(&window);
    analysisRun_ = std::make_unique<AnalysisRunWindow>(window, c_.controller, c_.results, c_.requests,
                                                       [this](bool stiffness) { ShowResultsWindow(stiffness); },
                                                       c_.programFolder);
    batchForm_ = new TBatch_Mode_Controls_Form(window, c_.controller, *analysisRun_, c_.requests.activate);
    newUser_ = new NewUserDialog(&window);
    updateQuery_ = new UpdateQueryDialog(&window);
    aboutBox_ = new TAboutBox(*newUser_, c_.modal, &window);
    helpPages_ = new TAboutVersionNumbersForm(&window);
    dataTools_ = std::make_unique<DataToolDialogs>(&window, c_.controller, c_.programFolder);
    dlgTitle_ = new TdlgTitle(&window);
    optionsDlg_ = new TOptionsDlg(&window);
    pushoverControls_ = new TPushover_Controls_Form(&window);
    kmatrixControls_ = new TKmatrixComputationControlsDlg(&window);
    bucklingControls_ = new TBucklingAnalysisDialog(&window);
    axialThrust_ = new TAxialThrustDlg(&window);

    auto modal = [this](QDialog& dialog) { return c_.modal.Run(dialog); };
    // The file name is passed as a function, not as a string, so the form gets the name of the
    // document current when it asks, not the one loaded at construction.
    summaryForm_ = new TSummary_Graph_Form(
        {c_.results.Store(),
         [this] { return c_.controller.Document().Data().FileName; }, modal},
        &window);
    stiffnessForm_ = new TStiffness_2Graph_Form(c_.results.Store(), modal, &window);
}

// Defaulted here and not in the header, because destroying the unique_ptr members needs the
// complete types that the header only forward-declares.
ChildWindows::~ChildWindows() = default;

TXsectionDlg* ChildWindows::SectionEditor() const { return sectionEditor_; }

void ChildWindows::ShowCalculator()
{
    calculator_->show();
    calculator_->raise();
}

void ChildWindows::ShowBatchControls()
{
    batchForm_->show();
    batchForm_->raise();
}

void ChildWindows::ShowHelpPage(int pageNumber)
{
    // The page is set before FormActivate runs, so activation already finds the requested number.
    helpPages_->HelpPageNumber = pageNumber;
    helpPages_->show();
    helpPages_->raise();
    helpPages_->FormActivate();
}

void ChildWindows::ShowProjectInformation()
{
    // Filled on every call, even when the window is already visible, unlike the analysis controls,
    // which keep what was typed.
    dlgTitle_->Fill(c_.controller.Document().Data(), [this] {
        c_.controller.SetDataChanged(true);
        c_.requests.refresh();
    });
    dlgTitle_->show();
    dlgTitle_->raise();
}

void ChildWindows::ReloadAnalysisControls()
{
    for (QDialog* window : std::initializer_list<QDialog*>{pushoverControls_, kmatrixControls_, bucklingControls_})
        if (window->isVisible()) {
            // Hidden first because ShowAnalysisControls returns early for a visible window and
            // would leave the old values in place. With only the pushover window open, it alone is
            // hidden and loaded again; the other two stay closed.
            window->hide();
            ShowAnalysisControls(*window);
        }
}

void ChildWindows::ShowAnalysisControls(QDialog& window)
{
    // A window already shown keeps what the user typed and comes to the front.
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
        return;
    }
    // Captures only this, so a copy kept by a window stays usable after this function returns.
    auto changed = [this] {
        c_.controller.SetDataChanged(true);
        c_.requests.refresh();
    };
    // The window is recognised by its address, since each of the three has its own loading call.
    // Loading comes before show, so the current data is in place when the window appears.
    if (&window == pushoverControls_)
        pushoverControls_->FormShow(c_.controller.Document(), changed);
    else if (&window == kmatrixControls_)
        kmatrixControls_->FormShow(c_.controller.Document(), changed);
    else if (&window == bucklingControls_)
        bucklingControls_->SetDocument(c_.controller.Document(), changed);
    window.show();
    window.raise();
    window.activateWindow();
}

void ChildWindows::ShowResultsWindow(bool stiffness)
{
    if (stiffness) {
        // Mode 2 plots against displacements; mode 1, against head forces, is reached only through
        // ShowStiffness.
        ShowStiffness(2);
        return;
    }
    summaryForm_->show();
    summaryForm_->raise();
    summaryForm_->FormActivate();
}

void ChildWindows::ShowStiffness(int stiffGraphMode)
{
    stiffnessForm_->show();
    stiffnessForm_->raise();
    stiffnessForm_->FormActivate(stiffGraphMode);
}

void ChildWindows::ShowGraphFontSettings()
{
    // Made once and kept: later calls find the pointer set and only bring the same dialog forward.
    if (!graphFontSettings_)
        graphFontSettings_ = new TGraphFontSettingsForm(c_.graphFonts, &c_.window);
    graphFontSettings_->show();
    graphFontSettings_->raise();
    graphFontSettings_->activateWindow();
}

void ChildWindows::OpenSectionEditor()
{
    // sectionEditor_ is a QPointer, which turns null when the editor is deleted, so a closed
    // editor leads to a fresh one here and never to a dangling pointer.
    if (BringForward(c_.mdi, sectionEditor_))
        return;
    const std::string database =
        ProgramDataFile(QCoreApplication::applicationDirPath().toStdString(), ShapesDatabaseFileName).string();
    DataDocument& document = c_.controller.Document();
    // Made without a parent, because addSubWindow below puts it into a frame that then owns it.
    auto* editor =
        new TXsectionDlg(document.Data(), database, nullptr, document.CustomBarTable(), document.Tables());
    dataTools_->RefreshLayoutBarSizes();
    editor->SetReportViewer([this](const std::string& file) {
        ShowTextViewer(file, "The section property report " + file + " was not found.");
    });
    QMdiSubWindow* frame = c_.mdi.addSubWindow(editor);
    // Closing the frame deletes it together with the editor inside, which also clears the
    // QPointer.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Its whole size where the child area has room; in a smaller area its body scrolls and OK and Cancel
    // stay in view.
    FitToContent(*frame);
    sectionEditor_ = editor;
    // Edits committed by the editor are edits of the document.
    QObject::connect(editor, &TXsectionDlg::finished, &c_.window, [this, editor](bool committed) {
        // Compared first, so that a late signal from an earlier editor can't clear the pointer to
        // a newer one.
        if (sectionEditor_ == editor)
            sectionEditor_ = nullptr;
        // An editor that ends without committing leaves the changed flag alone, yet the refresh
        // below still follows.
        if (committed)
            c_.controller.SetDataChanged(true);
        c_.requests.refresh();
    });
    frame->show();
}

void ChildWindows::EndSectionEditing()
{
    if (sectionEditor_)
        sectionEditor_->CloseForDataChange();
}

SoilProfileInput ChildWindows::CurrentSoilProfile()
{
    DataDocument& document = c_.controller.Document();
    if (InputTables* tables = document.Tables())
        return SoilProfileInputFrom(document.Data(), *tables);
    // Without input tables the caller gets a default-constructed profile, so the charts need no
    // null check of their own.
    return SoilProfileInput{};
}

void ChildWindows::OpenSoilProperties()
{
    if (!soilProperties_) {
        // The form is given a function that builds the profile, so one window kept for the whole
        // session can follow a document that changes under it.
        soilProperties_ = new TSoil_Property_Form([this] { return CurrentSoilProfile(); }, &c_.window);
        soilProperties_->SetDialogRunner([this](QDialog& dialog) { return c_.modal.Run(dialog); });
    }
    soilProperties_->Open();
}

void ChildWindows::OpenSideView()
{
    if (BringForward(c_.mdi, sideView_))
        return;
    auto* view = new TDlgSideView({[this] { return CurrentSoilProfile(); }, std::string(ApplicationTitle)});
    view->SetDialogRunner([this](QDialog& dialog) { return c_.modal.Run(dialog); });
    QMdiSubWindow* frame = c_.mdi.addSubWindow(view);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // A pile is tall: the window takes most of the area's height.
    const QSize area = c_.mdi.viewport()->size();
    // The width is capped at 1000 and the height is nine tenths of the area but at least 420. An
    // area of 1200 by 800 gives 1000 by 720; one of 800 by 400 gives 800 by 420, because 360 is
    // below the minimum. Multiplying before dividing matters, as 9 / 10 alone is 0 in integer
    // arithmetic.
    frame->resize(std::min(1000, area.width()), std::max(420, area.height() * 9 / 10));
    if (!view->FormActivate())
        return;
    sideView_ = view;
    frame->show();
}

void ChildWindows::RunOptions(OptionsEffects& effects)
{
    optionsDlg_->FormActivate(c_.controller.Document(), c_.controller.Settings(), effects);
    c_.modal.Run(*optionsDlg_);
}

void ChildWindows::RunAxialThrust()
{
    axialThrust_->FormActivate(c_.controller.Document());
    c_.modal.Run(*axialThrust_);
    // Asked after the run, when the dialog knows whether it stored anything; an unchanged document
    // isn't marked.
    if (axialThrust_->DataChanged())
        c_.controller.SetDataChanged(true);
}

void ChildWindows::RunAbout()
{
    const UserSettings& settings = c_.controller.Settings();
    aboutBox_->FormShow(settings.userName, settings.userCompany);
    c_.modal.Run(*aboutBox_);
    // The names are handed back whatever the run returned, so the box itself decides what its
    // getters report after a cancel.
    c_.controller.SetUserNames(aboutBox_->UserName(), aboutBox_->UserCompany());
}

void ChildWindows::RunExport(ResultPlots& plots, const std::function<bool(std::string_view command)>& commandEnabled)
{
    exportDlg_->FormActivate(plots, commandEnabled, c_.controller.Document().Data().FileName);
    c_.modal.Run(*exportDlg_);
}

void ChildWindows::AskUserInformation(std::string& name, std::string& company)
{
    // The result of the run is ignored and both arguments are overwritten, so callers shouldn't
    // count on their earlier values surviving.
    c_.modal.Run(*newUser_);
    name = newUser_->UserName().toStdString();
    company = newUser_->UserCompany().toStdString();
}

bool ChildWindows::AskUpdateQuestion(bool& showQuery)
{
    // showQuery goes both ways: it sets the dialog's initial state and comes back with the user's
    // choice, while the return value tells whether the update itself was requested.
    updateQuery_->FormShow(showQuery);
    c_.modal.Run(*updateQuery_);
    showQuery = updateQuery_->ShowUpdateQuery();
    return updateQuery_->UpdateRequested();
}

void ChildWindows::ShowTextViewer(const std::string& fileName, const std::string& missingMessage)
{
    textViewer_->ShowFile(Q(fileName), Q(missingMessage));
    c_.modal.Run(*textViewer_);
}

void ChildWindows::HideDataWindows()
{
    // The section editor ends its pass over the data first.
    EndSectionEditing();
    // Abandoning only lets go of the data in these dialogs, with nothing stored. The loop below
    // hides its windows instead of destroying them, so their pointers stay valid for the next
    // show.
    dataTools_->AbandonAll();
    // The windows that edit the data without blocking the main window let it go unchanged.
    for (QDialog* window : std::initializer_list<QDialog*>{dlgTitle_, pushoverControls_, kmatrixControls_,
                                                           bucklingControls_, summaryForm_, stiffnessForm_})
        window->hide();
}

void ChildWindows::CloseCalculator() { calculator_->close(); }
