#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QTabWidget;
class QWidget;

// Ctrl+Tab and Ctrl+Page Down show the next page of a window of pages, Ctrl+Shift+Tab and Ctrl+Page Up the
// one before, while the focus is in the window; a workspace that holds the window does not take them then
// for its own child windows. The pages a window does not show are passed over, and the last page goes on
// to the first.
class PageKeys : public QObject {
public:
    PageKeys(QWidget& window, QTabWidget& pages);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // +1 for the next page, -1 for the one before, 0 for a key of no page.
    static int StepOf(const QKeyEvent& key);
    void Step(int by);

    QPointer<QWidget> window_;
    QPointer<QTabWidget> pages_;
};
