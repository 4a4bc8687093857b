#include "platform/ui/WindowManagerFrames.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t* X11Connection()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atom that names the frame's extents, as the window manager sets it on a window it frames (left,
// right, top, bottom, in device pixels).
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    static xcb_connection_t* asked = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (asked != connection) {
        atom = Atom(connection, "_NET_FRAME_EXTENTS");
        asked = connection;
    }
    return atom;
}

// Whether the window manager says it sets the frame's extents on the windows it frames. Asked again until
// it says so: a window manager may start after the program.
bool WindowManagerTellsFrames(xcb_connection_t* connection, xcb_window_t root)
{
    static xcb_connection_t* tells = nullptr;
    if (tells == connection)
        return true;
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t extents = FrameExtentsAtom(connection);
    if (supported == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return false;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == extents) {
            tells = connection;
            return true;
        }
    return false;
}

class FrameEventFilter : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;
    std::function<void(QWindow&)> changed;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !changed)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        xcb_connection_t* connection = X11Connection();
        if (!connection || property->atom != FrameExtentsAtom(connection))
            return false;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->handle() && window->winId() == property->window) {
                changed(*window);
                break;
            }
        return false;
    }
};

} // namespace

std::optional<QMargins> WindowManagerFrame(const QWindow& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.handle())
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry || !WindowManagerTellsFrames(connection, geometry->root))
        return std::nullopt;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, FrameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return QMargins();
    const auto* extents = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const double scale = window.devicePixelRatio();
    const auto scaled = [scale](quint32 pixels) { return static_cast<int>(std::lround(pixels / scale)); };
    return QMargins(scaled(extents[0]), scaled(extents[2]), scaled(extents[1]), scaled(extents[3]));
}

void WatchWindowManagerFrames(std::function<void(QWindow&)> changed)
{
    static QPointer<FrameEventFilter> filter;
    if (!filter) {
        if (!qApp)
            return;
        filter = new FrameEventFilter(qApp);
        qApp->installNativeEventFilter(filter);
    }
    filter->changed = std::move(changed);
}
