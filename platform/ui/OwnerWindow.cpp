#include "platform/ui/OwnerWindow.h"

#include <QApplication>

OwnerWindow::OwnerWindow(QWidget* fallback)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        window_ = modal;
    else if (QWidget* active = QApplication::activeWindow())
        window_ = active;
    else
        window_ = fallback;
}

OwnerWindow::~OwnerWindow()
{
    // Window systems hand the focus of a closed box to the window it stands over only where they choose to.
    if (window_ && window_->isVisible())
        window_->activateWindow();
}
