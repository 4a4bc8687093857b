#pragma once

#include "components/charts/ChartStyle.h"
#include "results/GraphCommands.h"
#include "results/GraphFontSettings.h"
#include "results/PresentationChartTypes.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class PageSetup;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The presentation chart window: one or two result charts side by side, each of a type chosen from the
// types whose data exist, with the line width, point markers, chart templates and a properties dialog.
class TPresentation_Chart_Form : public QDialog {
    Q_OBJECT
public:
    struct Sources {
        const ResultStore& store;
        GraphSession& session;       // SectionGraphKind and SelectedSection, shared with the graph commands
        PresentationState& state;    // what outlives the window
        GraphFontSettings& fonts;
        std::string footer;          // the line naming the program under every chart
        // Asks which section to show among the given number; nothing when cancelled.
        std::function<std::optional<int>(int numSections)> askSection;
        // Runs a modal dialog of the window (the chart properties).
        std::function<int(QDialog&)> runModal;
        std::function<void()> showFonts; // the presentation graph settings dialog, not waited for
    };

    enum Side { Left = 0, Right = 1 };

    explicit TPresentation_Chart_Form(Sources sources, QWidget* parent = nullptr);
    ~TPresentation_Chart_Form() override;

    void FormActivate();
    void Chart_Type_ComboBox1Change();
    void ComboBox2Change();
    void ShowPointsCheckBoxClick();
    void LineWidthChange(int width);
    void EditChartButtonClick(Side side);
    void HintsButtonClick();
    void SaveChartButtonClick();
    void LoadChartButtonClick();
    void SetFontsButtonClick();

    // Builds one chart from a type text; a text that names no chart type changes nothing.
    void ShowChartType(Side side, const std::string& text);
    // Loads a template into the left chart and rebuilds it.
    void ApplyChartTemplate(const std::string& fileName, const std::string& text);

    // The folder of the chart templates: the current folder, where the open input file lies.
    static std::string TemplatesFolder();

    QComboBox* TypeList(Side side) const { return lists_[side]; }
    QChartView* ChartView(Side side) const { return views_[side]; }
    QChart* Chart(Side side) const;
    QCheckBox* ShowPointsCheckBox() const { return showPoints_; }
    QSpinBox* LineWidthUpDown() const { return lineWidth_; }
    QPushButton* EditButton(Side side) const { return editButtons_[side]; }
    QPushButton* SaveChartButton() const { return saveButton_; }
    QPushButton* LoadChartButton() const { return loadButton_; }
    QPushButton* SetFontsButton() const { return fontsButton_; }
    // The description the chart shows.
    const ChartDescription& Description(Side side) const { return descriptions_[side]; }
    const ChartStyle& Style(Side side) const { return styles_[side].style; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void ListChanged(Side side);
    void LayOut();
    bool Shown(Side side) const;
    void Draw(Side side);
    void Draw(Side side, const ChartDescription& description);
    int& Code(Side side) { return side == Left ? s_.state.LeftCode : s_.state.RightCode; }
    std::string ListText(Side side) const;

    // The style a chart is built with: its design style, or the template or dialog changes made to
    // it for the code it shows.
    struct ChartStyleState {
        int code = 0;
        ChartStyle style;
    };

    Sources s_;
    std::array<QComboBox*, 2> lists_{};
    std::array<QChartView*, 2> views_{};
    std::array<QPushButton*, 2> editButtons_{};
    std::array<ChartDescription, 2> descriptions_;
    std::array<ChartStyleState, 2> styles_;
    std::array<std::unique_ptr<PageSetup>, 2> pages_; // the page of each chart's printing, kept with the window
    QLabel* lineWidthLabel_;
    QSpinBox* lineWidth_;
    QCheckBox* showPoints_;
    QPushButton* hintsButton_;
    QPushButton* fontsButton_;
    QPushButton* saveButton_;
    QPushButton* loadButton_;
    QPushButton* closeButton_;
    std::optional<Side> changedList_;
    bool lastSelectorOk_ = false;
    bool activating_ = false;
};
