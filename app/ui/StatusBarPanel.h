#pragma once

#include <QLabel>

// A panel of the main window's status bar. It asks for its designed width, or for its text where that is
// wider, and gives up the designed width where the status bar has less room: the panels that name the
// units, the mode and the loading keep their whole text; the message panel, which `shrinks`, gives up what
// the others need.
class StatusBarPanel : public QLabel {
public:
    StatusBarPanel(const QString& text, int designedWidth, bool shrinks, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int designedWidth_;
    bool shrinks_;
};
