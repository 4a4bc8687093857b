#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/ui/ProductionServices.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kalno 2018");
    ProductionServices services("Tolvan", "Kalno");
    QMainWindow window;
    services.SetParentWindow(&window);
    QString file = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).fileName() : QString("New Kalno (USCS units).kn10d");
    window.setWindowTitle("Kalno 2018.10.04 - " + file);
    window.setCentralWidget(new QLabel(window.tr("Kalno"), &window));
    window.resize(900, 600);
    window.statusBar()->showMessage("USCS Units");
    window.show();
    return app.exec();
}
