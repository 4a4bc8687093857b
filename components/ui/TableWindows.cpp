/*
 * Holds one opener for the whole program and sends requests to show a table's window through it.
 * Without an installed opener, or for a table with no visible column, such a request does nothing.
 */
#include "components/ui/TableWindows.h"

#include "components/grid/GridTable.h"

#include <utility>

namespace {

TableWindowOpener& Installed()
{
    static TableWindowOpener opener;
    return opener;
}

} // namespace

void InstallTableWindows(TableWindowOpener opener)
{
    Installed() = std::move(opener);
}

void ShowTableWindow(TGridTable& table, bool modal)
{
    if (table.VisibleColumnCount() == 0 || !Installed())
        return;
    // The opener may be replaced while a modal window runs.
    const TableWindowOpener opener = Installed();
    opener(table, modal);
}

void ReopenTableWindow(TGridTable& table)
{
    if (!table.FormVisible())
        return;
    // Hiding comes first, since an opener that finds the window still open may only bring it
    // forward, with its old columns.
    table.Hide();
    ShowTableWindow(table);
}

void SetTableReadOnly(TGridTable& table, bool readOnly)
{
    if (readOnly == table.ReadOnly())
        return;
    table.SetReadOnly(readOnly);
    ReopenTableWindow(table);
}
