#pragma once

#include "app/LoadTestDataCommands.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QMdiArea;
class QMdiSubWindow;
class TGridTable;
class TProgramData;

// "Lateral Load Test Data": which optional profiles are entered, the load test table's editor, whether
// the data are drawn on the graphs, and the load test data file. Shown without blocking the main window;
// its check boxes keep their state between showings.
class TLoadTestDataDlg : public QDialog {
    Q_OBJECT
public:
    explicit TLoadTestDataDlg(QWidget* parent = nullptr);

    // Binds the dialog to the data and its load test table; `changed` is called after every change it
    // makes to either.
    void Bind(TProgramData& data, TGridTable& table, std::function<void()> changed);
    void Input_Load_Test_Data_ButtonClick();
    void DisplayLoadTestDataCheckBoxClick();
    void Read_Load_Test_Data_ButtonClick();
    void Save_Load_Test_Data_ButtonClick();
    void OKButtonClick() { close(); }
    void Cancel_ButtonClick() { close(); }
    // Closes and lets go of the data (it is about to be replaced).
    void Abandon();

private:
    void Changed();
    void ShowFlags();
    void TableWindowActivated(QMdiSubWindow* window);
    // The load test table or one of its nested moment and deflection tables.
    bool IsLoadTestTable(const TGridTable& table) const;
    bool IsLoadTestWindow(const QMdiSubWindow& window) const;

    TProgramData* data_ = nullptr;
    TGridTable* table_ = nullptr;
    std::function<void()> changed_;
    LoadTestDataCommands files_;
    QCheckBox* moments_;
    QCheckBox* deflections_;
    QCheckBox* display_;
    QPointer<QMdiArea> watchedArea_;
};
