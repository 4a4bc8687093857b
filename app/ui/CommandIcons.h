#pragma once

#include <QIcon>

#include <string_view>

// The pictures of the toolbar commands and of the program, drawn as SVG in one style and compiled into the
// program. The file commands take the desktop theme's document icons where the theme has them.

// The icon of a toolbar button, by the button's object name; a null icon when the button has none.
QIcon ToolButtonIcon(std::string_view buttonName);

// The icon of a menu command: that of the toolbar button that runs it, or a null icon.
QIcon CommandIcon(std::string_view commandName);

// The program's own icon.
QIcon ProgramIcon();
