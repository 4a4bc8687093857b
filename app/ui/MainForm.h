#pragma once

#include "app/MainController.h"
#include "app/MainWindowHooks.h"
#include "app/ResultSession.h"
#include "results/GraphFontSettings.h"
#include "results/PresentationChartTypes.h"
#include "results/SoilProfileInput.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class AnalysisRunWindow;
class OptionsEffects;
class TAxialThrustDlg;
class TBucklingAnalysisDialog;
class TdlgTitle;
class TKmatrixComputationControlsDlg;
class TOptionsDlg;
class TPushover_Controls_Form;
class CalculatorDialog;
class DataToolDialogs;
class GraphCommandHandlers;
class PlotWindows;
class ModalRunner;
class NewUserDialog;
class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMenu;
class QToolButton;
class TAboutBox;
class TAboutVersionNumbersForm;
class TBatch_Mode_Controls_Form;
class TDlgExport;
class TDlgSideView;
class TStiffness_2Graph_Form;
class TSummary_Graph_Form;
class TSoil_Property_Form;
class TextViewerDialog;
class TGraphFontSettingsForm;
class TXsectionDlg;
class UpdateQueryDialog;

// The main window: a frame of child windows with the menus, the two toolbar rows and the status bar. Its
// handlers are ordinary member functions; the file and text commands live in MainController, and every
// handler ends by bringing the caption, the recent files, the status bar and the command states up to date.
class MainForm : public QMainWindow, private MainWindowHooks {
    Q_OBJECT
public:
    // Boxes, file dialogs, settings and the shell are the installed platform services; modal windows of
    // the program run through `modal`.
    struct Context {
        DataDocumentFactory& documents;
        ModalRunner& modal;
    };

    MainForm(Context context, std::string programFolder, QWidget* parent = nullptr);
    ~MainForm() override;

    // Show event and first activation: settings, user dialog, the command-line file, the update question.
    void FormShow(const std::vector<std::string>& arguments);
    // Activation: the unit system of new data and the status bar. Safe to run any number of times.
    void FormActivate();

    // Routes a command (a menu item's object name) to its handler; a command without one stays disabled.
    void RegisterCommand(const std::string& name, std::function<void()> handler);
    // Table editors count as routed while the data has input tables.
    bool IsRouted(const std::string& name) const;
    // Runs a command as its menu item or toolbar button does.
    void RunCommand(const std::string& name);

    void FileNewClick();
    void FileOpenClick();
    void FileMRUClick(int slot);
    void FileSaveClick();
    void FileSaveAsClick();
    void FileExitClick();
    void FileMenuClick();
    void DataMenuClick();
    void ArrangeMenuClick();
    void WindowClick(int index);
    void CascadeWindows();
    void Comp_View_Input_FileClick();
    void CompOutputClick();
    void ViewRunMessageFileClick();
    void TextViewer1Click();
    void ToolsMenuSimpleCalculator1Click();
    // The export of the result plots whose Graphics commands are enabled.
    void ExportGraphstoExcel1Click();
    void DataTitleClick();
    void DataAnalysisandOutputOptions1Click();
    void DataAxLoadsClick();
    // Shows one of the analysis control windows over the current data.
    void ShowAnalysisControls(QDialog& window);
    // The data changed its unit system: the control windows that are shown load it again.
    void ReloadAnalysisControls();
    // Opens the section editor over the document's data, or brings the open one to the front.
    void OpenSectionEditor();
    // The side view of pile and soil, made on first use and brought forward after.
    void OpenSideView();
    // The soil property charts, a window kept once made.
    void OpenSoilProperties();
    // What the side view and the soil property charts show of the current input.
    SoilProfileInput CurrentSoilProfile();
    TXsectionDlg* SectionEditor() const;
    bool OpenDroppedFiles(const QStringList& fileNames);

    // The section editor's window: routed once its opener is set, and refused while a plot window is open.
    void SetSectionEditorOpener(std::function<void()> open);
    void DataXsectionDialog1Click();

    // Recomputes every enabled state from the program's state.
    void UpdateSpeedButtons();

    MainController& Controller() { return controller_; }
    ResultSession& Results() { return results_; }
    // The plot windows of the result plots (the section editor is refused while one is open) and the
    // graph commands that open them.
    PlotWindows& PlotWindowList() { return *plotWindows_; }
    GraphCommandHandlers& GraphCommands() { return *graphCommands_; }
    // The presentation chart window, made anew for each opening and shown modally.
    void OpenPresentationCharts();
    // The presentation graph settings dialog, shown without waiting for it.
    void ShowGraphFontSettings();
    PresentationState& Presentation() { return presentationState_; }
    GraphFontSettings& GraphFonts() { return graphFonts_; }
    QMdiArea* MdiArea() const { return mdi_; }
    QAction* Action(const std::string& name) const;
    QToolButton* Button(const std::string& name) const;
    QAction* RecentFileAction(int slot) const;
    QLabel* StatusPanel(int index) const;
    TextViewerDialog& TextViewer() { return *textViewer_; }
    CalculatorDialog& Calculator() { return *calculator_; }
    NewUserDialog& NewUser() { return *newUser_; }
    UpdateQueryDialog& UpdateQuery() { return *updateQuery_; }
    TDlgExport& ExportDialog() { return *exportDlg_; }
    TBatch_Mode_Controls_Form& BatchForm() { return *batchForm_; }
    TSummary_Graph_Form& SummaryForm() { return *summaryForm_; }
    TStiffness_2Graph_Form& StiffnessForm() { return *stiffnessForm_; }
    // The results window of a run: the stiffness window against the displacements when the data computes
    // the pile-head stiffness, the summary otherwise.
    void ShowResultsWindow(bool stiffness);
    TAboutBox& AboutBox() { return *aboutBox_; }
    TAboutVersionNumbersForm& HelpPages() { return *helpPages_; }
    // Help > About Kalno: the About box, modally; the user's names come back from it.
    void HelpAboutClick();
    // The message help window on page 1 to 4.
    void ShowHelpPage(int pageNumber);
    AnalysisRunWindow& AnalysisRun() { return *analysisRun_; }
    DataToolDialogs& DataTools() { return *dataTools_; }
    TdlgTitle& ProjectInformation() { return *dlgTitle_; }
    TOptionsDlg& Options() { return *optionsDlg_; }
    TPushover_Controls_Form& PushoverControls() { return *pushoverControls_; }
    TKmatrixComputationControlsDlg& KmatrixControls() { return *kmatrixControls_; }
    TBucklingAnalysisDialog& BucklingControls() { return *bucklingControls_; }
    TAxialThrustDlg& AxialThrust() { return *axialThrust_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class AnalysisRunWindow;

    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void RegisterOwnCommands();
    void RegisterGraphCommands();
    std::optional<int> AskSectionChoice(int numSections);
    void Refresh();
    void Guarded(const std::function<void()>& action);
    void EndSectionEditing();
    // Every table editor commits the text typed into its current cell, as it does when it loses the focus;
    // the first that refuses its text keeps the user in that cell and stops the command.
    bool CommitTableEntries(bool retellRefusal);
    // Whether a menu item or toolbar button `name` that runs `command` is enabled in the states `on`.
    bool CommandEnabled(const std::map<std::string, bool>& on, const std::string& name,
                        const std::string& command) const;

    // MainWindowHooks
    void CheckWindows() override;
    void HideAll() override;
    bool DeactivateActiveMDIChild() override;
    bool ReadCapData(const std::string& titleFile) override;
    bool ReadPlotData(const std::string& plotFile, std::string& failure) override;
    bool ReadPlotData(const std::string& plotFile);
    void FillResultState(AppState& state) override;
    void AskUserInformation(std::string& name, std::string& company) override;
    bool AskUpdateQuestion(bool& showQuery) override;
    void ShowTextViewer(const std::string& fileName, const std::string& missingMessage) override;

    Context context_;
    ResultSession results_;
    MainController controller_;
    QMdiArea* mdi_ = nullptr;
    std::unique_ptr<PlotWindows> plotWindows_;
    std::unique_ptr<GraphCommandHandlers> graphCommands_;
    PresentationState presentationState_;
    GraphFontSettings graphFonts_;
    TGraphFontSettingsForm* graphFontSettings_ = nullptr;
    const DataDocument* fontsDocument_ = nullptr;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QToolButton*> buttons_;
    std::map<std::string, QMenu*> menus_;
    std::vector<QAction*> recentActions_;
    QAction* recentBreak_ = nullptr;
    std::vector<QAction*> windowSlots_;
    std::vector<QMenu*> submenus_;
    std::vector<QLabel*> statusPanels_;
    std::map<std::string, std::function<void()>> handlers_;
    TextViewerDialog* textViewer_;
    CalculatorDialog* calculator_;
    NewUserDialog* newUser_;
    UpdateQueryDialog* updateQuery_;
    TDlgExport* exportDlg_;
    TBatch_Mode_Controls_Form* batchForm_;
    TSummary_Graph_Form* summaryForm_ = nullptr;
    TStiffness_2Graph_Form* stiffnessForm_ = nullptr;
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
    std::unique_ptr<OptionsEffects> optionsEffects_;
    std::function<void()> sectionEditorOpener_;
    QPointer<TXsectionDlg> sectionEditor_;
    QPointer<TDlgSideView> sideView_;
    QPointer<TSoil_Property_Form> soilProperties_;
    bool started_ = false;
};
