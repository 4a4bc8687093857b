#pragma once

#include <QObject>

class QApplication;
class QWidget;

// Every control a user can reach has a name a screen reader can read, taken from what the window shows
// beside it: a button from its caption or, where it shows only a picture, its tooltip; a box from the
// label beside or above it, made the label's buddy so that the name follows the label's text; another
// control, a chart or a scrolling body from its tooltip, its group's title, its chart's title or its
// window's title. A control given a name of its own keeps it.

// Names `widget`, if it is a control that has no name yet.
void NameForScreenReaders(QWidget& widget);

// Names every control as it is shown. Installed once on the application.
class AccessibleNamer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

void InstallAccessibleNames(QApplication& app);
