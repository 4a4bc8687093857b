#pragma once

#include "app/ui/MainWindowRequests.h"
#include "results/SoilProfileInput.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class AnalysisRunWindow;
class CalculatorDialog;
class DataToolDialogs;
class GraphFontSettings;
class MainController;
class ModalRunner;
class NewUserDialog;
class OptionsEffects;
class QDialog;
class QMdiArea;
class QWidget;
class ResultPlots;
class ResultSession;
class TAboutBox;
class TAboutVersionNumbersForm;
class TAxialThrustDlg;
class TBatch_Mode_Controls_Form;
class TBucklingAnalysisDialog;
class TDlgExport;
class TDlgSideView;
class TGraphFontSettingsForm;
class TKmatrixComputationControlsDlg;
class TOptionsDlg;
class TPushover_Controls_Form;
class TSoil_Property_Form;
class TStiffness_2Graph_Form;
class TSummary_Graph_Form;
class TXsectionDlg;
class TdlgTitle;
class TextViewerDialog;
class UpdateQueryDialog;

// The directory of the main window's windows: the dialogs and tool windows made with it, and those made on
// first use (the section editor, the side view, the soil property charts, the presentation graph
// settings). Each is opened here the way it is used: a modal one through the modal runner, one that edits
// the data beside the main window shown and brought forward, one that lives in the workspace as a child.
class ChildWindows {
public:
    struct Context {
        QWidget& window; // the main window, the parent of the windows
        MainController& controller;
        ResultSession& results;
        ModalRunner& modal;
        QMdiArea& mdi;
        GraphFontSettings& graphFonts;
        std::string programFolder;
        MainWindowRequests requests;
    };

    explicit ChildWindows(Context context);
    ~ChildWindows();
    ChildWindows(const ChildWindows&) = delete;
    ChildWindows& operator=(const ChildWindows&) = delete;

    TextViewerDialog& TextViewer() { return *textViewer_; }
    CalculatorDialog& Calculator() { return *calculator_; }
    TBatch_Mode_Controls_Form& BatchForm() { return *batchForm_; }
    TAboutBox& AboutBox() { return *aboutBox_; }
    TAboutVersionNumbersForm& HelpPages() { return *helpPages_; }
    AnalysisRunWindow& AnalysisRun() { return *analysisRun_; }
    DataToolDialogs& DataTools() { return *dataTools_; }
    TdlgTitle& ProjectInformation() { return *dlgTitle_; }
    TPushover_Controls_Form& PushoverControls() { return *pushoverControls_; }
    TKmatrixComputationControlsDlg& KmatrixControls() { return *kmatrixControls_; }
    TBucklingAnalysisDialog& BucklingControls() { return *bucklingControls_; }
    TXsectionDlg* SectionEditor() const;

    // The windows that stand beside the main window: shown and brought forward.
    void ShowCalculator();
    void ShowBatchControls();
    // The message help window on page 1 to 4.
    void ShowHelpPage(int pageNumber);
    // The project information over the current data.
    void ShowProjectInformation();
    // One of the analysis control windows over the current data.
    void ShowAnalysisControls(QDialog& window);
    // The data changed its unit system: the control windows that are shown load it again.
    void ReloadAnalysisControls();
    // The results window of a run: the stiffness window against the displacements when the data computes
    // the pile-head stiffness, the summary otherwise.
    void ShowResultsWindow(bool stiffness);
    // The stiffness window against the head forces (1) or displacements (2).
    void ShowStiffness(int stiffGraphMode);
    // The presentation graph settings dialog, shown without waiting for it.
    void ShowGraphFontSettings();

    // The child windows of the workspace.
    // The section editor over the document's data, or the open one brought to the front.
    void OpenSectionEditor();
    // The section editor ends its pass over the data; nothing when it is not open.
    void EndSectionEditing();
    // The side view of pile and soil, made on first use and brought forward after.
    void OpenSideView();
    // The soil property charts, a window kept once made.
    void OpenSoilProperties();

    // The modal windows.
    void RunOptions(OptionsEffects& effects);
    void RunAxialThrust();
    // The About box; the user's names come back from it.
    void RunAbout();
    // The export of the result plots whose Graphics commands `commandEnabled` enables.
    void RunExport(ResultPlots& plots, const std::function<bool(std::string_view command)>& commandEnabled);
    void AskUserInformation(std::string& name, std::string& company);
    bool AskUpdateQuestion(bool& showQuery);
    void ShowTextViewer(const std::string& fileName, const std::string& missingMessage);

    // The data may be replaced next: the windows that edit it let it go unchanged.
    void HideDataWindows();
    void CloseCalculator();

private:
    // What the side view and the soil property charts show of the current input.
    SoilProfileInput CurrentSoilProfile();

    Context c_;
    TextViewerDialog* textViewer_;
    CalculatorDialog* calculator_;
    TDlgExport* exportDlg_;
    TBatch_Mode_Controls_Form* batchForm_;
    NewUserDialog* newUser_;
    UpdateQueryDialog* updateQuery_;
    TAboutBox* aboutBox_;
    TAboutVersionNumbersForm* helpPages_;
    std::unique_ptr<AnalysisRunWindow> analysisRun_;
    std::unique_ptr<DataToolDialogs> dataTools_;
    TdlgTitle* dlgTitle_;
    TOptionsDlg* optionsDlg_;
    TPushover_Controls_Form* pushoverControls_;
    TKmatrixComputationControlsDlg* kmatrixControls_;
    TBucklingAnalysisDialog* bucklingControls_;
    TAxialThrustDlg* axialThrust_;
    TSummary_Graph_Form* summaryForm_;
    TStiffness_2Graph_Form* stiffnessForm_;
    TGraphFontSettingsForm* graphFontSettings_ = nullptr;
    QPointer<TXsectionDlg> sectionEditor_;
    QPointer<TDlgSideView> sideView_;
    QPointer<TSoil_Property_Form> soilProperties_;
};
