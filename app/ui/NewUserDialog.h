#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the user's name and organization, which go into every report. OK is the only way out and is
// enabled only while both boxes hold text.
class NewUserDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewUserDialog(QWidget* parent = nullptr);

    // Fills both boxes, as the About box does before it lets the user change them.
    void SetUser(const QString& name, const QString& company);
    QString UserName() const;
    QString UserCompany() const;

    void edtNameChange();
    void btnOKClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QLineEdit* edtName_;
    QLineEdit* edtCompany_;
    QPushButton* btnOK_;
};
