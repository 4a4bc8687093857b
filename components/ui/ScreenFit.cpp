#include "components/ui/ScreenFit.h"

#include "components/WindowPlacement.h"
#include "components/ui/ApplicationFilter.h"
#include "platform/ui/WindowManagerFrames.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRect ToQRect(const ScreenRect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

// The margins the window system's frame last had round a window: a window manager frames its windows
// alike, so they stand for the frame of a window not framed yet.
QMargins& LastKnownFrame()
{
    static QMargins margins;
    return margins;
}

bool HasFrame(const QWidget& window)
{
    return !window.windowFlags().testFlag(Qt::FramelessWindowHint) && window.windowType() != Qt::Popup &&
           window.windowType() != Qt::ToolTip && window.windowType() != Qt::SplashScreen;
}

// The frame's margins round the client area, as the window manager has them once it has framed the
// window; none before, and none for a window without a frame. The window system's record comes first:
// what Qt tells of the frame may be that of the window before it was framed.
QMargins KnownFrameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle())
        if (const std::optional<QMargins> framed = WindowManagerFrame(*handle))
            return *framed;
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    // While the window is being framed its frame may be reported before its size.
    const bool whole = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return whole ? margins : QMargins();
}

// What QWidget::move adds to the place it is given to place the client area: the frame as Qt knows it.
QPoint QtFrameOffset(const QWidget& window) { return window.geometry().topLeft() - window.pos(); }

// The frame's margins, or before the window manager has framed the window, those of the last window it
// framed; before any, a title bar of the style's height and thin borders, so that the frame is not cut off
// at the bottom.
QMargins FrameMargins(const QWidget& window, const QMargins& known)
{
    if (!known.isNull() || !HasFrame(window))
        return known;
    if (!LastKnownFrame().isNull())
        return LastKnownFrame();
    const int border = 6;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}

QMargins FrameMargins(const QWidget& window) { return FrameMargins(window, KnownFrameMargins(window)); }

constexpr const char* ScrollingBodyName = "ScrollingBody";
constexpr const char* FittedSizeProperty = "kalnoFittedSize";
// The size a window had before it was capped to the screen.
constexpr const char* WantedSizeProperty = "kalnoWantedSize";
constexpr const char* WatchedProperty = "kalnoWorkspaceFitted";
// Set on a window fitted before its frame was known, until it is fitted again with the frame.
constexpr const char* AwaitingFrameProperty = "kalnoAwaitingFrame";
// Set on a window awaiting its frame once the window system has shown it, since it was last shown.
constexpr const char* ExposedProperty = "kalnoExposed";
// How often a window awaiting its frame has been fitted again since it was shown.
constexpr const char* RefitsProperty = "kalnoRefits";
// Set while a window's fitting again is posted.
constexpr const char* RefitPostedProperty = "kalnoRefitPosted";
// The client area of a framed window when it was last hidden.
constexpr const char* HiddenPlaceProperty = "kalnoHiddenPlace";
// Set on a window whose frame has been known since it was last shown: the window manager lets the frame
// go as the window is hidden.
constexpr const char* FramedProperty = "kalnoFramed";

void KnowFrame(QWidget& window, const QMargins& known)
{
    LastKnownFrame() = known;
    window.setProperty(FramedProperty, true);
}

bool IsFittedWindow(const QWidget& widget)
{
    if (!widget.isWindow())
        return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

// The window a widget stands in: its top-level window, or the child window of a workspace.
QWidget* HoldingWindow(QWidget& widget)
{
    QWidget* holder = widget.parentWidget();
    while (holder && !holder->isWindow() && !qobject_cast<QMdiSubWindow*>(holder))
        holder = holder->parentWidget();
    return holder;
}

// The scrolling body of `window` itself, not of a window inside it.
QScrollArea* OwnScrollingBody(QWidget& window)
{
    for (auto* body : window.findChildren<QScrollArea*>(ScrollingBodyName))
        if (HoldingWindow(*body) == &window)
            return body;
    return nullptr;
}

// The size a window asks for with its content as it stands: the window's layout keeps the size of its
// scrolling body from before the content was polished, until the body tells it again.
QSize CurrentSizeHint(QWidget& window)
{
    if (QScrollArea* body = OwnScrollingBody(window)) {
        if (body->widget() && body->widget()->layout())
            body->widget()->layout()->activate();
        body->updateGeometry();
    }
    if (window.layout())
        window.layout()->activate();
    return window.sizeHint();
}

// Sizes a child window to what its content asks for as its layouts stand, capped to the workspace. Asked
// for by a layout request of the content, it lays nothing out anew: a layout made invalid here would post
// the next request, and the child would be laid out and painted again and again.
void GrowToContent(QMdiSubWindow& child)
{
    if (child.isMaximized() || child.isMinimized() || !child.mdiArea())
        return;
    child.resize(child.sizeHint().boundedTo(child.mdiArea()->viewport()->size()));
    FitToWorkspace(child);
    child.setProperty(FittedSizeProperty, child.size());
}

class BodyArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        // Room for the vertical scroll bar, so that a window capped in height does not scroll sideways too.
        const int frame = 2 * frameWidth();
        const int bar = verticalScrollBar()->sizeHint().width();
        return widget() ? widget()->sizeHint() + QSize(frame + bar, frame) : QScrollArea::sizeHint();
    }

protected:
    // The window's layout asks again for this size whenever the content's layout changes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            // Content that grows as it is first shown (its captions polished) grows a window that still
            // has the size it was fitted to; one the user has sized keeps that size.
            QWidget* shown = HoldingWindow(*this);
            if (shown && shown->isVisible() && shown->property(FittedSizeProperty).toSize() == shown->size()) {
                if (auto* child = qobject_cast<QMdiSubWindow*>(shown)) {
                    GrowToContent(*child);
                } else if (shown->isWindow() && AwaitsItsFrame(*shown)) {
                    // Fitted to it with its frame once framed and placed: a resize asked now would carry the
                    // place the window had before the window manager placed it.
                    shown->setProperty(WantedSizeProperty, shown->sizeHint());
                } else if (shown->isWindow()) {
                    shown->resize(shown->sizeHint());
                    FitToScreen(*shown);
                }
            }
        }
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

QWidget* ScrollingBody(QLayout* content, QWidget* parent)
{
    auto* area = new BodyArea(parent);
    area->setObjectName(ScrollingBodyName);
    area->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: it scrolls to the control that Tab reaches.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    // Not expanding: a window whose layout expands opens at two thirds of the screen at most, and would
    // scroll where the screen has room for all of it.
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* body = new QWidget(area);
    content->setContentsMargins(0, 0, 0, 0);
    body->setLayout(content);
    area->setWidget(body);
    return area;
}

QRect AvailableScreenArea(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    QScreen* screen = nullptr;
    if (window.isVisible() || window.testAttribute(Qt::WA_Moved))
        screen = QGuiApplication::screenAt(frame.center());
    if (!screen && window.parentWidget())
        screen = window.parentWidget()->screen();
    if (!screen)
        screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? ToQRect(WithinDevicePixels(ToScreenRect(screen->availableGeometry()), screen->devicePixelRatio())) : QRect();
}

namespace {

// Caps `window`, asked to be of `size`, to `area` with the frame `margins` round it, and moves it inside,
// unless the window manager is to place it: until it has framed and placed a window that the program
// has not placed, where the window stands says nothing. The window is resized once, to the size it is to
// have, so that a window manager never shows it at a size it keeps only a moment. A window the program
// placed is given its size and place again, whatever they are, where `askAgain`: the window manager may
// still answer a request sent before it framed the window, which placed its client area where the frame
// is to stand.
void FitWithFrame(QWidget& window, QSize size, const QMargins& margins, const QRect& area, bool placedByManager,
                  bool askAgain = false)
{
    const QRect frame = QRect(window.geometry().topLeft(), size).marginsAdded(margins);
    const QRect fitted = ToQRect(FitInside(ToScreenRect(frame), ToScreenRect(area)));
    if (fitted.size() != frame.size())
        size = QSize(std::max(fitted.width() - margins.left() - margins.right(), window.minimumWidth()),
                     std::max(fitted.height() - margins.top() - margins.bottom(), window.minimumHeight()));
    // Qt sends no request for the size a window has already; one a pixel lower first sends the place too, and
    // never more than the screen holds.
    if (askAgain && window.testAttribute(Qt::WA_Moved) && size == window.size() && size.height() > window.minimumHeight())
        window.resize(size.width(), size.height() - 1);
    if (size != window.size())
        window.resize(size);
    const QRect sized = window.geometry().marginsAdded(margins);
    const QRect placed = ToQRect(FitInside(ToScreenRect(sized), ToScreenRect(area)));
    if (placed.topLeft() != sized.topLeft() && !placedByManager)
        window.move(placed.topLeft() + QPoint(margins.left(), margins.top()) - QtFrameOffset(window));
}

} // namespace

void FitToScreen(QWidget& window)
{
    const QRect area = AvailableScreenArea(window);
    if (area.isEmpty())
        return;
    // Qt opens a window that was given no size at two thirds of the screen at most; one whose body scrolls
    // would then scroll where the screen has room for all of it.
    if (!window.testAttribute(Qt::WA_Resized) && OwnScrollingBody(window))
        window.resize(CurrentSizeHint(window));
    const QMargins known = KnownFrameMargins(window);
    // A shown window that awaits its frame is fitted once framed and placed, at the size asked now: a resize
    // asked before would carry the place the window had before the window manager placed it, and move it
    // back there after.
    if (known.isNull() && AwaitsItsFrame(window)) {
        window.setProperty(WantedSizeProperty, window.size());
        return;
    }
    if (!known.isNull())
        KnowFrame(window, known);
    const bool awaiting = known.isNull() && HasFrame(window);
    window.setProperty(AwaitingFrameProperty, awaiting);
    window.setProperty(WantedSizeProperty, window.size());
    FitWithFrame(window, window.size(), FrameMargins(window, known), area, awaiting && !window.testAttribute(Qt::WA_Moved));
    window.setProperty(FittedSizeProperty, window.size());
}

bool AwaitsItsFrame(const QWidget& window)
{
    return window.isVisible() && window.property(AwaitingFrameProperty).toBool();
}

namespace {

// A window fitted before the window manager framed it is fitted again once it is framed and shown, to the
// frame it has, from the size it had before it was capped: the window manager may have given it a size
// asked for earlier, or placed it with its title bar above the screen, and a frame smaller than the one
// assumed leaves room. Asked at each event of the window system that may end the framing and placing (the
// frame put on or changed, the window shown, moved or resized), until one finds the window fitted, so that
// the window manager's answer to the last fitting is looked at too; it waits as long as the window is
// shown. A window manager that keeps placing the window otherwise is left to it after a few rounds, so that
// the two do not move the window to and fro.
void RefitWhenFramed(QWidget& window)
{
    if (!AwaitsItsFrame(window) || !window.property(ExposedProperty).toBool())
        return;
    if (window.isMaximized() || window.isFullScreen()) {
        window.setProperty(AwaitingFrameProperty, false);
        return;
    }
    const QMargins known = KnownFrameMargins(window);
    if (known.isNull())
        return;
    KnowFrame(window, known);
    constexpr int rounds = 3;
    const int refits = window.property(RefitsProperty).toInt();
    const QRect before = window.geometry();
    const QSize wanted = window.property(WantedSizeProperty).toSize();
    const QRect area = AvailableScreenArea(window);
    if (refits < rounds && !area.isEmpty())
        FitWithFrame(window, wanted.isValid() ? wanted : window.size(), known, area, false, refits == 0);
    window.setProperty(FittedSizeProperty, window.size());
    if (window.geometry() == before || refits >= rounds)
        window.setProperty(AwaitingFrameProperty, false);
    else
        window.setProperty(RefitsProperty, refits + 1);
}

// Fits a window awaiting its frame again once the event at hand has been dealt with: Qt tells a window's
// new place to the window before its widget.
void PostRefit(QWidget& window)
{
    if (!AwaitsItsFrame(window) || window.property(RefitPostedProperty).toBool())
        return;
    window.setProperty(RefitPostedProperty, true);
    QMetaObject::invokeMethod(
        &window,
        [&window] {
            window.setProperty(RefitPostedProperty, false);
            RefitWhenFramed(window);
        },
        Qt::QueuedConnection);
}

} // namespace

void FitToWorkspace(QMdiSubWindow& child)
{
    if (child.isMaximized() || child.isMinimized() || !child.mdiArea())
        return;
    const QRect area(QPoint(0, 0), child.mdiArea()->viewport()->size());
    if (area.isEmpty())
        return;
    const QRect fitted = ToQRect(FitInside(ToScreenRect(child.geometry()), ToScreenRect(area)));
    if (fitted != child.geometry())
        child.setGeometry(QRect(fitted.topLeft(), fitted.size().expandedTo(child.minimumSizeHint()).boundedTo(child.maximumSize())));
}

void FitToContent(QMdiSubWindow& child)
{
    if (child.isMaximized() || child.isMinimized() || !child.mdiArea())
        return;
    if (QWidget* content = child.widget()) {
        content->ensurePolished();
        // A nested layout keeps the size it had before controls of a page not yet shown were hidden, until
        // the page is first shown: the child would open for controls it does not show.
        for (QLayout* layout : content->findChildren<QLayout*>())
            layout->invalidate();
        // A layout keeps what each control asked for until the control tells it again, which a control of a page
        // not shown yet does not: the child would open for the pages shown so far, and grow at the first look at
        // another, to a width that depends on which pages were seen.
        for (QWidget* control : content->findChildren<QWidget*>())
            control->updateGeometry();
        // The child's layout keeps the body's size from before the content was polished.
        if (QScrollArea* body = OwnScrollingBody(child))
            body->updateGeometry();
    }
    GrowToContent(child);
}

void KeepTitleWhole(QWidget& window)
{
    // Title bars commonly draw their text bold, and their own font may run wider; the icon, three buttons
    // and the bar's padding take about ten text heights.
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int needed = metrics.horizontalAdvance(window.windowTitle()) + 10 * metrics.height();
    window.setMinimumWidth(std::min(std::max(window.minimumWidth(), needed), AvailableScreenArea(window).width()));
}

void CentreOverParent(QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    if (!parent || !window.isWindow())
        return;
    window.ensurePolished();
    const QSize client = window.testAttribute(Qt::WA_Resized) ? window.size() : CurrentSizeHint(window).expandedTo(window.minimumSize());
    const QMargins margins = FrameMargins(window);
    const QSize frame = client.grownBy(margins);
    const QRect over(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    window.move(over.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void CentreFrameOver(QWidget& window, const QRect& over)
{
    const QMargins margins = FrameMargins(window);
    const QSize frame = window.size().grownBy(margins);
    const QPoint frameTopLeft = over.center() - QPoint(frame.width() / 2, frame.height() / 2);
    window.move(frameTopLeft + QPoint(margins.left(), margins.top()) - QtFrameOffset(window));
}

bool ScreenFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (IsFittedWindow(*widget) && !widget->isMaximized() && !widget->isFullScreen()) {
            // A window framed before, shown again, is placed where its frame stood: left to the window
            // manager, the frame would stand where the client area stood, a title bar lower each time. The
            // place is the one kept when it was hidden: what the window system says of a hidden window
            // changes as the window manager lets it go.
            const QRect stood = widget->property(HiddenPlaceProperty).toRect();
            if (stood.isValid())
                widget->move(stood.topLeft() - QtFrameOffset(*widget));
            widget->setProperty(AwaitingFrameProperty, false);
            widget->setProperty(ExposedProperty, false);
            widget->setProperty(FramedProperty, false);
            widget->setProperty(RefitsProperty, 0);
            FitToScreen(*widget);
        }
    }
    // The events of the window system that come as the window manager frames and places a shown window.
    if ((event->type() == QEvent::Expose || event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        watched->isWindowType()) {
        auto* handle = static_cast<QWindow*>(watched);
        if (QWidget* widget = handle->handle() ? QWidget::find(handle->winId()) : nullptr; widget && AwaitsItsFrame(*widget)) {
            if (event->type() == QEvent::Expose && handle->isExposed())
                widget->setProperty(ExposedProperty, true);
            PostRefit(*widget);
        }
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (IsFittedWindow(*widget) && !widget->isMaximized() && !widget->isFullScreen() &&
            widget->property(FramedProperty).toBool())
            widget->setProperty(HiddenPlaceProperty, widget->geometry());
    }
    return QObject::eventFilter(watched, event);
}

void InstallScreenFitter(QApplication& app)
{
    InstallOnce<ScreenFitter>(app);
    // A window manager that frames a window where it stands moves nothing: the frame's coming is the only
    // event of it.
    WatchWindowManagerFrames([](QWindow& handle) {
        if (QWidget* widget = QWidget::find(handle.winId()))
            PostRefit(*widget);
    });
}

WorkspaceFitter::WorkspaceFitter(QMdiArea& area) : QObject(&area), area_(&area), viewport_(area.viewport())
{
    viewport_->installEventFilter(this);
    for (QMdiSubWindow* child : area.subWindowList())
        Watch(*child);
}

QMdiArea* WorkspaceFitter::Area() const
{
    // While the workspace is destroyed its dynamic type falls back to its bases, and qobject_cast sees that.
    return qobject_cast<QMdiArea*>(area_.data());
}

void WorkspaceFitter::Watch(QMdiSubWindow& child)
{
    child.setProperty(WatchedProperty, true);
    child.installEventFilter(this);
    connect(&child, &QMdiSubWindow::windowStateChanged, this, [this, &child](Qt::WindowStates, Qt::WindowStates now) {
        if (!(now & (Qt::WindowMaximized | Qt::WindowMinimized)))
            FitToWorkspace(child);
    });
}

bool WorkspaceFitter::eventFilter(QObject* watched, QEvent* event)
{
    QMdiArea* area = Area();
    if (!area)
        return QObject::eventFilter(watched, event);
    if (watched == viewport_) {
        // A child is polished before it is first shown, once it is a whole child window.
        if (event->type() == QEvent::ChildPolished) {
            auto* child = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child());
            if (child && !child->property(WatchedProperty).toBool())
                Watch(*child);
        } else if (event->type() == QEvent::Resize) {
            for (QMdiSubWindow* child : area->subWindowList())
                if (child->isVisible())
                    FitToWorkspace(*child);
        }
    } else if (event->type() == QEvent::Show) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(watched))
            FitToWorkspace(*child);
    }
    return QObject::eventFilter(watched, event);
}
