#pragma once

#include "platform/ui/DialogRunner.h"

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

// "Legend": renames the curves of a plot, one name per main line. A name cannot be empty.
class TfrmLineNames : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLineNames(const std::vector<std::string>& names, QWidget* parent = nullptr);

    // The names as the list holds them.
    std::vector<std::string> Names() const;

    QListWidget* lbLines() const { return lines_; }
    QLineEdit* edLine() const { return line_; }

    // The text box's name for the selected line: a name replaces the line's, an empty one is refused
    // with a message and the box shows the line's name again.
    void edLineExit();

    void done(int result) override;

private:
    void ShowSelected();

    QListWidget* lines_;
    QLineEdit* line_;
};

// Shows the dialog on `names`; after OK they are the names chosen. Whether OK was chosen.
bool EditLineNames(std::vector<std::string>& names, QWidget* parent, const DialogRunner& run);
