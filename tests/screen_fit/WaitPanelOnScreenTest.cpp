#include "app/EngineLibrary.h"
#include "app/UserSettings.h"
#include "app/ui/AnalysisRunWindow.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "tests/screen_fit/SettleWindows.h"
#include "tests/support/TempFolder.h"

#include "../app/AppFakes.h"
#include "../app_ui/MainWindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// What the X server shows of the wait panel while the engine works: the share of its pixels in the
// panel's own colour. The screen is read over a connection of its own, so that nothing the program's
// connection still holds back reaches the server by the reading.
struct PanelOnScreen {
    QLabel* panel = nullptr;
    double share = -1;
};
PanelOnScreen seen;

double ShareInColour(const QRect& place, QRgb colour)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return -1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, place.x(), place.y(),
                                          place.width(), place.height(), ~0u),
                            nullptr);
    double share = -1;
    // A screen of depth 24 holds a pixel in four bytes, blue first.
    if (image && xcb_get_image_data_length(image) == place.width() * place.height() * 4) {
        const std::uint8_t* pixel = xcb_get_image_data(image);
        int same = 0;
        for (int i = 0; i < place.width() * place.height(); ++i, pixel += 4)
            same += qRgb(pixel[2], pixel[1], pixel[0]) == ((colour & 0xFFFFFF) | 0xFF000000);
        share = double(same) / (place.width() * place.height());
    }
    std::free(image);
    xcb_disconnect(connection);
    return share;
}

std::int32_t LookingKgo(std::int32_t, std::int32_t)
{
    const QRect place(seen.panel->mapToGlobal(QPoint(0, 0)), seen.panel->size());
    seen.share = ShareInColour(place.adjusted(4, 4, -4, -4), seen.panel->palette().color(QPalette::Window).rgb());
    return 0;
}

// The Run Analysis command chosen from its menu, as a user does: the menu closes and the engine call blocks
// the window at once.
TEST(WaitPanelOnScreen, ShowsWhileTheEngineWorks)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "the screen is read from an X server";
    TempFolder temp;
    TestServices services;
    services.settings.WriteValue(UserSettingsKey, "Name", "Ann");
    services.settings.WriteValue(UserSettingsKey, "Company", "Office");
    SetDecimalSeparator('.');
    const fs::path original = fs::current_path();
    fs::create_directories(temp.Path() / "program");
    services.UseFakeLibraries();
    services.libraries.AddLibrary(fs::absolute(temp.Path() / "program") / EngineLibraryFileName,
                                  {{"KGO", reinterpret_cast<void*>(&LookingKgo)}});
    FakeDocuments documents;
    NoModal modal;
    auto form = std::make_unique<MainForm>(MainForm::Context{documents, modal}, (temp.Path() / "program").string());
    form->show();
    form->FormShow({});
    const std::string input = temp.WriteBytes("run.kn10d", "KALNOP10\r\n").string();
    services.fileDialogs.AnswerOpen(FileDialogChoice{input, 1});
    form->FileOpenClick();
    Settle();
    seen = {form->Windows().AnalysisRun().PleaseWaitPanel(), -1};
    QAction* run = form->Frame().Action("CompRun");
    QMenu* menu = nullptr;
    for (QAction* item : form->menuBar()->actions())
        if (item->menu() && item->menu()->actions().contains(run))
            menu = item->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(form->mapToGlobal(QPoint(form->width() / 2, form->height() / 2)));
    Settle();
    menu->setActiveAction(run);
    menu->hide();
    run->trigger();
    fs::current_path(original);
    EXPECT_GT(seen.share, 0.8);
}

} // namespace
