#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class TDataEdit;
class TProgramData;

// "Project Information": the five title lines of the problem and the names of its files. Shown without
// blocking the main window; OK stores the titles and marks the data changed. OK is its only command, so
// Escape and the window's close box store the edits as OK does rather than drop them unasked.
class TdlgTitle : public QDialog {
    Q_OBJECT
public:
    static constexpr std::array<int, 5> TitleLimits{255, 80, 80, 80, 80};

    explicit TdlgTitle(QWidget* parent = nullptr);

    // Fills the boxes and labels from the data; `changed` marks the data changed when OK stores.
    void Fill(TProgramData& data, std::function<void()> changed);
    void CloseButtonClick();
    void AutoNumberCheckBoxClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

public:

    QLineEdit* TitleBox(int index) const { return titles_.at(static_cast<std::size_t>(index)); }
    QLabel* PathLabel;
    QLabel* InputFileLabel;
    QLabel* OutputFileLabel;
    QLabel* PlotFileLabel;
    QLabel* DateandTimeLabel;
    QCheckBox* AutoNumberCheckBox;
    TDataEdit* DataEdit1;

private:
    // Typing may not make a title longer than its limit; a longer title from a file stays whole.
    void TitleEdited(int index, const QString& text);

    std::array<QLineEdit*, 5> titles_{};
    std::array<QString, 5> accepted_;
    // Whether each stored line began with its name, and the most its box takes for the line to keep its limit.
    std::array<bool, 5> named_{};
    std::array<int, 5> limits_{TitleLimits};
    TProgramData* data_ = nullptr;
    std::function<void()> changed_;
};
