#include "tests/screen_fit/SettleWindows.h"

#include <QEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScreen>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The sizes a window is given from its first show on: the size it was given before stands unshown.
class SizesOf : public QObject {
public:
    explicit SizesOf(QWidget& window) : window_(window) { window.installEventFilter(this); }
    std::vector<QSize> sizes;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && sizes.empty())
            sizes.push_back(window_.size());
        else if (event->type() == QEvent::Resize && !sizes.empty())
            sizes.push_back(static_cast<QResizeEvent*>(event)->size());
        return false;
    }

private:
    QWidget& window_;
};

// A main window designed for a larger screen than the one it opens on, as the program's is, is given no size
// larger than the screen at any moment: under a window manager, once it has framed the window, the window is
// fitted again to its frame from its designed size, and a size given only for a moment would still be shown.
TEST(FirstShow, AWindowTooLargeForTheScreenIsNeverGivenItsDesignedSize)
{
    QMainWindow window;
    window.setWindowTitle("Designed for a larger screen");
    const QRect area = window.screen()->availableGeometry();
    window.resize(area.width() - 80, area.height() + 40);
    SizesOf seen(window);
    window.show();
    Settle();
    const QRect onScreen = FrameOnScreen(window);
    const QMargins frame(window.geometry().left() - onScreen.left(), window.geometry().top() - onScreen.top(),
                         onScreen.right() - window.geometry().right(), onScreen.bottom() - window.geometry().bottom());
    ASSERT_FALSE(seen.sizes.empty());
    for (const QSize& size : seen.sizes) {
        const QSize framed = size.grownBy(frame);
        EXPECT_LE(framed.width(), area.width()) << size.width() << " by " << size.height();
        EXPECT_LE(framed.height(), area.height()) << size.width() << " by " << size.height();
    }
    EXPECT_TRUE(area.contains(onScreen));
}

} // namespace
