#pragma once

#include "app/BatchRun.h"

#include <QDialog>

#include <functional>

class AnalysisRunWindow;
class MainController;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class TDataEdit;

// The batch run window: the list of input files, the run of all of them with the main window's Run
// Analysis command, and the log of one line per file. The list and the log live as long as the program.
class TBatch_Mode_Controls_Form : public QDialog, private BatchRunHost {
    Q_OBJECT
public:
    // The window is the main window's; each file is run with run, as Run Analysis runs it, and activate
    // brings the main window up to date after the batch.
    TBatch_Mode_Controls_Form(QWidget& window, MainController& controller, AnalysisRunWindow& run,
                              std::function<void()> activate);

    void RefreshBatchFileList();
    void Add_File_BitBtnClick();
    void Delete_File_BitBtnClick();
    void Open_File_List_BitBtnClick();
    void Save_File_List_BitBtnClick();
    void Clear_File_List_BitBtnClick();
    void Run_All_BitBtnClick();
    void Save_Log_File_ButtonClick();
    void Close_ButtonClick();

    BatchFileList& FileList() { return list_; }
    TDataEdit* FileNumberDataEdit() const { return fileNumber_; }

private:
    bool OpenForBatch(const std::string& fileName) override;
    void RunAnalysis() override;
    // The bar and the log after each file, painted before the next file runs.
    void ShowProgress(int filesDone);
    void ShowLog();

    MainController& controller_;
    AnalysisRunWindow& run_;
    std::function<void()> activate_;
    BatchFileList list_;
    QPlainTextEdit* fileList_;
    QLabel* count_;
    TDataEdit* fileNumber_;
    QPlainTextEdit* log_;
    QProgressBar* progress_;
};
