#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>

// Toggles a check box or radio button as a screen reader does, through its accessible toggle action, which
// changes the state without a click. False when the button offers no such action.
inline bool AccessibleToggle(QAbstractButton& button)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::toggleAction());
    return true;
}
