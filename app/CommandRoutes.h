#pragma once

#include <functional>
#include <map>
#include <string>

// The handlers of the main window's commands, by the command's name (its menu item's object name). A
// command without a handler stays disabled; the commands that open an input table's editor count as routed
// only while the data has input tables.
class CommandRoutes {
public:
    using Handler = std::function<void()>;

    // Routes the command to `handler`, in place of any handler it had.
    void Route(const std::string& name, Handler handler);
    bool IsRouted(const std::string& name, bool hasInputTables) const;
    // The command's handler; null when it has none.
    const Handler* Find(const std::string& name) const;
    // Whether a menu item or toolbar button `name` that runs `command` is enabled in the states `on`: the
    // command is routed, and the item is on or has no state of its own.
    bool Enabled(const std::map<std::string, bool>& on, const std::string& name, const std::string& command,
                 bool hasInputTables) const;

private:
    std::map<std::string, Handler> handlers_;
};
