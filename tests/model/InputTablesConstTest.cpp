/*
 * Checks that a const set of tables hands out const tables, and that it reaches the same objects
 * as the mutable set. The static_asserts settle the types while compiling; the test compares
 * addresses at run time.
 */
#include "model/InputTables.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace {

// Code that holds the tables as const can only read them: members, look-up by name and the list.
static_assert(std::is_same_v<decltype((std::declval<const InputTables&>().SoilLayer)), const TGridTable&>);
static_assert(std::is_same_v<decltype(std::declval<const InputTables&>().Table("SoilLayer")), const TGridTable&>);
static_assert(std::is_same_v<decltype(std::declval<const InputTables&>().All()), const std::vector<const TGridTable*>&>);
// The inner parentheses make decltype judge the expression, so the object's constness counts and
// not just the member's declared type.
static_assert(std::is_same_v<decltype((std::declval<InputTables&>().SoilLayer)), TGridTable&>);

TEST(InputTablesConst, ConstViewsReachTheSameTables)
{
    InputTables tables;
    const InputTables& view = tables;
    EXPECT_EQ(&view.Table("LoadCombosGridTable"), &tables.LoadCombosGridTable);
    ASSERT_EQ(view.All().size(), tables.All().size());
    for (std::size_t i = 0; i < view.All().size(); ++i)
        EXPECT_EQ(view.All()[i], tables.All()[i]);
    EXPECT_EQ(view.All().front(), &tables.SoilLayer);
    EXPECT_EQ(view.All().back(), &tables.Custom_Rebar_GridTableChart);
}

} // namespace
