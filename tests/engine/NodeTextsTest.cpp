/*
 * Checks the depth and index texts prepared once for a list of nodes and then shared by the output
 * writers. The first two tests take the texts directly: their format in each unit, and the exact
 * match of depths that MadeFor demands. The last passes them to PlotCaseLines, whose lines must
 * come out the same whether the texts fit the case, belong to other depths or are absent.
 */
#include "engine/report/NodeTexts.h"
#include "engine/report/PlotFileWriter.h"
#include "engine/report/ReportWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kalno::engine;

namespace {

// The depth and index of each node in the plot file's inches and the report's feet, as the outputs write them.
TEST(NodeTexts, DepthsAndIndicesInTheUnitsOfEachOutput)
{
    const Real inch = 0.0254L, foot = 0.3048L;
    // Depths are in metres and divided by the unit: 10 ft gives 120 in the plot and 10 in the
    // report. A third of an inch shows the rounding, to 12 significant digits against 5, and the
    // last depth the exponent form.
    const std::vector<Real> x{0, 2.5L * inch, inch / 3, 10 * foot, 1.0L, 1e-7L * inch};
    const NodeTexts plot(NodeTexts::Kind::PlotWords, x, inch);
    const NodeTexts report(NodeTexts::Kind::ReportFields, x, foot);
    const struct {
        const char* plotDepth;
        const char* index;
        const char* reportDepth;
    } nodes[] = {
        {"0 ", " 0", "            0"},
        {"2.5 ", " 1", "      0.20833"},
        {"0.333333333333 ", " 2", "     0.027778"},
        {"120 ", " 3", "           10"},
        {"39.3700787402 ", " 4", "       3.2808"},
        {"1E-7 ", " 5", "    8.3333E-9"},
    };
    for (std::size_t i = 0; i < x.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plot.Depth(i), nodes[i].plotDepth);
        EXPECT_EQ(plot.Index(i), nodes[i].index);
        EXPECT_EQ(report.Depth(i), nodes[i].reportDepth);
    }
    // These indices lie beyond the six nodes above and straddle the steps from one digit to two
    // and from two to three.
    for (const std::size_t node : {9u, 10u, 99u, 100u, 500u, 123456u})
        EXPECT_EQ(NodeTexts::IndexText(node), " " + std::to_string(node));
}

// The texts serve the nodes they were made for, bit for bit, and no others.
TEST(NodeTexts, ServeOnlyTheDepthsTheyWereMadeFor)
{
    const std::vector<Real> x{0, 0.5L, 1.0L / 3, 2};
    const NodeTexts texts(NodeTexts::Kind::PlotWords, x, 1);
    EXPECT_TRUE(texts.MadeFor(x));
    std::vector<Real> nudged = x;
    // The smallest possible change, so a comparison within a tolerance would fail here.
    nudged[2] = std::nextafter(nudged[2], Real(1));
    EXPECT_FALSE(texts.MadeFor(nudged));
    EXPECT_FALSE(texts.MadeFor({0, 0.5L, 1.0L / 3}));
    EXPECT_FALSE(texts.MadeFor({0, 0.5L, 1.0L / 3, 2, 3}));
}

// A case whose nodes stand elsewhere than those the texts were made for has lines with its own depths.
TEST(NodeTexts, ACaseOfOtherDepthsWritesItsOwn)
{
    AnalysisData data;
    data.scale = UnitScale::ForUnits(2);
    CaseOutcome outcome;
    CaseResult& r = outcome.result;
    r.x = {0, 1.25L, 2.5L};
    for (std::vector<Real>* v : {&r.y, &r.slope, &r.moment, &r.shear, &r.reaction, &r.ei, &r.modulus, &r.load,
                                 &r.movement, &r.curvature, &r.pm, &r.ym, &r.tipShear})
        v->assign(r.x.size(), 0);
    // The head deflection differs from y[0], which shows that the first node's line takes 1 from
    // it and not 0 from y.
    r.y = {0, 0.5L, 0.25L};
    r.headDeflection = 1;
    const std::string expected = "2 1\r\n"
                                 "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
                                 "1.25 0.5 0 0 0 0 0 0 0 0 0 0 0 0 1\r\n"
                                 "2.5 0.25 0 0 0 0 0 0 0 0 0 0 0 0 2\r\n"
                                 "0\r\n";
    // As many nodes as the case, so a check of the count alone would print 1 where 1.25 belongs.
    const NodeTexts elsewhere(NodeTexts::Kind::PlotWords, {0, 1, 2}, 1);
    const NodeTexts same(NodeTexts::Kind::PlotWords, r.x, 1);
    for (const NodeTexts* texts : {&elsewhere, &same, static_cast<const NodeTexts*>(nullptr)}) {
        OutputText lines;
        PlotCaseLines(lines, data, outcome, 1, texts);
        EXPECT_EQ(lines.str(), expected);
    }
}

} // namespace
