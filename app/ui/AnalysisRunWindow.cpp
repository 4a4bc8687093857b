#include "app/ui/AnalysisRunWindow.h"

#include "app/ControllerRunDocument.h"
#include "app/EngineLibrary.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "platform/Services.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr int PanelWidth = 400;
constexpr int PanelHeight = 60;
constexpr const char* ComputingText = "Please wait for computations to be completed";
constexpr const char* TurnText = "Waiting for the analysis running in this folder to end";

} // namespace

AnalysisRunWindow::AnalysisRunWindow(MainForm& form, const std::filesystem::path& programFolder)
    : form_(form), engineLibrary_(EngineLibraryPath(programFolder)), pleaseWait_(new QLabel(&form))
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
    ControllerRunDocument document(form_.Controller());
    AnalysisRunContext context{document, document, *this, Services::Messages(), batch_, engineLibrary_};
    ::CompRunClick(context);
}

void AnalysisRunWindow::HideAll() { form_.HideAll(); }

bool AnalysisRunWindow::DeactivateActiveMDIChild() { return form_.DeactivateActiveMDIChild(); }

void AnalysisRunWindow::BeginWait() { ShowWaitPanel(ComputingText); }

void AnalysisRunWindow::BeginWaitForTurn() { ShowWaitPanel(TurnText); }

void AnalysisRunWindow::KeepPainted() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void AnalysisRunWindow::ShowWaitPanel(const char* text)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pleaseWait_->setText(text);
    pleaseWait_->setGeometry(form_.width() / 2 - PanelWidth / 2, form_.height() / 2 - PanelHeight / 2, PanelWidth,
                             PanelHeight);
    pleaseWait_->raise();
    pleaseWait_->show();
    form_.repaint();
    // A window system that queues its drawing (X) shows the panel, and the window under a menu just
    // closed, only once the queue is sent: the engine call that follows gives it no chance.
    KeepPainted();
}

void AnalysisRunWindow::EndWait()
{
    pleaseWait_->hide();
    QApplication::restoreOverrideCursor();
    form_.repaint();
}

void AnalysisRunWindow::RunEnded() { form_.UpdateSpeedButtons(); }

// The run ends with the result plots filled, the result commands enabled, the status bar telling how it
// went and the results window showing what was computed.
void AnalysisRunWindow::ShowResultsWindow(bool stiffness)
{
    form_.Frame().StatusPanel(0)->setText(QString::fromStdString(form_.Results().RunFinishedStatus()));
    form_.Windows().ShowResultsWindow(stiffness);
}
