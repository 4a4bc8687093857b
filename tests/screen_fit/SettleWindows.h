#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QRect>
#include <QWidget>
#include <QWindow>

// Lets the windows shown settle: on a display with a window manager, until each is framed and the moves
// and resizes asked of the manager have been answered.
inline void Settle()
{
    QCoreApplication::processEvents();
    if (QGuiApplication::platformName() != "xcb")
        return;
    QElapsedTimer waited;
    waited.start();
    QList<QRect> last;
    QElapsedTimer still;
    still.start();
    while (waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QList<QRect> now;
        bool framed = true;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip ||
                window->windowFlags().testFlag(Qt::FramelessWindowHint))
                continue;
            framed = framed && window->windowHandle() && window->windowHandle()->isExposed() &&
                     window->frameGeometry() != window->geometry();
            now.append(window->frameGeometry());
        }
        if (now != last) {
            last = now;
            still.restart();
        }
        if (framed && still.elapsed() > 150)
            return;
    }
}
