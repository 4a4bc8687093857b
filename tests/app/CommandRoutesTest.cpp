#include "app/CommandRoutes.h"

#include "app/DataTableCommands.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandRoutes, AnItemIsEnabledOnlyWhenItsCommandIsRoutedAndOn)
{
    CommandRoutes routes;
    int runs = 0;
    routes.Route("FileSave", [&] { ++runs; });
    routes.Route("FileSave", [&] { runs += 10; }); // a later route replaces the earlier one
    ASSERT_NE(routes.Find("FileSave"), nullptr);
    (*routes.Find("FileSave"))();
    EXPECT_EQ(runs, 10);
    EXPECT_EQ(routes.Find("FileOpen"), nullptr);

    // A toolbar button takes its state by its own name and its route by the command it runs.
    EXPECT_TRUE(routes.Enabled({}, "SaveButton", "FileSave", false));
    EXPECT_FALSE(routes.Enabled({{"SaveButton", false}}, "SaveButton", "FileSave", false));
    EXPECT_TRUE(routes.Enabled({{"SaveButton", true}}, "SaveButton", "FileSave", false));
    EXPECT_FALSE(routes.Enabled({{"OpenButton", true}}, "OpenButton", "FileOpen", true));
}

TEST(CommandRoutes, ATableEditorIsRoutedOnlyWhileTheDataHasInputTables)
{
    const std::string table(DataTableCommands().front());
    CommandRoutes routes;
    routes.Route(table, [] {});
    routes.Route("FileNew", [] {});
    EXPECT_FALSE(routes.IsRouted(table, false));
    EXPECT_TRUE(routes.IsRouted(table, true));
    EXPECT_FALSE(routes.Enabled({}, table, table, false));
    EXPECT_TRUE(routes.IsRouted("FileNew", false));
    EXPECT_FALSE(routes.IsRouted("FileExit", true));
}

} // namespace
