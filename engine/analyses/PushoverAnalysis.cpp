/*
 * Pushes the pile head through a list of deflections and records the shear and moments this takes,
 * with the head pinned, fixed or both. The list is built once in the input's unit and scaled to
 * metres step by step, so both series share the same steps. One solver, set up for the single
 * thrust, serves both, and the curve at that thrust is checked before the first solve.
 */
#include "engine/analyses/PushoverAnalysis.h"

#include "engine/solver/HeadLoadSolver.h"
#include "model/EngineInterface.h"
#include "model/InputCodes.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

std::vector<Real> PushoverDeflections(const PushoverInput& input)
{
    std::vector<Real> d;
    if (input.distribution == 2) {
        d = input.deflections;
        std::sort(d.begin(), d.end());
    } else {
        const int n = std::clamp(input.steps, 1, MaxPushoverSteps);
        const Real low = input.minDeflection, high = input.maxDeflection;
        // A logarithmic spacing needs a positive start; the pushover dialog refuses anything else.
        const bool logarithmic = input.distribution == 0 && low > 0 && high > 0;
        for (int k = 0; k < n; ++k) {
            // A single step goes to the largest deflection, as t is then 1. Five logarithmic steps
            // from 0.0001 to 1 give t = 0, 0.25, 0.5, 0.75, 1 and so 0.0001, 0.001, 0.01, 0.1, 1.
            Real t = n == 1 ? Real(1) : Real(k) / (n - 1);
            d.push_back(logarithmic ? low * std::pow(high / low, t) : low + (high - low) * t);
        }
    }
    // Only a given list can exceed the cap; being sorted, it loses its largest deflections.
    if (d.size() > std::size_t(MaxPushoverSteps))
        d.resize(std::size_t(MaxPushoverSteps));
    return d;
}

PushoverResult ComputePushover(const AnalysisData& data, const PushoverInput& input)
{
    PushoverResult out;
    out.mode = std::clamp(input.head, 0, 2);
    const Real thrust = input.thrust * data.scale.force;
    const Profile* distributed = data.DistributedFor(0);
    const Profile* movement = data.MovementFor(0);
    HeadLoadSolver solver(data, {thrust}, distributed, movement);
    if ((out.error = solver.CurveError(thrust, &out.problem)) != 0)
        return out;
    const std::vector<Real> deflections = PushoverDeflections(input);
    if (deflections.empty()) {
        out.error = EngineCode::PushoverNotConverged;
        out.problem = "The pushover analysis has no pile-head deflection to push the pile to.";
        return out;
    }
    auto series = [&](bool fixed, std::vector<PushoverRow>& rows) {
        const int condition = fixed ? HeadCondition::DeflectionSlope : HeadCondition::DeflectionMoment;
        const Real given = 0; // the head moment of a pinned head, the head slope of a fixed one
        for (std::size_t k = 0; k < deflections.size(); ++k) {
            const Real y = deflections[k] * data.scale.length;
            CaseResult r = solver.Solve(condition, y, given, thrust);
            if (!r.ok())
                break;
            rows.push_back({static_cast<int>(k + 1), y, r.headShear, r.maxMoment, r.headSlope, r.headMoment,
                            r.maxMomentDepth});
        }
        // An earlier error is kept: when both series fail at once, the message names the pinned
        // head. A failed fixed series leaves the pinned rows in place.
        if (rows.empty() && out.error == 0) {
            out.error = EngineCode::PushoverNotConverged;
            out.problem = std::string("The pushover analysis of the ") + (fixed ? "fixed" : "pinned") +
                          " head has no solution at its first deflection.";
        }
    };
    if (out.mode != 1)
        series(false, out.pinned);
    if (out.mode != 0)
        series(true, out.fixed);
    return out;
}

} // namespace kalno::engine
