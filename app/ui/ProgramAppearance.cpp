#include "app/ui/ProgramAppearance.h"

#include "app/ui/CommandIcons.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>

void ApplyProgramAppearance(QApplication& app)
{
    app.setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(DesktopEntryName);
    // The windows name the fonts their layouts were designed for; these have the same metrics, so text
    // keeps its width where the named fonts are not installed.
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "Cousine"});
}
