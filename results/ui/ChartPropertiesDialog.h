#pragma once

#include "components/charts/ChartDescription.h"
#include "components/charts/ChartStyle.h"
#include "platform/ui/DialogRunner.h"
#include "results/ui/PictureFile.h"

#include <QDialog>

#include <array>
#include <vector>

class PageSetup;
class QChartView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// Chart Properties: the titles, legend, colours and grids of a chart, per axis its caption, range and
// label format, per series its title, colour, width and points; and the chart as a picture on the
// clipboard, on paper, in a PNG or SVG file, or its points in a CSV file. "Apply" shows the changes in
// the chart; OK keeps them.
class ChartPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // Prints through `page`, the page setup of the window the chart belongs to; `run` shows its modal
    // dialogs (print, page setup).
    ChartPropertiesDialog(const ChartDescription& description, const ChartStyle& style, QChartView& view, PageSetup& page,
                          DialogRunner run = {}, QWidget* parent = nullptr);

    // The description and style as the controls set them.
    ChartDescription Description() const;
    ChartStyle Style() const;

    void ApplyClick();
    void CopyClick();
    void PageSetupClick();
    void PrintClick();
    void SavePictureClick();
    void ExportDataClick();

    // Writes the chart as a picture in `format`. False when it cannot.
    bool SavePicture(const QString& fileName, PictureFormat format);
    bool ExportData(const QString& fileName);

    QLineEdit* TitleEdit() const { return title_; }
    QCheckBox* LegendCheckBox() const { return legend_; }
    QTableWidget* SeriesTable() const { return series_; }
    QCheckBox* AutomaticMinimum(ChartAxisId axis) const { return axes_[static_cast<std::size_t>(axis)].autoMin; }
    QDoubleSpinBox* Minimum(ChartAxisId axis) const { return axes_[static_cast<std::size_t>(axis)].min; }
    QDoubleSpinBox* TickInterval(ChartAxisId axis) const { return axes_[static_cast<std::size_t>(axis)].interval; }
    // Size of the font in row `row`: title, subtitle, axis captions, axis numbers, legend, footer.
    QSpinBox* FontSize(int row) const { return fonts_[static_cast<std::size_t>(row)].size; }

private:
    struct AxisControls {
        QLineEdit* caption = nullptr;
        QCheckBox* visible = nullptr;
        QCheckBox* inverted = nullptr;
        QCheckBox* autoMin = nullptr;
        QCheckBox* autoMax = nullptr;
        QDoubleSpinBox* min = nullptr;
        QDoubleSpinBox* max = nullptr;
        QLineEdit* format = nullptr;
        QDoubleSpinBox* interval = nullptr;
        QCheckBox* grid = nullptr;
    };

    // The controls of one of the chart's fonts.
    struct FontControls {
        ChartFont ChartStyle::*font = nullptr;
        QFontComboBox* family = nullptr;
        QSpinBox* size = nullptr;
        QCheckBox* bold = nullptr;
        QCheckBox* italic = nullptr;
        QPushButton* colour = nullptr;
    };

    QWidget* ChartPage();
    QWidget* AxesPage();
    QWidget* SeriesPage();
    QPushButton* ColourButton(const RgbColour& colour);

    ChartDescription description_;
    ChartStyle style_;
    QChartView& view_;
    PageSetup& page_;
    DialogRunner run_;
    QLineEdit* title_;
    QLineEdit* subtitle_;
    QCheckBox* legend_;
    QComboBox* legendPlace_;
    QPushButton* background_;
    QPushButton* plotArea_;
    std::array<AxisControls, 4> axes_;
    std::vector<FontControls> fonts_;
    QTableWidget* series_;
    std::vector<QPushButton*> seriesColours_;
};
