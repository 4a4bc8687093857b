#include "components/ui/ScreenFit.h"

#include "components/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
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

namespace {

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRect ToQRect(const ScreenRect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

// The frame's margins round the client area. Before the window system has framed a window they are not
// known yet: a title bar of the style's height is assumed, so that the frame is not cut off at the bottom.
QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    if (!known.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint) || window.testAttribute(Qt::WA_WState_Created))
        return known;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {0, title, 0, 0};
}

constexpr const char* ScrollingBodyName = "ScrollingBody";
constexpr const char* FittedSizeProperty = "kalnoFittedSize";
constexpr const char* WatchedProperty = "kalnoWorkspaceFitted";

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
                    FitToContent(*child);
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

void FitToScreen(QWidget& window)
{
    const QRect area = AvailableScreenArea(window);
    if (area.isEmpty())
        return;
    // Qt opens a window that was given no size at two thirds of the screen at most; one whose body scrolls
    // would then scroll where the screen has room for all of it.
    if (!window.testAttribute(Qt::WA_Resized))
        if (QScrollArea* body = OwnScrollingBody(window)) {
            // The window's layout keeps the body's size from before the content was polished.
            body->updateGeometry();
            window.resize(window.sizeHint());
        }
    const QMargins margins = FrameMargins(window);
    const QRect frame = window.geometry().marginsAdded(margins);
    const QRect fitted = ToQRect(FitInside(ToScreenRect(frame), ToScreenRect(area)));
    if (fitted.size() != frame.size())
        window.resize(std::max(fitted.width() - margins.left() - margins.right(), window.minimumWidth()),
                      std::max(fitted.height() - margins.top() - margins.bottom(), window.minimumHeight()));
    const QRect sized = window.geometry().marginsAdded(margins);
    const QRect placed = ToQRect(FitInside(ToScreenRect(sized), ToScreenRect(area)));
    if (placed.topLeft() != sized.topLeft())
        window.move(placed.topLeft());
    window.setProperty(FittedSizeProperty, window.size());
}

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
        // The child's layout keeps the body's size from before the content was polished.
        if (QScrollArea* body = OwnScrollingBody(child))
            body->updateGeometry();
    }
    child.resize(child.sizeHint().boundedTo(child.mdiArea()->viewport()->size()));
    FitToWorkspace(child);
    child.setProperty(FittedSizeProperty, child.size());
}

void CentreOverParent(QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    if (!parent || !window.isWindow())
        return;
    window.ensurePolished();
    const QSize client = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint().expandedTo(window.minimumSize());
    const QMargins margins = FrameMargins(window);
    const QSize frame = client.grownBy(margins);
    const QRect over(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    window.move(over.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

bool ScreenFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (IsFittedWindow(*widget) && !widget->isMaximized() && !widget->isFullScreen())
            FitToScreen(*widget);
    }
    return QObject::eventFilter(watched, event);
}

void InstallScreenFitter(QApplication& app)
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    app.installEventFilter(new ScreenFitter(&app));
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
