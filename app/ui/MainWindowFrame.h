#pragma once

#include <QList>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class RecentFiles;

// The frame of the main window: the menus, the two toolbar rows and the status bar, made from the command
// table. Every menu item and toolbar button runs its command through `Commands::run` by the command's name;
// the frame itself knows no command.
class MainWindowFrame {
public:
    struct Commands {
        std::function<void(const std::string&)> run;
        std::function<void(int)> openRecentFile; // the recent file in that slot of the File menu
        std::function<void(int)> activateChild;  // the child window at that place in the Window menu's list
    };

    MainWindowFrame(QMainWindow& window, Commands commands);

    QMenu* Menu(const std::string& name) const;
    QAction* Action(const std::string& name) const;
    QToolButton* Button(const std::string& name) const;
    QAction* RecentFileAction(int slot) const;
    QLabel* StatusPanel(int index) const;

    // The File menu's entries of the recent files, with the separator after them while there are any.
    void ShowRecentFiles(const RecentFiles& recent);
    // The Window menu's list of the child windows, in the workspace's order.
    void ShowWindowList(const QList<QMdiSubWindow*>& children);
    // Enables every menu item and toolbar button by `enabled(name, command)`, a submenu with its last
    // enabled item, and shows the LRFD combinations' item only where it can be used.
    void ShowEnabledStates(const std::function<bool(const std::string& name, const std::string& command)>& enabled);

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();

    QMainWindow& window_;
    Commands commands_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QToolButton*> buttons_;
    std::map<std::string, QMenu*> menus_;
    std::vector<QAction*> recentActions_;
    QAction* recentBreak_ = nullptr;
    std::vector<QAction*> windowSlots_;
    std::vector<QMenu*> submenus_;
    std::vector<QLabel*> statusPanels_;
};
