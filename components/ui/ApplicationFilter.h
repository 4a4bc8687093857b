#pragma once

#include <QApplication>

// Installs one event filter of type `Filter` on the application, the first time it is asked for.
template <class Filter>
void InstallOnce(QApplication& app)
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    app.installEventFilter(new Filter(&app));
}
