#pragma once

#include "app/CommandRoutes.h"
#include "app/MainController.h"
#include "app/MainWindowHooks.h"
#include "app/ResultSession.h"
#include "results/GraphFontSettings.h"
#include "results/PresentationChartTypes.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class ChildWindows;
class GraphCommandHandlers;
class MainWindowFrame;
class ModalRunner;
class OptionsEffects;
class PlotWindows;
class QDialog;
class QMdiArea;

// The main window: a workspace of child windows in the frame of the menus, the two toolbar rows and the
// status bar (MainWindowFrame). A command reaches its handler by name through the routes (CommandRoutes);
// the windows the handlers open are kept in ChildWindows, and the file and text commands live in
// MainController. Every handler ends by bringing the caption, the recent files, the status bar and the
// command states up to date.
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
    // Asked to end from outside the window system (a signal): closes as the window system's close does;
    // while FormShow is asking its questions, once the one open is answered and FormShow is done.
    void RequestClose();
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
    // The export of the result plots whose Graphics commands are enabled.
    void ExportGraphstoExcel1Click();
    bool OpenDroppedFiles(const QStringList& fileNames);

    // The section editor's window: routed once its opener is set, and refused while a plot window is open.
    void SetSectionEditorOpener(std::function<void()> open);
    void DataXsectionDialog1Click();

    // Recomputes every enabled state from the program's state.
    void UpdateSpeedButtons();

    MainController& Controller() { return controller_; }
    ResultSession& Results() { return results_; }
    // The menus, the toolbars and the status bar.
    MainWindowFrame& Frame() { return *frame_; }
    // The dialogs, tool windows and child windows of the main window.
    ChildWindows& Windows() { return *windows_; }
    // The plot windows of the result plots (the section editor is refused while one is open).
    PlotWindows& PlotWindowList() { return *plotWindows_; }
    // The presentation chart window, made anew for each opening and shown modally.
    void OpenPresentationCharts();
    PresentationState& Presentation() { return presentationState_; }
    GraphFontSettings& GraphFonts() { return graphFonts_; }
    QMdiArea* MdiArea() const { return mdi_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RegisterOwnCommands();
    void RegisterGraphCommands();
    std::optional<int> AskSectionChoice(int numSections);
    void Refresh();
    void Guarded(const std::function<void()>& action);
    // Every table editor commits the text typed into its current cell, as it does when it loses the focus;
    // the first that refuses its text keeps the user in that cell and stops the command.
    bool CommitTableEntries(bool retellRefusal);
    // Whether a menu item or toolbar button `name` that runs `command` is enabled in the states `on`.
    bool CommandEnabled(const std::map<std::string, bool>& on, const std::string& name,
                        const std::string& command) const;

    // The windows of the data and of the results close, and every child window of the workspace.
    void HideAll();

    // MainWindowHooks
    bool DeactivateActiveMDIChild() override;
    void FillResultState(AppState& state) override;
    void AskUserInformation(std::string& name, std::string& company) override;
    bool AskUpdateQuestion(bool& showQuery) override;
    void ShowTextViewer(const std::string& fileName, const std::string& missingMessage) override;

    Context context_;
    ResultSession results_;
    MainController controller_;
    QMdiArea* mdi_ = nullptr;
    CommandRoutes routes_;
    std::unique_ptr<PlotWindows> plotWindows_;
    std::unique_ptr<GraphCommandHandlers> graphCommands_;
    PresentationState presentationState_;
    GraphFontSettings graphFonts_;
    const DataDocument* fontsDocument_ = nullptr;
    std::unique_ptr<ChildWindows> windows_;
    std::unique_ptr<OptionsEffects> optionsEffects_;
    std::unique_ptr<MainWindowFrame> frame_;
    std::function<void()> sectionEditorOpener_;
    bool started_ = false;
};
