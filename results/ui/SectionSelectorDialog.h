#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The section selector of the section graphs: choosing an entry closes it at once with OK.
class TShowMCurveDlg : public QDialog {
    Q_OBJECT
public:
    explicit TShowMCurveDlg(QWidget* parent = nullptr);

    // Fills the choices for `numSections` sections and selects the prompting first entry.
    void FormActivate(int numSections);
    // A choice: SelectedSection becomes the entry's index less one, and the dialog ends with OK.
    void SelectSectionComboBoxChange(int index);
    void CancelButtonClick();

    // 0 all sections, k section k; below 0 when the prompting entry (-1) or none (-2) was chosen.
    int SelectedSection = 0;

    QComboBox* SelectSectionComboBox() const { return combo_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QLabel* label_;
    QComboBox* combo_;
    QPushButton* cancel_;
};
