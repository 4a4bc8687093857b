#include "app/ui/AnalysisRunWindow.h"

#include "app/ControllerRunDocument.h"
#include "app/EngineLibrary.h"
#include "app/ResultSession.h"
#include "platform/Services.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

constexpr int PanelWidth = 400;
constexpr int PanelHeight = 60;
constexpr const char* ComputingText = "Please wait for computations to be completed";
constexpr const char* TurnText = "Waiting for the analysis running in this folder to end";

} // namespace

AnalysisRunWindow::AnalysisRunWindow(QWidget& window, MainController& controller, const ResultSession& results,
                                     MainWindowRequests requests, std::function<void(bool stiffness)> showResultsWindow,
                                     const std::filesystem::path& programFolder)
    : window_(window),
      controller_(controller),
      results_(results),
      requests_(std::move(requests)),
      showResultsWindow_(std::move(showResultsWindow)),
      engineLibrary_(EngineLibraryPath(programFolder)),
      pleaseWait_(new QLabel(&window))
{
    pleaseWait_->setObjectName("PleaseWaitPanel");
    pleaseWait_->setText(ComputingText);
    pleaseWait_->setAlignment(Qt::AlignCenter);
    pleaseWait_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pleaseWait_->setAutoFillBackground(true);
    pleaseWait_->hide();
}

void AnalysisRunWindow::CompRunClick()
{
    ControllerRunDocument document(controller_);
    AnalysisRunContext context{document, document, *this, Services::Messages(), batch_, engineLibrary_};
    ::CompRunClick(context);
}

void AnalysisRunWindow::HideAll() { requests_.closeWindows(); }

bool AnalysisRunWindow::DeactivateActiveMDIChild() { return requests_.commitEntries(); }

void AnalysisRunWindow::BeginWait() { ShowWaitPanel(ComputingText); }

void AnalysisRunWindow::BeginWaitForTurn() { ShowWaitPanel(TurnText); }

void AnalysisRunWindow::KeepPainted() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void AnalysisRunWindow::ShowWaitPanel(const char* text)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pleaseWait_->setText(text);
    pleaseWait_->setGeometry(window_.width() / 2 - PanelWidth / 2, window_.height() / 2 - PanelHeight / 2, PanelWidth,
                             PanelHeight);
    pleaseWait_->raise();
    pleaseWait_->show();
    window_.repaint();
    // A window system that queues its drawing (X) shows the panel, and the window under a menu just
    // closed, only once the queue is sent: the engine call that follows gives it no chance.
    KeepPainted();
}

void AnalysisRunWindow::EndWait()
{
    pleaseWait_->hide();
    QApplication::restoreOverrideCursor();
    window_.repaint();
}

void AnalysisRunWindow::RunEnded() { requests_.updateCommands(); }

// The run ends with the result plots filled, the result commands enabled, the status bar telling how it
// went and the results window showing what was computed.
void AnalysisRunWindow::ShowResultsWindow(bool stiffness)
{
    requests_.showStatus(results_.RunFinishedStatus());
    showResultsWindow_(stiffness);
}
