#include "engine/PlotFileWriter.h"

#include "engine/OutputText.h"

namespace kalno::engine {

std::string BuildPlotFile(const AnalysisData& data, const LateralResults& results)
{
    const UnitScale& u = data.scale;
    OutputText out;
    out.Line("1 " + std::to_string(data.units) + " 0");

    // Block 2: one symmetric curve per output depth (direction 0).
    out.Line(std::to_string(results.curves.size()));
    for (const PyOutputCurve& c : results.curves) {
        out.Line(OutputText::Number(c.depth / u.length) + " " + std::to_string(c.points.size()) + " 0");
        for (const PyPoint& p : c.points)
            out.Words({p.y / u.length, p.p / u.lineLoad});
    }

    // Block 3: every load case with its response flag; nodes of 15 words, so that the reader takes EI from the
    // sixth word at every node index.
    const std::size_t nodes = static_cast<std::size_t>(data.increments) + 1;
    out.Line(std::to_string(results.cases.size()) + " " + std::to_string(nodes));
    for (std::size_t c = 0; c < results.cases.size(); ++c) {
        const CaseOutcome& outcome = results.cases[c];
        const CaseResult& r = outcome.result;
        out.Line(std::to_string(c + 1) + (r.ok() ? " 1" : " 0"));
        if (!r.ok())
            continue;
        for (std::size_t i = 0; i < r.x.size(); ++i) {
            out.Words({r.x[i] / u.length, r.y[i] / u.length, r.moment[i] / u.moment, r.shear[i] / u.force,
                       r.reaction[i] / u.lineLoad, r.ei[i] / u.stiffnessEI, r.slope[i],
                       r.modulus[i] / (u.lineLoad / u.length), r.load[i] / u.lineLoad,
                       r.movement[i] / u.length, r.curvature[i] * u.length, r.pm[i], r.ym[i],
                       r.tipShear[i] / u.force, static_cast<Real>(i)});
        }
        out.Line(std::to_string(outcome.topDeflectionRows.size()));
        for (const TopDeflectionRow& row : outcome.topDeflectionRows)
            out.Words({row.length / u.length, row.headDeflection / u.length, row.maxMoment / u.moment,
                       row.maxShear / u.force});
    }

    // Block 4: the head summary of every case with a response.
    for (const CaseOutcome& outcome : results.cases) {
        const CaseResult& r = outcome.result;
        if (r.ok())
            out.Words({r.headShear / u.force, r.headDeflection / u.length, r.maxMoment / u.moment,
                       r.maxShear / u.force, r.headSlope});
    }

    // Blocks 6 and 7: no pushover and no buckling analysis in this kind of run.
    out.Line("0 0");
    out.Line("0");
    return out.str();
}

} // namespace kalno::engine
