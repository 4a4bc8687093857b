/*
 * Gets the moment-curvature curves of the sections at given axial thrusts, together with a
 * stiffness envelope of each, and lets them be looked up by section and thrust.
 * ComputeSectionCurves fills the levels of each section in parallel, derives the envelopes in the
 * same order, then records the first failure that CurveFailure reports. The lookups compare
 * thrusts exactly, so a caller must ask with the very value a curve holds. SectionCurveWarnings
 * reads the finished curves and passes over the failed ones.
 */
#include "engine/solver/SectionCurves.h"

#include "engine/section/BendingStiffnessUpdate.h"
#include "engine/common/ParallelCases.h"
#include "model/EngineInterface.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

// The pointer goes into this object's own storage, so it holds only while the levels are neither
// resized nor destroyed. Null means that the section has no curve at exactly this thrust.
const MomentCurvatureCurve* SectionCurves::At(std::size_t s, Real thrust) const
{
    if (s >= sections.size())
        return nullptr;
    for (const MomentCurvatureCurve& c : sections[s].levels)
        if (c.thrust == thrust)
            return &c;
    return nullptr;
}

const MomentCurvatureCurve* SectionCurves::StiffnessAt(std::size_t s, Real thrust) const
{
    if (s >= sections.size())
        return nullptr;
    const SectionLevels& section = sections[s];
    // The envelope of a level stands at the same index as the level, and the thrust is matched on
    // the level; the second bound covers levels whose envelopes are not made yet.
    for (std::size_t t = 0; t < section.levels.size() && t < section.stiffness.size(); ++t)
        if (section.levels[t].thrust == thrust)
            return &section.stiffness[t];
    return nullptr;
}

// One entry per section, in order; an entry is null where the section has no envelope at this
// thrust.
std::vector<const MomentCurvatureCurve*> SectionCurves::StiffnessCurves(Real thrust) const
{
    std::vector<const MomentCurvatureCurve*> curves(sections.size());
    for (std::size_t s = 0; s < curves.size(); ++s)
        curves[s] = StiffnessAt(s, thrust);
    return curves;
}

std::vector<Real> DistinctThrusts(std::vector<Real> thrusts)
{
    std::sort(thrusts.begin(), thrusts.end());
    // std::unique drops only neighbouring equals, hence the sort first: 500, 0, 500 becomes 0,
    // 500. Values that differ by round-off both stay.
    thrusts.erase(std::unique(thrusts.begin(), thrusts.end()), thrusts.end());
    return thrusts;
}

// Returns 0 and leaves `problem` untouched for a good curve; the text counts sections from one,
// `s` from zero.
int CurveFailure(std::size_t s, const MomentCurvatureCurve& c, std::string& problem)
{
    if (c.ok())
        return 0;
    std::string name = "Section " + std::to_string(s + 1);
    switch (c.status) {
    case CurveStatus::AboveCompressionCapacity:
        problem = name + ": the axial thrust exceeds the compression capacity of the section.";
        return EngineCode::ThrustAboveCompressionCapacity;
    case CurveStatus::BelowTensionCapacity:
        problem = name + ": the axial tension exceeds the tension capacity of the section.";
        return EngineCode::ThrustAboveTensionCapacity;
    default:
        problem = name + ": the neutral axis of the section was not found (no equilibrium of the strains).";
        return EngineCode::NeutralAxisNotFound;
    }
}

SectionCurves ComputeSectionCurves(const AnalysisData& data, const std::vector<std::vector<Real>>& thrusts)
{
    SectionCurves out;
    out.sections.resize(data.sections.size());
    struct Job {
        std::size_t section;
        std::size_t level;
    };
    std::vector<Job> jobs;
    for (std::size_t s = 0; s < data.sections.size(); ++s) {
        // Such a section keeps empty levels, so the lookups give null for it.
        if (data.sections[s].fibers < 0 || s >= thrusts.size())
            continue;
        // Sized before the workers start, so that each job writes to its own element and no vector
        // grows meanwhile.
        out.sections[s].levels.resize(thrusts[s].size());
        for (std::size_t t = 0; t < thrusts[s].size(); ++t)
            jobs.push_back({s, t});
    }
    // Through the shared worker pool: it keeps to the process's processors, refuses no work when the system
    // will not start threads, and carries a curve's exception back to the caller.
    ForEachIndex(jobs.size(), WorkersForEach(jobs.size()), [&](int, std::size_t j) {
        const Job& job = jobs[j];
        const SectionFibers& f = data.fiberSections[static_cast<std::size_t>(data.sections[job.section].fibers)];
        const Real thrust = thrusts[job.section][job.level];
        out.sections[job.section].levels[job.level] =
            f.table.empty() ? ComputeMomentCurvature(f.section, thrust, f.limits) : InterpolateTable(f.table, thrust);
    });
    // Failed curves get an envelope too, which keeps the indices of both vectors in step.
    for (SectionLevels& section : out.sections)
        for (const MomentCurvatureCurve& c : section.levels)
            section.stiffness.push_back(NonDecreasingEnvelope(c));

    // The break leaves only the inner loop; the test of `out.error` ends the outer one, so the
    // first failure by section, then level, is kept.
    for (std::size_t s = 0; s < out.sections.size() && out.error == 0; ++s)
        for (const MomentCurvatureCurve& c : out.sections[s].levels)
            if ((out.error = CurveFailure(s, c, out.problem)) != 0)
                break;
    return out;
}

std::vector<InputIssue> SectionCurveWarnings(const SectionCurves& curves, const AnalysisData& data,
                                             const std::vector<Real>* thrusts)
{
    std::vector<InputIssue> warnings;
    auto warn = [&](int code, const std::string& text) {
        // One warning per code: its text names the first section and thrust that raised it.
        for (const InputIssue& w : warnings)
            if (w.code == code)
                return;
        warnings.push_back({code, text});
    };
    const bool uscs = data.units == 1;
    for (std::size_t s = 0; s < curves.sections.size(); ++s)
        for (const MomentCurvatureCurve& c : curves.sections[s].levels) {
            // Without a list of thrusts every good curve is looked at.
            if (!c.ok() || (thrusts && std::find(thrusts->begin(), thrusts->end(), c.thrust) == thrusts->end()))
                continue;
            // Newtons per displayed unit: a thrust of 2,000,000 N reads 2000 kN, or 450 kips after
            // rounding 449.6.
            const Real force = uscs ? 4448.2216152605L : 1000;
            std::string where = "Section " + std::to_string(s + 1) + " at the thrust " +
                                std::to_string(static_cast<long long>(std::llround(double(c.thrust / force)))) +
                                (uscs ? " kips" : " kN");
            if (c.shortened)
                warn(EngineCode::CurvePointLimitReached, where + ": the thrust crushes the section before its extreme fibre reaches the ultimate "
                                   "strain; the moment-curvature curve ends at the largest strain with equilibrium.");
            if (c.negativeMoments)
                warn(EngineCode::NegativeMomentsInEI, where + ": moments of zero or less were computed on the moment-curvature curve and left "
                                   "out of it.");
            if (c.peakBeforeNominal)
                warn(EngineCode::CapacityAtLowStrain, where + ": the moment capacity was developed at a compressive strain smaller than the "
                                   "nominal strain; the section is under-reinforced or its prestress is low.");
        }
    return warnings;
}

} // namespace kalno::engine
