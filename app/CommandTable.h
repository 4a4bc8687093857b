#pragma once

#include <span>
#include <string_view>

// The main window's menus and toolbar as data: every item and button with its caption, shortcut and help
// topic. The window builds its widgets from these tables and gives each the object name listed here; the
// enabled states (CommandState.h) and the routing of commands use the same names.

enum class MainMenu { File, Data, Computation, Graphics, Tools, Window, Help };

struct MenuItemInfo {
    std::string_view name;       // object name of the item
    std::string_view caption;    // '&' marks the access key
    std::string_view shortcut;   // portable key text ("Ctrl+N"), empty for none
    int helpTopic;               // 0 when the item has none
    MainMenu menu;
    std::string_view submenu;    // caption of the submenu that holds the item, empty for the menu itself
    bool separatorBefore;
};

struct ToolButtonInfo {
    std::string_view name;       // object name of the button
    std::string_view text;       // tooltip of a small button, caption of a large one
    bool large;                  // a captioned button as tall as both rows
    int row;                     // 1 or 2
    std::string_view command;    // the menu item whose handler the button runs (its own name when it has none)
    bool visible;
};

struct MenuInfo {
    MainMenu menu;
    std::string_view name;
    std::string_view caption;
    int helpTopic;
};

std::span<const MenuInfo> MainMenus();
std::span<const MenuItemInfo> MenuItems();
std::span<const ToolButtonInfo> ToolButtons();

// The item or button of that name; nullptr when there is none.
const MenuItemInfo* FindMenuItem(std::string_view name);
const ToolButtonInfo* FindToolButton(std::string_view name);

// Recent-file slots of the File menu and the Window menu's child-window slots.
inline constexpr int RecentFileSlots = 8;
inline constexpr int WindowMenuSlots = 50;
