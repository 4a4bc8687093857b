#pragma once

#include "platform/ui/DialogRunner.h"
#include "platform/ui/PageSetup.h"
#include "results/PlotData.h"
#include "results/PlotGeometry.h"
#include "results/PlotLegend.h"
#include "results/ui/PlotRenderer.h"

#include <QPoint>
#include <QWidget>

class QListWidget;
class QRubberBand;
class TPlotMenu;

// The plot window: one plot component drawn by the plot renderer, with its legend list. The window
// fixes the data ranges and the legend when it is made; the layout follows every resize.
class TPlotForm : public QWidget {
    Q_OBJECT
public:
    explicit TPlotForm(TGraphPlot& plot, QWidget* parent = nullptr);

    TGraphPlot& Data() { return plot_; }
    // The plot's caption, which names the window and its Window menu entry.
    QString Caption() const;
    const DrawArea& DrawWindow() const { return drawWindow_; }
    const PlotView& View() const { return view_; }
    const TFloatRect& MaxLogicBounds() const { return maxLogicBounds_; }
    QListWidget* Legend() const { return legend_; }

    // The layout of the drawing area for the window's size, with room for the legend list right of the
    // graph; `resetLegend` moves the list to its place there (a list the user has not dragged away
    // follows that place at every layout), and the list is always kept inside the window.
    void FormResize(bool resetLegend);
    // The legend list's place beside the graph, in columns when its entries need them.
    const LegendListLayout& LegendLayout() const { return legendLayout_; }

    // The legend list's place in the window, as the printed legend box takes it over.
    LegendPlacement LegendPlace() const;

    // The window's "&Plot" menu, which the main window shows while the window is active.
    TPlotMenu* PlotMenu() const { return menu_; }
    // Modal dialogs of the window's commands run through it.
    void SetDialogRunner(DialogRunner run) { run_ = std::move(run); }
    PageSetup& Page() { return page_; }
    // Whether the window offers "Show Legend": the plot had curves and a legend when it opened.
    bool LegendOffered() const { return legendOffered_; }
    int LegendItemHeight() const { return legendItemHeight_; }

    // The commands of the Plot menu.
    void PlotLegendClick();
    void PlotSoilLayerClick();
    void ShowWallGeometryClick();
    void MarkClick(int markers);
    void SizeClick(int sizeFont);
    void WidthClick(int widthLine);
    void PlotCaptionClick();
    void mLineNameClick();
    void ActiveGraphsClick();
    void PlotPrintClick();
    void PlotPageClick();
    void PlotSaveClick();
    // The curve of main line `tag` is shown or hidden.
    void CurveMenuClick(int tag);

    // The legend list's font and item height for font size `fontSize` (tenths of the default).
    void SetupLegend(int fontSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The items of the Plot menu run the window's commands, the window being the connections' context.
    void ConnectPlotMenu();
    void FillLegend();
    int LegendBorder() const;
    void LegendDoubleClicked();
    // The legend list and the curve items again, from the view's legend entries.
    void LegendChanged();
    PixelPoint LimitToGraph(QPoint pixel) const;
    void DragLegend(QEvent* event);

    TGraphPlot& plot_;
    PlotView view_;
    TFloatRect maxLogicBounds_;
    DrawArea drawWindow_;
    QListWidget* legend_;
    // The list goes to the graph's corner at every layout until the window is first painted, so that it
    // lands there at the size the window opens with.
    bool legendPending_ = true;
    bool legendOffered_ = false;
    int legendItemHeight_ = 16;
    int legendColumnWidth_ = 24;
    LegendListLayout legendLayout_;
    TPlotMenu* menu_ = nullptr;
    DialogRunner run_;
    PageSetup page_;

    QRubberBand* rubberBand_ = nullptr;
    bool zooming_ = false;
    QPoint zoomOrigin_;
    bool draggingLegend_ = false;
    QPoint dragOffset_;
};
