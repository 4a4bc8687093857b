#include "engine/analyses/HeadAnalyses.h"

#include <cmath>
#include <tuple>

namespace kalno::engine {

int HeadAnalyses::Error(std::string* problem) const
{
    for (const auto& [computed, code, text] :
         {std::tuple{stiffnessComputed, stiffness.error, &stiffness.problem},
          std::tuple{pushoverComputed, pushover.error, &pushover.problem},
          std::tuple{bucklingComputed, buckling.error, &buckling.problem}})
        if (computed && code != 0) {
            if (problem)
                *problem = *text;
            return code;
        }
    return 0;
}

HeadAnalyses RunHeadAnalyses(const EngineInput& input, const AnalysisData& data, const CaseResult* case1)
{
    HeadAnalyses head;
    if ((head.stiffnessComputed = input.computeStiffnessMatrix))
        head.stiffness = ComputeHeadStiffness(data, input.stiffness, case1);
    if ((head.pushoverComputed = input.computePushover))
        head.pushover = ComputePushover(data, input.pushover);
    if ((head.bucklingComputed = input.computeBuckling))
        head.buckling = ComputeBuckling(data, input.buckling);
    return head;
}

void WriteHeadAnalysisBlocks(OutputText& out, const AnalysisData& data, const HeadAnalyses& head)
{
    const UnitScale& u = data.scale;
    if (head.stiffnessComputed) {
        out.Line(std::to_string(head.stiffness.rows.size()));
        for (const StiffnessRow& r : head.stiffness.rows)
            out.Words({r.shear / u.force, r.moment / u.moment, r.k22 / (u.force / u.length), r.k23 / u.force,
                       r.k32 / (u.moment / u.length), r.k33 / u.moment, r.deflection / u.length, r.rotation});
    }

    const PushoverResult& p = head.pushover;
    if (!head.pushoverComputed) {
        out.Line("0 0");
    } else {
        out.Line(std::to_string(p.pinned.size()) + " " + std::to_string(p.fixed.size()) + " " +
                 std::to_string(p.mode));
        for (int fixed = 0; fixed < 2; ++fixed)
            for (const PushoverRow& r : fixed ? p.fixed : p.pinned)
                out.Words({Real(fixed), Real(r.step), r.deflection / u.length, r.shear / u.force,
                           std::fabs(r.maxMoment) / u.moment, r.slope, r.headMoment / u.moment,
                           r.maxMomentDepth / u.length});
    }

    const BucklingResult& b = head.buckling;
    if (!head.bucklingComputed || b.rows.empty()) {
        out.Line("0");
    } else {
        // The capacity that governs, and Southwell's coefficients, whose d the program measures from the first
        // row: that row is the reference of d, the head loads with no thrust, so that the curve the program
        // draws is the fit itself. The fit governs where the capacity is 1/a.
        out.Line(std::to_string(b.rows.size() + 1) + " " + OutputText::Number(b.Capacity() / u.force) + " " +
                 OutputText::Number(b.a * u.force) + " " + OutputText::Number(b.b * u.force / u.length));
        out.Words({0, b.reference.deflection / u.length, b.reference.maxMoment / u.moment, b.reference.slope});
        for (const BucklingRow& r : b.rows)
            out.Words({r.thrust / u.force, r.deflection / u.length, r.maxMoment / u.moment, r.slope});
    }
}

} // namespace kalno::engine
