#pragma once

#include <QDialog>

#include <functional>

// Shows a dialog modally. The program runs the dialog's own loop; tests give a function that sets the
// dialog's controls and ends it, so nothing blocks.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int Run(QDialog& dialog) = 0;
};

class ExecModalRunner : public ModalRunner {
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};
