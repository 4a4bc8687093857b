/*
 * Charts the bending moment of each load case against depth, changing a line's colour where the
 * limit is exceeded. The constructor only builds an empty chart view and the button; FormActivate
 * drops the old series and axes and draws everything again from the result store, so it has to be
 * called again once the results change. The store is held by reference and must outlive the form.
 */
#include "results/ui/RainbowGraphForm.h"

#include "components/ui/NamedWidgets.h"
#include "components/ui/ValueAxisNumbers.h"
#include "components/charts/ChartDescription.h"
#include "results/MomentColourPoints.h"
#include "components/ui/ChartAdapter.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

TRainbowGraphForm::TRainbowGraphForm(const ResultStore& store, QWidget* parent) : QDialog(parent), store_(store)
{
    setObjectName("RainbowGraphForm");
    setWindowTitle("RainbowGraphForm");
    view_ = new QChartView(new QChart, this);
    view_->setObjectName("TheChart");
    QPushButton* close = NamedButton(this, "CloseButton", "Close");
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    resize(640, 720);
}

QChart* TRainbowGraphForm::TheChart() const { return view_->chart(); }

void TRainbowGraphForm::FormActivate()
{
    QChart* chart = TheChart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    auto* moment = new QValueAxis;
    auto* depth = new QValueAxis;
    const int units = store_.RunInputs.Units;
    moment->setTitleText(units == 1 ? "Bending Moment, in-kips" : units == 2 ? "Bending Moment, kN-m" : "Bending Moment, F-L");
    depth->setTitleText(units == 1 ? "Depth, ft" : units == 2 ? "Depth, m" : "Depth");
    // Larger depths lie further down the chart, as in the ground.
    depth->setReverse(true);
    KeepValueAxisNumbersApart(*moment);
    KeepValueAxisNumbersApart(*depth);
    chart->addAxis(moment, Qt::AlignTop);
    chart->addAxis(depth, Qt::AlignLeft);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QColor green(0, 128, 0), red(255, 0, 0);
    for (std::size_t k = 0; k < store_.LoadCases.size(); ++k) {
        std::vector<MomentNode> nodes;
        for (const ResultStore::Node& node : store_.LoadCases[k].Nodes)
            nodes.push_back({static_cast<double>(node.Moment), static_cast<double>(node.Depth)});
        const std::vector<ColouredMomentPoint> points = MomentColourPoints(nodes);
        // Qt draws a line in one colour: the case is drawn as runs of one colour, each run starting at
        // the point that ends the run before it. Only the legend entry, in the case's colour, names it.
        auto* named = new QLineSeries;
        named->setName(QString("Loading Case %1").arg(k + 1));
        named->setColor(ToQColor(SeriesColor(static_cast<int>(k))));
        // Qt attaches an axis only to a series that the chart already holds, so addSeries comes
        // first here and for the runs below.
        chart->addSeries(named);
        named->attachAxis(moment);
        named->attachAxis(depth);
        // Null at the start of each case, so its first point opens a new run and no line joins two
        // cases.
        QLineSeries* run = nullptr;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const bool exceeds = points[i].exceeds;
            // With the flags no, no, yes, yes, no, the runs are points 0-1 in green, 1-3 in red
            // and 3-4 in green; the segment where the flag changes takes the colour of its second
            // point.
            if (!run || (i > 0 && exceeds != points[i - 1].exceeds)) {
                run = new QLineSeries;
                run->setPen(QPen(exceeds ? red : green, 1));
                if (i > 0)
                    run->append(points[i - 1].moment, points[i - 1].depth);
                chart->addSeries(run);
                run->attachAxis(moment);
                run->attachAxis(depth);
                // The legend has markers for a run only after addSeries; left visible, each run
                // would add a nameless entry.
                for (QLegendMarker* marker : chart->legend()->markers(run))
                    marker->setVisible(false);
            }
            run->append(points[i].moment, points[i].depth);
        }
    }
}
