#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class ResultPlots;
class TGraphPlot;

// The export of chosen result plots to a workbook file: a check list of the plots that have results,
// "Add markers in plots", select and unselect all, and the export itself.
class TDlgExport : public QDialog {
    Q_OBJECT
public:
    explicit TDlgExport(QWidget* parent = nullptr);

    // Lists, checked, every exportable plot whose Graphics command is enabled, in plot-number order;
    // the proposed workbook lies beside `inputFile`.
    void FormActivate(ResultPlots& plots, const std::function<bool(std::string_view command)>& commandEnabled,
                      const std::filesystem::path& inputFile);

    int GetNPlots() const;
    void CheckGenerateBtn();
    void Button1Click(); // Select All
    void Button2Click(); // Unselect All
    // Asks for the workbook's name, writes it and offers to open it.
    void Button3Click();
    void Button4Click(); // Close Window

    int nplotst = 0;
    std::vector<int> indices; // plot number of each list item

private:
    QListWidget* list_;
    QCheckBox* markers_;
    QPushButton* generate_;
    std::vector<TGraphPlot*> listed_;
    std::filesystem::path inputFile_;
};
