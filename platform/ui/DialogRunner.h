#pragma once

#include <QDialog>

#include <functional>

// Shows a dialog modally and returns its result. The program leaves it empty, which runs the dialog's
// own loop; tests give a function that sets the dialog's controls and ends it, so nothing blocks.
using DialogRunner = std::function<int(QDialog&)>;

inline int RunDialog(const DialogRunner& run, QDialog& dialog)
{
    return run ? run(dialog) : dialog.exec();
}
