/*
 * Plays the user's part at the About box and the help pages window, so that dialogs which would
 * wait for a person run by themselves. Dialogs go through ScriptedModal, which hands each one to
 * the next queued function; a test therefore queues its steps before it triggers whatever opens
 * the dialog. The first two tests drive one window directly, while the last goes through the main
 * window's menu actions and then reads the settings store to see what was kept.
 */
#include "app/UserSettings.h"
#include "app/ui/AboutBox.h"
#include "app/ui/AboutVersionNumbersForm.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/NewUserDialog.h"
#include "platform/TestServices.h"

#include "../app/AppFakes.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Each queued function acts as the user for one dialog, and its return value becomes the dialog's
// result.
class ScriptedModal : public ModalRunner {
public:
    int Run(QDialog& dialog) override
    {
        shown.push_back(dialog.objectName().toStdString());
        // A dialog without a step counts as cancelled, so it cannot block the run; its name is
        // recorded all the same.
        if (script.empty())
            return QDialog::Rejected;
        // The step leaves the queue before it runs, because it may open a further dialog. That
        // calls Run again, which must find the following step at the front.
        auto step = std::move(script.front());
        script.pop_front();
        return step(dialog);
    }
    std::deque<std::function<int(QDialog&)>> script;
    std::vector<std::string> shown;
};

TEST(AboutBox, ShowsTheProgramAndEditsTheUserFromEitherLabel)
{
    TestServices services;
    ScriptedModal modal;
    NewUserDialog userDialog;
    TAboutBox about(userDialog, modal);
    about.FormShow("Ann", "Office");
    EXPECT_EQ(about.windowTitle(), "About Kalno");
    EXPECT_EQ(about.findChild<QLabel*>("ProductName")->text(), "Kalno 2018.10.04");
    EXPECT_EQ(about.findChild<QLabel*>("ReleaseDateLabel")->text(), "Software Version Release Date: 03/26/18");
    EXPECT_EQ(about.findChild<QLabel*>("UserLabel")->text(), "Ann");

    // The user dialog opens filled with both texts; what it holds when it closes comes back.
    modal.script.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edtName")->text(), "Ann");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edtCompany")->text(), "Office");
        dialog.findChild<QLineEdit*>("edtCompany")->setText("New Office");
        return QDialog::Accepted;
    });
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    // sendEvent delivers at once, so the scripted dialog has opened and closed before the next
    // line checks the result.
    QCoreApplication::sendEvent(about.findChild<QLabel*>("CompanyLabel"), &doubleClick);
    EXPECT_EQ(modal.shown, std::vector<std::string>{"frmNewUser"});
    EXPECT_EQ(about.UserCompany(), "New Office");
    EXPECT_EQ(about.findChild<QLabel*>("CompanyLabel")->text(), "New Office");

    about.Label4Click();
    about.Label6Click();
    ASSERT_EQ(services.shell.Calls().size(), 2u);
    EXPECT_EQ(services.shell.Calls()[0].target, std::string("mailto:") + MakerSupportAddress);
    EXPECT_EQ(services.shell.Calls()[1].target, MakerWebAddress);
}

TEST(HelpPagesWindow, AnotherPageReplacesCaptionAndTextFromTheTop)
{
    TAboutVersionNumbersForm form;
    // The page is chosen in two steps, first the number, then FormActivate, which puts that page's
    // caption and text into the window.
    form.HelpPageNumber = 2;
    form.FormActivate();
    EXPECT_EQ(form.windowTitle(), "About Input Error Messages");
    EXPECT_TRUE(form.Text()->toPlainText().contains("Input Data Error No. 82 : "));
    form.HelpPageNumber = 3;
    form.FormActivate();
    EXPECT_EQ(form.windowTitle(), "About Runtime Error Messages");
    EXPECT_FALSE(form.Text()->toPlainText().contains("Input Data Error"));
    EXPECT_TRUE(form.Text()->toPlainText().contains("Runtime Error No. 48 : "));
    form.HelpPageNumber = 9; // no such page: the text stays
    form.FormActivate();
    EXPECT_EQ(form.windowTitle(), "About Runtime Error Messages");
}

TEST(HelpPagesWindow, HelpMenuItemsOpenTheirPagesAndTheAboutBoxKeepsTheNames)
{
    TestServices services;
    // Stored before the form is shown, because the names checked below have to come from the
    // settings.
    services.settings.WriteValue(UserSettingsKey, "Name", "Ann");
    services.settings.WriteValue(UserSettingsKey, "Company", "Office");
    FakeDocuments documents;
    ScriptedModal modal;
    MainForm form({documents, modal}, "/nonexistent");
    form.FormShow({});
    form.Frame().Action("ListofWarningMessages1")->trigger();
    EXPECT_TRUE(form.Windows().HelpPages().isVisible());
    EXPECT_EQ(form.Windows().HelpPages().windowTitle(), "About Warning Messages");
    form.Frame().Action("AboutVersionNumbers")->trigger();
    EXPECT_EQ(form.Windows().HelpPages().windowTitle(), "About Version Numbers");

    // Accepted with nothing edited, so the name has to survive a plain OK.
    modal.script.push_back([](QDialog&) { return QDialog::Accepted; });
    form.Frame().Action("HelpAbout")->trigger();
    EXPECT_EQ(modal.shown.back(), "AboutBox");
    EXPECT_EQ(form.Windows().AboutBox().findChild<QLabel*>("UserLabel")->text(), "Ann");
    EXPECT_EQ(form.Controller().Settings().userName, "Ann");

    // A name changed in the About box is stored at once, not only when the program closes.
    modal.script.push_back([](QDialog& about) {
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(about.findChild<QLabel*>("CompanyLabel"), &doubleClick);
        return QDialog::Accepted;
    });
    // Used while the step above is still running: its double click opens the user dialog inside
    // the About box, so the queue order is outer dialog first, inner second.
    modal.script.push_back([](QDialog& user) {
        user.findChild<QLineEdit*>("edtCompany")->setText("New Office");
        return QDialog::Accepted;
    });
    form.Frame().Action("HelpAbout")->trigger();
    // Checked in the controller and in the store while the form is still open.
    EXPECT_EQ(form.Controller().Settings().userCompany, "New Office");
    EXPECT_EQ(services.settings.ReadValue(UserSettingsKey, "Company"), "New Office");
}

} // namespace
