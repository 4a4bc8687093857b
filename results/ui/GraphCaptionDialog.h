#pragma once

#include "platform/ui/DialogRunner.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class TGraphPlot;

// "Graph Caption": the plot's user title and whether it stands above or below the graph.
class TfrmGraphCaption : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGraphCaption(QWidget* parent = nullptr);

    QLineEdit* edtCaption() const { return caption_; }
    QRadioButton* rbTop() const { return top_; }
    QRadioButton* rbBottom() const { return bottom_; }

private:
    QLineEdit* caption_;
    QRadioButton* top_;
    QRadioButton* bottom_;
};

// Edits the plot's user title in the dialog. However the dialog is closed, its text and place are the
// plot's; an empty text removes the title.
void EditGraphCaption(TGraphPlot& plot, QWidget* parent, const DialogRunner& run);
