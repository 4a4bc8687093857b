/*
 * Lets the user collect input files in a list and run the analysis on them one after another. The
 * buttons change the list object, and RefreshBatchFileList then copies it to the window. Run All
 * hands the list, the batch state kept by the analysis run window and this form to a BatchRun and
 * steps it file by file; OpenForBatch and RunAnalysis pass the work on to the controller and to
 * the ordinary Run Analysis command. The run messages live in that shared batch state, and the
 * memo here is a copy redrawn by ShowLog.
 */
#include "app/ui/BatchRunWindow.h"

#include "app/MainController.h"
#include "app/ui/AnalysisRunWindow.h"
#include "components/files/TextFile.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/QtString.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& line : lines)
        out << Q(line);
    return out;
}

} // namespace

// The activate function must not be empty: Run All calls it without a test, and calling an empty
// std::function throws.
TBatch_Mode_Controls_Form::TBatch_Mode_Controls_Form(QWidget& window, MainController& controller, AnalysisRunWindow& run,
                                                     std::function<void()> activate)
    : QDialog(&window), controller_(controller), run_(run), activate_(std::move(activate))
{
    setObjectName("Batch_Mode_Controls_Form");
    setWindowTitle("Multi-File Analysis (Batch Run) Controls");
    setFont(QFont("Arial"));

    // This text and the zero count below are the window's state until the first
    // RefreshBatchFileList, which the constructor does not call.
    fileList_ = new QPlainTextEdit("No files in the list", this);
    fileList_->setObjectName("File_List_Memo");
    fileList_->setReadOnly(true);
    fileList_->setLineWrapMode(QPlainTextEdit::NoWrap);
    count_ = NamedLabel(this, "Number_of_Files_Label", "Number of files = 0");
    fileNumber_ = new TDataEdit(this);
    fileNumber_->setObjectName("FileNumberDataEdit");
    fileNumber_->Configure(1, MaxBatchFiles, true, 1);
    log_ = new QPlainTextEdit(this);
    log_->setObjectName("RunMessagesMemo");
    log_->setReadOnly(true);
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBar1");
    progress_->hide();

    // Creates a button and ties its click to the given member function, so that name, caption and
    // action stand together in the layout code below.
    auto button = [this](const char* name, const char* text, void (TBatch_Mode_Controls_Form::*handler)()) {
        QPushButton* b = NamedPlainButton(this, name, text);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(button("Add_File_BitBtn", "Add File to List", &TBatch_Mode_Controls_Form::Add_File_BitBtnClick));
    auto* deleteRow = new QGridLayout;
    deleteRow->addWidget(button("Delete_File_BitBtn", "Delete File No.", &TBatch_Mode_Controls_Form::Delete_File_BitBtnClick), 0, 0);
    deleteRow->addWidget(fileNumber_, 0, 1);
    buttons->addLayout(deleteRow);
    buttons->addWidget(button("Open_File_List_BitBtn", "Open a File List", &TBatch_Mode_Controls_Form::Open_File_List_BitBtnClick));
    buttons->addWidget(button("Save_File_List_BitBtn", "Save the File List", &TBatch_Mode_Controls_Form::Save_File_List_BitBtnClick));
    buttons->addWidget(button("Clear_File_List_BitBtn", "Clear the File List", &TBatch_Mode_Controls_Form::Clear_File_List_BitBtnClick));
    buttons->addSpacing(12);
    buttons->addWidget(button("Run_All_BitBtn", "Run All Analyses", &TBatch_Mode_Controls_Form::Run_All_BitBtnClick));
    buttons->addStretch();
    buttons->addWidget(button("Save_Log_File_Button", "Save Run Msg File", &TBatch_Mode_Controls_Form::Save_Log_File_ButtonClick));
    QPushButton* close = button("Close_Button", "Close", &TBatch_Mode_Controls_Form::Close_ButtonClick);
    // Enter closes the window, which runs nothing and loses nothing.
    close->setDefault(true);
    buttons->addWidget(close);

    auto* layout = new QGridLayout(this);
    layout->addWidget(count_, 0, 0);
    layout->addWidget(fileList_, 1, 0);
    layout->addWidget(new QLabel("Run messages", this), 2, 0);
    layout->addWidget(log_, 3, 0);
    layout->addWidget(progress_, 4, 0);
    layout->addLayout(buttons, 0, 1, 5, 1);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    resize(860, 560);
}

// The list object does not update the window by itself, so each handler that changes it has to
// call this afterwards.
void TBatch_Mode_Controls_Form::RefreshBatchFileList()
{
    fileList_->setPlainText(Lines(list_.DisplayLines()).join('\n'));
    count_->setText(Q(list_.CountLabel()));
}

void TBatch_Mode_Controls_Form::Add_File_BitBtnClick()
{
    FileDialogOptions options;
    options.caption = "Add Input Files to the List";
    options.filters = {{"Kalno input files (*.kn10d *.kn9d *.kn8d *.kn7d *.kn6d *.knd)",
                        "*.kn10d;*.kn9d;*.kn8d;*.kn7d;*.kn6d;*.knd"},
                       {"All files (*)", "*"}};
    std::vector<std::string> names;
    for (const auto& file : Services::FileDialogs().OpenFiles(options))
        names.push_back(file.string());
    // Add returns how many files found no room. The list is refreshed before the warning, so the
    // user sees what was taken while reading it.
    const int left = list_.Add(names);
    RefreshBatchFileList();
    if (left > 0)
        Services::Messages().Warning("The list holds " + std::to_string(MaxBatchFiles) + " files at most: " +
                                     std::to_string(left) + " files were not added.");
}

void TBatch_Mode_Controls_Form::Delete_File_BitBtnClick()
{
    // The box must accept its text before Number() is read.
    if (!fileNumber_->CloseQuery())
        return;
    // A returned message means that nothing was deleted, so the list needs no refresh.
    if (auto message = list_.DeleteFileNo(fileNumber_->Number())) {
        Services::Messages().Error(*message);
        return;
    }
    RefreshBatchFileList();
}

void TBatch_Mode_Controls_Form::Open_File_List_BitBtnClick()
{
    FileDialogOptions options;
    options.caption = "Open a File List";
    options.filters = {{"All files (*.*)", "*.*"}};
    const auto choice = Services::FileDialogs().OpenFile(options);
    if (!choice)
        return;
    // Stays 0 when reading throws, so a failed read shows its error without the warning about
    // lines not taken.
    int left = 0;
    try {
        left = list_.ReadListFile(choice->fileName);
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
    }
    // Runs after a failure as well, so that the window shows whatever the list now holds.
    RefreshBatchFileList();
    if (left > 0)
        Services::Messages().Warning("The list holds " + std::to_string(MaxBatchFiles) + " files at most: the last " +
                                     std::to_string(left) + " lines of the list file were not taken.");
}

void TBatch_Mode_Controls_Form::Save_File_List_BitBtnClick()
{
    FileDialogOptions options;
    options.caption = "Save the File List";
    const auto choice = Services::FileDialogs().SaveFileAs(options);
    if (!choice)
        return;
    try {
        list_.SaveListFile(choice->fileName);
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
    }
}

void TBatch_Mode_Controls_Form::Clear_File_List_BitBtnClick()
{
    list_.Clear();
    log_->clear();
    // The stored messages must go along with the memo; otherwise the next ShowLog would bring the
    // old lines back.
    run_.Batch().RunMessagesMemo.clear();
    RefreshBatchFileList();
}

void TBatch_Mode_Controls_Form::Run_All_BitBtnClick()
{
    // With 5 files the range is 0 to 5, and after two of them the bar stands at 40 percent.
    progress_->setRange(0, list_.BatchFileCount());
    progress_->setValue(0);
    progress_->show();
    // The batch replaces the current data: changed data is saved, or kept, on the user's word first. A
    // batch that is not run leaves the log of the last one.
    if (list_.BatchFileCount() > 0 && !controller_.QuerySaveChanges()) {
        progress_->hide();
        return;
    }
    log_->clear();
    // The runs save their files, but a batch leaves the recent files as they were.
    const RecentFiles recent = controller_.Settings().recentFiles;
    // Qt stacks override cursors. Each run's wait panel pushes and pops its own, so this one keeps
    // the busy cursor up between the files and needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BatchRun run(list_, run_.Batch(), *this);
    // Each call handles one file, and a false result ends the loop. Stepping from here lets the
    // window show the progress and the messages between files.
    while (run.RunNextFile())
        ShowProgress(run.FilesDone());
    const std::string done = run.Finish();
    QApplication::restoreOverrideCursor();
    controller_.Settings().recentFiles = recent;
    // Needed once more, because messages added after the last ShowProgress are not in the memo
    // yet.
    ShowLog();
    activate_();
    if (done.empty())
        return;
    progress_->hide();
    Services::Messages().Information(done);
}

void TBatch_Mode_Controls_Form::Save_Log_File_ButtonClick()
{
    FileDialogOptions options;
    options.caption = "Save Run Messages";
    const auto choice = Services::FileDialogs().SaveFileAs(options);
    if (!choice)
        return;
    std::string text;
    // Written from the stored messages, not from the memo's text, with a carriage return and line
    // feed after each line, the last one included.
    for (const std::string& line : run_.Batch().RunMessagesMemo)
        text += line + "\r\n";
    try {
        WriteTextFile(choice->fileName, text);
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
    }
}

void TBatch_Mode_Controls_Form::Close_ButtonClick() { close(); }

bool TBatch_Mode_Controls_Form::OpenForBatch(const std::string& fileName)
{
    return controller_.OpenForBatch(fileName);
}

// Uses the same command as a single analysis, so a batch file also gets the wait panel and the
// steps that follow a run.
void TBatch_Mode_Controls_Form::RunAnalysis() { run_.CompRunClick(); }

void TBatch_Mode_Controls_Form::ShowProgress(int filesDone)
{
    progress_->setValue(filesDone);
    ShowLog();
    // The loop in Run All does not return to the event loop, so the window is repainted here. User
    // input is held back, not lost: a click during the batch cannot change the list or start a
    // second run while this one is going.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TBatch_Mode_Controls_Form::ShowLog()
{
    // Rebuilds the whole text each time, so the memo matches the stored messages however many were
    // added since the last call.
    log_->setPlainText(Lines(run_.Batch().RunMessagesMemo).join('\n'));
}
