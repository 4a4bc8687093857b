/*
 * Builds a small dialog of program, user and contact labels, and turns mouse events on four of
 * them into actions. The constructor only creates the labels; FormShow must follow to fill in the
 * program texts and the user's name and company. Plain labels have no click signal, so eventFilter
 * catches their mouse events: a double click on a user label opens the user dialog and runs
 * FormShow again with the names it holds, and a click on a contact label hands its address to the
 * shell. The names stay in members, so a caller can read them after the box has closed.
 */
#include "app/ui/AboutBox.h"

#include "app/ui/CommandIcons.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/NewUserDialog.h"
#include "components/ui/NamedWidgets.h"
#include "platform/Services.h"
#include "platform/Shell.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Both references are kept, so the user dialog and the modal runner must outlive the box.
TAboutBox::TAboutBox(NewUserDialog& userDialog, ModalRunner& modal, QWidget* parent)
    : QDialog(parent), userDialog_(userDialog), modal_(modal)
{
    setObjectName("AboutBox");
    setWindowTitle("About Kalno");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Set before the labels are made, so that the font read from the product name below already is
    // Arial.
    setFont(QFont("Arial"));

    auto* picture = NamedLabel(this, "ProgramIcon");
    picture->setPixmap(ProgramIcon().pixmap(64, 64));
    productName_ = NamedLabel(this, "ProductName");
    // This is a copy: changing it does nothing to the label until setFont hands it back. A 10
    // point font becomes 13 point bold.
    QFont bold = productName_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    productName_->setFont(bold);
    comments_ = NamedLabel(this, "Comments");
    comments_->setWordWrap(true);
    releaseDate_ = NamedLabel(this, "ReleaseDateLabel");
    userLabel_ = NamedLabel(this, "UserLabel");
    companyLabel_ = NamedLabel(this, "CompanyLabel");
    for (QLabel* label : {userLabel_, companyLabel_}) {
        label->setToolTip("Double-click to change the user information");
        // eventFilter sees only the objects it is installed on; without this call a double click
        // on the label would do nothing.
        label->installEventFilter(this);
    }
    email_ = NamedLabel(this, "Label4", MakerSupportAddress);
    email_->setToolTip(QString("Click to send a message to %1").arg(MakerName));
    web_ = NamedLabel(this, "Label6", MakerWebAddress);
    web_->setToolTip(QString("Click to navigate to %1 Website").arg(MakerName));
    for (QLabel* label : {email_, web_}) {
        label->setCursor(Qt::PointingHandCursor);
        label->setStyleSheet("color: #1f4fa0; text-decoration: underline;");
        label->installEventFilter(this);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(productName_, 0, 1, 1, 2);
    layout->addWidget(comments_, 1, 1, 1, 2);
    layout->addWidget(releaseDate_, 2, 1, 1, 2);
    layout->addWidget(new QLabel("User:", this), 3, 1, Qt::AlignTop);
    layout->addWidget(userLabel_, 3, 2);
    layout->addWidget(companyLabel_, 4, 2);
    layout->addWidget(new QLabel(MakerName, this), 5, 1, 1, 2);
    layout->addWidget(new QLabel("Telephone: +1 555 0100    Fax: +1 555 0101", this), 6, 1, 1, 2);
    layout->addWidget(email_, 7, 1, 1, 2);
    layout->addWidget(web_, 8, 1, 1, 2);
    layout->addWidget(buttons, 9, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    setMinimumWidth(430);
}

void TAboutBox::FormShow(const std::string& userName, const std::string& userCompany)
{
    productName_->setText("Kalno 2018.10.04");
    comments_->setText("A program for analyzing stress and deformation of individual piles or drilled shafts under "
                       "lateral load.");
    releaseDate_->setText("Software Version Release Date: 03/26/18");
    userName_ = userName;
    userCompany_ = userCompany;
    userLabel_->setText(QString::fromStdString(userName_));
    companyLabel_->setText(QString::fromStdString(userCompany_));
}

void TAboutBox::UserLabelDblClick()
{
    // The dialog must hold the present names before it runs. FormShow then puts its names into the
    // members and the labels together, so the two agree.
    userDialog_.SetUser(QString::fromStdString(userName_), QString::fromStdString(userCompany_));
    modal_.Run(userDialog_);
    FormShow(userDialog_.UserName().toStdString(), userDialog_.UserCompany().toStdString());
}

void TAboutBox::Label4Click() { Services::Shell().OpenAddress(std::string("mailto:") + MakerSupportAddress); }

void TAboutBox::Label6Click() { Services::Shell().OpenAddress(MakerWebAddress); }

// Returning true ends the event here, so the label does not get it; what is not handled goes on to
// QDialog.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == userLabel_ || watched == companyLabel_)) {
        UserLabelDblClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == email_) {
        Label4Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == web_) {
        Label6Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
