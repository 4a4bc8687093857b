// Random problems, each loaded along a ladder to its first failure and then at eleven levels up to that load:
// whether a case has a solution hangs on the problem and its load, not on the iteration limit, and never fails at a
// smaller load where a larger one solves.

#include "EngineTestSupport.h"

#include "engine/section/MomentCurvature.h"
#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A random problem in SI input units: an elastic pile, or one whose section turns plastic at a moment of its
// own, in one to three layers of the phase-one soils or of user curves that soften or stiffen, under one head
// condition, with a thrust in some.
struct RandomProblem {
    EngineInput input;
    int condition = 1;
    Real ratio = 0;       // the head's second value per unit of the first
    Real axial = 0;       // kN
    Real plasticMoment = 0; // N m; 0 for an elastic pile
    Profile movement;       // of the soil, m; none where empty
    std::string description;
};

RandomProblem MakeProblem(std::mt19937_64& random)
{
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    RandomProblem p;
    const Real length = uniform(6, 30), width = uniform(300, 1500), modulus = uniform(2e7, 2e8);
    const Real inertia = uniform(0.3, 1) * 3.14159265358979L * std::pow(width, 4) / 64;
    p.input = ElasticPileInput(length, width, modulus, inertia, pick(40, 120));
    p.input.iterationLimit = 1000;
    p.input.tolerance = 2.54e-7L * std::pow(10.0L, uniform(-2, 1));
    p.input.deflectionLimit = width / 1000 * uniform(0.3, 2);
    p.input.cyclic = pick(0, 3) == 0;
    p.input.cycles = 100;
    const int layers = pick(1, 3);
    Real top = 0;
    std::ostringstream d;
    d << "L " << length << " m, b " << width << " mm, E " << modulus << " kPa, I " << inertia << " mm4, n "
      << p.input.increments << ", tolerance " << p.input.tolerance << (p.input.cyclic ? ", cyclic" : "")
      << ", layers";
    for (int l = 0; l < layers; ++l) {
        const Real bottom = l + 1 == layers ? length : top + (length - top) * uniform(0.2, 0.6);
        const int model = std::array{1, 4, 7, 16, 17}[static_cast<std::size_t>(pick(0, 4))];
        SoilProperties s;
        switch (model) {
        case 1: s = Clay(uniform(5, 9), uniform(8, 60)); break;
        case 4: s = Clay(uniform(8, 11), uniform(60, 300)); break;
        case 7: s = Sand(uniform(8, 11), uniform(28, 40)); break;
        case 16: s = Subgrade(uniform(5e3, 1e5)); break;
        default: {
            s.unitWeight = 9;
            Real y = 0, pr = 0;
            s.curve.push_back({0, 0});
            for (int k = 0; k < pick(2, 6); ++k) {
                const Real dy = uniform(0.002, 0.05) * width / 1000 * 10;
                pr += dy * uniform(50, 3000) * std::pow(10.0, uniform(-1, 1));
                y += dy;
                s.curve.push_back({y, pr});
            }
        }
        }
        p.input.layers.push_back(Layer(model, top, bottom, s, s));
        d << " " << model << " to " << bottom;
        top = bottom;
    }
    p.condition = pick(1, 5);
    switch (p.condition) {
    case 1: p.ratio = pick(0, 1) ? 0 : uniform(0, 3); break; // M/V, m
    case 2: case 5: p.ratio = 0; break;
    case 3: p.ratio = std::pow(10.0, uniform(4, 7)); break; // kθ, kN m/rad, fixed
    default: p.ratio = 0; break;
    }
    if (pick(0, 3) == 0) {
        // Up to one and a half times the buckling load of the pile on a soft soil, the long pile's √(Epy EI), the
        // short pile's rigid rotation Epy L²/12: the thrusts a user may well give a pile in a stiffer soil.
        const Real epy = 1e4L * width / 1000; // a soft soil's kN/m2
        const Real ei = modulus * inertia * 1e-12L;
        p.axial = uniform(0.05, 1.5) * std::min(std::sqrt(epy * ei), epy * length * length / 12);
    }
    if (pick(0, 2) == 0) {
        const Real ei = modulus * 1000 * inertia * 1e-12L;
        p.plasticMoment = ei * uniform(0.0005, 0.005) / (width / 1000);
    }
    if (pick(0, 3) == 0) {
        const Real depth = length * uniform(0.2, 0.8), ys = width / 1000 * uniform(0.002, 0.05);
        p.movement = {{0, ys}, {depth, 0}};
        d << ", soil movement " << ys << " m to " << depth << " m";
    }
    d << ", head " << p.condition << ", ratio " << p.ratio << ", thrust " << p.axial << " kN, Mp "
      << p.plasticMoment << " N m";
    p.description = d.str();
    return p;
}

// The head load of level `scale`: shear (N) or deflection (m), and the second value.
LoadCaseSi LoadAt(const RandomProblem& p, Real scale)
{
    LoadCaseSi load;
    load.condition = p.condition;
    load.axial = p.axial * 1000;
    const bool deflection = p.condition >= 4;
    load.value1 = deflection ? scale * 1e-4L : scale * 1000;
    load.value2 = p.condition == 1 ? p.ratio * load.value1 : p.condition == 3 ? p.ratio * 1000 : 0;
    return load;
}

struct Verdict {
    bool solved;
    int iterations;
    CaseFailure failure;
    Real head;
};

} // namespace

// 250 random problems: the ladder doubles the load from 1 kN (or 0.1 mm) until a case fails at the largest
// iteration limit; the series then takes 0.1 to 1.0 of that load in eleven levels, at limits of 500 and 1000.
// At each limit no level fails where a larger one solves; fewer than one in a hundred of the cases that 1000
// iterations solve take more than 500; and a case that 1000 iterations solve, 500 solve too, wherever the Newton
// solve took over from the secant iteration in time.
TEST(LoadSeries, NoSmallerLoadFailsWhereALargerSolves)
{
    std::mt19937_64 random(20261225);
    int problems = 0, solvedAtLongest = 0, longer = 0;
    for (int trial = 0; trial < 250; ++trial) {
        RandomProblem p = MakeProblem(random);
        SCOPED_TRACE(p.description);
        AnalysisData data = BuildAnalysis(p.input);
        PileModel pile(data, data.length);
        BeamColumnSolver solver(data.increments);
        MomentCurvatureCurve plastic;
        std::vector<const MomentCurvatureCurve*> curves;
        if (p.plasticMoment > 0) {
            plastic = ElasticPlasticCurve(data.sections[0].eiTop, p.plasticMoment);
            curves.push_back(&plastic);
        }
        const Profile* movement = p.movement.empty() ? nullptr : &p.movement;
        auto solve = [&](Real scale, int limit) {
            data.iterationLimit = limit;
            const CaseResult r =
                solver.Solve(pile, LoadAt(p, scale), nullptr, movement, curves.empty() ? nullptr : &curves);
            return Verdict{r.ok(), r.iterations, r.failure, r.ok() ? r.headDeflection : r.lastHeadDeflection};
        };
        Real failing = 0;
        for (Real scale = 1; scale < 1e9L && failing == 0; scale *= 2)
            if (!solve(scale, 1000).solved)
                failing = scale;
        if (failing <= 1)
            continue;
        ++problems;
        for (int limit : {500, 1000}) {
            SCOPED_TRACE(limit);
            bool failed = false;
            std::ostringstream series;
            for (int level = 0; level <= 10; ++level) {
                const Real scale = failing * (0.1L + 0.09L * level);
                const Verdict v = solve(scale, limit);
                series << "\n  level " << level << ": " << CaseFailureText(v.failure) << ", " << v.iterations
                       << " iterations, head " << v.head;
                EXPECT_FALSE(failed && v.solved) << "level " << level << " solves after a smaller load failed"
                                                 << series.str();
                failed = failed || !v.solved;
                if (limit == 1000 && v.solved) {
                    ++solvedAtLongest;
                    longer += v.iterations > 500 ? 1 : 0;
                    if (v.iterations <= 500) {
                        EXPECT_TRUE(solve(scale, 500).solved) << "level " << level << " solved by 1000 in "
                                                              << v.iterations;
                    }
                }
            }
        }
    }
    EXPECT_GT(problems, 150);
    EXPECT_GT(solvedAtLongest, 1000);
    EXPECT_LT(longer * 100, solvedAtLongest) << longer << " of " << solvedAtLongest << " take more than 500";
}
