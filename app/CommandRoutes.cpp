/*
 * Keeps one handler per command name and answers from that map whether a command can run; Enabled
 * asks IsRouted before it looks at the state map, so a state of true cannot enable a command
 * without a handler.
 */
#include "app/CommandRoutes.h"

#include "app/DataTableCommands.h"

#include <algorithm>

void CommandRoutes::Route(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

bool CommandRoutes::IsRouted(const std::string& name, bool hasInputTables) const
{
    if (handlers_.count(name) == 0)
        return false;
    const auto table = DataTableCommands();
    const bool opensTable = std::find(table.begin(), table.end(), name) != table.end();
    return !opensTable || hasInputTables;
}

const CommandRoutes::Handler* CommandRoutes::Find(const std::string& name) const
{
    // Map entries do not move, so the pointer survives later Route calls for other names.
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

bool CommandRoutes::Enabled(const std::map<std::string, bool>& on, const std::string& name,
                            const std::string& command, bool hasInputTables) const
{
    if (!IsRouted(command, hasInputTables))
        return false;
    auto it = on.find(name);
    return it == on.end() || it->second;
}
