#include "engine/report/PlotFileWriter.h"
#include "engine/report/ReportWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kalno::engine;

namespace {

// The plot lines of a case have each node's numbers in their units, in columns whose values repeat, change within
// one power of two or are zero of either sign; the report's rows made from the numbers the lines kept have each
// number in its own column, at five digits rounded from the real itself, as the rows made from the results alone.
// The SI results below divide into the reals of their texts exactly, and several lie on, or next to, a half at
// five digits.
TEST(CaseTexts, ReportRowsFromThePlotLinesNumbersStandInTheirColumns)
{
    AnalysisData data;
    data.scale = UnitScale::ForUnits(2);
    EngineInput in;
    in.units = 2;
    CaseOutcome outcome;
    CaseResult& r = outcome.result;
    r.x = {0, 0.5L, 1};
    for (std::vector<Real>* v : {&r.y, &r.slope, &r.moment, &r.shear, &r.reaction, &r.ei, &r.modulus, &r.load,
                                 &r.movement, &r.curvature, &r.pm, &r.ym, &r.tipShear})
        v->assign(r.x.size(), 0);
    r.headDeflection = 1.234549999996L;
    r.headSlope = 1.2345500000004L;
    r.headMoment = 67890500000.0L;
    r.headShear = 12345500;
    r.reaction = {1031.25L, -2, 0};
    r.modulus = {99999600, 3000, 0};
    r.ei = {886708848229000.0L, 886708848229000.0L, 886708848229000.0L};
    r.y = {0, 0.000123455L, 0};
    r.slope = {0, -0.25L, 0};
    r.moment = {0, 2000, 0};
    r.shear = {0, -1e-298L, 0};
    r.load = {0, 5000, 6000};
    r.movement = {-0.0L, 0.25L, 0};
    r.tipShear = {0, 0, -1500};

    std::vector<OutputText::WordNumber> kept;
    OutputText lines;
    PlotCaseLines(lines, data, outcome, 0, nullptr, &kept);
    EXPECT_EQ(lines.str(), "1 1\r\n"
                           "0 1.23455 67890500 12345.5 1.03125 886708848229 1.23455 99999.6 0 0 0 0 0 0 0\r\n"
                           "0.5 0.000123455 2 0 -0.002 886708848229 -0.25 3 5 0.25 0 0 0 0 1\r\n"
                           "1 0 0 0 0 886708848229 0 0 6 0 0 0 0 -1.5 2\r\n"
                           "0\r\n");

    const std::string rows = "            0       1.2345       1.2346      6.789E7        12346       1.0312          1E5"
                             "    8.8671E11\r\n"
                             "          0.5   0.00012346        -0.25            2            0       -0.002            3"
                             "    8.8671E11\r\n"
                             "            1            0            0            0            0            0            0"
                             "    8.8671E11\r\n";
    for (const std::vector<OutputText::WordNumber>* numbers : {&kept, static_cast<decltype(&kept)>(nullptr)}) {
        SCOPED_TRACE(numbers ? "numbers kept" : "results alone");
        OutputText table;
        ReportCaseTable(table, data, in, outcome, 0, nullptr, numbers);
        EXPECT_NE(table.str().find(rows), std::string::npos) << table.str();
    }
}

} // namespace
