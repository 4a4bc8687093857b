#include "platform/DecimalSeparator.h"
#include "platform/ui/LocaleSeparator.h"
#include "platform/ui/ProductionServices.h"
#include "platform/Services.h"
#include "tests/support/SaveDialogUser.h"
#include "tests/support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLockFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

TEST(QtMessages, BoxShowsTextWithLineBreaksAndTheFixedButtons)
{
    auto box = QtMessages::BuildBox(MessageKind::Warning, "First\r\rSecond", MessageButtons::YesNoCancel, "", nullptr);
    EXPECT_EQ(box->text(), "First\n\nSecond");
    EXPECT_EQ(box->windowTitle(), "Warning");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    auto ok = QtMessages::BuildBox(MessageKind::Error, "x", MessageButtons::Ok, "INPUT DATA ERROR", nullptr);
    EXPECT_EQ(ok->windowTitle(), "INPUT DATA ERROR");
    EXPECT_EQ(ok->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(QtMessages::AnswerOf(QMessageBox::No, MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(QtMessages::AnswerOf(QMessageBox::NoButton, MessageButtons::YesNoCancel), MessageAnswer::Cancel);
    EXPECT_EQ(QtMessages::AnswerOf(QMessageBox::Yes, MessageButtons::OkCancel), MessageAnswer::Cancel);
    auto yesCancel = QtMessages::BuildBox(MessageKind::Warning, "x", MessageButtons::YesCancel, "", nullptr);
    EXPECT_EQ(yesCancel->standardButtons(), QMessageBox::Yes | QMessageBox::Cancel);
}

TEST(QtMessages, ShowReturnsTheButtonPressed)
{
    QtMessages messages;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(messages.Confirm("Save changes?", MessageButtons::YesNoCancel), MessageAnswer::No);
}

// A box raised from a window of its own other than the main window, such as a tool window or a dialog, gives
// the keyboard back to that window when it closes, so that its controls can be used on without the mouse.
TEST(QtMessages, TheWindowInUseHasTheKeyboardAgainAfterTheBox)
{
    QWidget main;
    main.resize(400, 300);
    main.show();
    QtMessages messages(&main);
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal dialog" : "tool window");
        QDialog window(&main);
        auto* box = new QLineEdit(&window);
        window.setModal(modal);
        window.show();
        window.activateWindow();
        box->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        QWidget* owner = nullptr;
        QTimer::singleShot(0, [&owner] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            owner = shown->parentWidget();
            shown->button(QMessageBox::Ok)->click();
        });
        messages.Information("Entry must be less than or equal to 89.999");
        QApplication::processEvents();
        EXPECT_EQ(owner, &window);
        EXPECT_EQ(QApplication::activeWindow(), &window);
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST(QtFileDialogs, NameFiltersCarryTheirPatterns)
{
    QStringList names = QtFileDialogs::NameFilters(
        {{"Kalno 10 Data Files (*.kn10d)", "*.kn10d"}, {"Old files", "*.kn9d;*.kn8d"}});
    EXPECT_EQ(names, (QStringList{"Kalno 10 Data Files (*.kn10d)", "Old files (*.kn9d *.kn8d)"}));
}

// A name typed without an extension takes that of the type chosen, in the name returned and in the question
// about replacing a file; a name typed with one keeps it.
TEST(QtFileDialogs, ASavedNameTakesTheExtensionOfTheChosenType)
{
    TempFolder folder;
    folder.WriteBytes("old.png", "picture");
    FileDialogOptions options;
    options.caption = "Save To Disk";
    options.folder = folder.Path();
    options.filters = {{"Bitmap (*.bmp)", "*.bmp"}, {"PNG Picture (*.png)", "*.png"}, {"SVG Drawing (*.svg)", "*.svg"},
                       {"Any file", "*"}};
    options.defaultExtension = "bmp";
    const struct {
        int filter;
        const char* typed;
        const char* saved;
    } cases[] = {
        {1, "name", "name.bmp"},     {2, "name", "name.png"},        {3, "name", "name.svg"},
        {2, "name.svg", "name.svg"}, {4, "name", "name.bmp"},        {2, "old", "old.png"},
    };
    SaveDialogUser user;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " as type " + std::to_string(c.filter));
        user.WillSave(c.filter, c.typed);
        const auto choice = Services::FileDialogs().SaveFileAs(options);
        ASSERT_TRUE(user.Shown());
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->fileName, folder / c.saved);
        EXPECT_EQ(choice->filterIndex, c.filter);
        const bool exists = std::filesystem::exists(folder / c.saved);
        EXPECT_EQ(user.Question().contains(c.saved), exists) << user.Question().toStdString();
    }
}

TEST(QtSettings, ValuesSurviveAReopen)
{
    TempFolder folder;
    QString file = QString::fromStdString((folder / "settings.ini").string());
    const std::string key = "SOFTWARE\\Tolvan\\Kalno\\2018.10.04";
    {
        QtSettings settings(file);
        settings.WriteString(key, "UserName", "A. Engineer");
        settings.WriteInteger(key, "Units", 2);
        settings.WriteBool(key, "Update", false);
        settings.WriteString(key, "Gone", "x");
        settings.DeleteValue(key, "Gone");
        settings.Sync();
    }
    QtSettings reopened(file);
    EXPECT_EQ(reopened.ReadString(key, "UserName"), "A. Engineer");
    EXPECT_EQ(reopened.ReadInteger(key, "Units"), 2);
    EXPECT_FALSE(reopened.ReadBool(key, "Update", true));
    EXPECT_FALSE(reopened.ValueExists(key, "Gone"));
    EXPECT_FALSE(reopened.ValueExists("SOFTWARE\\Other", "UserName"));
}

// An update reads what another program wrote to the store since this one read it, and holds the store's
// update lock while it changes the values, so that two programs that quit at once take turns.
TEST(QtSettings, AnUpdateReadsTheStoreAgainUnderItsLock)
{
    TempFolder folder;
    const std::string ini = (folder / "settings.ini").string();
    const std::string key = "SOFTWARE\\Tolvan\\Kalno\\2018.10.04";
    {
        std::ofstream(ini) << "[SOFTWARE]\nTolvan\\Kalno\\2018.10.04\\MRUitem0=/p/a.kn10d\n";
    }
    QtSettings settings(QString::fromStdString(ini));
    ASSERT_EQ(settings.ReadString(key, "MRUitem0"), "/p/a.kn10d");
    // Another program writes the file; a QSettings would go on giving what it read before.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        std::ofstream(ini) << "[SOFTWARE]\nTolvan\\Kalno\\2018.10.04\\MRUitem0=/p/b.kn10d\n";
    }
    std::string seen;
    bool lockTaken = true;
    settings.Update([&] {
        seen = settings.ReadString(key, "MRUitem0");
        QLockFile other(QString::fromStdString(ini) + ".update.lock");
        lockTaken = other.tryLock(0);
        settings.WriteString(key, "MRUitem1", seen);
    });
    EXPECT_EQ(seen, "/p/b.kn10d");
    EXPECT_FALSE(lockTaken);
    EXPECT_EQ(QtSettings(QString::fromStdString(ini)).ReadString(key, "MRUitem1"), "/p/b.kn10d");
    QLockFile after(QString::fromStdString(ini) + ".update.lock");
    EXPECT_TRUE(after.tryLock(0));
}

TEST(QtShell, ProgramGetsTheFileNameAsOneArgument)
{
    TempFolder folder;
    std::filesystem::path out = folder / "argument.txt";
    std::string tricky = "my pile; touch " + (folder / "injected").string() + " $(x).kn10o";
    QtShell shell;
    ASSERT_TRUE(shell.StartProgram("/bin/sh", {"-c", "printf %s \"$1\" > \"$0\"", out.string(), tricky}));
    QElapsedTimer timer;
    timer.start();
    while (!std::filesystem::exists(out) && timer.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(folder.ReadBytes("argument.txt"), tricky);
    EXPECT_FALSE(std::filesystem::exists(folder / "injected"));
    EXPECT_FALSE(shell.StartProgram(folder / "no-such-program", {}));
    EXPECT_FALSE(shell.OpenAddress("file:///etc/passwd"));
}

TEST(ProductionServices, InstallsAndRemovesTheQtServices)
{
    {
        ProductionServices services("KalnoTest", "KalnoTest");
        EXPECT_EQ(&Services::Messages(), &services.messages);
        EXPECT_EQ(&Services::Settings(), &services.settings);
        EXPECT_EQ(&Services::Shell(), &services.shell);
        EXPECT_EQ(&Services::FileDialogs(), &services.fileDialogs);
    }
    EXPECT_THROW(Services::Messages(), std::logic_error);
}

TEST(LocaleSeparator, SingleCharacterOrPeriod)
{
    EXPECT_EQ(LocaleDecimalSeparator(QLocale(QLocale::German, QLocale::Germany)), ',');
    EXPECT_EQ(LocaleDecimalSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
    EXPECT_EQ(LocaleDecimalSeparator(QLocale::c()), '.');
    // Arabic uses a separator outside ASCII.
    EXPECT_EQ(LocaleDecimalSeparator(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
}
