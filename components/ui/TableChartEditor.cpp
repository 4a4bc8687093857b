#include "components/ui/TableChartEditor.h"

#include "components/ui/ValueAxisNumbers.h"
#include "components/grid/GridChartData.h"
#include "components/grid/GridColumn.h"
#include "components/grid/GridTable.h"
#include "components/grid/TableEditorRules.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <system_error>

namespace {

std::filesystem::path externalEditor;
std::function<void(const std::filesystem::path&)> fileViewer;

QPushButton* NewButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// One line per row, for tables that describe segments rather than a curve.
class RowsPlot : public QWidget {
public:
    RowsPlot(std::function<const TGridTable*()> table, QWidget* parent) : QWidget(parent), table_(std::move(table)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        const TGridTable* table = table_();
        if (!table || table->RowCount() == 0)
            return;
        const std::optional<DataBoundsResult> bounds = DataBounds(*table);
        if (!bounds)
            return;
        const ChartOptions& o = table->Chart();
        auto pixel = [&](int xColumn, int yColumn, int row) {
            return MapPoint(*bounds, table->GetFloatValue(xColumn, row), table->GetFloatValue(yColumn, row), width(),
                            height());
        };
        painter.setBackgroundMode(Qt::TransparentMode);
        const int halfText = (painter.fontMetrics().height() + 1) / 2;
        for (int r = 0; r < table->RowCount(); ++r) {
            const Real x = (table->GetFloatValue(o.xColumn, r) + table->GetFloatValue(o.x2Column, r)) / 2;
            const Real y = (table->GetFloatValue(o.yColumn, r) + table->GetFloatValue(o.y2Column, r)) / 2;
            const auto [px, py] = MapPoint(*bounds, x, y, width(), height());
            painter.drawText(px, py + halfText, QString::number(r + 1));
        }
        for (int r = 0; r < table->RowCount(); ++r) {
            const auto [x1, y1] = pixel(0, 1, r);
            const auto [x2, y2] = pixel(2, 3, r);
            painter.drawLine(x1, y1, x2, y2);
        }
    }

private:
    std::function<const TGridTable*()> table_;
};

TableChartEditor::TableChartEditor(TGridTable& table, bool modal, QWidget* parent) : TableEditor(table, modal, parent)
{
    const ChartOptions& o = table.Chart();
    const double scale = logicalDpiX() / 96.0;

    chart_ = new QChart;
    chart_->legend()->hide();
    // The chart keeps its small fixed size, so its frame and type are kept tight: with the default
    // margins and fonts the plot area leaves no room for the left axis labels, which are then elided.
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setBackgroundRoundness(0);
    series_ = new QLineSeries;
    series_->setPointsVisible(true);
    series_->setMarkerSize(3 * scale + 3);
    QPen pen = series_->pen();
    pen.setWidthF(3 * scale);
    series_->setPen(pen);
    chart_->addSeries(series_);
    axisX_ = new QValueAxis;
    axisY_ = new QValueAxis;
    KeepValueAxisNumbersApart(*axisX_);
    KeepValueAxisNumbersApart(*axisY_);
    for (QValueAxis* axis : {axisX_, axisY_}) {
        QFont labels = axis->labelsFont();
        labels.setPointSizeF(7);
        axis->setLabelsFont(labels);
        QFont title = axis->titleFont();
        title.setPointSizeF(AxisTitlePoints);
        axis->setTitleFont(title);
    }
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { FitAxisTitles(); });
    chartView_ = new QChartView(chart_, this);
    chartView_->setRenderHint(QPainter::Antialiasing);
    // A picture of the values, which takes no keys: Tab passes over it.
    chartView_->setFocusPolicy(Qt::NoFocus);
    const QSize chartSize(static_cast<int>(372 * scale), static_cast<int>(170 * scale));
    chartView_->setMinimumSize(chartSize);
    chartView_->setVisible(o.visibleChart && !o.rowsOption);
    rowsPlot_ = new RowsPlot([this]() -> const TGridTable* { return Data(); }, this);
    rowsPlot_->setFixedSize(static_cast<int>(285 * scale), chartSize.height());
    rowsPlot_->setVisible(o.visibleChart && o.rowsOption);
    MainLayout().insertWidget(0, chartView_);
    MainLayout().insertWidget(1, rowsPlot_, 0, Qt::AlignLeft);

    // OK and Cancel, centred in the gaps between the row buttons.
    btnOK_ = NewButton(tr("OK"), this);
    btnCancel_ = NewButton(tr("Cancel"), this);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(btnOK_);
    okRow->addStretch();
    okRow->addWidget(btnCancel_);
    okRow->addStretch();
    btnOK_->setVisible(o.okCancelButtons);
    btnCancel_->setVisible(o.okCancelButtons);
    // Below the chart, the plot, the grid and the row buttons.
    int index = 4;
    MainLayout().insertLayout(index++, okRow);

    auto* fileRow = new QGridLayout;
    auto* fileLabel = new QLabel(tr("File Name:"), this);
    fileNameEdit_ = new QLineEdit(this);
    btnBrowse_ = NewButton(tr("Browse"), this);
    btnEdit_ = NewButton(tr("View/Edit File"), this);
    btnRead_ = NewButton(tr("Read Values from File"), this);
    btnClip_ = NewButton(tr("Paste values from  Clipboard (text)"), this);
    fileRow->addWidget(fileLabel, 0, 0);
    fileRow->addWidget(fileNameEdit_, 0, 1, 1, 3);
    fileRow->addWidget(btnBrowse_, 1, 0);
    fileRow->addWidget(btnEdit_, 1, 1);
    fileRow->addWidget(btnRead_, 1, 2);
    fileRow->addWidget(btnClip_, 2, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{fileLabel, fileNameEdit_, btnBrowse_, btnEdit_, btnRead_, btnClip_})
        w->setVisible(o.getDataFromFile);
    MainLayout().insertLayout(index, fileRow);

    connect(btnOK_, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { CloseWithoutCheck(); });
    connect(btnBrowse_, &QPushButton::clicked, this, [this] { RunGuarded([this] { BrowseClick(); }); });
    connect(btnEdit_, &QPushButton::clicked, this, [this] { RunGuarded([this] { EditClick(); }); });
    connect(btnRead_, &QPushButton::clicked, this, [this] { RunGuarded([this] { ReadClick(); }); });
    connect(btnClip_, &QPushButton::clicked, this, [this] { RunGuarded([this] { PasteClick(); }); });
    connect(fileNameEdit_, &QLineEdit::textChanged, this, [this] { UpdateFileButtons(); });
    UpdateFileButtons();
}

void TableChartEditor::SetExternalEditor(const std::filesystem::path& program)
{
    externalEditor = program;
}

const std::filesystem::path& TableChartEditor::ExternalEditor()
{
    return externalEditor;
}

void TableChartEditor::SetFileViewer(std::function<void(const std::filesystem::path&)> viewer)
{
    fileViewer = std::move(viewer);
}

QWidget& TableChartEditor::RowsPlotBox() const
{
    return *rowsPlot_;
}

int TableChartEditor::Margin() const
{
    return std::max(1, logicalDpiX() / 10);
}

bool TableChartEditor::ChartShown() const
{
    return Data() && Data()->Chart().visibleChart && !Data()->Chart().rowsOption;
}

void TableChartEditor::Plot()
{
    const TGridTable* table = Data();
    if (!table)
        return;
    const ChartOptions& o = table->Chart();
    if (!o.visibleChart)
        return;
    if (o.rowsOption) {
        chartView_->hide();
        rowsPlot_->show();
        rowsPlot_->update();
        return;
    }
    rowsPlot_->hide();
    chartView_->show();
    const ChartSeries chart = ChartSeriesOf(*table);
    QList<QPointF> points;
    for (const auto& [x, y] : chart.points)
        points << QPointF(static_cast<double>(x), static_cast<double>(y));
    series_->replace(points);
    axisX_->setTitleText(QString::fromStdString(chart.xTitle));
    axisY_->setTitleText(QString::fromStdString(chart.yTitle));
    FitAxisTitles();
    auto range = [&](auto coordinate, QValueAxis* axis) {
        if (points.isEmpty()) {
            axis->setRange(0, 1);
            return;
        }
        double low = coordinate(points.front());
        double high = low;
        for (const QPointF& p : points) {
            low = std::min(low, coordinate(p));
            high = std::max(high, coordinate(p));
        }
        if (low == high) {
            low -= 1;
            high += 1;
        }
        axis->setRange(low, high);
        axis->applyNiceNumbers();
    };
    range([](const QPointF& p) { return p.x(); }, axisX_);
    range([](const QPointF& p) { return p.y(); }, axisY_);
    axisX_->setReverse(chart.invertedX);
    axisY_->setReverse(chart.invertedY);
}

void TableChartEditor::FitAxisTitles()
{
    // The small chart would cut a long caption short: its type shrinks until the caption fits the
    // length of its axis, down to a size still readable.
    const QRectF plot = chart_->plotArea();
    if (plot.isEmpty())
        return;
    const auto fit = [](QValueAxis& axis, qreal length) {
        QFont font = axis.titleFont();
        // Measured as the chart measures the title before it cuts it: as a text item, whose box holds the
        // margins around the text too.
        QGraphicsTextItem title;
        title.setPlainText(axis.titleText().trimmed());
        qreal size = AxisTitlePoints;
        for (; size > MinAxisTitlePoints; size -= 0.5) {
            font.setPointSizeF(size);
            title.setFont(font);
            if (title.boundingRect().width() <= length)
                break;
        }
        font.setPointSizeF(size);
        if (font != axis.titleFont())
            axis.setTitleFont(font);
    };
    fit(*axisX_, plot.width());
    fit(*axisY_, plot.height());
}

void TableChartEditor::UpdateFileButtons()
{
    std::error_code error;
    const std::string name = fileNameEdit_->text().toStdString();
    const bool exists = !name.empty() && std::filesystem::is_regular_file(std::filesystem::path(name), error);
    btnEdit_->setEnabled(exists);
    btnRead_->setEnabled(exists);
}

void TableChartEditor::BrowseClick()
{
    FileDialogOptions options;
    options.filters = ParseFileFilters("Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat|All Files (*.*)|*.*");
    if (std::optional<FileDialogChoice> choice = Services::FileDialogs().OpenFile(options))
        fileNameEdit_->setText(QString::fromStdString(choice->fileName.string()));
    UpdateFileButtons();
}

bool TableChartEditor::ViewFile(const std::filesystem::path& file)
{
    if (externalEditor.empty() && fileViewer) {
        fileViewer(file);
        return true;
    }
    return externalEditor.empty() ? Services::Shell().OpenDocument(file)
                                  : Services::Shell().StartProgram(externalEditor, {file.string()});
}

void TableChartEditor::EditClick()
{
    if (!ViewFile(std::filesystem::path(fileNameEdit_->text().toStdString())))
        Services::Messages().Information("An error occurred when running the Word Processor");
}

void TableChartEditor::ReadClick()
{
    if (!Data() || !CommitCell())
        return;
    ReadValuesFromFile(*Data(), std::filesystem::path(fileNameEdit_->text().toStdString()));
    SetRowsVisible(InitialRowsVisible(Data()->RowCount(), ChartShown()));
    Fill();
}

void TableChartEditor::PasteClick()
{
    if (!Data() || !CommitCell())
        return;
    PasteValues(*Data(), QGuiApplication::clipboard()->text().toStdString());
    SetRowsVisible(InitialRowsVisible(Data()->RowCount(), ChartShown()));
    Fill();
}
