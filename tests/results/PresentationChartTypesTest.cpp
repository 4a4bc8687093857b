/*
 * Checks which chart types are offered for given results and inputs, and what becomes of a chosen
 * one. ListedChartTypes turns the data into the texts of the list, CheckChartType turns a text
 * into a chart code plus a message when there is nothing to plot, and TemplateFileName and
 * TemplateTypeText start from the code. The text is the key between the list and the codes, so a
 * changed wording has to be carried through all of them.
 */
#include "results/PresentationChartTypes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool Has(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The three lists go together: index 0 points at the single load case, which has one summary. Its
// nodes stay empty, because listing and code lookup do not need them here.
ResultStore OneCase()
{
    ResultStore store;
    store.LoadCases.resize(1);
    store.ResultCaseIndex = {0};
    store.LoadSummaries.resize(1);
    return store;
}

TEST(PresentationChartTypes, WithoutResultsOnlyTheInputChartsAndTheSectionChartsAreListed)
{
    // Each input brings its own charts: the layer starting with 17 brings the user-input p-y
    // curves, the soil movement flag two charts, the pushover flag two and the buckling flag one.
    // With the two section charts that makes eight, and the comparison fixes their order as well.
    ResultInputs inputs;
    inputs.SoilLayers = {{17, 0, 10, {}, {}}};
    inputs.b_ComputeUsingOneSoilMovement = true;
    inputs.b_ComputePushoverAnalysis = true;
    inputs.b_ComputePileBucklingAnalysis = true;
    EXPECT_EQ(ListedChartTypes(ResultStore{}, inputs),
              (std::vector<std::string>{"User-input p-y Curves", "Nonlinear Moment vs. Curvature", "Nonlinear EI vs. Moment",
                                        "Lateral Soil Movement vs. Depth", "Soil Movement & Pile Deflection vs. Depth",
                                        "Pushover Shear Force vs. Deflection", "Pushover Moment vs. Deflection",
                                        "Pile Buckling Analysis"}));
    EXPECT_EQ(ListedChartTypes(ResultStore{}, ResultInputs{}).size(), 2u);
}

TEST(PresentationChartTypes, OneResultCaseListsNoPileHeadCurves)
{
    const std::vector<std::string> one = ListedChartTypes(OneCase(), ResultInputs{});
    EXPECT_TRUE(Has(one, "Deflection y vs. Depth"));
    EXPECT_TRUE(Has(one, "Curvature vs. Depth"));
    for (const char* text : {"Top Deflection vs. Top Shear", "Maximum Moment vs. Top Shear", "Top Deflection vs. Maximum Moment"})
        EXPECT_FALSE(Has(one, text)) << text;
    // Cases and index grow to two while LoadSummaries keeps one entry, so the listing does not
    // hinge on a second summary.
    ResultStore two = OneCase();
    two.LoadCases.resize(2);
    two.ResultCaseIndex = {0, 1};
    EXPECT_TRUE(Has(ListedChartTypes(two, ResultInputs{}), "Top Deflection vs. Maximum Moment"));
}

TEST(PresentationChartTypes, BuildCheckGivesTheCodeOrTheMessage)
{
    // Against an empty store each type still has a definite outcome. Code 6 comes without a
    // message, and the pushover and buckling types give code 0 without one, yet all of them count
    // as known.
    struct Case {
        const char* text;
        int code;
        const char* message;
    } noData[] = {
        {"Deflection y vs. Depth", 1, "No pile deflection data are available to plot"},
        {"Moment M vs. Depth", 2, "No moment data are available to plot"},
        {"Shear Force V vs. Depth", 3, "No shear force data are available to plot"},
        {"Soil Reaction p vs. Depth", 4, "No soil reaction data are available to plot"},
        {"Mobilized EI vs. Depth", 27, "No mobilized EI vs. depth data are available to plot"},
        {"Curvature vs. Depth", 30, "No curvature data are available to plot"},
        {"p-y Curves", 5, "No p-y curves are available to plot"},
        {"User-input p-y Curves", 6, ""},
        {"Nonlinear Moment vs. Curvature", 7, "No moment-curvature data are available to plot"},
        {"Nonlinear EI vs. Moment", 8, "No pile stiffness data are available to plot"},
        {"Unfactored Interaction Diagram", 10, "No unfactored interaction diagrams are available to plot"},
        {"Factored Interaction Diagram", 11, "No factored interaction diagrams are available to plot"},
        {"Top Deflection vs. Pile Length", 12, "No pile top deflection vs. pile length data are available to plot"},
        {"Top Deflection vs. Top Shear", 13,
         "No pile-head shear-deflection data are available to plot because the number of loads is less than 1"},
        {"Maximum Moment vs. Top Shear", 14,
         "No pile moment vs. load data are available to plot because the number of loads is less than 1"},
        {"Top Deflection vs. Maximum Moment", 15,
         "No pile moment vs. load data are available to plot because the number of loads is less than 1"},
        {"K22 vs. Shear", 16, "No K22 vs. shear data are available to plot"},
        {"K23 vs. Shear", 17, "No K23 vs. shear data are available to plot"},
        {"K32 vs. Moment", 18, "No K32 vs. moment data are available to plot"},
        {"K33 vs. Moment", 19, "No K33 vs. moment data are available to plot"},
        {"K22 vs. Deflection", 20, "No K22 vs. shear data are available to plot"},
        {"K23 vs. Rotation", 21, "No K23 vs. shear data are available to plot"},
        {"K32 vs. Deflection", 22, "No K32 vs. moment data are available to plot"},
        {"K33 vs. Rotation", 23, "No K33 vs. moment data are available to plot"},
        {"Lateral Soil Movement vs. Depth", 24, "No soil movements vs. depth data are available to plot"},
        {"Soil Movement & Pile Deflection vs. Depth", 25, "This chart cannot be displayed because some data is missing"},
        {"Pushover Shear Force vs. Deflection", 0, ""},
        {"Pushover Moment vs. Deflection", 0, ""},
        {"Pile Buckling Analysis", 0, ""},
    };
    // A chart type added without a row in the table stops the test here, before the loop.
    ASSERT_EQ(std::size(noData), PresentationChartTypes().size());
    for (const Case& c : noData) {
        SCOPED_TRACE(c.text);
        const ChartBuildCheck check = CheckChartType(c.text, ResultStore{}, ResultInputs{});
        EXPECT_TRUE(check.Known);
        EXPECT_EQ(check.Code, c.code);
        EXPECT_EQ(check.Message, c.message);
    }
    // A prompt text of the selection box is not a chart type, so it must be reported as unknown.
    EXPECT_FALSE(CheckChartType("Select Left Chart Type", ResultStore{}, ResultInputs{}).Known);

    // With analysis type 4 the same text leads to code 9 and builds from the inputs alone. Once a
    // section has computed levels, code 8 takes over, even though Mc[0] is still empty.
    ResultInputs inputEI;
    inputEI.i_AnalysisType = 4;
    EXPECT_TRUE(CheckChartType("Nonlinear EI vs. Moment", ResultStore{}, inputEI).Builds());
    EXPECT_EQ(CheckChartType("Nonlinear EI vs. Moment", ResultStore{}, inputEI).Code, 9);
    ResultStore sections;
    sections.Mc.resize(2);
    sections.Mc[1].Levels.resize(1);
    EXPECT_EQ(CheckChartType("Nonlinear EI vs. Moment", sections, inputEI).Code, 8);
    EXPECT_TRUE(CheckChartType("Nonlinear Moment vs. Curvature", sections, inputEI).Builds());
    // Sections are counted by having levels, not by being in Mc: two entries with one filled do
    // not ask, two filled ones do. Code 9 asks even with an empty store.
    EXPECT_FALSE(SectionChartAsks(7, sections)); // one section with results
    sections.Mc[0].Levels.resize(1);
    EXPECT_TRUE(SectionChartAsks(7, sections));
    EXPECT_TRUE(SectionChartAsks(9, ResultStore{}));
}

TEST(PresentationChartTypes, TemplateFilesByCode)
{
    EXPECT_EQ(TemplateFileName(1), "Y_vs_Z.chartstyle");
    EXPECT_EQ(TemplateFileName(16), "K22_vs_V.chartstyle");
    EXPECT_EQ(TemplateFileName(20), "K22_vs_Displ.chartstyle");
    EXPECT_EQ(TemplateFileName(8), "EI_vs_M.chartstyle");
    EXPECT_EQ(TemplateFileName(9), "Input_EI_vs_M.chartstyle");
    // A code without a template gives an empty name.
    EXPECT_EQ(TemplateFileName(15), "");
    EXPECT_EQ(TemplateFileName(0), "");
    // Codes 8 and 9 share this text, so getting from the text back to the code takes the data too.
    // The text of code 20 leads straight back to 20, although the store holds no stiffness rows.
    EXPECT_EQ(TemplateTypeText(9), "Nonlinear EI vs. Moment");
    EXPECT_EQ(TemplateTypeText(20), "K22 vs. Deflection");
    EXPECT_EQ(CheckChartType(TemplateTypeText(20), OneCase(), ResultInputs{}).Code, 20);
}

} // namespace
