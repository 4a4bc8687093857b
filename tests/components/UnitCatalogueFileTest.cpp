/*
 * Checks that a unit catalogue survives being written to a file and read back, and that a file it
 * cannot accept leaves the reading catalogue unchanged. Each test works in a temporary folder of
 * its own. The round trip and the failed reads go through Write and Read alone, while the other
 * two tests spell out the record field by field, one with ValueReader and one with ValueWriter. A
 * change of the file format therefore has to be followed in both of those sequences.
 */
#include "components/Exceptions.h"
#include "components/files/TextFile.h"
#include "components/units/UnitCatalogue.h"
#include "components/numbers/ValueCodec.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Everything a category holds, for comparing two catalogues.
std::string Describe(const TCategories& catalogue)
{
    // NumEntry and the conversion factors are not part of this text; the round trip compares them
    // separately, as numbers and without a tolerance.
    std::string text = std::to_string(catalogue.LastUsed()) + "|" + catalogue.Caption() + "\n";
    for (int c = 0; c < catalogue.CategoriesCount(); ++c) {
        const TCategory& category = catalogue.GetCategories(c);
        text += category.Caption() + " base " + std::to_string(category.BaseUnit()) + " active " +
                std::to_string(category.ActiveUnit()) + " selected " + std::to_string(category.SelectedUnit()) +
                " user " + std::to_string(category.UserCreated()) + "\n";
        for (int i = 0; i < category.UnitsCount(); ++i) {
            const TUnit& unit = category.GetUnit(i);
            text += "  " + unit.Caption() + "|" + unit.Definition() + "|" + std::to_string(unit.UserCreated()) +
                    std::to_string(unit.Hidden()) + "\n";
        }
    }
    return text;
}

} // namespace

TEST(UnitCatalogueFile, RoundTripKeepsEverything)
{
    TempFolder folder;
    auto catalogue = BuildUnitCatalogue();
    catalogue->SetCaption("Units \u00B0");
    catalogue->SetLastUsed(true);
    // These settings differ from what the builder leaves (first unit active and selected, entry
    // 1), so a field dropped by Write or Read shows up as a difference.
    TCategory& length = catalogue->GetCategories(0);
    length.SetActiveUnit("ft");
    length.SetSelectedUnit("in");
    length.SetNumEntry(2.5L);
    length.GetUnit(3).SetHidden(true);
    catalogue->Write(folder / "units.dat");

    TCategories read;
    read.Read(folder / "units.dat");
    EXPECT_EQ(Describe(read), Describe(*catalogue));
    for (int c = 0; c < read.CategoriesCount(); ++c) {
        EXPECT_EQ(read.GetCategories(c).NumEntry(), catalogue->GetCategories(c).NumEntry());
        for (int i = 0; i < read.GetCategories(c).UnitsCount(); ++i)
            EXPECT_EQ(read.GetCategories(c).GetUnit(i).Conversion(), catalogue->GetCategories(c).GetUnit(i).Conversion());
    }
    // 2.5 ft is 30 in, so the entry, the active unit and the selected unit must all have come back
    // together.
    EXPECT_NEAR(static_cast<double>(read.GetCategories(0).ConvertToSelected()), 30, 1e-12);
    // Writing what was read gives the same bytes.
    read.Write(folder / "again.dat");
    EXPECT_EQ(folder.ReadBytes("again.dat"), folder.ReadBytes("units.dat"));
}

TEST(UnitCatalogueFile, RecordLayout)
{
    TempFolder folder;
    TCategories catalogue;
    catalogue.SetCaption("U");
    catalogue.AddCategory("L").AddUnit("m", "meters", 1);
    catalogue.Write(folder / "u.dat");
    std::string bytes = folder.ReadBytes("u.dat");
    ValueReader values(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // The reads must follow the order of writing: the last-used flag and the caption, then the
    // list of categories, each with its list of units inside.
    EXPECT_FALSE(values.ReadBoolean());
    EXPECT_EQ(values.ReadString(), "U");
    values.ReadListBegin();
    EXPECT_EQ(values.ReadString(), "L");
    values.ReadListBegin();
    EXPECT_EQ(values.ReadString(), "m");
    EXPECT_EQ(values.ReadString(), "meters");
    EXPECT_EQ(values.ReadFloat(), 1);
    EXPECT_TRUE(values.ReadBoolean());
    EXPECT_FALSE(values.ReadBoolean());
    values.ReadListEnd();
    // After the units come the category's entry, three unit indexes (the active one in the middle)
    // and its user-created flag.
    EXPECT_EQ(values.ReadFloat(), 1);
    EXPECT_EQ(values.ReadInteger(), 0);
    EXPECT_EQ(values.ReadInteger(), 0);
    EXPECT_EQ(values.ReadInteger(), 0);
    EXPECT_TRUE(values.ReadBoolean());
    values.ReadListEnd();
    // Nothing may be left over, so a field added at the end of the record fails here.
    EXPECT_TRUE(values.AtEnd());
}

TEST(UnitCatalogueFile, FailedReadLeavesTheCatalogueAsItWas)
{
    TempFolder folder;
    auto catalogue = BuildUnitCatalogue();
    catalogue->Write(folder / "units.dat");
    std::string bytes = folder.ReadBytes("units.dat");
    std::string before = Describe(*catalogue);

    TCategories target;
    // The target holds a category of its own, so that a read which cleared or partly filled it
    // before failing would be noticed.
    target.AddCategory("Mine").AddUnit("x", "x", 1);
    std::string mine = Describe(target);
    // Cut short anywhere, the file is refused and nothing of it is taken over.
    for (std::size_t cut : {std::size_t(0), std::size_t(1), std::size_t(5), bytes.size() / 2, bytes.size() - 1}) {
        folder.WriteBytes("short.dat", bytes.substr(0, cut));
        EXPECT_ANY_THROW(target.Read(folder / "short.dat")) << cut;
        EXPECT_EQ(Describe(target), mine) << cut;
    }
    EXPECT_THROW(target.Read(folder / "missing.dat"), EInOutError);
    EXPECT_EQ(Describe(target), mine);
    EXPECT_EQ(Describe(*catalogue), before);
}

TEST(UnitCatalogueFile, IndexesThatNameNoUnitAreRefused)
{
    TempFolder folder;
    ValueWriter writer;
    writer.WriteBoolean(false);
    writer.WriteString("U");
    writer.WriteListBegin();
    writer.WriteString("L");
    writer.WriteListBegin();
    writer.WriteString("m");
    writer.WriteString("meters");
    writer.WriteFloat(1);
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
    writer.WriteListEnd();
    writer.WriteFloat(1);
    writer.WriteInteger(0);
    writer.WriteInteger(7); // active unit beyond the single unit
    writer.WriteInteger(0);
    writer.WriteBoolean(true);
    writer.WriteListEnd();
    const auto& bytes = writer.Bytes();
    WriteWholeFile(folder / "bad.dat", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // The units stand before the indexes in the file, so the category is largely read when index 7
    // is refused; the count of 0 shows that it was not kept.
    TCategories target;
    EXPECT_THROW(target.Read(folder / "bad.dat"), EReadError);
    EXPECT_EQ(target.CategoriesCount(), 0);
}
