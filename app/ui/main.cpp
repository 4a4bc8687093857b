#include "app/CommandLineOptions.h"
#include "app/ModelDocument.h"
#include "app/ui/MainForm.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/ProgramAppearance.h"
#include "components/ui/AccessibleNames.h"
#include "components/ui/ScreenFit.h"
#include "components/ui/TableEditorManager.h"
#include "components/ui/TableWindows.h"
#include "model/InputTables.h"
#include "platform/DecimalSeparator.h"
#include "results/GraphTitleFile.h"
#include "platform/ui/ProductionServices.h"
#include "platform/ui/TerminationRequests.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// No exception crosses the event loop: one that reaches it is shown in the general error box.
class KalnoApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            QMessageBox::critical(activeWindow(), "Error", QString::fromStdString(e.what()));
        } catch (...) {
            QMessageBox::critical(activeWindow(), "Error", "An unexpected error occurred.");
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Asked about itself, or given an option it does not know, the program answers without a display.
    const CommandLineRequest request = ReadCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (request.kind == CommandLineRequest::Kind::Answer) {
        std::fputs(request.text.c_str(), stdout);
        return 0;
    }
    if (request.kind == CommandLineRequest::Kind::Refuse) {
        std::fputs(request.text.c_str(), stderr);
        return RefusedCommandLineStatus;
    }
    KalnoApplication app(argc, argv);
    QApplication::setApplicationName("Kalno 2018");
    ApplyProgramAppearance(app);
    // Windows are designed for large screens: each one opens inside the screen it opens on.
    InstallScreenFitter(app);
    InstallAccessibleNames(app);
    const QString separator = QLocale::system().decimalPoint();
    SetDecimalSeparator(separator.size() == 1 ? separator[0].toLatin1() : '.');

    ProductionServices services("Tolvan", "Kalno");
    ModelDocumentFactory documents;
    ExecModalRunner modal;
    MainForm form({documents, modal}, QCoreApplication::applicationDirPath().toStdString());
    documents.SetGraphTitleText([&form] { return GraphTitleFileText(form.Results().Plots()); });
    TableEditorManager editors(form.MdiArea());
    editors.SetParentWindow(&form);
    InstallTableWindows(editors.Opener());
    documents.SetTableWindows([](TGridTable& table) { ShowTableWindow(table); });
    services.SetParentWindow(&form);
    form.show();
    // Asked to end by a signal, the program ends as it does when the window system closes its window.
    TerminationRequests termination([&form] { form.RequestClose(); });

    std::vector<std::string> arguments;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        arguments.push_back(args[i].toStdString());
    const FileArgumentsRead files = FileArguments(arguments);
    std::fputs(files.notice.c_str(), stderr);
    form.FormShow(files.open);
    const int result = app.exec();
    services.settings.Sync();
    return result;
}
