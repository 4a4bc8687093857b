/*
 * Checks ValidateSection, which looks through a section's record and returns a list of
 * SectionIssue, a kind and a message, empty when nothing is wrong. ValidSection builds a record
 * that passes for its type; a test then spoils a few fields and, in the tables of cases, compares
 * the whole list, so extra messages and a changed order fail too. The third argument is the
 * section number quoted in the messages. The fourth tells OK from closing: with true a doubtful
 * wall is asked about, with false it is warned of. The program data supply the analysis type and
 * the LRFD flag.
 */
#include "section/SectionValidation.h"

#include "model/InputCodes.h"
#include "model/SectionsLines.h"
#include "section/SectionTypePages.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <memory>

namespace {

using K = SectionIssueKind;

// A section of the type whose every checked value is valid: changes then make one check fail.
SectionRec ValidSection(int type)
{
    // Fields not set below keep the record's defaults, the bundle count and the rebar cover among
    // them, so the tests lean on those defaults too.
    SectionRec s;
    s.i_SectionType = type;
    s.SectLength = 10;
    // The one value 36 serves as width, depth and diameter, so the same record suits round and
    // square types. The limits further down, such as a wall of 18, are half of it.
    s.SectRectWidth = s.SectRectDepth = s.SectWidthDiameter = 36;
    s.FlangeThickness = s.WebThickness = 0.5;
    s.SectFpc = 4000;
    s.SectFyBar = 60000;
    s.SectRebarModulus = 29e6;
    s.b_SectRebarInCircle = true;
    s.i_SectNumBars = 10;
    s.SectBarArea = 1;
    // Bar 1 stands for the circle of bars: twice its x, here 30, must not exceed the diameter of
    // 36.
    s.are_SectBarXc[1] = 15;
    s.SectCasingWallThick = s.SectCoreWallThick = 0.5;
    s.SectPileCasingModulus = s.SectEmodCore = s.SectMPCasingModulus = 29e6;
    s.SectFyCasing = s.SectFyCore = 36000;
    s.SectMPCasingDiameter = 7;
    s.SectMPFpc = 5000;
    s.SectMPFyCasing = 80000;
    s.SectPrestressForce = 1000;
    s.SectPrestressLoss = 0.1;
    s.i_SectNumStrands = 8;
    // Shape 1 has values at top and bottom, so both ends are filled; shape 4, used in some cases
    // below, needs the top ones alone.
    s.i_Geometric_Shape = 1;
    s.SectEWidthTop = s.SectEWidthBot = s.SectEAreaTop = s.SectEAreaBot = 10;
    s.SectEInertiaTop = s.SectEInertiaBot = s.ElasticSectionModulus = 100;
    s.SectTopMomentCapacity = s.SectBotMomentCapacity = 100;
    s.AISCshape = true;
    s.b_InpNLEI_InputNonLinearEI = s.b_InpNLEI_InputMvsEI = true;
    s.i_InpNLEI_Num_AxialThrusts = 1;
    // Two points are the least the moment-curvature table takes. The stiffness array is indexed by
    // point first and thrust second.
    s.i_InpNLEI_NumPointsPerThrust[1] = 2;
    s.Sect_InpNLEI_EI[1][1] = s.Sect_InpNLEI_EI[2][1] = 1e9;
    return s;
}

std::vector<std::string> Texts(const std::vector<SectionIssue>& issues)
{
    std::vector<std::string> texts;
    for (const SectionIssue& issue : issues)
        texts.push_back(issue.text);
    return texts;
}

TEST(SectionValidationTest, ValidSectionsOfEveryTypePass)
{
    // The other tests rely on this one: if a valid record brought a message of its own, the lists
    // they expect would be off by it.
    const auto data = std::make_unique<TProgramData>();
    for (int type = SectionType::First; type <= SectionType::Last; ++type)
        EXPECT_TRUE(ValidateSection(*data, ValidSection(type), 1, true).empty()) << "type " << type;
}

TEST(SectionValidationTest, FailingRecordsGiveTheirMessages)
{
    // The spoil function changes a fresh valid record, and texts is the exact list then expected.
    // Its order is that of the checks, not of the changes: the shaft spoiled in its modulus first
    // and its length second reports the length first.
    struct Case {
        int type;
        std::function<void(SectionRec&)> spoil;
        std::vector<std::string> texts;
        K kind = K::Error;
    };
    // Some rows show a limit. Bars times bundle size may reach 300: 150 times 2 passes and 101
    // times 3 = 303 does not. 110 times 29000000 = 3190000000 lies beyond 2147483647, the largest
    // 32-bit int, so the product must be formed in a wider type or it would overflow. Other rows
    // spoil fields that do not apply and expect silence about them: without bars their modulus is
    // not checked, core type 1 needs no core modulus, and while no steel shape is chosen its
    // flange is not mentioned.
    const std::vector<Case> cases = {
        {SectionType::Rectangular, [](SectionRec& s) { s.SectRectWidth = s.SectRectDepth = 0; },
         {"The Section Width for Section 2 is less than or equal to 0.0", "The Section Depth for Section 2 is less than or equal to 0.0"}},
        {SectionType::Rectangular, [](SectionRec& s) { s.i_SectNumBars = 0; },
         {"The Number of Bars for Section 2 is less than or equal to 0"}},
        {SectionType::DrilledShaft, [](SectionRec& s) { s.SectRebarModulus = -1; s.SectLength = 0; },
         {"The length of Section for Section 2 is less than or equal to 0.0",
          "The Elastic Modulus of Bars for Section 2 is less than or equal to 0.0"}},
        {SectionType::DrilledShaft, [](SectionRec& s) { s.SectBarArea = 0; },
         {"The Bar Area for Section 2 is less than or equal to 0.0"}},
        {SectionType::DrilledShaft, [](SectionRec& s) { s.i_SectNumBars = 101; s.i_SectNumBarsInBundle = 3; },
         {"The Number of Bars for Section 2 is 303, more than the 300 bars a section can hold"}},
        {SectionType::DrilledShaft, [](SectionRec& s) { s.i_SectNumBars = 110; s.i_SectNumBarsInBundle = 29000000; },
         {"The Number of Bars for Section 2 is 3190000000, more than the 300 bars a section can hold"}},
        {SectionType::Rectangular, [](SectionRec& s) { s.i_SectNumBars = 150; s.i_SectNumBarsInBundle = 2; }, {}},
        {SectionType::DrilledShaft,
         [](SectionRec& s) { s.b_SectRebarInCircle = false; s.i_ManualNumBars = 2; s.are_SectBarArea[1] = 1; },
         {"The Area of Bar 2 for Section 2 is less than or equal to 0.0"}},
        {SectionType::CasedShaft, [](SectionRec& s) { s.SectFyCasing = 0; s.i_SectNumBars = 0; s.SectRebarModulus = 0; },
         {"The Yield Stress of Casing for Section 2 is less than or equal to 0.0"}},
        {SectionType::CasedShaftWithCore, [](SectionRec& s) { s.SectEmodCore = 0; },
         {"The Elastic Modulus of Core for Section 2 is less than or equal to 0.0"}},
        {SectionType::CasedShaftWithCore, [](SectionRec& s) { s.i_CoreType = 1; s.SectEmodCore = 0; }, {}},
        {SectionType::SteelPipe, [](SectionRec& s) { s.SectCasingWallThick = 0; },
         {"The Steel Pipe Wall Thickness for Section 2 is less than or equal to 0.0"}},
        {SectionType::RoundPrestressed, [](SectionRec& s) { s.SectPrestressLoss = 0; s.i_SectNumStrands = 0; },
         {"The Fraction of Loss of Prestress for Section 2 is less than or equal to 0.0",
          "The Number of Strands for Section 2 is less than or equal to 0"}},
        {SectionType::OctagonalPrestressed, [](SectionRec& s) { s.SectRectWidth = 0; s.SectWidthDiameter = 0; },
         {"The Section Width for Section 2 is less than or equal to 0.0"}},
        {SectionType::SquarePrestressed, [](SectionRec& s) { s.i_StrandSizeNdxInFamily = -1; },
         {"No strand size has been chosen for Section 2"}},
        {SectionType::ElasticPlastic, [](SectionRec& s) { s.i_Geometric_Shape = 6; s.SectEWidthBot = 0; s.SectBotMomentCapacity = 0; },
         {"The Section Bottom Emb. Pole Diameter for Section 2 is less than or equal to 0.0",
          "The Section Moment Capacity Bottom for Section 2 is less than or equal to 0.0"}},
        {SectionType::Elastic, [](SectionRec& s) { s.i_Geometric_Shape = 4; s.SectEWidthTop = 0; s.SectEWidthBot = 0; },
         {"The Section Top Width for Section 2 is less than or equal to 0.0"}},
        {SectionType::Elastic, [](SectionRec& s) { s.i_Geometric_Shape = 2; s.ElasticSectionModulus = 0; },
         {"Modulus of Elasticity for Section 2 is less than or equal to 0.0"}},
        {SectionType::Micropile, [](SectionRec& s) { s.SectMPCasingModulus = 0; },
         {"The Steel Modulus for Section 2 is less than or equal to 0.0"}},
        // A micropile is checked by the casing and grout of its own page, not by the boxes of other types that
        // it does not show.
        {SectionType::Micropile, [](SectionRec& s) { s.SectMPCasingDiameter = 0; s.SectMPFpc = -1; s.SectMPFyCasing = 0; },
         {"The Section Width for Section 2 is less than or equal to 0.0",
          "The Concrete Strength for Section 2 is less than or equal to 0.0",
          "The Casing Yield Stress for Section 2 is less than or equal to 0.0"}},
        {SectionType::Micropile, [](SectionRec& s) { s.SectWidthDiameter = 0; s.SectFpc = 0; s.SectFyCasing = 0; }, {}},
        {SectionType::SteelHWeak, [](SectionRec& s) { s.WebThickness = 0; s.SectFyCasing = 0; },
         {"The Web Thickness for Section 2 is less than or equal to 0.0",
          "The Yield Stress of Steel for Section 2 is less than or equal to 0.0"}},
        {SectionType::RolledShapeStrong, [](SectionRec& s) { s.AISCshape = false; s.FlangeThickness = 0; },
         {"No steel shape has been chosen for Section 2"}},
        {SectionType::RolledShapeWeak, [](SectionRec& s) { s.AISCitype = AISCPipeFamily; s.SectCasingWallThick = 0; s.WebThickness = 0; },
         {"The Wall Thickness for Section 2 is less than or equal to 0.0"}},
        {SectionType::NonlinearEI, [](SectionRec& s) { s.i_InpNLEI_Num_AxialThrusts = 0; s.b_InpNLEI_InputMvsEI = false; s.b_InpNLEI_InputMvsCurv = true; },
         {"The Number of Axial Thrusts for Section 2 is less than or equal to 0"}},
    };
    const auto data = std::make_unique<TProgramData>();
    for (const Case& c : cases) {
        SectionRec s = ValidSection(c.type);
        c.spoil(s);
        const std::vector<SectionIssue> issues = ValidateSection(*data, s, 2, true);
        EXPECT_EQ(Texts(issues), c.texts) << "type " << c.type;
        for (const SectionIssue& issue : issues)
            EXPECT_EQ(issue.kind, c.kind);
    }
}

// Sections that cannot be built are refused at OK, naming the section: bars that overlap (a 36 in shaft
// with 3 in cover holds 12 bars of 1.128 in but not 150: their clear spacing is
// 2 (18 - 3 - 0.564) sin(pi / 150) - 1.128 = -0.52 in), a cover of the radius or beyond, and a pipe wall of
// half the diameter or more.
TEST(SectionValidationTest, SectionsThatCannotBeBuiltAreRefused)
{
    const Real area = std::numbers::pi_v<Real> * 1.128L * 1.128L / 4;
    auto shaft = [area](int bars, Real cover) {
        SectionRec s = ValidSection(SectionType::DrilledShaft);
        // Size 0 marks a bar given by its area. The area set here is pi 1.128^2 / 4, about 0.999,
        // from which the diameter comes back as 1.128.
        s.i_SectBarSize = 0;
        s.SectBarArea = area;
        s.i_SectNumBars = bars;
        s.i_SectNumBarsInBundle = 1;
        s.SectRebarCover = cover;
        s.are_SectBarXc[1] = 0;
        return s;
    };
    struct Case {
        const char* what;
        SectionRec section;
        std::vector<std::string> texts;
    };
    // The smaller side governs: half of 16 is 8, and a cover of 8.5 goes beyond it, though it is
    // less than half of 24.
    SectionRec rectangle = ValidSection(SectionType::Rectangular);
    rectangle.SectRectWidth = 16;
    rectangle.SectRectDepth = 24;
    rectangle.i_SectRebarPattern = CircleBarPattern;
    rectangle.SectRebarCover = 8.5;
    SectionRec pipe = ValidSection(SectionType::SteelPipe);
    const std::string wall = "The wall thickness of the pipe of Section 2 is one-half of its diameter or more.";
    // A cover beyond the radius and a cover equal to it have separate messages: 19 is greater than
    // half of 36, while 18 is not but leaves the bars no room.
    const std::string cover = "The specified rebar cover for Section 2 is greater than one-half of the pile diameter.\r\r"
                              "Correct the value specified for rebar cover.";
    std::vector<Case> cases = {
        {"12 bars", shaft(12, 3), {}},
        {"150 bars", shaft(150, 3),
         {"The bars of Section 2 overlap: Bar Spacing = -0.52 in.\r\rReduce the number or the size of the bars, or "
          "their cover."}},
        {"bars placed by hand", shaft(150, 3), {}},
        {"cover of the radius", shaft(4, 18),
         {"The specified rebar cover for Section 2 leaves no room for the bars inside the section.\r\r"
          "Reduce the cover or the size of the bars."}},
        {"cover beyond the radius", shaft(4, 19), {cover}},
        {"rectangle's cover beyond half its width", rectangle, {cover}},
        {"pipe wall below the radius", pipe, {}},
        {"pipe wall of the radius", pipe, {wall}},
        {"pipe wall beyond the radius", pipe, {wall}},
    };
    // These lines address the cases by position, so a row put in above them shifts the indexes: 2
    // is the hand-placed layout and 6 to 8 are the pipes.
    cases[2].section.b_SectRebarInCircle = false;
    // With bars placed by hand the two listed bars are what is checked, so the 150 still in the
    // record bring no overlap. Both need an area, as a bar of area 0 is refused.
    cases[2].section.i_ManualNumBars = 2;
    cases[2].section.are_SectBarArea[1] = cases[2].section.are_SectBarArea[2] = 1;
    // The radius of the pipe is 18: a wall of 17.9 leaves a bore of 0.2, and the limit itself is
    // already refused.
    cases[6].section.SectCasingWallThick = 17.9L;
    cases[7].section.SectCasingWallThick = 18;
    cases[8].section.SectCasingWallThick = 20;
    const auto data = std::make_unique<TProgramData>();
    for (const Case& c : cases)
        EXPECT_EQ(Texts(ValidateSection(*data, c.section, 2, true)), c.texts) << c.what;
}

// The bars' centres lie on a circle of radius D / 2 - cover - d / 2 (D the section's diameter, the inside of
// a casing or the smaller side of a rectangle; d = 1 in the bar diameter), or for the rectangular pattern at
// W / 2 - cover - d / 2 either side of the axis: a cover that leaves that radius at 0 or less has no room
// for any bar and is refused at OK, though it is less than half the section's diameter.
TEST(SectionValidationTest, ACoverThatLeavesNoRoomForTheBarsIsRefused)
{
    const auto section = [](int type, int bars, Real cover) {
        SectionRec s = ValidSection(type);
        s.i_SectBarSize = 0;
        // With size 0, an area of pi / 4 makes the bar diameter 1, so half a bar is the 0.5 in the
        // limits below.
        s.SectBarArea = std::numbers::pi_v<Real> / 4;
        s.i_SectNumBars = bars;
        s.i_SectNumBarsInBundle = 1;
        s.SectRebarCover = cover;
        s.are_SectBarXc[1] = 0;
        // The wall of 1 narrows the cased type to a bore of 36 - 2 = 34, while the shaft keeps its
        // 36. The sides of 16 and 24 matter for the rectangle.
        s.SectCasingWallThick = 1;
        s.SectRectWidth = 16;
        s.SectRectDepth = 24;
        s.i_SectRebarPattern = CircleBarPattern;
        return s;
    };
    // Lays out nx bars across the width and ny along the depth; the total is nx times ny, 4 for
    // the default 2 by 2.
    const auto grid = [&section](Real cover, int nx = 2, int ny = 2) {
        SectionRec s = section(SectionType::Rectangular, nx * ny, cover);
        s.i_SectRebarPattern = RectangleBarPattern;
        s.i_SectRebarNumberX = nx;
        s.i_SectRebarNumberY = ny;
        return s;
    };
    const std::vector<std::string> noRoom = {
        "The specified rebar cover for Section 2 leaves no room for the bars inside the section.\r\r"
        "Reduce the cover or the size of the bars."};
    // The message gives the clear spacing to two decimals, centre distance less bar diameter, so a
    // negative figure is the overlap itself.
    const auto overlap = [](const std::string& spacing) {
        return std::vector<std::string>{"The bars of Section 2 overlap: Bar Spacing = " + spacing +
                                        " in.\r\rReduce the number or the size of the bars, or their cover."};
    };
    struct Case {
        const char* what;
        SectionRec section;
        std::vector<std::string> texts;
    };
    // Where the bars have no room, that is the whole answer: four bars at a cover of 17.51 get the
    // no-room message and no overlap besides. A single bar has no neighbour, so at 17.49, with a
    // radius of 0.01, it passes while four bars do not. The covers stay below half the side or
    // diameter, which keeps the message for a cover beyond the radius out of these lists.
    const std::vector<Case> cases = {
        // D = 36: the limit is 18 - 0.5 = 17.5.
        {"shaft, one bar just inside", section(SectionType::DrilledShaft, 1, 17.49L), {}},
        {"shaft, one bar just outside", section(SectionType::DrilledShaft, 1, 17.51L), noRoom},
        // Radius 0.01: 4 bars stand 0.01 sqrt 2 apart, a clear spacing of 0.014 - 1.
        {"shaft, four bars just inside", section(SectionType::DrilledShaft, 4, 17.49L), overlap("-0.99")},
        {"shaft, four bars just outside", section(SectionType::DrilledShaft, 4, 17.51L), noRoom},
        // Inside the casing D = 36 - 2 = 34: the limit is 16.5, below the outer radius 18.
        {"casing, just inside", section(SectionType::CasedShaft, 1, 16.49L), {}},
        {"casing, just outside", section(SectionType::CasedShaft, 1, 16.51L), noRoom},
        {"casing, below its outer radius", section(SectionType::CasedShaft, 1, 17.9L), noRoom},
        // Circle in a 16 by 24 rectangle: D = 16, the limit is 7.5.
        {"rectangle's circle, just inside", section(SectionType::Rectangular, 1, 7.49L), {}},
        {"rectangle's circle, just outside", section(SectionType::Rectangular, 1, 7.51L), noRoom},
        // 2 by 2 grid: the columns stand 2 (7.5 - cover) apart, a clear spacing of 0.2 at 6.9 and of
        // 0.02 - 1 at 7.49; 7.51 leaves no room.
        {"rectangle's grid, bars apart", grid(6.9L), {}},
        {"rectangle's grid, just inside", grid(7.49L), overlap("-0.98")},
        {"rectangle's grid, just outside", grid(7.51L), noRoom},
        // One column of 4 bars on the axis, 2 (12 - 2 - 0.5) / 3 = 6.33 apart: the cage memo's spacing of a
        // single column is minus the bar diameter, yet no two bars touch. One row of 3 across the width
        // stands 5.5 apart; at a cover of 7.2 the row's bars stand 8 - 7.2 - 0.5 = 0.3 apart and overlap.
        {"one column of bars", grid(2, 1, 4), {}},
        {"one row of bars", grid(2, 3, 1), {}},
        {"one row of overlapping bars", grid(7.2L, 3, 1), overlap("-0.70")},
    };
    const auto data = std::make_unique<TProgramData>();
    for (const Case& c : cases)
        EXPECT_EQ(Texts(ValidateSection(*data, c.section, 2, true)), c.texts) << c.what;
}

// A casing whose wall reaches half its diameter leaves no room for the concrete (nor for a core): the section
// is refused at OK as a pipe of such a wall is, for both cased types. The casings hold no bars, which a bore
// of 0.2 in could not hold.
TEST(SectionValidationTest, ACasingWallOfHalfTheDiameterIsRefused)
{
    const std::string refused = "The wall thickness of the casing of Section 2 is one-half of its diameter or more.";
    const auto data = std::make_unique<TProgramData>();
    for (int type : {SectionType::CasedShaft, SectionType::CasedShaftWithCore}) {
        // The three pairs must have one type for the list to be deduced, hence the L on 18.0 and
        // 20.0 and the spelled-out empty vector. The limit is half of 36: 18 is refused, 17.9 is
        // not.
        for (auto [wall, texts] : {std::pair{17.9L, std::vector<std::string>{}}, std::pair{18.0L, std::vector{refused}},
                                   std::pair{20.0L, std::vector{refused}}}) {
            SectionRec s = ValidSection(type);
            s.SectCasingWallThick = wall;
            s.i_SectNumBars = 0;
            EXPECT_EQ(Texts(ValidateSection(*data, s, 2, true)), texts)
                << "type " << type << ", wall " << static_cast<double>(wall);
        }
    }
}

// A shear capacity of 0 is none given; a negative one is refused at OK as a negative diameter is, in the boxes
// the type offers: the bottom box of an elastic-plastic section only where its shape has bottom values.
TEST(SectionValidationTest, ANegativeCapacityIsRefused)
{
    struct Case {
        const char* what;
        int type;
        std::function<void(SectionRec&)> spoil;
        std::vector<std::string> texts;
    };
    // A shear capacity is refused below 0 and a moment capacity at 0 too, as the two wordings say:
    // a shear of 0 means none given, but a moment capacity is required. A negative value in a box
    // the type does not offer brings no message, as for the pipe's bottom shear, so a value left
    // there does not block the section. Shape 4 has one set of values and its bottom shear is
    // passed over, while shape 1 reports both ends, top first.
    const std::vector<Case> cases = {
        {"shaft, none given", SectionType::DrilledShaft, [](SectionRec& s) { s.SectTopShearCapacity = 0; }, {}},
        {"shaft", SectionType::DrilledShaft, [](SectionRec& s) { s.SectTopShearCapacity = -5; },
         {"The Shear Capacity for Section 2 is less than 0.0"}},
        {"micropile", SectionType::Micropile, [](SectionRec& s) { s.SectTopShearCapacity = -200000; },
         {"The Shear Capacity for Section 2 is less than 0.0"}},
        {"pipe, bottom box not offered", SectionType::SteelPipe, [](SectionRec& s) { s.SectBotShearCapacity = -5; }, {}},
        {"elastic, no box offered", SectionType::Elastic, [](SectionRec& s) { s.SectTopShearCapacity = -5; }, {}},
        {"elastic-plastic rectangle", SectionType::ElasticPlastic,
         [](SectionRec& s) { s.SectTopShearCapacity = -200000; s.SectBotShearCapacity = -5; },
         {"The Shear Capacity at Top of Section for Section 2 is less than 0.0",
          "The Shear Capacity at Bottom of Section for Section 2 is less than 0.0"}},
        {"elastic-plastic H-pile, one set of values", SectionType::ElasticPlastic,
         [](SectionRec& s) { s.i_Geometric_Shape = 4; s.SectBotShearCapacity = -5; }, {}},
        {"elastic-plastic moment capacities", SectionType::ElasticPlastic,
         [](SectionRec& s) { s.SectTopMomentCapacity = -200000; s.SectBotMomentCapacity = -5; },
         {"The Section Moment Capacity at Top of Section for Section 2 is less than or equal to 0.0",
          "The Section Moment Capacity Bottom for Section 2 is less than or equal to 0.0"}},
    };
    const auto data = std::make_unique<TProgramData>();
    for (const Case& c : cases) {
        SectionRec s = ValidSection(c.type);
        c.spoil(s);
        const std::vector<SectionIssue> issues = ValidateSection(*data, s, 2, true);
        EXPECT_EQ(Texts(issues), c.texts) << c.what;
        for (const SectionIssue& issue : issues)
            EXPECT_EQ(issue.kind, K::Error) << c.what;
    }
}

TEST(SectionValidationTest, LengthIsNotCheckedWhenOnlyStiffnessIsComputed)
{
    auto data = std::make_unique<TProgramData>();
    SectionRec s = ValidSection(SectionType::SteelPipe);
    // Length 0 is the sole fault of this pipe, so the one issue counted next is the length's; once
    // the analysis computes section stiffness alone, the length is not looked at.
    s.SectLength = 0;
    EXPECT_EQ(ValidateSection(*data, s, 1, true).size(), 1u);
    data->i_AnalysisType = AnalysisType::SectionEIOnly;
    EXPECT_TRUE(ValidateSection(*data, s, 1, true).empty());
}

TEST(SectionValidationTest, CasingWallOfShaftWithCoreIsConfirmedOnOkAndWarnedOnClosing)
{
    const auto data = std::make_unique<TProgramData>();
    SectionRec s = ValidSection(SectionType::CasedShaftWithCore);
    // Unlike the steel pipe, whose missing wall is an Error, a cased shaft with a core may be
    // accepted with zero walls. On OK the user is asked; on closing, the same two faults come as
    // warnings.
    s.SectCasingWallThick = 0;
    s.SectCoreWallThick = 0;
    const std::vector<SectionIssue> asked = ValidateSection(*data, s, 1, true);
    // ASSERT stops the test here if the count is wrong, as the lines after it index the list.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], (SectionIssue{K::Confirm, "The Wall Thickness of Casing for Section 1 is less than or equal to 0\r\r"
                                                 "Press OK if OK or No to change."}));
    // The 39 characters are the length of the expected beginning, which has two blanks after Core.
    EXPECT_EQ(asked[1].text.substr(0, 39), "The Wall Thickness of Core  for Section");
    const std::vector<SectionIssue> warned = ValidateSection(*data, s, 1, false);
    ASSERT_EQ(warned.size(), 2u);
    EXPECT_EQ(warned[0], (SectionIssue{K::Warning, "The Wall Thickness of Casing for Section 1 is less than or equal to 0.0"}));
}

TEST(SectionValidationTest, RebarCircleMustFitInsideTheShaft)
{
    const auto data = std::make_unique<TProgramData>();
    SectionRec s = ValidSection(SectionType::DrilledShaft);
    // The circle may be as wide as the shaft: 2 times 18 = 36 passes, and 2 times 18.001 = 36.002
    // does not.
    s.are_SectBarXc[1] = 18;
    EXPECT_TRUE(ValidateSection(*data, s, 1, true).empty());
    s.are_SectBarXc[1] = 18.001L;
    const std::vector<SectionIssue> issues = ValidateSection(*data, s, 1, true);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].text.find("Number of rebar = 10\rDiameter of shaft = 36.000\rDiameter of rebar circle = 36.002\r"),
              std::string::npos);
    // Searching backwards from position 0 can match there alone, so this tests how the message
    // begins.
    EXPECT_EQ(issues[0].text.rfind("There appears to be an error with the rebar dimensioning data for Section 1\r\r", 0), 0u);
    // A diameter that three decimals would round is told with its own digits; the circle, computed, keeps them.
    s.SectWidthDiameter = 36.00025L;
    s.are_SectBarXc[1] = 18.1L;
    const std::vector<SectionIssue> rounded = ValidateSection(*data, s, 1, true);
    ASSERT_FALSE(rounded.empty());
    EXPECT_NE(rounded[0].text.find("Diameter of shaft = 36.00025\rDiameter of rebar circle = 36.200\r"), std::string::npos)
        << rounded[0].text;
}

TEST(SectionValidationTest, ElasticSectionFailsUnderLrfd)
{
    auto data = std::make_unique<TProgramData>();
    // The page rules warn of this when the user chooses the type; here it is an issue of the
    // section itself, however the type came to be set. ElasticPlastic carries moment capacities
    // and passes.
    data->b_UseLRFD = true;
    const std::vector<SectionIssue> issues = ValidateSection(*data, ValidSection(SectionType::Elastic), 1, true);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].text.rfind("Piles with elastic sections cannot be analyzed using LRFD analysis because", 0), 0u);
    EXPECT_TRUE(ValidateSection(*data, ValidSection(SectionType::ElasticPlastic), 1, true).empty());
}

TEST(SectionValidationTest, EveryBadStiffnessOrCurvaturePointHasItsOwnMessage)
{
    const auto data = std::make_unique<TProgramData>();
    SectionRec s = ValidSection(SectionType::NonlinearEI);
    // Thrust 1 keeps its two points from ValidSection, and its first stays at 1e9, so three of the
    // four values are bad. They are reported thrust by thrust and, within a thrust, line by line.
    s.i_InpNLEI_Num_AxialThrusts = 2;
    s.i_InpNLEI_NumPointsPerThrust[2] = 2;
    s.Sect_InpNLEI_EI[2][1] = 0;
    s.Sect_InpNLEI_EI[1][2] = 0;
    s.Sect_InpNLEI_EI[2][2] = -5;
    const std::vector<SectionIssue> issues = ValidateSection(*data, s, 3, true);
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_NE(issues[0].text.find("for Section 3, Thrust 1, Line 2.\r\r"), std::string::npos);
    EXPECT_NE(issues[1].text.find("for Section 3, Thrust 2, Line 1."), std::string::npos);
    EXPECT_NE(issues[2].text.find("for Section 3, Thrust 2, Line 2."), std::string::npos);

    // The bad stiffnesses stay in the record, but with curvature as the input they are no longer
    // looked at.
    s.b_InpNLEI_InputMvsEI = false;
    s.b_InpNLEI_InputMvsCurv = true;
    // One point makes no curve, so thrust 1 gets the message on its count and none on its line.
    s.i_InpNLEI_NumPointsPerThrust[1] = 1;
    s.Sect_InpNLEI_Moment[1][2] = 10;
    s.Sect_InpNLEI_Curvature[1][2] = 1e-4L;
    s.Sect_InpNLEI_Moment[2][2] = 20;
    s.Sect_InpNLEI_Curvature[2][2] = 1e-4L;
    EXPECT_EQ(Texts(ValidateSection(*data, s, 3, true)),
              (std::vector<std::string>{"The moment-curvature table of Section 3, Thrust 1 has fewer than 2 points.",
                                        "The moment and the curvature must be greater than 0.0 and increase from line to "
                                        "line. The incorrect values were entered for Section 3, Thrust 2, Line 2."}));
}

} // namespace
