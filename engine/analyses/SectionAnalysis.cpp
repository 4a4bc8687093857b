/*
 * Chooses the axial thrusts at which the sections' curves are wanted, one list per pile section.
 * Thrusts that must be there and those generated to fill out the interaction diagram are gathered
 * apart, then merged under the cap so that the generated ones give way first. Values end up in
 * newtons whether they began as capacity factors, input forces or case loads.
 */
#include "engine/analyses/SectionAnalysis.h"

#include "model/InputCodes.h"

#include <algorithm>

namespace kalno::engine {

namespace {

// n values evenly from a to b, and zero when asked.
std::vector<Real> Evenly(Real a, Real b, int n, bool zero)
{
    std::vector<Real> v;
    n = std::clamp(n, 1, MaxThrustLevels);
    for (int i = 0; i < n; ++i)
        v.push_back(n == 1 ? a : a + (b - a) * i / (n - 1));
    // Zero comes on top of the n values, because an even count over a symmetric range steps past
    // it: 20 factors from -0.9 to 0.9 pass from about -0.047 to 0.047. A duplicate zero is dropped
    // later by Capped.
    if (zero)
        v.push_back(0);
    return v;
}

Real FromFactor(Real f, const FiberSection& s)
{
    // The minus only makes the factor positive, so a tension thrust takes its sign from
    // TensionCapacity(): -0.5 gives 0.5 times that value.
    return f >= 0 ? f * s.CompressionCapacity() : -f * s.TensionCapacity();
}

// Distinct and ascending; the kept values (the thrusts of the cases) go first under the cap of 101 levels.
std::vector<Real> Capped(std::vector<Real> kept, std::vector<Real> more)
{
    kept = DistinctThrusts(std::move(kept));
    if (kept.size() > std::size_t(MaxThrustLevels))
        kept.resize(std::size_t(MaxThrustLevels));
    // The 21 interaction levels and the added zero fit whole beside up to 79 distinct case
    // thrusts; beyond that the highest generated ones are left out.
    for (Real t : DistinctThrusts(std::move(more))) {
        if (kept.size() >= std::size_t(MaxThrustLevels))
            break;
        if (std::find(kept.begin(), kept.end(), t) == kept.end())
            kept.push_back(t);
    }
    return DistinctThrusts(std::move(kept));
}

} // namespace

std::vector<std::vector<Real>> ThrustLevels(const EngineInput& in, const AnalysisData& data)
{
    std::vector<std::vector<Real>> levels(data.sections.size());
    for (std::size_t s = 0; s < data.sections.size(); ++s) {
        // The empty list stays in place, so that indices keep matching data.sections.
        if (data.sections[s].fibers < 0)
            continue;
        const SectionFibers& fibers = data.fiberSections[std::size_t(data.sections[s].fibers)];
        const FiberSection& f = fibers.section;
        std::vector<Real> thrusts, generated;
        // A section of given stiffness has its own levels: the section-only analysis shows those.
        if (!fibers.table.empty() && in.analysisType == AnalysisType::SectionEIOnly) {
            for (const MomentCurvatureCurve& c : fibers.table)
                thrusts.push_back(c.thrust);
        } else if (in.analysisType == AnalysisType::SectionEIOnly) {
            const Real force = data.scale.force;
            switch (in.thrustMode) {
            case 0:
                for (Real x : Evenly(in.factorMin, in.factorMax, in.thrustCount, in.includeZeroThrust))
                    thrusts.push_back(FromFactor(x, f));
                break;
            case 1:
                for (Real x : in.thrustValues)
                    thrusts.push_back(FromFactor(x, f));
                break;
            case 2:
                for (Real x : Evenly(in.thrustMin, in.thrustMax, in.thrustCount, in.includeZeroThrust))
                    thrusts.push_back(x * force);
                break;
            default:
                for (Real x : in.thrustValues)
                    thrusts.push_back(x * force);
                break;
            }
            // Only an empty list of given values leads here, since Evenly returns at least one.
            if (thrusts.empty())
                thrusts.push_back(0);
        } else {
            // The case loads are already in SI units, unlike the thrusts of the input, and are not
            // scaled again.
            for (const LoadCaseSi& load : data.loads)
                thrusts.push_back(load.axial);
            if (in.computeInteraction && fibers.table.empty())
                generated = Evenly(InteractionSpan * f.TensionCapacity(), InteractionSpan * f.CompressionCapacity(),
                                   InteractionLevels, true);
        }
        levels[s] = Capped(std::move(thrusts), std::move(generated));
    }
    return levels;
}

} // namespace kalno::engine
