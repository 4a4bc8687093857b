#include "tests/screen_fit/SettleWindows.h"

#include "components/ui/ScreenFit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

bool OnX11() { return QGuiApplication::platformName() == "xcb"; }

xcb_connection_t* OwnConnection()
{
    static xcb_connection_t* connection = [] {
        xcb_connection_t* opened = xcb_connect(nullptr, nullptr);
        return xcb_connection_has_error(opened) ? nullptr : opened;
    }();
    return connection;
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

struct ServerWindow {
    QRect client;
    // The window manager's frame: the window of the root that holds the client; the client itself where
    // the window manager holds it in no frame.
    QRect frame;
};

QRect ScaledFromDevice(const QRect& device, double scale)
{
    return QRect(QPoint(int(std::lround(device.x() / scale)), int(std::lround(device.y() / scale))),
                 QSize(int(std::lround(device.width() / scale)), int(std::lround(device.height() / scale))));
}

// Where the X server holds `window` and its frame, in the window's scaled pixels.
std::optional<ServerWindow> OnServer(const QWidget& window)
{
    xcb_connection_t* connection = OwnConnection();
    if (!connection || !window.windowHandle() || !window.windowHandle()->handle())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.windowHandle()->winId());
    Owned<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    Owned<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr), &std::free);
    if (!place)
        return std::nullopt;
    const QRect client(place->dst_x, place->dst_y, geometry->width, geometry->height);
    xcb_window_t holder = id;
    for (;;) {
        Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, holder), nullptr), &std::free);
        if (!tree)
            return std::nullopt;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            break;
        holder = tree->parent;
    }
    QRect frame = client;
    if (holder != id) {
        Owned<xcb_get_geometry_reply_t> outer(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, holder), nullptr), &std::free);
        if (!outer)
            return std::nullopt;
        const int border = outer->border_width;
        frame = QRect(outer->x, outer->y, outer->width + 2 * border, outer->height + 2 * border);
    }
    const double scale = window.devicePixelRatioF();
    return ServerWindow{ScaledFromDevice(client, scale), ScaledFromDevice(frame, scale)};
}

bool NeedsFrame(const QWidget& window)
{
    return window.isVisible() && window.windowType() != Qt::Popup && window.windowType() != Qt::ToolTip &&
           !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Whether the window manager has framed and placed `window` as the program asked, and the fitting is done.
bool Settled(const QWidget& window, std::string& why)
{
    if (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        why = "not shown";
        return false;
    }
    if (AwaitsItsFrame(window)) {
        why = "awaits its frame";
        return false;
    }
    const std::optional<ServerWindow> server = OnServer(window);
    if (!server) {
        why = "not on the X server";
        return false;
    }
    if (server->frame == server->client) {
        why = "not framed";
        return false;
    }
    if (server->client != window.geometry()) {
        const QRect c = server->client;
        const QRect q = window.geometry();
        why = "held at " + std::to_string(c.x()) + "," + std::to_string(c.y()) + " " + std::to_string(c.width()) + "x" +
              std::to_string(c.height()) + ", asked " + std::to_string(q.x()) + "," + std::to_string(q.y()) + " " +
              std::to_string(q.width()) + "x" + std::to_string(q.height());
        return false;
    }
    return true;
}

// Processes the events of the program until `done` holds, each time the window system or the program
// itself has something for it; false if the guard runs out first.
bool WaitFor(const std::function<bool()>& done)
{
    constexpr int guard = 30000;
    QDeadlineTimer deadline(guard);
    // Wakes the event loop when the guard runs out, should nothing else come.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(guard);
    // What holds is looked at once the events posted so far are dealt with, twice over: a window's layout
    // posts the requests that show or hide its scroll bars as it is resized.
    const auto holdsOnceDealtWith = [&done] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return done();
    };
    while (!(holdsOnceDealtWith() && holdsOnceDealtWith())) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace

void Settle()
{
    QCoreApplication::processEvents();
    if (!OnX11())
        return;
    std::string why;
    const bool settled = WaitFor([&why] {
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (NeedsFrame(*window) && !Settled(*window, why)) {
                why = window->objectName().toStdString() + " (" + window->metaObject()->className() + "): " + why;
                return false;
            }
        return true;
    });
    EXPECT_TRUE(settled) << why;
}

QRect FrameOnScreen(const QWidget& window)
{
    if (OnX11())
        if (const std::optional<ServerWindow> server = OnServer(window))
            return server->frame;
    return window.frameGeometry();
}

void HideAndLetGo(QWidget& window)
{
    window.hide();
    if (!OnX11())
        return;
    // The window manager takes the window out of its frame when it lets it go.
    const bool letGo = WaitFor([&window] {
        const std::optional<ServerWindow> server = OnServer(window);
        return server && server->frame == server->client;
    });
    EXPECT_TRUE(letGo) << window.objectName().toStdString() << " still framed";
}
