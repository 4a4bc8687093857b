#pragma once

#include <QDialog>

class QCheckBox;

// The start-up question whether to look for a program update.
class UpdateQueryDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateQueryDialog(QWidget* parent = nullptr);

    // Sets the check box from the setting: checked exactly when the question is not to be shown.
    void FormShow(bool showUpdateQuery);
    void YesButtonClick();
    void NoButtonClick();

    bool UpdateRequested() const { return updateRequested_; }
    // The setting after the answer.
    bool ShowUpdateQuery() const;

protected:
    void reject() override {}

private:
    QCheckBox* doNotShow_;
    bool updateRequested_ = false;
};
