#include "app/ui/MainForm.h"

#include "app/CommandTable.h"
#include "app/DataTableCommands.h"
#include "app/FileNames.h"
#include "app/OptionsRules.h"
#include "app/ui/AnalysisRunWindow.h"
#include "app/ui/BucklingAnalysisDialog.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/DataToolDialogs.h"
#include "app/ui/KmatrixControlsDlg.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/PushoverControlsForm.h"
#include "components/grid/GridTable.h"
#include "components/WindowPlacement.h"
#include "components/ui/ChildWindowKeys.h"
#include "components/ui/ScreenFit.h"
#include "components/ui/TableChartEditor.h"
#include "components/ui/QtString.h"
#include "components/ui/TableEditor.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/GraphCommands.h"
#include "results/PlotGeometry.h"
#include "results/ui/GraphCommandHandlers.h"
#include "results/ui/PlotForm.h"
#include "results/ui/PlotWindows.h"
#include "results/ui/PresentationChartForm.h"
#include "results/ui/SectionSelectorDialog.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// What the options change in the main window: its states follow the data at once, while the dialog is open.
class MainWindowOptionsEffects : public OptionsEffects {
public:
    explicit MainWindowOptionsEffects(MainForm& form) : form_(form) {}

    void CloseTableEditor(const std::string& table) override
    {
        if (TGridTable* input = form_.Controller().Document().InputTable(table))
            input->Hide();
    }
    void ConvertUnits(int units) override
    {
        form_.Controller().ConvertUnits(units);
        form_.Windows().ReloadAnalysisControls();
        form_.setWindowTitle(Q(form_.Controller().Caption()));
    }
    void OptionsChanged() override
    {
        form_.Controller().SetDataChanged(true);
        form_.Frame().StatusPanel(1)->setText(Q(form_.Controller().UnitsStatusText()));
        form_.Frame().StatusPanel(2)->setText(Q(form_.Controller().ModeStatusText()));
        form_.UpdateSpeedButtons();
    }
    void ShowLoadingStatus(const std::string& text) override { form_.Frame().StatusPanel(3)->setText(Q(text)); }

private:
    MainForm& form_;
};

} // namespace

MainForm::MainForm(Context context, std::string programFolder, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      controller_(context.documents, *this, results_, programFolder)
{
    // The pictures that table windows show under their grid; they live in a static library, whose
    // initializer the linker may drop.
    Q_INIT_RESOURCE(help);
    setObjectName("MainForm");
    setWindowTitle(Q(ApplicationTitle));
    setAcceptDrops(true);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setAcceptDrops(false);
    // A table or editor window opens in its own size in front of a maximised plot: activating it does not
    // maximise it in turn.
    mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    new WorkspaceFitter(*mdi_);
    InstallChildWindowCloseKeys(*mdi_);
    ReturnFocusWhenChildWindowsClose(*mdi_);
    setCentralWidget(mdi_);

    windows_ = std::make_unique<ChildWindows>(ChildWindows::Context{
        *this, controller_, results_, context_.modal, *mdi_, graphFonts_, programFolder,
        MainWindowRequests{[this] { Refresh(); }, [this] { UpdateSpeedButtons(); }, [this] { FormActivate(); },
                           [this] { HideAll(); }, [this] { return DeactivateActiveMDIChild(); },
                           [this](const std::string& text) { frame_->StatusPanel(0)->setText(Q(text)); }}});
    // New, Open and Save As end the section editor's pass first, so that the save question that follows
    // knows of the edits the user keeps, and they go into the data they were made for; a data file closed
    // takes the windows of its data and results with it.
    controller_.SetDataFileEvents({[this] { windows_->EndSectionEditing(); }, [this] { HideAll(); }});
    optionsEffects_ = std::make_unique<MainWindowOptionsEffects>(*this);

    RegisterOwnCommands();
    RegisterGraphCommands();
    frame_ = std::make_unique<MainWindowFrame>(
        *this, MainWindowFrame::Commands{[this](const std::string& name) { RunCommand(name); },
                                         [this](int slot) { FileMRUClick(slot); },
                                         [this](int index) { WindowClick(index); }});
    connect(frame_->Menu("FileMenu"), &QMenu::aboutToShow, this, &MainForm::FileMenuClick);
    connect(frame_->Menu("DataMenu"), &QMenu::aboutToShow, this, &MainForm::DataMenuClick);
    connect(frame_->Menu("ArrangeMenu"), &QMenu::aboutToShow, this, &MainForm::ArrangeMenuClick);
    for (const char* name : {"ComputationMenu", "HelpMenu"})
        connect(frame_->Menu(name), &QMenu::aboutToShow, this, [this] {
            CommitTableEntries(false);
            UpdateSpeedButtons();
        });
    connect(frame_->Menu("GraphicsMenu"), &QMenu::aboutToShow, this, &MainForm::UpdateSpeedButtons);
    resize(1280, 800);
}

// The table windows' viewer is this window's: it goes with it.
MainForm::~MainForm() { TableChartEditor::SetFileViewer({}); }

void MainForm::RegisterOwnCommands()
{
    const std::pair<const char*, std::function<void()>> own[] = {
        {"FileNew", [this] { FileNewClick(); }},
        {"FileOpen", [this] { FileOpenClick(); }},
        {"FileSave", [this] { FileSaveClick(); }},
        {"FileSaveAs", [this] { FileSaveAsClick(); }},
        {"FileExit", [this] { FileExitClick(); }},
        {"SaveLRFDCombos1", [this] { controller_.SaveLRFDCombos1Click(); }},
        {"Comp_View_Input_File", [this] { Comp_View_Input_FileClick(); }},
        {"CompOutput", [this] { CompOutputClick(); }},
        {"ViewRunMessageFile", [this] { ViewRunMessageFileClick(); }},
        {"CompRun", [this] { windows_->AnalysisRun().CompRunClick(); }},
        {"TextViewer1", [this] { TextViewer1Click(); }},
        {"ViewLRFDSummary1", [this] { controller_.ViewLRFDSummary(); }},
        {"HelpAbout", [this] { windows_->RunAbout(); }},
        {"AboutVersionNumbers", [this] { windows_->ShowHelpPage(1); }},
        {"ListofInputErrorMessages1", [this] { windows_->ShowHelpPage(2); }},
        {"ListofRuntimeErrorMessages1", [this] { windows_->ShowHelpPage(3); }},
        {"ListofWarningMessages1", [this] { windows_->ShowHelpPage(4); }},
        {"ToolsMenuBatchRunControls1", [this] { windows_->ShowBatchControls(); }},
        {"ToolsMenuSimpleCalculator1", [this] { windows_->ShowCalculator(); }},
        {"DataXsectionDialog1", [this] { DataXsectionDialog1Click(); }},
        {"DataTitle", [this] { windows_->ShowProjectInformation(); }},
        {"DataAnalysisandOutputOptions1", [this] { windows_->RunOptions(*optionsEffects_); }},
        {"DataAxLoads", [this] { windows_->RunAxialThrust(); }},
        {"ControlsforComputationofPileheadStiffnessMatrix1",
         [this] { windows_->ShowAnalysisControls(windows_->KmatrixControls()); }},
        {"ControlsforComputationofPushoverAnalysis1",
         [this] { windows_->ShowAnalysisControls(windows_->PushoverControls()); }},
        {"ControlsforComputationofPileBucklingAnalysis1",
         [this] { windows_->ShowAnalysisControls(windows_->BucklingControls()); }},
        {"WindowCascade", [this] { CascadeWindows(); }},
        {"UsersManual1", [this] { controller_.OpenUsersManual(); }},
        {"TechnicalManual", [this] { controller_.OpenTechnicalManual(); }},
        {"DownloadUpdate1", [this] { controller_.DownloadUpdate(); }},
        {"ExportGraphstoExcel1", [this] { ExportGraphstoExcel1Click(); }},
    };
    for (const auto& [name, handler] : own)
        routes_.Route(name, handler);
    for (std::string_view command : DataTableCommands())
        routes_.Route(std::string(command), [this, command] { RunDataTableCommand(command, controller_.Document()); });
    windows_->DataTools().RegisterAll([this](const std::string& name, std::function<void()> handler) {
        routes_.Route(name, std::move(handler));
    });
}

void MainForm::RegisterGraphCommands()
{
    results_.plotRangeIsEmpty = [](const TGraphPlot& plot) { return PlotRangeIsEmpty(plot); };
    results_.checkInteractionDiagram = [this](int section) { return CheckInteractionDiagram(results_.Store(), section); };
    plotWindows_ = std::make_unique<PlotWindows>(mdi_);
    plotWindows_->SetDialogRunner([this](QDialog& dialog) { return context_.modal.Run(dialog); });
    graphCommands_ = std::make_unique<GraphCommandHandlers>(GraphCommandHandlers::Sources{
        results_.Plots(), results_.Store(), *plotWindows_,
        [this] {
            ResultInputs inputs;
            controller_.Document().FillResultInputs(inputs, controller_.Document().Data().Units());
            return inputs;
        },
        [this] { return controller_.Document().Data().i_NumSections; },
        [this](int numSections) { return AskSectionChoice(numSections); }});
    graphCommands_->SetWindowOpener(GraphWindow::Presentation, [this] { OpenPresentationCharts(); });
    graphCommands_->SetWindowOpener(GraphWindow::SideView, [this] { windows_->OpenSideView(); });
    graphCommands_->SetWindowOpener(GraphWindow::SoilProperties, [this] { windows_->OpenSoilProperties(); });
    graphCommands_->SetWindowOpener(GraphWindow::Summary, [this] { windows_->ShowResultsWindow(false); });
    graphCommands_->SetWindowOpener(GraphWindow::Stiffness,
                                    [this] { windows_->ShowStiffness(graphCommands_->Session().StiffGraphMode); });
    // Results that no longer belong to the data are said to be so before a window shows them.
    graphCommands_->RegisterAll([this](const std::string& name, std::function<void()> handler) {
        routes_.Route(name, [this, handler = std::move(handler)] {
            controller_.TellIfResultsAreOfOtherData();
            handler();
        });
    });
}

std::optional<int> MainForm::AskSectionChoice(int numSections)
{
    TShowMCurveDlg dialog(this);
    dialog.FormActivate(numSections);
    if (context_.modal.Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.SelectedSection;
}

void MainForm::OpenPresentationCharts()
{
    TPresentation_Chart_Form form({results_.Store(), graphCommands_->Session(), presentationState_, graphFonts_,
                                   std::string(ApplicationTitle),
                                   [this](int numSections) { return AskSectionChoice(numSections); },
                                   [this](QDialog& dialog) { return context_.modal.Run(dialog); },
                                   [this] { windows_->ShowGraphFontSettings(); }},
                                  this);
    context_.modal.Run(form);
}

void MainForm::FormShow(const std::vector<std::string>& arguments)
{
    Guarded([&] { controller_.Start(arguments); });
    started_ = true;
    FormActivate();
    // On the event loop: the program may not have entered it yet.
    if (controller_.EndRequested())
        QTimer::singleShot(0, this, [this] { close(); });
}

void MainForm::RequestClose()
{
    if (started_)
        close();
    else
        controller_.RequestEndAtStart();
}

void MainForm::FormActivate()
{
    if (!started_)
        return;
    Guarded([this] { controller_.EnsureUnitsApplied(); });
    Guarded([this] { windows_->DataTools().ReadCustomBarsOnActivation(); });
    Refresh();
}

void MainForm::Refresh()
{
    if (!started_)
        return;
    setWindowTitle(Q(controller_.Caption()));
    // Every new or opened data model starts with the presentation fonts switched off.
    if (&controller_.Document() != fontsDocument_) {
        fontsDocument_ = &controller_.Document();
        graphFonts_.ApplyFontsToAllGraphs = false;
    }
    frame_->ShowRecentFiles(controller_.Settings().recentFiles);
    frame_->StatusPanel(1)->setText(Q(controller_.UnitsStatusText()));
    frame_->StatusPanel(2)->setText(Q(controller_.ModeStatusText()));
    frame_->StatusPanel(3)->setText(Q(controller_.LoadingStatusText()));
    // The table windows' View/Edit File starts the text editor the user chose, or shows the file in the
    // program's own viewer.
    TableChartEditor::SetExternalEditor(controller_.Settings().wordProcessor);
    TableChartEditor::SetFileViewer([this](const std::filesystem::path& file) {
        ShowTextViewer(file.string(), "The file " + file.string() + " was not found.");
    });
    UpdateSpeedButtons();
}

void MainForm::UpdateSpeedButtons()
{
    if (!started_)
        return;
    const auto on = ComputeEnabledStates(controller_.State());
    frame_->ShowEnabledStates(
        [&](const std::string& name, const std::string& command) { return CommandEnabled(on, name, command); });
}

bool MainForm::CommandEnabled(const std::map<std::string, bool>& on, const std::string& name,
                              const std::string& command) const
{
    return routes_.Enabled(on, name, command, started_ && controller_.Document().HasInputTables());
}

bool MainForm::IsRouted(const std::string& name) const
{
    return routes_.IsRouted(name, started_ && controller_.Document().HasInputTables());
}

void MainForm::RegisterCommand(const std::string& name, std::function<void()> handler)
{
    routes_.Route(name, std::move(handler));
    UpdateSpeedButtons();
}

void MainForm::RunCommand(const std::string& name)
{
    const CommandRoutes::Handler* handler = routes_.Find(name);
    if (!handler)
        return;
    const QList<QMdiSubWindow*> before = mdi_->subWindowList();
    Guarded(*handler);
    // A child window that the command opened carries the picture of that command.
    const QIcon icon = CommandIcon(name);
    if (!icon.isNull())
        for (QMdiSubWindow* child : mdi_->subWindowList())
            if (!before.contains(child))
                child->setWindowIcon(icon);
    Refresh();
}

void MainForm::ExportGraphstoExcel1Click()
{
    const auto on = ComputeEnabledStates(controller_.State());
    windows_->RunExport(results_.Plots(), [&](std::string_view command) {
        return CommandEnabled(on, std::string(command), std::string(command));
    });
}

void MainForm::Guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
    }
}

void MainForm::FileNewClick()
{
    Guarded([this] { controller_.FileNewClick(); });
    FormActivate();
}

void MainForm::FileOpenClick()
{
    Guarded([this] { controller_.FileOpenClick(); });
    FormActivate();
}

void MainForm::FileMRUClick(int slot)
{
    Guarded([this, slot] { controller_.FileMRUClick(slot); });
    FormActivate();
}

void MainForm::FileSaveClick()
{
    Guarded([this] { controller_.FileSaveClick(); });
    Refresh();
}

void MainForm::FileSaveAsClick()
{
    Guarded([this] { controller_.FileSaveAsClick(); });
    Refresh();
}

void MainForm::FileExitClick() { close(); }

bool MainForm::OpenDroppedFiles(const QStringList& fileNames)
{
    std::vector<std::string> names;
    for (const QString& f : fileNames)
        names.push_back(f.toStdString());
    bool opened = false;
    Guarded([&] { opened = controller_.OpenDroppedFiles(names); });
    FormActivate();
    return opened;
}

void MainForm::FileMenuClick()
{
    CommitTableEntries(false);
    Refresh();
}

void MainForm::DataMenuClick()
{
    CommitTableEntries(false);
    UpdateSpeedButtons();
}

void MainForm::ArrangeMenuClick()
{
    CommitTableEntries(false);
    frame_->ShowWindowList(mdi_->subWindowList());
}

// Each child window steps one title bar down and right of the one before, in the order they were opened
// and with the active one last, in front, so that every title bar stays in view; every window inside the
// area. Plot windows take their
// opening size, so that every one stays readable; the table editors keep the size that shows whole cells.
void MainForm::CascadeWindows()
{
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    const QSize area = mdi_->viewport()->size();
    QMdiSubWindow* active = mdi_->activeSubWindow();
    QList<QMdiSubWindow*> order = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (order.removeOne(active))
        order.push_back(active);
    std::vector<QMdiSubWindow*> children;
    std::vector<WindowSize> sizes;
    for (QMdiSubWindow* child : order) {
        if (child->isHidden() || child->isMinimized())
            continue;
        child->showNormal();
        QSize size = child->size();
        if (qobject_cast<TPlotForm*>(child->widget())) {
            const PixelPoint plot = PlotWindowSize(area.width(), area.height());
            size = QSize(plot.X, plot.Y);
        }
        children.push_back(child);
        sizes.push_back({size.width(), size.height(), child->minimumSizeHint().width(), child->minimumSizeHint().height()});
    }
    const std::vector<ScreenRect> places = CascadePlaces(sizes, {0, 0, area.width(), area.height()}, step);
    for (std::size_t k = 0; k < children.size(); ++k) {
        const ScreenRect& place = places[k];
        children[k]->setGeometry(place.Left, place.Top,
                                 std::max(place.Width, children[k]->minimumSizeHint().width()),
                                 std::max(place.Height, children[k]->minimumSizeHint().height()));
        children[k]->raise();
    }
    if (!children.empty())
        mdi_->setActiveSubWindow(children.back());
}

void MainForm::WindowClick(int index)
{
    const QList<QMdiSubWindow*> children = mdi_->subWindowList();
    if (index < 0 || index >= children.size())
        return;
    children[index]->showNormal();
    mdi_->setActiveSubWindow(children[index]);
}

void MainForm::Comp_View_Input_FileClick() { Guarded([this] { controller_.ViewInputFile(); }); }
void MainForm::CompOutputClick() { Guarded([this] { controller_.ViewOutputFile(); }); }
void MainForm::ViewRunMessageFileClick() { Guarded([this] { controller_.ViewRunNotes(); }); }
void MainForm::TextViewer1Click() { Guarded([this] { controller_.ShowReportInViewer(); }); }

void MainForm::SetSectionEditorOpener(std::function<void()> open)
{
    sectionEditorOpener_ = std::move(open);
    RegisterCommand("DataXsectionDialog1", [this] { DataXsectionDialog1Click(); });
}

void MainForm::DataXsectionDialog1Click()
{
    if (plotWindows_->AnyOpen()) {
        Services::Messages().Warning("You must close the graph window before opening the Section Properties dialog");
        return;
    }
    if (sectionEditorOpener_)
        sectionEditorOpener_();
    else
        windows_->OpenSectionEditor();
}

void MainForm::closeEvent(QCloseEvent* event)
{
    windows_->EndSectionEditing();
    bool allowed = false;
    Guarded([&] { allowed = controller_.CloseQuery(); });
    if (!allowed) {
        event->ignore();
        Refresh();
        return;
    }
    Guarded([this] { controller_.Close(); });
    windows_->CloseCalculator();
    event->accept();
}

void MainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QMainWindow::changeEvent(event);
}

void MainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* event)
{
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (files.isEmpty())
        return;
    if (OpenDroppedFiles(files))
        event->acceptProposedAction();
}

void MainForm::HideAll()
{
    windows_->HideDataWindows();
    mdi_->closeAllSubWindows();
    frame_->StatusPanel(0)->setText("Ready for Input");
}

bool MainForm::DeactivateActiveMDIChild()
{
    // The command stops on a refused entry: the user is told why, even of an entry told of before.
    return CommitTableEntries(true);
}

bool MainForm::CommitTableEntries(bool retellRefusal)
{
    for (QMdiSubWindow* child : mdi_->subWindowList())
        if (auto* editor = qobject_cast<TableEditor*>(child->widget()); editor && !editor->CommitCell(retellRefusal))
            return false;
    return true;
}

void MainForm::FillResultState(AppState& state) { results_.FillResultState(state); }

void MainForm::AskUserInformation(std::string& name, std::string& company)
{
    windows_->AskUserInformation(name, company);
}

bool MainForm::AskUpdateQuestion(bool& showQuery) { return windows_->AskUpdateQuestion(showQuery); }

void MainForm::ShowTextViewer(const std::string& fileName, const std::string& missingMessage)
{
    windows_->ShowTextViewer(fileName, missingMessage);
}
