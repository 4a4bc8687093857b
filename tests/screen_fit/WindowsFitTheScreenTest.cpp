#include "app/DataTableCommands.h"
#include "app/ModelDocument.h"
#include "app/UserSettings.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "components/WindowPlacement.h"
#include "components/ui/ScreenFit.h"
#include "components/ui/TableEditor.h"
#include "components/ui/TableEditorManager.h"
#include "components/ui/TableWindows.h"
#include "model/InputTables.h"
#include "platform/DecimalSeparator.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "results/ui/PlotForm.h"
#include "section/ui/ConcreteSSChartDlg.h"
#include "section/ui/M_EI_Crv_Chart_dlg.h"
#include "section/ui/RebarCalculatorDlg.h"
#include "section/ui/XsectionDlg.h"
#include "tests/screen_fit/SettleWindows.h"
#include "tests/support/TempFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The size of the test's screen in device pixels, as it was set up.
QSize DevicePixels()
{
    const QList<QByteArray> sides = qgetenv("KALNO_TEST_SCREEN").split('x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
}

QString Name(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString(w.metaObject()->className()) : w.objectName();
}

// The part of `widget` that shows: clipped by every scroll area and window it stands in.
QRect VisibleOnScreen(const QWidget& widget)
{
    QRect shown(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    for (const QWidget* p = widget.parentWidget(); p; p = p->parentWidget()) {
        shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return shown;
}

// A window's body scrolls only in a direction in which the window fills its area.
std::string ScrollProblems(const QWidget& window, const QWidget& content, QSize frame, QSize area)
{
    std::string problems;
    for (const QScrollArea* body : content.findChildren<QScrollArea*>("ScrollingBody")) {
        if (body->window() != content.window())
            continue;
        if (body->verticalScrollBar()->isVisibleTo(&window) && frame.height() < area.height())
            problems += Name(content).toStdString() + " scrolls with room below (" + std::to_string(frame.height()) +
                        " of " + std::to_string(body->widget()->sizeHint().height()) + "); ";
        if (body->horizontalScrollBar()->isVisibleTo(&window) && frame.width() < area.width())
            problems += Name(content).toStdString() + " scrolls with room beside (" + std::to_string(frame.width()) +
                        " of " + std::to_string(body->widget()->sizeHint().width()) + "); ";
    }
    return problems;
}

// A button the user reaches by scrolling: in a scrolling body, or in a cell of a table.
bool InScrollingPart(const QWidget& button, const QWidget& window)
{
    for (const QWidget* p = button.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// The buttons of a window, outside any part that scrolls, that do not show whole within `area`; `shownPart`
// gives the part of a button that shows, in the coordinates of `area`.
template <typename ShownPart>
std::string UnreachableButtons(const QWidget& window, const QRect& area, ShownPart shownPart)
{
    std::string problems;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || InScrollingPart(*button, window))
            continue;
        const QWidget* holder = button->parentWidget();
        while (holder && !holder->isWindow() && !qobject_cast<const QMdiSubWindow*>(holder))
            holder = holder->parentWidget();
        if (holder != &window)
            continue;
        const QRect shown = shownPart(*button);
        if (shown.size() != button->size() || !area.contains(shown)) {
            const QString text = button->text().remove('&');
            problems += Name(window).toStdString() + " button " +
                        (text.isEmpty() ? Name(*button) : text).toStdString() + " not in view; ";
        }
    }
    return problems;
}

// What of a window lies outside the available area, and which of its buttons the user cannot reach
// without moving it.
std::string FitProblems(const QWidget& window)
{
    std::string problems;
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = FrameOnScreen(window);
    if (!area.contains(frame))
        problems += Name(window).toStdString() + " frame outside the screen (" + std::to_string(frame.top()) + " to " +
                    std::to_string(frame.bottom()) + "); ";
    // At a fractional scale the fitter keeps a window a scaled pixel short of the screen.
    problems += ScrollProblems(window, window, frame.size(), AvailableScreenArea(window).size());
    problems += UnreachableButtons(window, area, [](const QWidget& button) { return VisibleOnScreen(button); });
    return problems;
}

// A child window of the workspace: inside it, so that its title bar and buttons can be reached.
std::string WorkspaceProblems(const QMdiSubWindow& child)
{
    std::string problems;
    const QWidget* viewport = child.mdiArea()->viewport();
    const QRect area(QPoint(0, 0), viewport->size());
    if (!area.contains(child.geometry()))
        problems += Name(*child.widget()).toStdString() + " outside the workspace; ";
    problems += ScrollProblems(child, *child.widget(), child.size(), area.size());
    problems += UnreachableButtons(child, area, [viewport](const QWidget& button) {
        QRect shown(button.mapTo(viewport, QPoint(0, 0)), button.size());
        for (const QWidget* p = button.parentWidget(); p && p != viewport; p = p->parentWidget())
            shown &= QRect(p->mapTo(viewport, QPoint(0, 0)), p->size());
        return shown;
    });
    return problems;
}

// Problems of a window once the window manager has framed and placed it.
std::string SettledFitProblems(const QWidget& window)
{
    Settle();
    return FitProblems(window);
}

// Shows each window that `owner` holds, checks that it fits, and hides it again; the number of windows.
int ShowEachWindowOf(QWidget& owner)
{
    int windows = 0;
    for (QWidget* window : owner.findChildren<QWidget*>()) {
        if (!window->isWindow() || !(window->windowType() == Qt::Dialog || window->windowType() == Qt::Window))
            continue;
        SCOPED_TRACE(Name(*window).toStdString());
        window->show();
        EXPECT_EQ(SettledFitProblems(*window), "");
        // Shown again, a window that the window manager framed and placed opens where it stood.
        const QRect placed = FrameOnScreen(*window);
        const bool framed = placed.top() < window->geometry().top();
        HideAndLetGo(*window);
        window->show();
        Settle();
        if (framed) {
            const QPoint moved = FrameOnScreen(*window).topLeft() - placed.topLeft();
            EXPECT_EQ(std::make_pair(moved.x(), moved.y()), std::make_pair(0, 0));
        }
        window->hide();
        ++windows;
    }
    return windows;
}

// Every dialog run modally is shown as the program shows it, its geometry recorded, and cancelled.
class ShowingModal : public ModalRunner {
public:
    int Run(QDialog& dialog) override
    {
        dialog.show();
        Settle();
        shown.insert(Name(dialog).toStdString());
        problems += SettledFitProblems(dialog);
        dialog.reject();
        return QDialog::Rejected;
    }
    std::set<std::string> shown;
    std::string problems;
};

// The main window as the program starts it, over the real data model and engine, with an example open.
class WindowsFitTheScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QSize device = DevicePixels();
        const QSizeF scaled = QSizeF(QGuiApplication::primaryScreen()->size()) * QGuiApplication::primaryScreen()->devicePixelRatio();
        // The scaled size of the screen is rounded.
        ASSERT_LT(std::abs(scaled.width() - device.width()), QGuiApplication::primaryScreen()->devicePixelRatio());
        ASSERT_LT(std::abs(scaled.height() - device.height()), QGuiApplication::primaryScreen()->devicePixelRatio());
        SetDecimalSeparator('.');
        services.settings.WriteValue(UserSettingsKey, "Name", "Ann");
        services.settings.WriteValue(UserSettingsKey, "Company", "Office");
        fs::create_directories(temp / "program");
        fs::copy_file(fs::path(KALNO_BIN_DIR) / "libKalno10CE.so", temp / "program" / "libKalno10CE.so");
        fs::copy_file(fs::path(KALNO_BIN_DIR) / "steel_shapes.csb", temp / "program" / "steel_shapes.csb");
        pile = (temp / "pile.kn10d").string();
        fs::copy_file(fs::path(KALNO_EXAMPLES) / Example(), pile);
        original_ = fs::current_path();
        form = std::make_unique<MainForm>(MainForm::Context{documents, modal}, (temp / "program").string());
        editors = std::make_unique<TableEditorManager>(form->MdiArea());
        editors->SetParentWindow(form.get());
        InstallTableWindows(editors->Opener());
        documents.SetTableWindows([](TGridTable& table) { ShowTableWindow(table); });
        form->show();
        form->FormShow({pile});
        Settle();
    }
    void TearDown() override
    {
        InstallTableWindows({});
        form.reset();
        fs::current_path(original_);
    }
    virtual std::string Example() const { return "ElasticShaftSoftClayOverApiSand.kn10d"; }
    QMdiArea& Workspace() { return *form->MdiArea(); }
    void Run()
    {
        form->Frame().Action("CompRun")->trigger();
        Settle();
        ASSERT_TRUE(form->Controller().State().ResultsAvailable()) << form->Frame().StatusPanel(0)->text().toStdString();
    }

    TempFolder temp;
    TestServices services;
    ModelDocumentFactory documents;
    ShowingModal modal;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<TableEditorManager> editors;
    std::string pile;

private:
    fs::path original_;
};

TEST_F(WindowsFitTheScreen, TheMainWindowAndItsStatusBarAreOnTheScreen)
{
    EXPECT_EQ(SettledFitProblems(*form), "");
    const QRect area = form->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(VisibleOnScreen(*form->statusBar())));
    EXPECT_EQ(VisibleOnScreen(*form->statusBar()).size(), form->statusBar()->size());
    // In device pixels, as the window system places it, the frame is inside the screen too.
    const double scale = form->devicePixelRatioF();
    const QRect frame = FrameOnScreen(*form);
    EXPECT_LE(std::llround(frame.right() * scale + scale), DevicePixels().width()) << frame.width() << " at " << scale;
    EXPECT_LE(std::llround(frame.bottom() * scale + scale), DevicePixels().height()) << frame.height() << " at " << scale;
    // The units, mode and loading panels read whole, with the longest texts they show.
    const char* longest[] = {"USCS Units", "Conventional Analysis Mode", "Static Loading"};
    form->Frame().StatusPanel(0)->setText("Analysis completed: 2 of 2 load cases converged");
    for (int panel = 1; panel <= 3; ++panel) {
        QLabel* label = form->Frame().StatusPanel(panel);
        label->setText(longest[panel - 1]);
        Settle();
        SCOPED_TRACE(longest[panel - 1]);
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_EQ(VisibleOnScreen(*label).size(), label->size());
    }
}

// Every window the main window holds, shown as its command shows it: the dialogs of the Data, Options,
// Tools and Help menus, the summary and stiffness windows, the batch window, the viewers.
TEST_F(WindowsFitTheScreen, EveryWindowOfTheMainWindowOpensOnTheScreen)
{
    EXPECT_GE(ShowEachWindowOf(*form), 15);
}

// A dialog taller than the screen that the window manager places, shown afresh again and again, as the
// window manager frames it at its own pace: it ends with its title bar and its bottom on the screen, filling
// its height, its body scrolling; one whose body grows as it is shown too.
TEST(FullHeightDialog, EndsWithItsTitleBarAndItsBottomOnTheScreen)
{
    for (const bool grows : {false, true})
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE((grows ? "growing, round " : "round ") + std::to_string(round));
            QDialog dialog;
            dialog.setObjectName("TallDialog");
            auto* content = new QVBoxLayout;
            auto* tall = new QWidget;
            tall->setMinimumHeight(grows ? 400 : 2000);
            content->addWidget(tall);
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(ScrollingBody(content, &dialog));
            layout->addWidget(new QPushButton("OK", &dialog));
            dialog.show();
            if (grows)
                tall->setMinimumHeight(2000);
            Settle();
            // At a fractional scale the fitter keeps a window a scaled pixel short of the screen.
            const QRect area = AvailableScreenArea(dialog);
            const QRect frame = FrameOnScreen(dialog);
            EXPECT_EQ(FitProblems(dialog), "");
            EXPECT_EQ(std::make_pair(frame.top(), frame.bottom()), std::make_pair(area.top(), area.bottom()))
                << "frame " << frame.height() << " high";
        }
}

TEST_F(WindowsFitTheScreen, ProgramOptionsAndTheSummaryWindowAfterARun)
{
    form->Frame().Action("DataAnalysisandOutputOptions1")->trigger();
    EXPECT_EQ(modal.shown.count("OptionsDlg"), 1u) << "shown: " << modal.shown.size();
    Run();
    QWidget* summary = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != form.get() && (window->windowTitle().contains("Summary") || window->windowTitle().startsWith("Results for")))
            summary = window;
    ASSERT_NE(summary, nullptr) << form->Frame().StatusPanel(0)->text().toStdString();
    EXPECT_EQ(SettledFitProblems(*summary), "");
    EXPECT_EQ(modal.problems, "");
}

// The summary is centred over the main window each time it is shown: after a run and when View Results shows
// it again, its frame stands at the same place, framed by the window manager or not yet.
TEST_F(WindowsFitTheScreen, TheSummaryWindowOpensAtOnePlaceEachTime)
{
    Run();
    QWidget* summary = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle().startsWith("Results for"))
            summary = window;
    ASSERT_NE(summary, nullptr);
    Settle();
    const QPoint first = FrameOnScreen(*summary).topLeft();
    for (int again = 1; again <= 2; ++again) {
        summary->hide();
        Settle();
        form->Frame().Button("ViewAllResultsSpeedButton")->click();
        Settle();
        ASSERT_TRUE(summary->isVisible());
        const QPoint moved = FrameOnScreen(*summary).topLeft() - first;
        EXPECT_EQ(std::make_pair(moved.x(), moved.y()), std::make_pair(0, 0)) << "shown again " << again;
    }
}

// The section editor in the workspace, and the chart and calculator windows it opens.
TEST_F(WindowsFitTheScreen, TheSectionEditorAndItsWindows)
{
    const QSize mainWindow = form->size();
    form->Frame().Action("DataXsectionDialog1")->trigger();
    Settle();
    TXsectionDlg* editor = form->Windows().SectionEditor();
    ASSERT_NE(editor, nullptr);
    // The editor's body lays itself out in its own child window: the main window keeps its size.
    EXPECT_EQ(form->size(), mainWindow);
    auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(WorkspaceProblems(*frame), "");
    // The chart and calculator windows the editor's buttons open, as they open them: over the editor.
    TConcreteSSChartDlg concrete(editor);
    TRebarCalculatorDlg rebar(editor);
    TM_EI_Crv_Chart_dlg moments(editor);
    // Centred over an editor low on a tall screen, a window would open below the bottom edge.
    const QRect area = editor->screen()->availableGeometry();
    concrete.move(area.right() - 100, area.bottom() - 100);
    rebar.move(area.left() + 40, area.bottom() - 60);
    EXPECT_GE(ShowEachWindowOf(*editor), 3);
    EXPECT_EQ(modal.problems, "");
}

// The buttons of a child window that the workspace shows only in part, in a direction in which the child
// does not fill the workspace: there the child should have grown to show them.
std::string HiddenButtons(const QMdiSubWindow& child)
{
    std::string problems;
    const QWidget* viewport = child.mdiArea()->viewport();
    const QRect area(QPoint(0, 0), viewport->size());
    for (const QAbstractButton* button : child.widget()->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&child) || button->text().isEmpty())
            continue;
        const QRect place(button->mapTo(viewport, QPoint(0, 0)), button->size());
        QRect clip = area;
        for (const QWidget* p = button->parentWidget(); p && p != viewport; p = p->parentWidget())
            clip &= QRect(p->mapTo(viewport, QPoint(0, 0)), p->size());
        const bool cutBeside = (place.left() < clip.left() || place.right() > clip.right()) && child.width() < area.width();
        const bool cutBelow = (place.top() < clip.top() || place.bottom() > clip.bottom()) && child.height() < area.height();
        if (cutBeside || cutBelow)
            problems += "\"" + button->text().toStdString() + "\" " + (cutBeside ? "cut beside" : "cut below") + "; ";
    }
    return problems;
}

// The editor of each kind of section, every page of it shown in turn: the editor grows to what the page
// needs as far as the workspace allows, so that it scrolls only where the workspace is too small.
class SectionEditorPages : public WindowsFitTheScreen, public ::testing::WithParamInterface<const char*> {
protected:
    std::string Example() const override { return GetParam(); }
};

TEST_P(SectionEditorPages, EveryPageFitsWhereTheWorkspaceHasRoom)
{
    form->Frame().Action("DataXsectionDialog1")->trigger();
    Settle();
    TXsectionDlg* editor = form->Windows().SectionEditor();
    ASSERT_NE(editor, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    ASSERT_NE(frame, nullptr);
    auto* pages = editor->findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    // It opens as wide as its widest page needs, whichever page is shown first, so that it opens at one width
    // each time and keeps it from page to page.
    const int opened = frame->width();
    int shown = 0;
    for (int page = 0; page < pages->count(); ++page) {
        if (!pages->isTabVisible(page))
            continue;
        SCOPED_TRACE(pages->tabText(page).toStdString());
        pages->setCurrentIndex(page);
        // A page first shown asks for its size again through a chain of posted layout requests.
        for (int round = 0; round < 5; ++round)
            Settle();
        EXPECT_EQ(WorkspaceProblems(*frame), "");
        EXPECT_EQ(HiddenButtons(*frame), "");
        EXPECT_EQ(frame->width(), opened);
        ++shown;
    }
    EXPECT_GE(shown, 3);
    // A laptop's workspace holds the whole editor at its own scale: no page scrolls there.
    if (qgetenv("KALNO_TEST_SCREEN") == "1366x768" && editor->devicePixelRatioF() == 1) {
        EXPECT_LE(frame->sizeHint().height(), Workspace().viewport()->height()) << "the editor is capped to the workspace";
    }
    EXPECT_EQ(modal.problems, "");
}

INSTANTIATE_TEST_SUITE_P(EachKindOfSection, SectionEditorPages,
                         ::testing::Values("Example1.kn10d", "Example2.kn10d", "Example3.kn10d"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

// A window of the editor's that the window system does not place opens over the editor, inside the screen:
// centred over it as far as the screen leaves room.
std::string NotOverTheEditor(const QWidget& window, const QWidget& editor)
{
    if (!window.isVisible())
        return Name(window).toStdString() + " not shown; ";
    const QRect over(editor.mapToGlobal(QPoint(0, 0)), editor.size());
    const QRect frame = FrameOnScreen(window);
    const QRect area = window.screen()->availableGeometry();
    std::string problems;
    if (!area.contains(frame))
        problems += Name(window).toStdString() + " outside the screen; ";
    const QRect centred(over.center() - QPoint(frame.width() / 2, frame.height() / 2), frame.size());
    const ScreenRect kept = FitInside({centred.x(), centred.y(), centred.width(), centred.height()},
                                      {area.x(), area.y(), area.width(), area.height()});
    // Before the window system has framed a window its title bar's height is a guess.
    const QPoint off = frame.center() - QRect(kept.Left, kept.Top, kept.Width, kept.Height).center();
    const int slack = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (std::abs(off.x()) > slack || std::abs(off.y()) > slack)
        problems += Name(window).toStdString() + " off its place over the editor's centre by " + std::to_string(off.x()) + ", " +
                    std::to_string(off.y()) + "; ";
    return problems;
}

class DrilledShaftEditor : public WindowsFitTheScreen {
protected:
    std::string Example() const override { return "Example1.kn10d"; }
};

TEST_F(DrilledShaftEditor, TheConcreteChartAndTheRebarCalculatorOpenOverTheEditor)
{
    form->Frame().Action("DataXsectionDialog1")->trigger();
    Settle();
    TXsectionDlg* editor = form->Windows().SectionEditor();
    ASSERT_NE(editor, nullptr);
    auto* pages = editor->findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    for (const auto& [page, button] : {std::pair{"ConcretePage", "ViewConcreteSSButton"}, std::pair{"ReinforcementPage", "RebarSizeNumberButton"}}) {
        SCOPED_TRACE(button);
        auto* shown = editor->findChild<QWidget*>(page);
        ASSERT_NE(shown, nullptr);
        pages->setCurrentWidget(shown);
        Settle();
        auto* push = editor->findChild<QAbstractButton*>(button);
        ASSERT_NE(push, nullptr);
        push->click();
        Settle();
    }
    auto* concrete = editor->findChild<TConcreteSSChartDlg*>();
    auto* rebar = editor->findChild<TRebarCalculatorDlg*>();
    ASSERT_NE(concrete, nullptr);
    ASSERT_NE(rebar, nullptr);
    Settle();
    EXPECT_EQ(NotOverTheEditor(*concrete, *editor), "");
    EXPECT_EQ(NotOverTheEditor(*rebar, *editor), "");
}

// The side view, plots restored from maximised, and cascaded windows: inside the workspace, every title
// bar in view.
TEST_F(WindowsFitTheScreen, ResultWindowsStayInsideTheWorkspace)
{
    Run();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != form.get())
            window->hide();
    form->Frame().Action("CompLayers")->trigger();
    for (const char* plot : {"GraphicsDeflection", "GraphicsMoment", "GraphicsShearForce", "GraphicsPYCurves"})
        form->Frame().Action(plot)->trigger();
    Settle();
    const QList<QMdiSubWindow*> children = Workspace().subWindowList(QMdiArea::CreationOrder);
    ASSERT_GE(children.size(), 5);
    EXPECT_EQ(WorkspaceProblems(*children[0]), "") << "the side view";
    for (QMdiSubWindow* child : children) {
        child->showNormal();
        Settle();
        EXPECT_EQ(WorkspaceProblems(*child), "") << "restored";
    }

    // Cascaded with a window in the middle active, as after the user clicked it: every title bar shows.
    Workspace().setActiveSubWindow(children[2]);
    form->RunCommand("WindowCascade");
    Settle();
    const int titleBar = form->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QList<QMdiSubWindow*> stacked = Workspace().subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stacked.size(), children.size());
    EXPECT_EQ(stacked.back(), children[2]) << "the active window in front";
    EXPECT_EQ(Workspace().activeSubWindow(), children[2]);
    for (qsizetype k = 0; k < stacked.size(); ++k) {
        SCOPED_TRACE(Name(*stacked[k]->widget()).toStdString());
        EXPECT_EQ(WorkspaceProblems(*stacked[k]), "") << "cascaded";
        const QPoint title = stacked[k]->geometry().topLeft() + QPoint(4, titleBar / 2);
        for (qsizetype front = k + 1; front < stacked.size(); ++front)
            EXPECT_FALSE(stacked[front]->geometry().contains(title)) << "title bar under a window in front";
    }
    EXPECT_EQ(modal.problems, "");
}

// The input windows cascaded: the section editor and the tables of the layers and the loads, whose cells
// keep the table editors from growing narrower than their columns, each stand within the workspace's width,
// their title bars and buttons in view, and a step below the one behind.
TEST_F(WindowsFitTheScreen, CascadedInputWindowsStayInsideTheWorkspace)
{
    for (const char* input : {"DataXsectionDialog1", "DataSoilLayer", "DataBoundCond"})
        form->Frame().Action(input)->trigger();
    Settle();
    ASSERT_EQ(Workspace().subWindowList().size(), 3);
    form->RunCommand("WindowCascade");
    Settle();
    const QRect area(QPoint(0, 0), Workspace().viewport()->size());
    QPoint behind(-1, -1);
    for (QMdiSubWindow* child : Workspace().subWindowList(QMdiArea::StackingOrder)) {
        SCOPED_TRACE(Name(*child->widget()).toStdString());
        EXPECT_GE(child->geometry().left(), area.left());
        EXPECT_LE(child->geometry().right(), area.right());
        EXPECT_GT(child->y(), behind.y()) << "a step below the window behind";
        behind = child->pos();
    }
}

// Every table window of the Data menu, for each form its options give it, and the property table of each
// soil layer: inside the workspace, what does not fit scrolling, every button outside it in view.
TEST_F(WindowsFitTheScreen, EveryTableWindowFitsTheWorkspace)
{
    editors->SetModalRunner([](TableEditor& editor) {
        editor.show();
        Settle();
        EXPECT_EQ(SettledFitProblems(editor), "");
        editor.reject();
    });
    TProgramData& data = form->Controller().Document().Data();
    data.b_UsePYMod = data.b_UseTipShearResistance = data.b_PrintPYCurvesForVerification = true;
    int windows = 0;
    for (const bool multiple : {false, true}) {
        data.b_ComputeUsingOneDistributedLoad = data.b_ComputeUsingOneSoilMovement = !multiple;
        data.b_ComputeUsingMultipleDistributedLoads = data.b_ComputeUsingMultipleSoilMovements = multiple;
        for (std::string_view command : DataTableCommands()) {
            SCOPED_TRACE(std::string(command) + (multiple ? " (multiple)" : ""));
            if (!RunDataTableCommand(command, form->Controller().Document()))
                continue;
            Settle();
            QMdiSubWindow* child = Workspace().activeSubWindow();
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(WorkspaceProblems(*child), "");
            ++windows;
            if (command == "DataSoilLayer")
                for (QPushButton* properties : child->findChildren<QPushButton*>())
                    if (InScrollingPart(*properties, *child) && properties->isVisible()) {
                        SCOPED_TRACE(properties->text().toStdString());
                        properties->click();
                        Settle();
                        QMdiSubWindow* table = Workspace().activeSubWindow();
                        ASSERT_NE(table, nullptr);
                        if (table != child) {
                            EXPECT_EQ(WorkspaceProblems(*table), "");
                            table->close();
                        }
                        ++windows;
                    }
            Workspace().closeAllSubWindows();
            Settle();
        }
    }
    RecordProperty("TableWindows", windows);
    EXPECT_GE(windows, 10);
}

} // namespace
