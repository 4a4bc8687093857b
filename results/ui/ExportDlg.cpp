/*
 * Lets the user tick result plots and writes the ticked ones to a workbook. FormActivate() must
 * fill the list before the dialog is of use; it keeps a plot pointer and a plot number for each
 * row, in row order. Ticking a row or using the select buttons ends in CheckGenerateBtn(), which
 * allows the export only while something is ticked. Button3Click() then turns the ticked rows back
 * into plots, builds the export model, asks for a file, writes it and offers to open it.
 */
#include "results/ui/ExportDlg.h"

#include "components/ui/NamedWidgets.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "results/GraphExport.h"
#include "results/ResultPlots.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The wait cursor for the time of the export, whatever way it ends.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore; tying the
    // pair to an object's lifetime ensures that even when the export throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away one set by someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// Leaves the list empty; FormActivate() fills it and sets the state of the generate button.
TDlgExport::TDlgExport(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgExport");
    setWindowTitle("Export to Excel");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Arial"));

    auto* group = new QGroupBox("Available Plots", this);
    group->setObjectName("GroupBox1");
    list_ = new QListWidget(group);
    list_->setObjectName("CheckListBoxPlots");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);

    markers_ = NamedCheckBox(this, "CheckBox1", "Add markers in plots");
    markers_->setChecked(true);
    QPushButton* selectAll = NamedPlainButton(this, "Button1", "Select All");
    QPushButton* unselectAll = NamedPlainButton(this, "Button2", "Unselect All");
    generate_ = NamedPlainButton(this, "Button3", "Generate Excel File");
    QPushButton* close = NamedPlainButton(this, "Button4", "Close Window");
    generate_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addWidget(markers_);
    auto* select = new QHBoxLayout;
    select->addWidget(selectAll);
    select->addWidget(unselectAll);
    layout->addLayout(select);
    const char* texts[] = {"The chosen plots are written to a workbook file: a sheet of data and a chart for each.",
                           "Please wait until all the data has been written.",
                           "The program offers to open the workbook when it is complete."};
    for (int k = 0; k < 3; ++k) {
        auto* label = new QLabel(texts[k], this);
        label->setObjectName(QString("Label%1").arg(k + 1));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    QLabel* current = NamedLabel(this, "Label4", "Results exported will be for the current load case/combination.");
    current->setVisible(false);
    layout->addWidget(current);
    auto* actions = new QHBoxLayout;
    actions->addWidget(generate_);
    actions->addWidget(close);
    layout->addLayout(actions);
    resize(344, 448);

    // Raised when a row's tick changes, which keeps the generate button in step with single
    // clicks.
    connect(list_, &QListWidget::itemChanged, this, [this] { CheckGenerateBtn(); });
    connect(selectAll, &QPushButton::clicked, this, &TDlgExport::Button1Click);
    connect(unselectAll, &QPushButton::clicked, this, &TDlgExport::Button2Click);
    connect(generate_, &QPushButton::clicked, this, &TDlgExport::Button3Click);
    connect(close, &QPushButton::clicked, this, &TDlgExport::Button4Click);
}

// May be called again for a new set of results, as it drops the earlier rows first. The plots are
// kept as plain pointers, so they must live until the export is done or the list is filled anew.
void TDlgExport::FormActivate(ResultPlots& plots, const std::function<bool(std::string_view)>& commandEnabled,
                              const std::filesystem::path& inputFile)
{
    // Setting up each row would otherwise raise itemChanged and recount a half-built list. Only
    // the signals of the list widget are held back, so its display still follows, and one check at
    // the end does the work.
    const QSignalBlocker blocker(list_);
    list_->clear();
    indices.clear();
    listed_.clear();
    nplotst = 0;
    inputFile_ = inputFile;
    for (const ExportablePlot& entry : ExportablePlots()) {
        TGraphPlot* plot = plots.Find(entry.plot);
        // A plot that is not found, or whose command is disabled, takes no row, so row numbers and
        // plot numbers differ. If the second of three entries is skipped, row 1 holds the third,
        // and indices and listed_ have it at position 1 too.
        if (!plot || !commandEnabled(entry.command))
            continue;
        ++nplotst;
        auto* item = new QListWidgetItem(QString::fromStdString(plot->Caption), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        indices.push_back(entry.number);
        listed_.push_back(plot);
    }
    CheckGenerateBtn();
}

// Counts the ticked rows, while nplotst counts the listed ones: five plots with two unticked give
// 3 here and 5 there.
int TDlgExport::GetNPlots() const
{
    int checked = 0;
    for (int k = 0; k < list_->count(); ++k)
        checked += list_->item(k)->checkState() == Qt::Checked;
    return checked;
}

void TDlgExport::CheckGenerateBtn() { generate_->setEnabled(GetNPlots() > 0); }

void TDlgExport::Button1Click()
{
    // Holds back one itemChanged per row, each of which would count the whole list; the button is
    // brought up to date once after the loop.
    const QSignalBlocker blocker(list_);
    for (int k = 0; k < list_->count(); ++k)
        list_->item(k)->setCheckState(Qt::Checked);
    CheckGenerateBtn();
}

void TDlgExport::Button2Click()
{
    const QSignalBlocker blocker(list_);
    for (int k = 0; k < list_->count(); ++k)
        list_->item(k)->setCheckState(Qt::Unchecked);
    CheckGenerateBtn();
}

void TDlgExport::Button3Click()
{
    std::vector<const TGraphPlot*> chosen;
    for (int k = 0; k < list_->count(); ++k)
        if (list_->item(k)->checkState() == Qt::Checked)
            chosen.push_back(listed_[static_cast<std::size_t>(k)]);
    // Built before a file name is asked for, so that a choice of plots without points ends with a
    // message and not with a needless file dialog.
    const ExportModel model = BuildExportModel(chosen);
    if (model.sheets.empty()) {
        Services::Messages().Information("The chosen plots hold no points to export.");
        return;
    }

    FileDialogOptions options;
    options.caption = "Export Graphs to Excel";
    const std::filesystem::path proposed = DefaultExportFile(inputFile_);
    options.folder = proposed.parent_path();
    options.fileName = proposed.filename().string();
    options.filters = {{"Excel Workbook (*.xlsx)", "*.xlsx"}};
    options.defaultExtension = "xlsx";
    const std::optional<FileDialogChoice> choice = Services::FileDialogs().SaveFileAs(options);
    if (!choice)
        return;

    try {
        // Declared inside the try block so that its destructor runs before the handler: the normal
        // cursor is back by the time the error message, or the question after a success, appears.
        WaitCursor wait;
        WriteExportWorkbook(model, choice->fileName, markers_->isChecked());
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
        return;
    }
    // The document is opened only after a Yes, and the error shows only if that opening fails; any
    // other answer leaves the written workbook unopened.
    if (Services::Messages().Confirm(ExportFinishedText(model, choice->fileName)) == MessageAnswer::Yes &&
        !Services::Shell().OpenDocument(choice->fileName))
        Services::Messages().Error("No program of the desktop could open " + choice->fileName.string() + ".");
}

void TDlgExport::Button4Click() { reject(); }
