#include "app/ui/LoadTestDataDlg.h"

#include "components/ui/NamedWidgets.h"
#include "components/ui/ScreenFit.h"
#include "components/grid/GridTable.h"
#include "components/grid/GridTableView.h"
#include "components/WindowPlacement.h"
#include "components/ui/TableEditor.h"
#include "components/ui/TableWindows.h"
#include "model/ProgramData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int MomentColumn = 2;
constexpr int DeflectionColumn = 3;

const char* const Explanation =
    "Load test data may be entered for comparison with the results computed by the program.\n\n"
    "The check boxes above control whether bending moment and lateral deflection versus depth data are "
    "included for each lateral load level, and whether the load test data are drawn on the graphs along "
    "with the computed results.\n\n"
    "Load test data are saved in a file of their own, not in the input data file. Saved load test data "
    "are read back with the Read Load Test Data from File button.";

ScreenRect OnScreen(const QWidget& window)
{
    const QRect frame = window.isWindow() ? window.frameGeometry()
                                          : QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// The dialog stays in front of the main window, so it steps aside from a table window of its own.
void StepAsideFrom(QWidget& dialog, const ScreenRect& keep)
{
    if (!dialog.isVisible() || !dialog.screen())
        return;
    const QRect available = dialog.screen()->availableGeometry();
    const ScreenRect frame = OnScreen(dialog);
    const ScreenRect placed = PlaceClearOf(frame, keep,
                                           {available.x(), available.y(), available.width(), available.height()});
    if (placed != frame)
        dialog.move(dialog.pos() + QPoint(placed.Left - frame.Left, placed.Top - frame.Top));
}

} // namespace

TLoadTestDataDlg::TLoadTestDataDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("LoadTestDataDlg");
    setWindowTitle("Lateral Load Test Data");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* entry = new QGroupBox(" Entry of Load Test Data ", this);
    auto* entryLayout = new QVBoxLayout(entry);
    moments_ = NamedCheckBox(entry, "IncludeBendingMomentDataCheckBox",
                             "Include bending moment vs. depth data for each lateral load level");
    deflections_ = NamedCheckBox(entry, "IncludeLateralDeflectionDataCheckBox",
                                 "Include lateral deflection vs. depth data for each lateral load level");
    auto* input = NamedButton(entry, "Input_Load_Test_Data_Button", "Input Load Test Data");
    entryLayout->addWidget(moments_);
    entryLayout->addWidget(deflections_);
    entryLayout->addWidget(input, 0, Qt::AlignLeft);

    auto* display = new QGroupBox(" Display of Load Test Data in Graphs ", this);
    auto* displayLayout = new QVBoxLayout(display);
    display_ = NamedCheckBox(display, "DisplayLoadTestDataCheckBox",
                             "Include Display Load Test Data in Graphs Along with Results from Computations");
    displayLayout->addWidget(display_);

    auto* memo = NamedNote(this, "Memo1", "Notes on load test data", Explanation);
    memo->setMinimumHeight(130);

    auto* read = NamedButton(this, "Read_Load_Test_Data_Button", "Read Load Test Data from File");
    auto* save = NamedButton(this, "Save_Load_Test_Data_Button", "Save Load Test Data to File");
    auto* cancel = NamedButton(this, "Cancel_Button", "Cancel");
    auto* ok = NamedButton(this, "OKButton", "OK");
    auto* files = new QHBoxLayout;
    files->addWidget(read);
    files->addWidget(save);
    files->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* content = new QVBoxLayout;
    content->addWidget(entry);
    content->addWidget(display);
    content->addWidget(memo, 1);
    content->addLayout(files);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScrollingBody(content, this), 1);
    layout->addLayout(buttons);
    resize(560, 440);

    connect(input, &QPushButton::clicked, this, &TLoadTestDataDlg::Input_Load_Test_Data_ButtonClick);
    connect(display_, &QCheckBox::toggled, this, &TLoadTestDataDlg::DisplayLoadTestDataCheckBoxClick);
    connect(read, &QPushButton::clicked, this, &TLoadTestDataDlg::Read_Load_Test_Data_ButtonClick);
    connect(save, &QPushButton::clicked, this, &TLoadTestDataDlg::Save_Load_Test_Data_ButtonClick);
    connect(ok, &QPushButton::clicked, this, &TLoadTestDataDlg::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TLoadTestDataDlg::Cancel_ButtonClick);
}

void TLoadTestDataDlg::Bind(TProgramData& data, TGridTable& table, std::function<void()> changed)
{
    data_ = &data;
    table_ = &table;
    changed_ = std::move(changed);
    ShowFlags();
}

// The boxes show the flags they stand for, which another file, or the load test file read, may have set
// otherwise.
void TLoadTestDataDlg::ShowFlags()
{
    const std::pair<QCheckBox*, bool> shown[] = {{moments_, data_->b_InputLoadTestMomentVsDepthData},
                                                 {deflections_, data_->b_InputLoadTestDeflectionVsDepthData},
                                                 {display_, data_->b_DisplayInputLoadTestData}};
    for (const auto& [box, checked] : shown)
        ShowChecked(*box, checked);
}

void TLoadTestDataDlg::Input_Load_Test_Data_ButtonClick()
{
    if (!data_ || !table_)
        return;
    const bool moments = moments_->isChecked();
    const bool deflections = deflections_->isChecked();
    if (data_->b_InputLoadTestMomentVsDepthData != moments ||
        data_->b_InputLoadTestDeflectionVsDepthData != deflections)
        Changed();
    data_->b_InputLoadTestMomentVsDepthData = moments;
    data_->b_InputLoadTestDeflectionVsDepthData = deflections;
    const bool columnsChange = table_->GetColumn(MomentColumn).Visible() != moments ||
                               table_->GetColumn(DeflectionColumn).Visible() != deflections;
    table_->GetColumn(MomentColumn).SetVisible(moments);
    table_->GetColumn(DeflectionColumn).SetVisible(deflections);
    // An open editor is rebuilt so that it shows the columns now chosen.
    if (columnsChange && table_->FormVisible())
        ReopenTableWindow(*table_);
    else
        ShowTableWindow(*table_);
    auto* editor = dynamic_cast<QWidget*>(table_->View());
    if (!editor)
        return;
    auto* window = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    StepAsideFrom(*this, OnScreen(window ? *window : *editor));
    // The windows of its nested tables, opened from the table window's buttons, too.
    if (window && window->mdiArea() && window->mdiArea() != watchedArea_) {
        watchedArea_ = window->mdiArea();
        connect(watchedArea_, &QMdiArea::subWindowActivated, this, &TLoadTestDataDlg::TableWindowActivated);
    }
}

void TLoadTestDataDlg::TableWindowActivated(QMdiSubWindow* window)
{
    if (!window || !window->mdiArea() || !IsLoadTestWindow(*window))
        return;
    // Clear of every load test table window at once, so that stepping aside from one does not cover another.
    ScreenRect keep = OnScreen(*window);
    for (const QMdiSubWindow* other : window->mdiArea()->subWindowList())
        if (other->isVisible() && IsLoadTestWindow(*other))
            keep = Enclosing(keep, OnScreen(*other));
    StepAsideFrom(*this, keep);
}

bool TLoadTestDataDlg::IsLoadTestWindow(const QMdiSubWindow& window) const
{
    auto* editor = dynamic_cast<TableEditor*>(window.widget());
    return editor && table_ && editor->Data() && IsLoadTestTable(*editor->Data());
}

bool TLoadTestDataDlg::IsLoadTestTable(const TGridTable& table) const
{
    if (&table == table_)
        return true;
    for (int row = 0; row < table_->RowCount(); ++row)
        for (int column : {MomentColumn, DeflectionColumn})
            if (table_->GetDataValue(column, row) == &table)
                return true;
    return false;
}

void TLoadTestDataDlg::DisplayLoadTestDataCheckBoxClick()
{
    if (!data_)
        return;
    if (data_->b_DisplayInputLoadTestData != display_->isChecked())
        Changed();
    data_->b_DisplayInputLoadTestData = display_->isChecked();
}

void TLoadTestDataDlg::Read_Load_Test_Data_ButtonClick()
{
    if (data_ && table_ && files_.Read(*table_, *data_)) {
        ShowFlags();
        Changed();
    }
}

void TLoadTestDataDlg::Save_Load_Test_Data_ButtonClick()
{
    if (data_ && table_)
        files_.Save(*table_, *data_);
}

void TLoadTestDataDlg::Abandon()
{
    data_ = nullptr;
    table_ = nullptr;
    changed_ = nullptr;
    close();
}

void TLoadTestDataDlg::Changed()
{
    if (changed_)
        changed_();
}
