#include "app/ui/MainForm.h"
#include "app/ui/StatusBarPanel.h"

#include "app/CommandTable.h"
#include "app/DataTableCommands.h"
#include "app/FileNames.h"
#include "app/ProgramFiles.h"
#include "app/OptionsRules.h"
#include "app/ui/AboutBox.h"
#include "app/ui/AboutVersionNumbersForm.h"
#include "app/ui/AnalysisRunWindow.h"
#include "app/ui/BatchRunWindow.h"
#include "app/ui/AxialThrustDlg.h"
#include "app/ui/BucklingAnalysisDialog.h"
#include "app/ui/KmatrixControlsDlg.h"
#include "app/ui/OptionsDlg.h"
#include "app/ui/ProjectInformationDlg.h"
#include "app/ui/PushoverControlsForm.h"
#include "app/ui/CalculatorDialog.h"
#include "app/ui/DataToolDialogs.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/NewUserDialog.h"
#include "app/ui/TextViewerDialog.h"
#include "app/ui/UpdateQueryDialog.h"
#include "components/StringUtils.h"
#include "components/ui/TableChartEditor.h"
#include "components/GridTable.h"
#include "components/ui/TableEditor.h"
#include "components/ui/ScreenFit.h"
#include "components/WindowPlacement.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/GraphCommands.h"
#include "model/InputTables.h"
#include "results/SummaryCharts.h"
#include "results/ui/ExportDlg.h"
#include "results/ui/StiffnessGraphForm.h"
#include "results/ui/SummaryGraphForm.h"
#include "results/ui/GraphCommandHandlers.h"
#include "results/PlotGeometry.h"
#include "results/ui/PlotForm.h"
#include "results/ui/GraphFontSettingsForm.h"
#include "results/ui/PresentationChartForm.h"
#include "results/ui/PlotWindows.h"
#include "results/ui/SideViewForm.h"
#include "results/ui/SoilPropertyForm.h"
#include "results/ui/SectionSelectorDialog.h"
#include "section/ShapesDatabase.h"
#include "section/ui/XsectionDlg.h"

#include <QAction>
#include <algorithm>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A captioned button breaks its caption over two lines, as the wide buttons of the toolbar show it.
QString LargeCaption(std::string_view text)
{
    QString caption = Q(text);
    const qsizetype space = caption.indexOf(' ');
    if (space > 0)
        caption[space] = '\n';
    return caption;
}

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
        form_.ReloadAnalysisControls();
        form_.setWindowTitle(Q(form_.Controller().Caption()));
    }
    void OptionsChanged() override
    {
        form_.Controller().SetDataChanged(true);
        form_.StatusPanel(1)->setText(Q(form_.Controller().UnitsStatusText()));
        form_.StatusPanel(2)->setText(Q(form_.Controller().ModeStatusText()));
        form_.UpdateSpeedButtons();
    }
    void ShowLoadingStatus(const std::string& text) override { form_.StatusPanel(3)->setText(Q(text)); }

private:
    MainForm& form_;
};

} // namespace

MainForm::MainForm(Context context, std::string programFolder, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      controller_(context.documents, *this, programFolder)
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
    setCentralWidget(mdi_);

    textViewer_ = new TextViewerDialog(this);
    calculator_ = new CalculatorDialog(this);
    exportDlg_ = new TDlgExport(this);
    batchForm_ = new TBatch_Mode_Controls_Form(*this);
    newUser_ = new NewUserDialog(this);
    updateQuery_ = new UpdateQueryDialog(this);
    aboutBox_ = new TAboutBox(*newUser_, context_.modal, this);
    helpPages_ = new TAboutVersionNumbersForm(this);
    analysisRun_ = std::make_unique<AnalysisRunWindow>(*this, programFolder);
    dataTools_ = std::make_unique<DataToolDialogs>(this, controller_, programFolder);
    dlgTitle_ = new TdlgTitle(this);
    optionsDlg_ = new TOptionsDlg(this);
    pushoverControls_ = new TPushover_Controls_Form(this);
    kmatrixControls_ = new TKmatrixComputationControlsDlg(this);
    bucklingControls_ = new TBucklingAnalysisDialog(this);
    axialThrust_ = new TAxialThrustDlg(this);
    optionsEffects_ = std::make_unique<MainWindowOptionsEffects>(*this);

    RegisterOwnCommands();
    RegisterGraphCommands();
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    resize(1280, 800);
}

// The table windows' viewer is this window's: it goes with it.
MainForm::~MainForm() { TableChartEditor::SetFileViewer({}); }

void MainForm::RegisterOwnCommands()
{
    handlers_ = {
        {"FileNew", [this] { FileNewClick(); }},
        {"FileOpen", [this] { FileOpenClick(); }},
        {"FileSave", [this] { FileSaveClick(); }},
        {"FileSaveAs", [this] { FileSaveAsClick(); }},
        {"FileExit", [this] { FileExitClick(); }},
        {"SaveLRFDCombos1", [this] { controller_.SaveLRFDCombos1Click(); }},
        {"Comp_View_Input_File", [this] { Comp_View_Input_FileClick(); }},
        {"CompOutput", [this] { CompOutputClick(); }},
        {"ViewRunMessageFile", [this] { ViewRunMessageFileClick(); }},
        {"CompRun", [this] { analysisRun_->CompRunClick(); }},
        {"TextViewer1", [this] { TextViewer1Click(); }},
        {"ViewLRFDSummary1", [this] { controller_.ViewLRFDSummary(); }},
        {"HelpAbout", [this] { HelpAboutClick(); }},
        {"AboutVersionNumbers", [this] { ShowHelpPage(1); }},
        {"ListofInputErrorMessages1", [this] { ShowHelpPage(2); }},
        {"ListofRuntimeErrorMessages1", [this] { ShowHelpPage(3); }},
        {"ListofWarningMessages1", [this] { ShowHelpPage(4); }},
        {"ToolsMenuBatchRunControls1", [this] {
             batchForm_->show();
             batchForm_->raise();
         }},
        {"ToolsMenuSimpleCalculator1", [this] { ToolsMenuSimpleCalculator1Click(); }},
        {"DataXsectionDialog1", [this] { DataXsectionDialog1Click(); }},
        {"DataTitle", [this] { DataTitleClick(); }},
        {"DataAnalysisandOutputOptions1", [this] { DataAnalysisandOutputOptions1Click(); }},
        {"DataAxLoads", [this] { DataAxLoadsClick(); }},
        {"ControlsforComputationofPileheadStiffnessMatrix1", [this] { ShowAnalysisControls(*kmatrixControls_); }},
        {"ControlsforComputationofPushoverAnalysis1", [this] { ShowAnalysisControls(*pushoverControls_); }},
        {"ControlsforComputationofPileBucklingAnalysis1", [this] { ShowAnalysisControls(*bucklingControls_); }},
        {"WindowCascade", [this] { CascadeWindows(); }},
        {"UsersManual1", [this] { controller_.OpenUsersManual(); }},
        {"TechnicalManual", [this] { controller_.OpenTechnicalManual(); }},
        {"DownloadUpdate1", [this] { controller_.DownloadUpdate(); }},
        {"ExportGraphstoExcel1", [this] { ExportGraphstoExcel1Click(); }},
    };
    for (std::string_view command : DataTableCommands())
        handlers_[std::string(command)] = [this, command] { RunDataTableCommand(command, controller_.Document()); };
    dataTools_->RegisterAll([this](const std::string& name, std::function<void()> handler) {
        handlers_[name] = std::move(handler);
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
            controller_.Document().FillResultInputs(inputs);
            return inputs;
        },
        [this] { return controller_.Document().Data().i_NumSections; },
        [this](int numSections) { return AskSectionChoice(numSections); }});
    graphCommands_->SetWindowOpener(GraphWindow::Presentation, [this] { OpenPresentationCharts(); });
    graphCommands_->SetWindowOpener(GraphWindow::SideView, [this] { OpenSideView(); });
    graphCommands_->SetWindowOpener(GraphWindow::SoilProperties, [this] { OpenSoilProperties(); });
    auto modal = [this](QDialog& dialog) { return context_.modal.Run(dialog); };
    summaryForm_ = new TSummary_Graph_Form(
        {results_.Store(),
         [this] {
             ResultInputs inputs;
             controller_.Document().FillResultInputs(inputs);
             return inputs;
         },
         [this] {
             DataDocument& document = controller_.Document();
             const InputTables* tables = document.Tables();
             if (!tables) {
                 static const InputTables none;
                 tables = &none;
             }
             return SummarySelectionOf(document.Data(), *tables);
         },
         [this] { return controller_.Document().Data().FileName; }, modal},
        this);
    stiffnessForm_ = new TStiffness_2Graph_Form(
        results_.Store(), [this] { return controller_.Document().Data().i_EngrUnits(); }, modal, this);
    graphCommands_->SetWindowOpener(GraphWindow::Summary, [this] { ShowResultsWindow(false); });
    graphCommands_->SetWindowOpener(GraphWindow::Stiffness, [this] {
        stiffnessForm_->show();
        stiffnessForm_->raise();
        stiffnessForm_->FormActivate();
    });
    graphCommands_->RegisterAll([this](const std::string& name, std::function<void()> handler) {
        handlers_[name] = std::move(handler);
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
    auto inputs = [this] {
        ResultInputs result;
        controller_.Document().FillResultInputs(result);
        return result;
    };
    TPresentation_Chart_Form form({results_.Store(), inputs, graphCommands_->Session(), presentationState_, graphFonts_,
                                   std::string(ApplicationTitle),
                                   [this](int numSections) { return AskSectionChoice(numSections); },
                                   [this](QDialog& dialog) { return context_.modal.Run(dialog); },
                                   [this] { ShowGraphFontSettings(); }},
                                  this);
    context_.modal.Run(form);
}

void MainForm::ShowGraphFontSettings()
{
    if (!graphFontSettings_)
        graphFontSettings_ = new TGraphFontSettingsForm(graphFonts_, this);
    graphFontSettings_->show();
    graphFontSettings_->raise();
    graphFontSettings_->activateWindow();
}

void MainForm::BuildMenus()
{
    std::map<std::string, QMenu*> submenus;
    for (const MenuInfo& m : MainMenus()) {
        QMenu* menu = menuBar()->addMenu(Q(m.caption));
        menu->setObjectName(Q(m.name));
        menus_[std::string(m.name)] = menu;
        for (const MenuItemInfo& item : MenuItems()) {
            if (item.menu != m.menu)
                continue;
            if (item.name == "FileExit") {
                // The recent files stand between their two separators, before Exit.
                menu->addSeparator()->setObjectName("FileMRUBegin");
                for (int slot = 0; slot < RecentFileSlots; ++slot) {
                    QAction* recent = menu->addAction(QString());
                    recent->setObjectName(QString("FileMRU%1").arg(slot));
                    recent->setVisible(false);
                    connect(recent, &QAction::triggered, this, [this, slot] { FileMRUClick(slot); });
                    recentActions_.push_back(recent);
                }
                recentBreak_ = menu->addSeparator();
                recentBreak_->setObjectName("FileMRUBreak");
                recentBreak_->setVisible(false);
            }
            QMenu* target = menu;
            if (!item.submenu.empty()) {
                QMenu*& sub = submenus[std::string(item.submenu)];
                if (!sub) {
                    sub = menu->addMenu(Q(item.submenu));
                    submenus_.push_back(sub);
                }
                target = sub;
            } else if (item.separatorBefore) {
                menu->addSeparator();
            }
            QAction* action = target->addAction(CommandIcon(item.name), Q(item.caption));
            action->setObjectName(Q(item.name));
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(Q(item.shortcut)));
            if (item.helpTopic != 0)
                action->setProperty("helpTopic", item.helpTopic);
            const std::string name(item.name);
            connect(action, &QAction::triggered, this, [this, name] { RunCommand(name); });
            action->setEnabled(false);
            actions_[name] = action;
        }
        if (m.menu == MainMenu::Window) {
            menu->addSeparator()->setObjectName("N1");
            for (int i = 0; i < WindowMenuSlots; ++i) {
                QAction* slotAction = menu->addAction(QString());
                slotAction->setVisible(false);
                connect(slotAction, &QAction::triggered, this, [this, slotAction] {
                    WindowClick(slotAction->property("windowIndex").toInt());
                });
                windowSlots_.push_back(slotAction);
            }
        }
    }
    connect(menus_["FileMenu"], &QMenu::aboutToShow, this, &MainForm::FileMenuClick);
    connect(menus_["DataMenu"], &QMenu::aboutToShow, this, &MainForm::DataMenuClick);
    connect(menus_["ArrangeMenu"], &QMenu::aboutToShow, this, &MainForm::ArrangeMenuClick);
    for (const char* name : {"ComputationMenu", "HelpMenu"})
        connect(menus_[name], &QMenu::aboutToShow, this, [this] {
            CommitTableEntries(false);
            UpdateSpeedButtons();
        });
    connect(menus_["GraphicsMenu"], &QMenu::aboutToShow, this, &MainForm::UpdateSpeedButtons);
}

void MainForm::BuildToolbar()
{
    for (int row = 1; row <= 2; ++row) {
        if (row == 2)
            addToolBarBreak();
        // Named for a screen reader and the toolbars' menu by what they hold.
        auto* bar = new QToolBar(row == 1 ? "Data, Analysis and Results" : "More Data and Graphs", this);
        bar->setObjectName(row == 1 ? "SpeedButtonPanel" : "SpeedButtonPanel2");
        bar->setMovable(false);
        bar->setIconSize(QSize(18, 18));
        addToolBar(Qt::TopToolBarArea, bar);
        for (const ToolButtonInfo& info : ToolButtons()) {
            if (info.row != row)
                continue;
            auto* button = new QToolButton(bar);
            button->setObjectName(Q(info.name));
            button->setAutoRaise(true);
            button->setIcon(ToolButtonIcon(info.name));
            if (info.large) {
                button->setText(LargeCaption(info.text));
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            } else {
                button->setToolTip(Q(info.text));
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
            const std::string command(info.command);
            connect(button, &QToolButton::clicked, this, [this, command] { RunCommand(command); });
            button->setEnabled(false);
            QAction* holder = bar->addWidget(button);
            holder->setVisible(info.visible);
            buttons_[std::string(info.name)] = button;
        }
    }
}

void MainForm::BuildStatusBar()
{
    const std::pair<const char*, int> panels[] = {
        {"Ready for Input", 500}, {"USCS Units", 125}, {"Conventional Analysis Mode", 225}, {"Static Loading", 50}};
    for (auto [text, width] : panels) {
        auto* label = new StatusBarPanel(text, width, statusPanels_.empty(), this);
        label->setFont(QFont("Arial"));
        statusBar()->addPermanentWidget(label);
        statusPanels_.push_back(label);
    }
}

void MainForm::FormShow(const std::vector<std::string>& arguments)
{
    Guarded([&] { controller_.Start(arguments); });
    started_ = true;
    FormActivate();
}

void MainForm::FormActivate()
{
    if (!started_)
        return;
    Guarded([this] { controller_.EnsureUnitsApplied(); });
    Guarded([this] { dataTools_->ReadCustomBarsOnActivation(); });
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
    const RecentFiles& recent = controller_.Settings().recentFiles;
    for (int slot = 0; slot < RecentFiles::Count(); ++slot) {
        const std::string& caption = recent.Slot(slot).caption;
        recentActions_[static_cast<std::size_t>(slot)]->setText(Q(LiteralMenuText(caption)));
        recentActions_[static_cast<std::size_t>(slot)]->setVisible(!caption.empty());
    }
    recentBreak_->setVisible(!recent.Slot(0).caption.empty());
    statusPanels_[1]->setText(Q(controller_.UnitsStatusText()));
    statusPanels_[2]->setText(Q(controller_.ModeStatusText()));
    statusPanels_[3]->setText(Q(controller_.LoadingStatusText()));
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
    for (auto& [name, action] : actions_)
        action->setEnabled(CommandEnabled(on, name, name));
    for (auto& [name, button] : buttons_)
        button->setEnabled(CommandEnabled(on, name, std::string(FindToolButton(name)->command)));
    // A hidden action reports itself disabled, so its visibility follows the rule, never isEnabled().
    // A submenu is disabled with the last of its items, so that it does not open onto nothing to choose.
    for (QMenu* sub : submenus_) {
        const QList<QAction*> entries = sub->actions();
        sub->menuAction()->setEnabled(std::any_of(entries.begin(), entries.end(), [](const QAction* entry) {
            return !entry->isSeparator() && entry->isVisible() && entry->isEnabled();
        }));
    }
    const bool lrfdCombos = CommandEnabled(on, "SaveLRFDCombos1", "SaveLRFDCombos1");
    QAction* lrfd = actions_.at("SaveLRFDCombos1");
    lrfd->setVisible(lrfdCombos);
    lrfd->setEnabled(lrfdCombos);
}

bool MainForm::CommandEnabled(const std::map<std::string, bool>& on, const std::string& name,
                              const std::string& command) const
{
    if (!IsRouted(command))
        return false;
    auto it = on.find(name);
    return it == on.end() || it->second;
}

bool MainForm::IsRouted(const std::string& name) const
{
    if (handlers_.count(name) == 0)
        return false;
    const auto table = DataTableCommands();
    const bool opensTable = std::find(table.begin(), table.end(), name) != table.end();
    return !opensTable || (started_ && controller_.Document().HasInputTables());
}

void MainForm::RegisterCommand(const std::string& name, std::function<void()> handler)
{
    handlers_[name] = std::move(handler);
    UpdateSpeedButtons();
}

void MainForm::RunCommand(const std::string& name)
{
    auto it = handlers_.find(name);
    if (it == handlers_.end())
        return;
    const QList<QMdiSubWindow*> before = mdi_->subWindowList();
    Guarded(it->second);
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
    exportDlg_->FormActivate(
        results_.Plots(), [&](std::string_view command) { return CommandEnabled(on, std::string(command), std::string(command)); },
        controller_.Document().Data().FileName);
    context_.modal.Run(*exportDlg_);
}

void MainForm::HelpAboutClick()
{
    UserSettings& settings = controller_.Settings();
    aboutBox_->FormShow(settings.userName, settings.userCompany);
    context_.modal.Run(*aboutBox_);
    settings.userName = aboutBox_->UserName();
    settings.userCompany = aboutBox_->UserCompany();
}

void MainForm::ShowHelpPage(int pageNumber)
{
    helpPages_->HelpPageNumber = pageNumber;
    helpPages_->show();
    helpPages_->raise();
    helpPages_->FormActivate();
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
    const QList<QMdiSubWindow*> children = mdi_->subWindowList();
    for (int i = 0; i < WindowMenuSlots; ++i) {
        QAction* slot = windowSlots_[static_cast<std::size_t>(i)];
        if (i < children.size()) {
            // A plot window's title shows the pointer's position: its entry keeps the plot's caption.
            const auto* plot = qobject_cast<TPlotForm*>(children[i]->widget());
            const QString title = plot ? plot->Caption() : children[i]->windowTitle();
            slot->setText(Q(LiteralMenuText(title.toStdString())));
            slot->setProperty("windowIndex", i);
            slot->setVisible(true);
        } else {
            slot->setVisible(false);
        }
    }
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
        sizes.push_back({size.width(), size.height()});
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
        OpenSectionEditor();
}

void MainForm::DataTitleClick()
{
    dlgTitle_->Fill(controller_.Document().Data(), [this] {
        controller_.SetDataChanged(true);
        Refresh();
    });
    dlgTitle_->show();
    dlgTitle_->raise();
}

void MainForm::DataAnalysisandOutputOptions1Click()
{
    optionsDlg_->FormActivate(controller_.Document(), controller_.Settings(), *optionsEffects_);
    context_.modal.Run(*optionsDlg_);
}

void MainForm::DataAxLoadsClick()
{
    axialThrust_->FormActivate(controller_.Document());
    context_.modal.Run(*axialThrust_);
    if (axialThrust_->DataChanged())
        controller_.SetDataChanged(true);
}

void MainForm::ReloadAnalysisControls()
{
    for (QDialog* window : std::initializer_list<QDialog*>{pushoverControls_, kmatrixControls_, bucklingControls_})
        if (window->isVisible()) {
            window->hide();
            ShowAnalysisControls(*window);
        }
}

void MainForm::ShowAnalysisControls(QDialog& window)
{
    // A window already shown keeps what the user typed and comes to the front.
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
        return;
    }
    auto changed = [this] {
        controller_.SetDataChanged(true);
        Refresh();
    };
    if (&window == pushoverControls_)
        pushoverControls_->FormShow(controller_.Document(), changed);
    else if (&window == kmatrixControls_)
        kmatrixControls_->FormShow(controller_.Document(), changed);
    else if (&window == bucklingControls_)
        bucklingControls_->SetDocument(controller_.Document(), changed);
    window.show();
    window.raise();
    window.activateWindow();
}

void MainForm::ToolsMenuSimpleCalculator1Click()
{
    calculator_->show();
    calculator_->raise();
}

QAction* MainForm::Action(const std::string& name) const
{
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QToolButton* MainForm::Button(const std::string& name) const
{
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

QAction* MainForm::RecentFileAction(int slot) const { return recentActions_.at(static_cast<std::size_t>(slot)); }
QLabel* MainForm::StatusPanel(int index) const { return statusPanels_.at(static_cast<std::size_t>(index)); }

void MainForm::closeEvent(QCloseEvent* event)
{
    EndSectionEditing();
    bool allowed = false;
    Guarded([&] { allowed = controller_.CloseQuery(); });
    if (!allowed) {
        event->ignore();
        Refresh();
        return;
    }
    Guarded([this] { controller_.Close(); });
    calculator_->close();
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

// New, Open and Save As end the section editor's pass first, so that the save question that follows
// knows of the edits the user keeps, and they go into the data they were made for.
void MainForm::CheckWindows() { EndSectionEditing(); }

void MainForm::EndSectionEditing()
{
    if (sectionEditor_)
        sectionEditor_->CloseForDataChange();
}

void MainForm::ShowResultsWindow(bool stiffness)
{
    if (stiffness) {
        results_.Store().StiffGraphMode = 2;
        stiffnessForm_->show();
        stiffnessForm_->raise();
        stiffnessForm_->FormActivate();
        return;
    }
    summaryForm_->show();
    summaryForm_->raise();
    summaryForm_->FormActivate();
}

void MainForm::HideAll()
{
    // The data may be replaced next: the section editor ends its pass over it first.
    EndSectionEditing();
    dataTools_->AbandonAll();
    // The windows that edit the data without blocking the main window let it go unchanged.
    for (QDialog* window : std::initializer_list<QDialog*>{dlgTitle_, pushoverControls_, kmatrixControls_,
                                                           bucklingControls_, summaryForm_, stiffnessForm_})
        window->hide();
    mdi_->closeAllSubWindows();
    statusPanels_[0]->setText("Ready for Input");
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

bool MainForm::ReadCapData(const std::string& titleFile) { return results_.ReadCapData(titleFile); }

bool MainForm::ReadPlotData(const std::string& plotFile, std::string& failure)
{
    ResultInputs inputs;
    controller_.Document().FillResultInputs(inputs);
    return results_.ReadPlotData(plotFile, inputs, &failure);
}

bool MainForm::ReadPlotData(const std::string& plotFile)
{
    std::string failure;
    return ReadPlotData(plotFile, failure);
}

void MainForm::FillResultState(AppState& state) { results_.FillResultState(state); }
TXsectionDlg* MainForm::SectionEditor() const
{
    return sectionEditor_;
}

void MainForm::OpenSectionEditor()
{
    if (sectionEditor_) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(sectionEditor_->parentWidget()))
            mdi_->setActiveSubWindow(frame);
        return;
    }
    const std::string database =
        ProgramDataFile(QCoreApplication::applicationDirPath().toStdString(), ShapesDatabaseFileName).string();
    auto* editor = new TXsectionDlg(controller_.Document().Data(), database, nullptr,
                                    controller_.Document().CustomBarTable(), controller_.Document().Tables());
    dataTools_->RefreshLayoutBarSizes();
    editor->SetReportViewer([this](const std::string& file) { ShowTextViewer(file, "The section property report " + file + " was not found."); });
    QMdiSubWindow* frame = mdi_->addSubWindow(editor);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Its whole size where the child area has room; in a smaller area its body scrolls and OK and Cancel
    // stay in view.
    FitToContent(*frame);
    sectionEditor_ = editor;
    // Edits committed by the editor are edits of the document.
    connect(editor, &TXsectionDlg::finished, this, [this, editor](bool committed) {
        if (sectionEditor_ == editor)
            sectionEditor_ = nullptr;
        if (committed)
            controller_.SetDataChanged(true);
        Refresh();
    });
    frame->show();
}

SoilProfileInput MainForm::CurrentSoilProfile()
{
    DataDocument& document = controller_.Document();
    if (InputTables* tables = document.Tables())
        return SoilProfileInputFrom(document.Data(), *tables);
    return SoilProfileInput{};
}

void MainForm::OpenSoilProperties()
{
    if (!soilProperties_) {
        soilProperties_ = new TSoil_Property_Form([this] { return CurrentSoilProfile(); }, this);
        soilProperties_->SetDialogRunner([this](QDialog& dialog) { return context_.modal.Run(dialog); });
    }
    soilProperties_->Open();
}

void MainForm::OpenSideView()
{
    if (sideView_) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(sideView_->parentWidget()))
            mdi_->setActiveSubWindow(frame);
        return;
    }
    auto* view = new TDlgSideView({[this] { return CurrentSoilProfile(); }, std::string(ApplicationTitle)});
    view->SetDialogRunner([this](QDialog& dialog) { return context_.modal.Run(dialog); });
    QMdiSubWindow* frame = mdi_->addSubWindow(view);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // A pile is tall: the window takes most of the area's height.
    const QSize area = mdi_->viewport()->size();
    frame->resize(std::min(1000, area.width()), std::max(420, area.height() * 9 / 10));
    if (!view->FormActivate())
        return;
    sideView_ = view;
    frame->show();
}

void MainForm::AskUserInformation(std::string& name, std::string& company)
{
    context_.modal.Run(*newUser_);
    name = newUser_->UserName().toStdString();
    company = newUser_->UserCompany().toStdString();
}

bool MainForm::AskUpdateQuestion(bool& showQuery)
{
    updateQuery_->FormShow(showQuery);
    context_.modal.Run(*updateQuery_);
    showQuery = updateQuery_->ShowUpdateQuery();
    return updateQuery_->UpdateRequested();
}

void MainForm::ShowTextViewer(const std::string& fileName, const std::string& missingMessage)
{
    textViewer_->ShowFile(Q(fileName), Q(missingMessage));
    context_.modal.Run(*textViewer_);
}
