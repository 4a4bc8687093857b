#include "results/ui/PlotForm.h"

#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/PlotColours.h"
#include "results/PlotZoom.h"
#include "results/ui/ActiveLinesDialog.h"
#include "results/ui/GraphCaptionDialog.h"
#include "results/ui/LineNamesDialog.h"
#include "results/ui/PlotMenu.h"
#include "results/ui/PlotOutput.h"
#include "results/ui/SaveAttributesDialog.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QRubberBand>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

QString EntryText(const TGraphPlot& plot, const LegendEntry& entry)
{
    const bool visible = entry.Tag < plot.LineCount() && plot.Lines(entry.Tag).Visible;
    return QString::fromStdString(entry.Text + (visible ? " *" : ""));
}

// Legend entries are always drawn on white in their curve's colour, the selected one too, 4 pixels from
// the list's left edge.
class LegendDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        painter->fillRect(option.rect, Qt::white);
        initStyleOption(&plain, index);
        painter->setFont(plain.font);
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        painter->drawText(option.rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, plain.text);
    }
};

} // namespace

TPlotForm::TPlotForm(TGraphPlot& plot, QWidget* parent) : QWidget(parent), plot_(plot)
{
    setObjectName("PlotForm");
    setWindowTitle(Caption());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setMinimumSize(120, 120);
    QFont font("Arial");
    font.setPixelSize(ScreenFontHeight(logicalDpiY()));
    setFont(font);

    ActivateLinesForWindow(plot_);
    view_ = InitialPlotView(plot_);
    maxLogicBounds_ = view_.LogicBounds;

    legend_ = new QListWidget(this);
    legend_->setObjectName("Legend");
    legend_->setFrameShape(QFrame::Box);
    legend_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legend_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legend_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Entries run down a column and go on in the next one where the list is made only so high.
    legend_->setFlow(QListView::TopToBottom);
    legend_->setWrapping(true);
    legend_->setResizeMode(QListView::Adjust);
    legend_->setUniformItemSizes(true);
    legend_->setItemDelegate(new LegendDelegate(legend_));
    QFont legendFont("Times New Roman");
    legendFont.setPixelSize(15 * logicalDpiY() / 96);
    legend_->setFont(legendFont);
    plot_.LegendFont = 11;
    connect(legend_, &QListWidget::itemDoubleClicked, this, [this] { LegendDoubleClicked(); });
    legend_->viewport()->installEventFilter(this);
    FillLegend();
    legendOffered_ = plot_.HasSomethingToDraw() && plot_.ShowLegend;
    legend_->setVisible(legendOffered_);
    rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
    menu_ = new TPlotMenu(this, plot_, legendOffered_);
    ConnectPlotMenu();
    menu_->SetCurves(view_.Legend);
    FormResize(true);
}

void TPlotForm::ConnectPlotMenu()
{
    const std::pair<const char*, void (TPlotForm::*)()> commands[] = {
        {"PlotLegend", &TPlotForm::PlotLegendClick},     {"PlotSoilLayer", &TPlotForm::PlotSoilLayerClick},
        {"ShowWallGeometry", &TPlotForm::ShowWallGeometryClick}, {"PlotCaption", &TPlotForm::PlotCaptionClick},
        {"mLineName", &TPlotForm::mLineNameClick},       {"ActiveGraphs", &TPlotForm::ActiveGraphsClick},
        {"PlotPrint", &TPlotForm::PlotPrintClick},       {"PlotPage", &TPlotForm::PlotPageClick},
        {"PlotSave", &TPlotForm::PlotSaveClick}};
    for (const auto& [name, command] : commands)
        connect(menu_->Item(name), &QAction::triggered, this, command);
    const std::pair<const char*, void (TPlotForm::*)(int)> choices[] = {
        {"PlotMarkers", &TPlotForm::MarkClick}, {"FontSize", &TPlotForm::SizeClick}, {"LineWidth", &TPlotForm::WidthClick}};
    for (const auto& [name, command] : choices)
        for (QAction* choice : menu_->Choices(name)->actions())
            if (!choice->isSeparator())
                connect(choice, &QAction::triggered, this,
                        [this, command, value = choice->data().toInt()] { (this->*command)(value); });
    connect(menu_, &TPlotMenu::CurveChosen, this, &TPlotForm::CurveMenuClick);
}

QString TPlotForm::Caption() const
{
    return QString::fromStdString(plot_.Caption.empty() ? plot_.Name : plot_.Caption);
}

void TPlotForm::FillLegend()
{
    legend_->clear();
    const QFontMetrics metrics(legend_->font());
    int width = 24;
    for (std::size_t i = 0; i < view_.Legend.size(); ++i) {
        const LegendEntry& entry = view_.Legend[i];
        auto* item = new QListWidgetItem(EntryText(plot_, entry), legend_);
        const RgbColour c = LineColor(static_cast<int>(i));
        item->setForeground(QColor(c.Red, c.Green, c.Blue));
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(entry.Text + " *")) +
                                    logicalDpiX() / 4);
    }
    legendColumnWidth_ = width;
    legend_->setGridSize(QSize(width, legendItemHeight_));
    for (int i = 0; i < legend_->count(); ++i)
        legend_->item(i)->setSizeHint(QSize(width, legendItemHeight_));
    legend_->resize(width + LegendBorder(), static_cast<int>(view_.Legend.size()) * legendItemHeight_ + LegendBorder());
}

void TPlotForm::LegendDoubleClicked()
{
    const int row = legend_->currentRow();
    if (row < 0 || row >= static_cast<int>(view_.Legend.size()))
        return;
    const int tag = view_.Legend[static_cast<std::size_t>(row)].Tag;
    if (tag >= plot_.LineCount())
        return;
    CurveMenuClick(tag);
}

void TPlotForm::FormResize(bool resetLegend)
{
    // A list the user has not moved away from its place follows that place.
    const bool atHome = resetLegend || legend_->pos() == QPoint(legendLayout_.List.Left, legendLayout_.List.Top);
    legendLayout_ = LegendListBesideGraph(plot_, {0, 0, width(), height()}, {logicalDpiX(), logicalDpiY()},
                                          ScreenFontHeight(logicalDpiY()), legendOffered_ && plot_.ShowLegend,
                                          legend_->count(), legendItemHeight_, legendColumnWidth_, LegendBorder());
    drawWindow_ = legendLayout_.Area;
    const PixelRect& g = drawWindow_.GraphArea;
    const PixelRect& home = legendLayout_.List;
    legend_->resize(home.Width(), home.Height());
    QPoint place = atHome ? QPoint(home.Left, home.Top) : legend_->pos();
    // The list stays over the graph or in its place beside it, clear of the axis labels and titles; a
    // list longer than the graph ends at its far edge and starts no further out than the window.
    const auto keep = [](int at, int size, int low, int high, int window) {
        high = std::min(high, window);
        low = std::max(low, 0);
        return size <= high - low ? std::clamp(at, low, high - size) : std::max(0, high - size);
    };
    place.setX(keep(place.x(), legend_->width(), g.Left, std::max(g.Right, home.Right), width()));
    place.setY(keep(place.y(), legend_->height(), g.Top, g.Bottom, height()));
    legend_->move(place);
    drawWindow_.MessedUp = false;
    drawWindow_.PrintLegend = false;
    update();
}

int TPlotForm::LegendBorder() const
{
    // The list's frame on both sides, and the pixel its column wrapping needs beyond a column's last
    // entry to keep it in the column.
    return 2 * legend_->frameWidth() + 1;
}

LegendPlacement TPlotForm::LegendPlace() const
{
    const QWidget* outer = window();
    const bool beside =
        legendLayout_.Beside && legend_->pos() == QPoint(legendLayout_.List.Left, legendLayout_.List.Top);
    return {legend_->x(), legend_->y(), outer->width(), outer->height(), beside};
}

void TPlotForm::paintEvent(QPaintEvent*)
{
    legendPending_ = false;
    QPainter painter(this);
    view_.LegendPlace = LegendPlace();
    PlotRenderer(painter, drawWindow_, plot_, view_).DrawPlot();
}

void TPlotForm::resizeEvent(QResizeEvent*)
{
    FormResize(legendPending_);
}

PixelPoint TPlotForm::LimitToGraph(QPoint pixel) const
{
    const PixelRect& g = drawWindow_.GraphArea;
    return {std::clamp(pixel.x(), g.Left, std::max(g.Left, g.Right)),
            std::clamp(pixel.y(), g.Top, std::max(g.Top, g.Bottom))};
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event)
{
    const PixelRect& g = drawWindow_.GraphArea;
    const PixelPoint pixel = LimitToGraph(event->position().toPoint());
    if (zooming_)
        rubberBand_->setGeometry(QRect(zoomOrigin_, QPoint(pixel.X, pixel.Y)).normalized());
    TFloatPoint p;
    if (plot_.ShowThree) {
        const TFloatRect ranges[3] = {view_.LogicBounds, view_.LogicBounds2, view_.LogicBounds3};
        p = PixelToLogic3(pixel, drawWindow_, ranges, plot_.XOnTop);
    } else {
        p = PixelToLogic(pixel, g, view_.LogicBounds, plot_.XOnTop);
    }
    const char separator = DecimalSeparator();
    setWindowTitle(QString::fromStdString(plot_.Caption + " X: " + FormatGeneral(p.x, 5, separator, 2) +
                                          " Y: " + FormatGeneral(p.y, 5, separator, 2)));
}

// The readout tells where the pointer is; with the pointer gone, the title is the plot's again.
void TPlotForm::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setWindowTitle(Caption());
}

void TPlotForm::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const PixelRect& g = drawWindow_.GraphArea;
    if (at.x() < g.Left || at.x() > g.Right || at.y() < g.Top || at.y() > g.Bottom || plot_.ShowThree)
        return;
    if (event->button() == Qt::RightButton) {
        const TFloatPoint p = PixelToLogic({at.x(), at.y()}, g, view_.LogicBounds, plot_.XOnTop);
        view_.LogicBounds = ZoomOut(view_.LogicBounds, maxLogicBounds_, p);
        update();
    } else if (event->button() == Qt::LeftButton) {
        zooming_ = true;
        zoomOrigin_ = at;
        rubberBand_->setGeometry(QRect(at, QSize()));
        rubberBand_->show();
    }
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (!zooming_)
        return;
    zooming_ = false;
    rubberBand_->hide();
    const QPoint at = event->position().toPoint();
    if (at.x() == zoomOrigin_.x() || at.y() == zoomOrigin_.y())
        return;
    const PixelRect& g = drawWindow_.GraphArea;
    const TFloatPoint a = PixelToLogic({zoomOrigin_.x(), zoomOrigin_.y()}, g, view_.LogicBounds, plot_.XOnTop);
    const TFloatPoint b = PixelToLogic(LimitToGraph(at), g, view_.LogicBounds, plot_.XOnTop);
    view_.LogicBounds = ZoomIn(a, b, maxLogicBounds_);
    update();
}

bool TPlotForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == legend_->viewport())
        DragLegend(event);
    return QWidget::eventFilter(watched, event);
}

void TPlotForm::DragLegend(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            draggingLegend_ = true;
            dragOffset_ = legend_->mapFromGlobal(mouse->globalPosition().toPoint());
        }
        break;
    }
    case QEvent::MouseMove:
        if (draggingLegend_) {
            const QPoint at = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()) - dragOffset_;
            legend_->move(std::clamp(at.x(), 0, std::max(0, width() - legend_->width())),
                          std::clamp(at.y(), 0, std::max(0, height() - legend_->height())));
            update();
        }
        break;
    case QEvent::MouseButtonRelease:
        draggingLegend_ = false;
        break;
    default:
        break;
    }
}

void TPlotForm::LegendChanged()
{
    const int row = legend_->currentRow();
    FillLegend();
    // The graph makes room for a list that grew for a longer name or more entries.
    FormResize(false);
    if (row >= 0 && row < legend_->count())
        legend_->setCurrentRow(row);
    menu_->SetCurves(view_.Legend);
    legend_->update();
    update();
}

void TPlotForm::CurveMenuClick(int tag)
{
    if (tag < 0 || tag >= plot_.LineCount())
        return;
    TLine& line = plot_.Lines(tag);
    line.Visible = !line.Visible;
    for (std::size_t k = 0; k < view_.Legend.size(); ++k)
        if (view_.Legend[k].Tag == tag)
            legend_->item(static_cast<int>(k))->setText(EntryText(plot_, view_.Legend[k]));
    menu_->PlotMenuClick();
    update();
}

void TPlotForm::PlotLegendClick()
{
    plot_.ShowLegend = !plot_.ShowLegend;
    legend_->setVisible(plot_.ShowLegend);
    // The graph takes the list's room, or gives it back.
    FormResize(false);
}

void TPlotForm::PlotSoilLayerClick()
{
    plot_.ShowLayers = !plot_.ShowLayers;
    FormResize(true);
}

void TPlotForm::ShowWallGeometryClick()
{
    plot_.ShowWall = !plot_.ShowWall;
    FormResize(true);
}

void TPlotForm::MarkClick(int markers)
{
    plot_.Markers = markers;
    update();
}

void TPlotForm::SizeClick(int sizeFont)
{
    plot_.SizeFont = sizeFont;
    SetupLegend(sizeFont);
    FormResize(true);
}

void TPlotForm::WidthClick(int widthLine)
{
    plot_.WidthLine = widthLine;
    update();
}

void TPlotForm::SetupLegend(int fontSize)
{
    // The point size stands for the item height in pixels, as the list has always measured it.
    const int points = fontSize * plot_.LegendFont / 10;
    QFont font = legend_->font();
    font.setPointSize(std::max(1, points));
    legend_->setFont(font);
    legendItemHeight_ = points * 3 / 2;
    FillLegend();
}

void TPlotForm::PlotCaptionClick()
{
    EditGraphCaption(plot_, this, run_);
    FormResize(false);
}

void TPlotForm::mLineNameClick()
{
    std::vector<std::string> names;
    for (int i = 0; i < plot_.LineCount(); ++i)
        names.push_back(plot_.Lines(i).LineName());
    if (!EditLineNames(names, this, run_))
        return;
    for (int i = 0; i < plot_.LineCount(); ++i)
        plot_.Lines(i).SetLineName(names[static_cast<std::size_t>(i)]);
    for (LegendEntry& entry : view_.Legend)
        entry.Text = names[static_cast<std::size_t>(entry.Tag)];
    LegendChanged();
}

void TPlotForm::ActiveGraphsClick()
{
    std::vector<std::string> names;
    std::vector<bool> active;
    for (int i = 0; i < plot_.LineCount(); ++i) {
        names.push_back(plot_.Lines(i).LineName());
        active.push_back(plot_.Lines(i).Active);
    }
    if (!ChooseActiveLines(names, active, this, run_))
        return;
    view_.Legend.clear();
    for (int i = 0; i < plot_.LineCount(); ++i) {
        plot_.Lines(i).Active = active[static_cast<std::size_t>(i)];
        if (plot_.Lines(i).Active)
            view_.Legend.push_back({i, names[static_cast<std::size_t>(i)]});
    }
    LegendChanged();
}

void TPlotForm::PlotPrintClick()
{
    QPrintDialog dialog(&page_.Printer(), this);
    if (RunDialog(run_, dialog) != QDialog::Accepted)
        return;
    view_.LegendPlace = LegendPlace();
    PrintPlot(page_, plot_, view_);
    update();
}

void TPlotForm::PlotPageClick()
{
    page_.Execute(this, run_);
}

void TPlotForm::PlotSaveClick()
{
    FileDialogOptions options;
    options.caption = "Save To Disk";
    options.filters = {{"Bitmap (*.bmp)", "*.bmp"}, {"PNG Picture (*.png)", "*.png"}, {"SVG Drawing (*.svg)", "*.svg"}};
    options.defaultExtension = "bmp";
    const std::optional<FileDialogChoice> choice = Services::FileDialogs().SaveFileAs(options);
    if (!choice)
        return;
    const PictureFormat format = PictureFormatOf(SavedTypeOf(options, *choice));
    TdlgFormat dialog(this);
    dialog.SetColoursApply(format == PictureFormat::Bitmap);
    const int result = RunDialog(run_, dialog);
    PictureOutcome outcome = PictureOutcome::TooLarge;
    if (result == QDialog::Accepted) {
        view_.LegendPlace = LegendPlace();
        outcome = SavePlotPicture(choice->fileName, format, plot_, view_, dialog.Size(), dialog.Colours());
    } else if (result != TdlgFormat::Abort) {
        return;
    }
    if (outcome == PictureOutcome::TooLarge)
        Services::Messages().Information("There is not enough memory to complete this task.");
    else if (outcome == PictureOutcome::NotWritten)
        Services::Messages().Error("The picture could not be written to " + choice->fileName.string() + ".");
}
