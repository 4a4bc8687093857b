#pragma once

#include "platform/ui/DialogRunner.h"

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

// "Active Curves": which curves of a plot take part in it, one checkable entry per main line.
class TfrmActiveLines : public QDialog {
    Q_OBJECT
public:
    TfrmActiveLines(const std::vector<std::string>& names, const std::vector<bool>& active, QWidget* parent = nullptr);

    std::vector<bool> Active() const;

    QListWidget* lbLines() const { return lines_; }

    // Toggles the focused entry when one entry is selected, else every selected entry.
    void ActivateDesactivateButtonClick();
    void ActivateButtonClick() { SetAll(true); }
    void DesactivateButtonClick() { SetAll(false); }

private:
    void SetAll(bool active);

    QListWidget* lines_;
};

// Shows the dialog on the lines' names and active flags; after OK the flags are those chosen. Whether
// OK was chosen.
bool ChooseActiveLines(const std::vector<std::string>& names, std::vector<bool>& active, QWidget* parent,
                       const DialogRunner& run);
