/*
 * Checks the text report of LRFD loads, built from rows of unfactored loads, rows of combination
 * factors and a pile batter in degrees. Part of its numbers follow the user's decimal separator, a
 * setting kept outside the report, so each test sets it first and has it put back. One test
 * compares the whole text line by line and the others look for chosen lines. The loads are small
 * enough for the factored sums to be worked out by hand.
 */
#include "app/LrfdSummaryReport.h"

#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The user's separator for one test, put back afterwards.
class UserSeparator {
public:
    // The old separator is read in the initializer, before the body sets the new one. The object
    // needs a name in the test: an unnamed one would be destroyed, and the separator put back, at
    // the end of its own statement.
    explicit UserSeparator(char separator) : previous_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~UserSeparator() { SetDecimalSeparator(previous_); }

private:
    char previous_;
};

std::string S(int blanks) { return std::string(static_cast<std::size_t>(blanks), ' '); }

// Dead load 10 horizontal, 1000 vertical, 50 moment; live load 5, 20, 0. Combination 1 is 1.25 DL + 1.75 LL,
// combination 2 live load alone with resistance factors of 0, which the report shows as 0.75.
struct TwoLoadsTwoCombinations {
    // The first number of a load row is its load type, counted from 1: type 1 takes factors[0] of
    // a combination and type 2 takes factors[1].
    std::vector<LrfdLoadRow> loads{{1, 10, 1000, 50}, {2, 5, 20, 0}};
    std::vector<LrfdComboRow> combos{Combo({1.25L, 1.75L}, 0.9L, 0, "Strength I"), Combo({0, 1}, 0, 0.9L, "Live")};

    static LrfdComboRow Combo(std::initializer_list<Real> factors, Real rf, Real rs, std::string name)
    {
        LrfdComboRow combo;
        // Only the leading factors are given, and the rest stay as LrfdComboRow starts them. The
        // list must not be longer than the factors array, as std::copy does not check.
        std::copy(factors.begin(), factors.end(), combo.factors.begin());
        combo.momentResistanceFactor = rf;
        combo.shearResistanceFactor = rs;
        combo.name = std::move(name);
        return combo;
    }
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line feed without its carriage return does not split, so it would stay inside a line and
    // spoil the comparison. Text after the last line end is caught by the check below.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

TEST(LrfdSummaryReport, TwoLoadsAndTwoCombinationsWithoutBatter)
{
    const UserSeparator point('.');
    TwoLoadsTwoCombinations input;
    // Amounts are right-aligned, so blanks and characters add up to one width per column: in the
    // first, 14 + 4 for 0.00 and 13 + 5 for 10.00.
    const std::string zeroRow = S(14) + "0.00" + S(20) + "0.00" + S(20) + "0.00" + S(11) + "0";
    std::vector<std::string> expected{
        "Summary of Unfactored Loadings for LRFD Analyses",
        "================================================",
        "",
        "Number of Defined Unfactored Load Cases = 2",
        "",
        "The following table presents the totals of all unfactored loads for each load type.",
        "",
        "   Load Case           Horiz. Force            Moment                Axial Force            Number",
        "----------------       ------------      ------------------      ------------------      ------------",
        "Dead Loads  (DL) " + S(13) + "10.00" + S(19) + "50.00" + S(16) + "1,000.00" + S(11) + "1",
        "Live Loads  (LL) " + S(14) + "5.00" + S(20) + "0.00" + S(19) + "20.00" + S(11) + "1",
    };
    // A load type without loads still gets its row, so the table has thirteen rows whatever the
    // input.
    for (const char* label : {"Earthquake  (EQ) ", "Impact Load (IM) ", "Wind Loads  (W)  ", "Water Loads (HW) ",
                              "Ice Loads   (Ice)", "Horiz. Soil (Hs) ", "Live Roof   (Lr) ", "Rain Load   (Rn) ",
                              "Snow Load   (Sn) ", "Temperature (Tm) ", "Special     (Sp) "})
        expected.push_back(label + zeroRow);
    // Combination 1 gives 1.25 * 10 + 1.75 * 5 = 21.25 horizontally, 1250 + 35 = 1285 vertically
    // and 1.25 * 50 = 62.5 for the moment. In combination 2 the dead load has a factor of 0 and is
    // left out of the formula, while the live load keeps its plus sign. The last table writes
    // 1285.00 without the thousands separator used above it.
    for (const std::string& line : std::vector<std::string>{
             "", "",
             "Load and Resistance Factors and Factored Loads for LRFD Analyses",
             "================================================================",
             "",
             "Number of Factored Load Combinations = 2",
             "",
             "Load Combination No. 1",
             "-----------------------",
             "Load Combination Name = Strength I",
             "",
             "Structural Resistance Factor for Flexure = 0.90",
             "Structural Resistance Factor for Shear   = 0.75",
             "",
             "Factored Load = 1.25*DL + 1.75*LL",
             "",
             "Factored Horizontal Force = 21.25",
             "Factored Vertical Force   = 1,285.00",
             "Factored Moment           = 62.50",
             "",
             "Load Combination No. 2",
             "-----------------------",
             "Load Combination Name = Live",
             "",
             "Structural Resistance Factor for Flexure = 0.75",
             "Structural Resistance Factor for Shear   = 0.90",
             "",
             "Factored Load =  + 1.00*LL",
             "",
             "Factored Horizontal Force = 5.00",
             "Factored Vertical Force   = 20.00",
             "Factored Moment           = 0.00",
             "",
             "",
             "Totals of Factored Loads by Load Combination",
             "============================================",
             "",
             "",
             "     Load             Factored          Factored             Factored",
             "  Combination       Horiz. Force         Moment           Vertical Force                   Load Combination Name",
             "----------------   ---------------   ---------------   --------------------   -----------------------------------------------",
             S(9) + "1" + S(18) + "21.25" + S(11) + "62.50" + S(13) + "1285.00" + S(9) + "Strength I",
             S(9) + "2" + S(19) + "5.00" + S(12) + "0.00" + S(15) + "20.00" + S(9) + "Live",
         })
        expected.push_back(line);
    EXPECT_EQ(Lines(LrfdSummaryReportText(input.loads, input.combos, 0)), expected);
}

TEST(LrfdSummaryReport, BatterOfNinetyDegreesTurnsVerticalIntoShearAndHorizontalIntoAxial)
{
    const UserSeparator point('.');
    TwoLoadsTwoCombinations input;
    const std::vector<std::string> lines = Lines(LrfdSummaryReportText(input.loads, input.combos, 90));
    const auto header = std::find(lines.begin(), lines.end(), "Pile Batter =  90.000 degrees");
    ASSERT_NE(header, lines.end());
    // With fewer than two lines the unsigned index size() - 2 below would wrap around.
    ASSERT_GE(lines.size(), 2u);
    // The last two lines are the combinations: number, shear, moment, axial, name.
    const std::pair<std::string, std::vector<Real>> rows[] = {{lines[lines.size() - 2], {1, 1285, 62.5L, -21.25L}},
                                                            {lines[lines.size() - 1], {2, 20, 0, -5}}};
    for (const auto& [row, values] : rows) {
        // Reading field by field leaves the column widths out of this check, and the name after
        // the four numbers is not read.
        std::istringstream fields(row);
        for (Real value : values) {
            double read = 0;
            ASSERT_TRUE(fields >> read) << row;
            EXPECT_NEAR(read, static_cast<double>(value), 0.005) << row;
        }
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "   T(1,1) =  Cos(batter) =   0.0000     T(1,2) = Sin(batter) =   1.0000"),
              lines.end());
}

// A factor or batter that two or three decimals would round is shown with the digits the loads are computed
// with.
TEST(LrfdSummaryReport, FactorsAndBatterShowTheValuesUsed)
{
    const UserSeparator point('.');
    TwoLoadsTwoCombinations input;
    // The vertical force is 0.9 * 1000 + 0.525 * 20 = 910.50. Shown as 0.53, the live load factor
    // would seem to give 910.60. Two decimals remain the least shown, as in 0.90 and 1.00.
    input.combos = {TwoLoadsTwoCombinations::Combo({0.9L, 0.525L}, 0.675L, 1, "Strength IV")};
    const std::vector<std::string> lines = Lines(LrfdSummaryReportText(input.loads, input.combos, 2.5625L));
    for (const char* line : {"Factored Load = 0.90*DL + 0.525*LL", "Structural Resistance Factor for Flexure = 0.675",
                             "Structural Resistance Factor for Shear   = 1.00", "Factored Vertical Force   = 910.50",
                             "Pile Batter =  2.5625 degrees"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(LrfdSummaryReport, CommaSeparatorAndLoadTypesOutsideTheTable)
{
    const UserSeparator comma(',');
    TwoLoadsTwoCombinations input;
    input.loads.push_back({14, 1e6L, 1e6L, 1e6L}); // no such load type: counted in the total, in no sum
    const std::string text = LrfdSummaryReportText(input.loads, input.combos, 0);
    EXPECT_NE(text.find("Number of Defined Unfactored Load Cases = 3"), std::string::npos);
    // With a comma as decimal separator, the point takes over as thousands separator.
    EXPECT_NE(text.find("Factored Vertical Force   = 1.285,00\r\n"), std::string::npos);
    // The tables keep '.' and no thousands separator.
    EXPECT_NE(text.find("1285.00         Strength I"), std::string::npos);
    // The factors 1.25 and 1.75 are exact in binary, so the sum can be compared for equality; the
    // row of type 14 adds nothing to it.
    EXPECT_EQ(FactoredLoadsOf(input.combos[0], input.loads).vertical, 1285);
}

} // namespace
