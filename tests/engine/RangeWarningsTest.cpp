#include "EngineTestSupport.h"

#include "engine/input/Validation.h"
#include "engine/soil/PyLaws.h"
#include "model/PyModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

std::vector<int> Warnings(const EngineInput& in)
{
    ValidationResult r = ValidateInput(in);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front().text;
    std::vector<int> codes;
    for (const InputIssue& w : r.warnings)
        codes.push_back(UsWarningCode(w.code));
    return codes;
}

// A 16 by 24 in concrete rectangle, 40 ft long, in one layer of soil of the model; in US customary units or
// SI.
EngineInput Problem(int units, int model, SoilProperties soil)
{
    EngineInput in = ElasticPileInput(units == 1 ? 40 : 40 * 0.3048L, 0, 0, 0, 100);
    in.units = units;
    in.sections[0].type = SectionType::Rectangular;
    std::shared_ptr<SectionRec> r = Rectangle(1);
    if (units == 2) {
        const Real kPa = 6.894757293168361L, mm = 25.4L;
        for (Real* v : {&r->SectRectWidth, &r->SectRectDepth, &r->SectBarDiam, &r->SectRebarCover})
            *v *= mm;
        r->SectBarArea *= mm * mm;
        for (Real* v : {&r->SectFpc, &r->SectFyBar, &r->SectRebarModulus})
            *v *= kPa;
    }
    in.sections[0].record = r;
    in.tolerance = units == 1 ? 1e-5L : 2.54e-7L;
    in.deflectionLimit = units == 1 ? 100 : 2.54L;
    in.layers.push_back(Layer(model, 0, in.sections[0].length, soil, soil));
    in.loads = {{1, 1000, 0, 0, false}};
    return in;
}

struct Limit {
    const char* what;
    int model;
    std::function<void(EngineInput&, Real)> set; // the value, in the input's units
    Real us;                                      // in US customary units
    Real perSi;                                   // US customary units per SI unit of the input
    int expected;                                 // the warning of the value, 0 for none
};

} // namespace

// A value on or near a limit gives the same warnings in both unit systems: each limit is held in one system and
// the value compared with it by the exact factors, within the round-off of the conversion.
TEST(RangeWarnings, SameInputWarnsAlikeInBothUnitSystems)
{
    const Real psf = 1 / 0.0478802589803358L, pcf = 1 / 0.15708746384216L; // per kPa, per kN/m3
    auto cover = [](EngineInput& in, Real v) {
        auto r = std::make_shared<SectionRec>(*in.sections[0].record);
        r->SectRebarCover = v;
        in.sections[0].record = r;
    };
    auto weight = [](EngineInput& in, Real v) { in.layers[0].atTop.unitWeight = in.layers[0].atBottom.unitWeight = v; };
    auto cohesion = [](EngineInput& in, Real v) { in.layers[0].atTop.cohesion = in.layers[0].atBottom.cohesion = v; };
    auto liquefiedBottom = [](EngineInput& in, Real v) {
        in.layers[0].bottom = v;
        SoilProperties below = in.layers[0].atTop;
        below.subgradeK = 1e4L;
        in.layers.push_back(Layer(16, v, in.sections[0].length, below, below));
    };
    const std::vector<Limit> limits{
        {"cover of 6.1 in", 16, cover, 6.1L, 1 / 25.4L, -3121},
        {"cover of 6 in", 16, cover, 6, 1 / 25.4L, 0},
        {"cover of 0.8 in", 16, cover, 0.8L, 1 / 25.4L, 0},
        {"unit weight of 20.01 pcf", 1, weight, 20.01L, pcf, 0},
        {"unit weight of 19.99 pcf", 1, weight, 19.99L, pcf, -351},
        {"unit weight of 140 pcf", 1, weight, 140, pcf, 0},
        {"soft clay cohesion of 1250 psf", 1, cohesion, 1250, psf, 0},
        {"soft clay cohesion of 1251 psf", 1, cohesion, 1251, psf, -3041},
        // 6 m as a US file gives it, 2E-14 ft beyond the exact conversion.
        {"liquefied sand to 6 m", 8, liquefiedBottom, 6 / 0.3048L + 2e-14L, 1 / 0.3048L, 0},
        {"liquefied sand to 6.01 m", 8, liquefiedBottom, 6.01L / 0.3048L, 1 / 0.3048L, -354},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        SoilProperties soil = Clay(60, limit.model == 1 ? 500 : 0);
        soil.subgradeK = limit.model == 16 ? 1e4L : 0;
        EngineInput us = Problem(1, limit.model, soil), si = Problem(2, limit.model, soil);
        // The soil of the SI problem in SI units.
        for (SoilProperties* p : {&si.layers[0].atTop, &si.layers[0].atBottom}) {
            p->unitWeight /= pcf;
            p->cohesion /= psf;
        }
        limit.set(us, limit.us);
        limit.set(si, limit.us / limit.perSi);
        const std::vector<int> a = Warnings(us), b = Warnings(si);
        EXPECT_EQ(a, b);
        if (limit.expected == 0)
            EXPECT_TRUE(a.empty()) << ::testing::PrintToString(a);
        else
            EXPECT_NE(std::find(a.begin(), a.end(), limit.expected), a.end()) << ::testing::PrintToString(a);
    }
}

// Depths that the checks compare with each other: the bottom of the last layer at the pile tip and a p-y output
// depth at the tip or at the ground, each off by the round-off of a conversion, lie on the limit.
TEST(RangeWarnings, DepthsWithinRoundOffOfALimitLieOnIt)
{
    for (int units : {1, 2}) {
        SCOPED_TRACE(units);
        const Real tip = units == 1 ? 40 : 40 * 0.3048L, roundOff = 4 * tip * 1e-16L;
        EngineInput in = Problem(units, 16, Subgrade(1e4L));
        in.layers[0].atTop.unitWeight = in.layers[0].atBottom.unitWeight = units == 1 ? 60 : 9.4;
        in.layers[0].bottom = tip - roundOff;
        in.printPyCurves = true;
        in.outputDepths = {tip + roundOff, in.layers[0].top - roundOff};
        ValidationResult r = ValidateInput(in);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front().code << ": " << r.errors.front().text;
        in.layers[0].bottom = tip * 0.999L;
        EXPECT_EQ(ValidateInput(in).FirstError(), 118);
    }
}

// The checks a model takes from its family, for every model of the table the engine computes, so that a new row of a
// family takes them as well: a sand that reads a friction angle rests on a wedge of friction at the ground, which a
// ground slope steeper than the angle of the top layer (109), or the slope and the batter together (102), leave, and
// it warns where a zero k takes the end of the sand chart, each sand criterion with its chart's code; cemented silt
// has the wedge with codes of its own. No other model takes these checks.
TEST(RangeWarnings, EveryModelTakesTheChecksOfItsFamily)
{
    const std::vector<int> wedgeCodes{109, 102, 111, 223}, kChartCodes{-3020, -3030};
    auto codes = [](const std::vector<InputIssue>& issues) {
        std::vector<int> c;
        for (const InputIssue& i : issues)
            c.push_back(i.code);
        return c;
    };
    auto holdsAny = [](const std::vector<int>& found, const std::vector<int>& any) {
        return std::any_of(found.begin(), found.end(),
                           [&any](int c) { return std::find(any.begin(), any.end(), c) != any.end(); });
    };
    int sands = 0;
    for (const PyModelInfo& model : PyModels()) {
        if (!PyLawOf(model.code))
            continue;
        SCOPED_TRACE(model.name);
        const bool friction = PropertyColumn(model, PyProperty::FrictionAngle) >= 0;
        const bool sand = model.family == SoilFamily::Sand && friction;
        const bool silt = model.code == PyModelCode::CementedSilt;
        sands += sand;
        SoilProperties soil = Sand(60, 30);
        soil.cohesion = 500;
        struct Case {
            Real slope, batter;
            int expected; // the error, 0 for none
        };
        for (const Case& c : {Case{35, 0, sand ? 109 : silt ? 111 : 0}, Case{20, 15, sand ? 102 : silt ? 223 : 0},
                              Case{20, 5, 0}}) {
            SCOPED_TRACE(::testing::Message() << "slope " << double(c.slope) << ", batter " << double(c.batter));
            EngineInput in = Problem(1, model.code, soil);
            in.groundSlope = c.slope;
            in.batter = c.batter;
            const std::vector<int> errors = codes(ValidateInput(in).errors);
            if (c.expected == 0)
                EXPECT_FALSE(holdsAny(errors, wedgeCodes)) << ::testing::PrintToString(errors);
            else
                EXPECT_NE(std::find(errors.begin(), errors.end(), c.expected), errors.end())
                    << ::testing::PrintToString(errors);
        }
        // 25 deg lies below the chart's 28.8 to 40 deg.
        soil.frictionAngle = 25;
        const std::vector<int> warnings = codes(ValidateInput(Problem(1, model.code, soil)).warnings);
        const int kWarning = model.code == PyModelCode::ReeseSand ? -3020 : -3030;
        if (sand && PropertyColumn(model, PyProperty::SubgradeK) >= 0)
            EXPECT_NE(std::find(warnings.begin(), warnings.end(), kWarning), warnings.end())
                << ::testing::PrintToString(warnings);
        else
            EXPECT_FALSE(holdsAny(warnings, kChartCodes)) << ::testing::PrintToString(warnings);
    }
    EXPECT_GE(sands, 2);
}

// The texts of the checks a law's criterion gives its layers, in the unit words of the input: each names the
// bound its criterion was established for and the soil, as the warning codes of each model do.
TEST(RangeWarnings, CriterionChecksNameTheirBoundsAndSoil)
{
    const auto cohesion = [](Real c) { return [c](EngineInput& in) { in.layers[0].atTop.cohesion = in.layers[0].atBottom.cohesion = c; }; };
    struct Case {
        int units, model;
        std::function<void(EngineInput&)> set;
        int code;
        std::string text;
    };
    const std::vector<Case> cases{
        {1, 1, cohesion(1300), -3041, "Soil layer 1: the cohesion 1300 psf is greater than 1250 psf for soft clay."},
        {2, 2, cohesion(60), -3042, "Soil layer 1: the cohesion 60 kPa is greater than 59.85 kPa for soft clay."},
        {1, 3, cohesion(450), -3051, "Soil layer 1: the cohesion 450 psf is less than 500 psf for stiff clay."},
        {2, 4, cohesion(400), -3064, "Soil layer 1: the cohesion 400 kPa is greater than 383.04 kPa for stiff clay."},
        {2, 5, cohesion(20), -3263, "Soil layer 1: the cohesion 20 kPa is less than 23.94 kPa for stiff clay."},
        {1, 8, [](EngineInput& in) { in.layers[0].bottom = 20; }, -354,
         "Soil layer 1: the layer reaches deeper than 6 m (19.685 ft) below the ground, the deepest the liquefied sand "
         "curves are recommended for."},
        {1, 10, [](EngineInput& in) { in.layers.insert(in.layers.begin(), Layer(10, 0, 0, in.layers[0].atTop, in.layers[0].atTop)); },
         154, "Soil layer 1: the top and bottom of the weak rock layer are at the same depth."},
        {1, 6, [](EngineInput& in) { in.layers.insert(in.layers.begin(), Layer(6, 0, 0, in.layers[0].atTop, in.layers[0].atTop)); },
         160, "Soil layer 1: its top and bottom are at the same depth."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SoilProperties soil = Sand(c.units == 1 ? 60 : 9.4L, 30);
        soil.cohesion = c.units == 1 ? 1000 : 50;
        soil.uniaxialStrength = c.units == 1 ? 300 : 2000;
        soil.rqd = 50;
        soil.krm = 0.0001L;
        EngineInput in = Problem(c.units, c.model, soil);
        c.set(in);
        const ValidationResult r = ValidateInput(in);
        std::vector<std::string> texts;
        for (const std::vector<InputIssue>* issues : {&r.errors, &r.warnings})
            for (const InputIssue& i : *issues)
                if (i.code == c.code)
                    texts.push_back(i.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end()) << ::testing::PrintToString(texts);
    }
}
