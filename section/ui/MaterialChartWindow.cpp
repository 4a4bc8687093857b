#include "section/ui/MaterialChartWindow.h"

#include "components/ui/ButtonKeys.h"

#include <QChart>
#include <QChartView>
#include <QPushButton>
#include <QVBoxLayout>

QChart* BuildMaterialChartWindow(QWidget& window, const char* chartName, const char* okName)
{
    auto* layout = new QVBoxLayout(&window);
    auto* chart = new QChart;
    auto* view = new QChartView(chart, &window);
    view->setObjectName(chartName);
    view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view, 1);
    auto* ok = new QPushButton("OK", &window);
    ok->setObjectName(okName);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    QObject::connect(ok, &QPushButton::clicked, &window, &QWidget::close);
    // A window of its own, not a dialog: its keys are given as a dialog's are, and OK takes the focus first so
    // that Enter closes the window.
    PressOnEscape(window, *ok);
    PressOnEnterWhenFocused(*ok);
    ok->setFocus();
    window.resize(640, 520);
    return chart;
}
