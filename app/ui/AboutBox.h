#pragma once

#include <QDialog>

class QLabel;
class ModalRunner;
class NewUserDialog;

// The About box: the program, its release, its user and the maker's contacts. A double click on the
// user or the organization edits both in the user dialog.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(NewUserDialog& userDialog, ModalRunner& modal, QWidget* parent = nullptr);

    // Shows the program's texts and the user's names.
    void FormShow(const std::string& userName, const std::string& userCompany);
    // Edits the names in the user dialog; they come back whatever way it was closed.
    void UserLabelDblClick();
    void Label4Click(); // the maker's e-mail address
    void Label6Click(); // the maker's web address

    std::string UserName() const { return userName_; }
    std::string UserCompany() const { return userCompany_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NewUserDialog& userDialog_;
    ModalRunner& modal_;
    QLabel* productName_;
    QLabel* comments_;
    QLabel* releaseDate_;
    QLabel* userLabel_;
    QLabel* companyLabel_;
    QLabel* email_;
    QLabel* web_;
    std::string userName_;
    std::string userCompany_;
};

// The maker's contacts shown in the About box.
inline constexpr const char* MakerName = "Tolvan";
inline constexpr const char* MakerSupportAddress = "support@tolvan.example";
inline constexpr const char* MakerWebAddress = "https://www.tolvan.example";
