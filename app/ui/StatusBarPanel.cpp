/*
 * Reports a label's sizes to the layout: with a designed width of 200, a text 80 wide asks for 200
 * and one 260 wide asks for 260.
 */
#include "app/ui/StatusBarPanel.h"

#include <algorithm>

StatusBarPanel::StatusBarPanel(const QString& text, int designedWidth, bool shrinks, QWidget* parent)
    : QLabel(text, parent), designedWidth_(designedWidth), shrinks_(shrinks)
{
}

QSize StatusBarPanel::sizeHint() const
{
    const QSize text = QLabel::sizeHint();
    return {std::max(text.width(), designedWidth_), text.height()};
}

QSize StatusBarPanel::minimumSizeHint() const
{
    const QSize text = QLabel::minimumSizeHint();
    // A minimum width of zero lets the layout squeeze the panel away; the height is kept.
    return shrinks_ ? QSize(0, text.height()) : text;
}
