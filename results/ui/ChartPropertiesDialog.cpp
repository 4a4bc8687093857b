/*
 * Edits a copy of a chart's description and style through three tabs of controls, and hands the
 * chart out as a picture, a print or a CSV file. The constructor builds the tabs from the copies
 * it keeps; Description() and Style() later lay the control values over those same copies. Apply
 * sends the two results to the chart in the view, while OK only closes the dialog, leaving them to
 * be read from it. Copy, print and picture take the chart from the view and so show only applied
 * edits, whereas the CSV export takes Description() and includes edits not yet applied.
 */
#include "results/ui/ChartPropertiesDialog.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"
#include "components/ui/ChartAdapter.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/QtString.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/ui/PageSetup.h"
#include "results/ui/ChartOutput.h"

#include <QChartView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cfloat>

namespace {

// Indexed by the value of ChartAxisId, so the order here must follow that enumeration and not the
// order in which AxesPage() lays out the boxes.
const char* const AxisNames[4] = {"Left Axis", "Right Axis", "Top Axis", "Bottom Axis"};
// The position in the list is cast to and from ChartLegendAlignment, so reordering these names
// alone would make the box set a different place from the one it shows.
const char* const LegendPlaces[4] = {"Bottom", "Top", "Left", "Right"};

// The button itself carries the colour in its "colour" property, and the icon is only a picture of
// it. Both are set here together so that what is seen and what Swatch() returns stay the same.
void SetSwatch(QPushButton* button, const QColor& colour)
{
    button->setProperty("colour", colour);
    QPixmap swatch(36, 14);
    swatch.fill(colour);
    QPainter frame(&swatch);
    frame.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given size, so a swatch of 36 by 14 needs a
    // rectangle of 35 by 13 to keep its right and bottom edges inside the pixmap.
    frame.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    // The painter must let go of the pixmap before the icon is made from it.
    frame.end();
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

// Gives an invalid QColor for a button that never went through SetSwatch(); ColourButton() calls
// it on creation.
QColor Swatch(const QPushButton* button) { return button->property("colour").value<QColor>(); }

// The range and decimals are set before the value, because a spin box fits a value to the limits
// in force when it is set: with the defaults, 250 would be cut to 99.99. Six decimals are kept, so
// 0.12345678 is held, and read back, as 0.123457.
QDoubleSpinBox* NumberBox(double value)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(-DBL_MAX, DBL_MAX);
    box->setDecimals(6);
    box->setValue(value);
    box->setMinimumWidth(130);
    return box;
}

} // namespace

// The view and the page are held by reference and must outlive the dialog; the description and
// style are copied, so the arguments need not. The control pointers have no value until the page
// methods have run, which is why all three tabs are built here and not when first shown.
ChartPropertiesDialog::ChartPropertiesDialog(const ChartDescription& description, const ChartStyle& style, QChartView& view,
                                             PageSetup& page, DialogRunner run, QWidget* parent)
    : QDialog(parent), description_(description), style_(style), view_(view), page_(page), run_(std::move(run))
{
    setObjectName("ChartPropertiesDialog");
    setWindowTitle("Chart Properties");
    auto* tabs = new QTabWidget(this);
    tabs->addTab(ChartPage(), "Chart");
    tabs->addTab(AxesPage(), "Axes");
    tabs->addTab(SeriesPage(), "Series");

    auto* actions = new QHBoxLayout;
    auto action = [this, actions](const char* name, const char* caption, void (ChartPropertiesDialog::*handler)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text
        // field could then set off a copy or a print.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        actions->addWidget(button);
    };
    action("CopyButton", "Copy", &ChartPropertiesDialog::CopyClick);
    action("PageSetupButton", "Page Setup...", &ChartPropertiesDialog::PageSetupClick);
    action("PrintButton", "Print...", &ChartPropertiesDialog::PrintClick);
    action("SavePictureButton", "Save Picture...", &ChartPropertiesDialog::SavePictureClick);
    action("ExportDataButton", "Export Data...", &ChartPropertiesDialog::ExportDataClick);
    actions->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Apply has a role of its own in the button box, which raises neither accepted nor rejected,
    // so its click is connected directly and the dialog stays open.
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &ChartPropertiesDialog::ApplyClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(actions);
    layout->addWidget(buttons);
    resize(820, 640);
}

// The new button has no parent yet; the layout or table cell it is put into takes ownership. The
// colour picked lives on the button only, until Description() or Style() reads it.
QPushButton* ChartPropertiesDialog::ColourButton(const RgbColour& colour)
{
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    button->setMaximumWidth(80);
    SetSwatch(button, ToQColor(colour));
    connect(button, &QPushButton::clicked, this, [this, button] {
        const QColor chosen = QColorDialog::getColor(Swatch(button), this, "Colour");
        // A cancelled colour dialog returns an invalid colour, and the swatch then stays as it
        // was.
        if (chosen.isValid())
            SetSwatch(button, chosen);
    });
    return button;
}

QWidget* ChartPropertiesDialog::ChartPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    title_ = new QLineEdit(Q(description_.Title));
    title_->setObjectName("TitleEdit");
    subtitle_ = new QLineEdit(Q(description_.Subtitle));
    legend_ = NamedCheckBox(nullptr, "LegendCheckBox", "Show the legend");
    legend_->setChecked(description_.LegendVisible);
    legendPlace_ = new QComboBox;
    for (const char* place : LegendPlaces)
        legendPlace_->addItem(place);
    legendPlace_->setCurrentIndex(static_cast<int>(style_.LegendAlignment));
    background_ = ColourButton(style_.Background);
    plotArea_ = ColourButton(style_.PlotArea);
    form->addRow("Title", title_);
    form->addRow("Subtitle", subtitle_);
    form->addRow("", legend_);
    form->addRow("Legend place", legendPlace_);
    form->addRow("Chart colour", background_);
    form->addRow("Plot area colour", plotArea_);

    auto* fonts = new QGroupBox("Fonts");
    auto* grid = new QGridLayout(fonts);
    // Each row pairs a caption with a pointer to the ChartStyle member it edits, so one loop
    // serves all the fonts and Style() can write back through the same pointer. FontSize(row)
    // counts in this order: row 0 is the title, row 5 the footer.
    const std::pair<const char*, ChartFont ChartStyle::*> rows[] = {
        {"Title", &ChartStyle::TitleFont},           {"Subtitle", &ChartStyle::SubtitleFont},
        {"Axis captions", &ChartStyle::AxisTitleFont}, {"Axis numbers", &ChartStyle::AxisLabelFont},
        {"Legend", &ChartStyle::LegendFont},         {"Footer", &ChartStyle::FooterFont}};
    int row = 0;
    for (const auto& [caption, member] : rows) {
        const ChartFont& font = style_.*member;
        FontControls c;
        c.font = member;
        c.family = new QFontComboBox;
        // Done before the signal is connected, since this first selection would otherwise count as
        // a choice by the user and replace the stored family.
        c.family->setCurrentFont(QFont(Q(font.Family)));
        // The list shows the font that stands in for a missing family; the family is kept unless chosen.
        connect(c.family, &QFontComboBox::currentFontChanged, c.family, [box = c.family] { box->setProperty("chosen", true); });
        c.size = new QSpinBox;
        // A stored size outside these limits is brought to the nearest one and comes back so from
        // Style(): 3 becomes 4.
        c.size->setRange(4, 200);
        c.size->setValue(font.PixelSize);
        c.size->setSuffix(" px");
        c.bold = new QCheckBox("Bold");
        c.bold->setChecked(font.Bold);
        c.italic = new QCheckBox("Italic");
        c.italic->setChecked(font.Italic);
        c.colour = ColourButton(font.Colour);
        // The row's label is read with its first box only; the others of the row take its name too, so
        // that six rows of Bold and Italic are told apart.
        const QString rowName(caption);
        c.size->setAccessibleName(rowName + " font size");
        c.bold->setAccessibleName(rowName + " font bold");
        c.italic->setAccessibleName(rowName + " font italic");
        c.colour->setAccessibleName(rowName + " font colour");
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(c.family, row, 1);
        grid->addWidget(c.size, row, 2);
        grid->addWidget(c.bold, row, 3);
        grid->addWidget(c.italic, row, 4);
        grid->addWidget(c.colour, row, 5);
        fonts_.push_back(c);
        ++row;
    }
    form->addRow(fonts);
    return page;
}

QWidget* ChartPropertiesDialog::AxesPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    // This is the order on screen only. The controls are filed in axes_ under the axis's own
    // value, which is how Description(), Style() and the accessors find them.
    for (ChartAxisId id : {ChartAxisId::Left, ChartAxisId::Bottom, ChartAxisId::Top, ChartAxisId::Right}) {
        const ChartAxis& axis = description_.Axis(id);
        const ChartRange range = AxisRange(description_, id);
        AxisControls& c = axes_[static_cast<std::size_t>(id)];
        auto* box = new QGroupBox(AxisNames[static_cast<int>(id)]);
        auto* layout = new QGridLayout(box);
        c.caption = new QLineEdit(Q(axis.Caption).trimmed());
        c.visible = new QCheckBox("Visible");
        c.visible->setChecked(axis.Visible);
        c.inverted = new QCheckBox("Inverted");
        c.inverted->setChecked(axis.Inverted);
        c.grid = new QCheckBox("Grid");
        c.grid->setChecked(style_.GridVisible[static_cast<std::size_t>(id)]);
        c.autoMin = new QCheckBox("Automatic minimum");
        c.autoMin->setChecked(axis.AutoMinimum);
        c.autoMax = new QCheckBox("Automatic maximum");
        c.autoMax->setChecked(axis.AutoMaximum);
        // An automatic limit shows the end of the range AxisRange() works out, and a fixed one its
        // stored value. With an automatic minimum and a range from 0 to 50 the box reads 0,
        // greyed; clearing the check box lets the user start from that 0.
        c.min = NumberBox(axis.AutoMinimum ? range.Low : axis.Minimum);
        c.max = NumberBox(axis.AutoMaximum ? range.High : axis.Maximum);
        // Set by hand because the toggled signals are connected below, after the check boxes got
        // their first state.
        c.min->setEnabled(!axis.AutoMinimum);
        c.max->setEnabled(!axis.AutoMaximum);
        connect(c.autoMin, &QCheckBox::toggled, c.min, [min = c.min](bool on) { min->setEnabled(!on); });
        connect(c.autoMax, &QCheckBox::toggled, c.max, [max = c.max](bool on) { max->setEnabled(!on); });
        c.format = new QLineEdit(Q(axis.LabelFormat));
        c.format->setPlaceholderText("###,##0.####");
        // Zero stands for an automatic interval, and a negative stored value is shown as zero too.
        // The special text appears only while the value equals the minimum, so the minimum must be
        // 0 and not the wide one NumberBox() sets: a stored -1 becomes 0, reads "Automatic" and is
        // returned as 0.
        c.interval = NumberBox(axis.TickInterval > 0 ? axis.TickInterval : 0);
        c.interval->setMinimum(0);
        c.interval->setSpecialValueText("Automatic");
        // The minimum and maximum boxes stand beside check boxes, not labels, and would both be read
        // by their group's title.
        const QString axisName = AxisNames[static_cast<int>(id)];
        c.min->setAccessibleName(axisName + " minimum");
        c.max->setAccessibleName(axisName + " maximum");
        layout->addWidget(new QLabel("Caption"), 0, 0);
        layout->addWidget(c.caption, 0, 1, 1, 3);
        layout->addWidget(c.visible, 0, 4);
        layout->addWidget(c.autoMin, 1, 0);
        layout->addWidget(c.min, 1, 1);
        layout->addWidget(c.autoMax, 1, 2);
        layout->addWidget(c.max, 1, 3);
        layout->addWidget(c.inverted, 1, 4);
        layout->addWidget(new QLabel("Label format"), 2, 0);
        layout->addWidget(c.format, 2, 1);
        layout->addWidget(new QLabel("Tick interval"), 2, 2);
        layout->addWidget(c.interval, 2, 3);
        layout->addWidget(c.grid, 2, 4);
        grid->addWidget(box, row++, 0);
    }
    return page;
}

// Row r stands for Series[r] throughout, and Description() relies on it when writing back. Title
// and points are table items, while colour and width are widgets set into their cells, so the two
// kinds are read in different ways.
QWidget* ChartPropertiesDialog::SeriesPage()
{
    series_ = new QTableWidget(static_cast<int>(description_.Series.size()), 4);
    series_->setObjectName("SeriesTable");
    series_->setHorizontalHeaderLabels({"Title", "Colour", "Line width", "Points"});
    series_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int r = 0; r < series_->rowCount(); ++r) {
        const ChartSeries& s = description_.Series[static_cast<std::size_t>(r)];
        series_->setItem(r, 0, new QTableWidgetItem(Q(s.Title)));
        QPushButton* colour = ColourButton(s.Colour);
        // Kept beside the table in row order, so that Description() gets the button without
        // looking it up in the cell.
        seriesColours_.push_back(colour);
        series_->setCellWidget(r, 1, colour);
        auto* width = new QSpinBox;
        // A stored width of 0 would show, and come back, as 1.
        width->setRange(1, 20);
        width->setValue(s.PenWidth);
        // A control in a cell is read by its series and column, as the cells of a table are.
        colour->setAccessibleName(Q(s.Title) + " colour");
        width->setAccessibleName(Q(s.Title) + " line width");
        series_->setCellWidget(r, 2, width);
        auto* points = new QTableWidgetItem;
        // Without the editable flag the cell takes a tick but no text.
        points->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        points->setCheckState(s.MarkersVisible ? Qt::Checked : Qt::Unchecked);
        series_->setItem(r, 3, points);
    }
    return series_;
}

// Begins with a copy of the description given to the constructor, so whatever has no control here,
// such as the series' points, passes through unchanged. Nothing is stored in the dialog, and each
// call reads the controls afresh.
ChartDescription ChartPropertiesDialog::Description() const
{
    ChartDescription description = description_;
    description.Title = title_->text().toStdString();
    description.Subtitle = subtitle_->text().toStdString();
    description.LegendVisible = legend_->isChecked();
    for (std::size_t a = 0; a < 4; ++a) {
        const AxisControls& c = axes_[a];
        ChartAxis& axis = description.Axes[a];
        axis.Caption = c.caption->text().toStdString();
        axis.Visible = c.visible->isChecked();
        axis.Inverted = c.inverted->isChecked();
        axis.AutoMinimum = c.autoMin->isChecked();
        axis.AutoMaximum = c.autoMax->isChecked();
        // Both limits are taken from the boxes even when automatic, so Minimum and Maximum may
        // then hold the range shown on opening; AutoMinimum and AutoMaximum tell whether they
        // count.
        axis.Minimum = c.min->value();
        axis.Maximum = c.max->value();
        axis.LabelFormat = c.format->text().trimmed().toStdString();
        axis.TickInterval = c.interval->value();
    }
    for (int r = 0; r < series_->rowCount(); ++r) {
        ChartSeries& s = description.Series[static_cast<std::size_t>(r)];
        s.Title = series_->item(r, 0)->text().toStdString();
        s.Colour = FromQColor(Swatch(seriesColours_[static_cast<std::size_t>(r)]));
        // The cast is unchecked and holds because SeriesPage() puts a QSpinBox into column 2 of
        // each row; another widget there needs a change here.
        s.PenWidth = static_cast<QSpinBox*>(series_->cellWidget(r, 2))->value();
        s.MarkersVisible = series_->item(r, 3)->checkState() == Qt::Checked;
    }
    return description;
}

// Works as Description() does, over a copy of the style given to the constructor.
ChartStyle ChartPropertiesDialog::Style() const
{
    ChartStyle style = style_;
    style.LegendAlignment = static_cast<ChartLegendAlignment>(legendPlace_->currentIndex());
    style.Background = FromQColor(Swatch(background_));
    style.PlotArea = FromQColor(Swatch(plotArea_));
    for (std::size_t a = 0; a < 4; ++a)
        style.GridVisible[a] = axes_[a].grid->isChecked();
    for (const FontControls& c : fonts_) {
        ChartFont& font = style.*c.font;
        // Without a choice in the list the family stays the one from style_, even if the list
        // shows another name.
        if (c.family->property("chosen").toBool())
            font.Family = c.family->currentFont().family().toStdString();
        font.PixelSize = c.size->value();
        font.Bold = c.bold->isChecked();
        font.Italic = c.italic->isChecked();
        font.Colour = FromQColor(Swatch(c.colour));
    }
    return style;
}

// The stored copies are left alone, so Apply can be pressed repeatedly, each time with the full
// state of the controls. The view must have a chart.
void ChartPropertiesDialog::ApplyClick() { ApplyChartDescription(*view_.chart(), Description(), Style()); }

void ChartPropertiesDialog::CopyClick() { CopyChart(view_); }

// Works on the same PageSetup that PrintClick() prints with, so what is set here holds for the
// next print.
void ChartPropertiesDialog::PageSetupClick() { page_.Execute(this, run_); }

void ChartPropertiesDialog::PrintClick()
{
    // The dialog is opened on the page's own printer, so the printer and options picked in it are
    // those PrintChart() then uses.
    QPrintDialog dialog(&page_.Printer(), this);
    if (RunDialog(run_, dialog) != QDialog::Accepted)
        return;
    if (!PrintChart(page_, view_))
        Services::Messages().Error("The chart cannot be printed on this printer.");
}

// Kept apart from SavePictureClick() so that a picture can be written without a file dialog;
// telling the user of a failure is left to the caller.
bool ChartPropertiesDialog::SavePicture(const QString& fileName, PictureFormat format)
{
    return SaveChartPicture(view_, fileName, format);
}

bool ChartPropertiesDialog::ExportData(const QString& fileName)
{
    try {
        // The CSV is made from the controls and not from the chart in the view, so a series title
        // just typed is exported without Apply.
        WriteWholeFile(fileName.toStdString(), ChartDataCsv(Description()));
    } catch (const EInOutError&) {
        return false;
    }
    return true;
}

void ChartPropertiesDialog::SavePictureClick()
{
    FileDialogOptions options;
    options.caption = "Save Chart Picture";
    options.filters = {{"PNG Pictures (*.png)", "*.png"}, {"SVG Drawings (*.svg)", "*.svg"}};
    options.defaultExtension = "png";
    const auto choice = Services::FileDialogs().SaveFileAs(options);
    // No choice means the user cancelled, which ends the command without a message.
    if (!choice)
        return;
    const QString name = QString::fromStdString(choice->fileName.string());
    // The format follows from the file type that SavedTypeOf() finds for the options and the
    // choice, so the filters above must stay ones PictureFormatOf() can tell apart.
    if (!SavePicture(name, PictureFormatOf(SavedTypeOf(options, *choice))))
        Services::Messages().Error("The picture " + name.toStdString() + " cannot be written.");
}

void ChartPropertiesDialog::ExportDataClick()
{
    FileDialogOptions options;
    options.caption = "Export Chart Data";
    options.filters = {{"CSV Files (*.csv)", "*.csv"}};
    options.defaultExtension = "csv";
    const auto choice = Services::FileDialogs().SaveFileAs(options);
    if (!choice)
        return;
    const QString name = QString::fromStdString(choice->fileName.string());
    if (!ExportData(name))
        Services::Messages().Error("The data cannot be written to " + name.toStdString() + ".");
}
