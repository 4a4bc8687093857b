#include "engine/analyses/LateralAnalysis.h"

#include "engine/common/ParallelCases.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

namespace kalno::engine {

PyOutputCurve SamplePyCurve(const AnalysisData& data, Real depth, int direction)
{
    PyOutputCurve out;
    out.depth = depth;
    out.direction = direction;
    Real ei = 0, width = 0, pm = 1, ym = 1;
    PileModel::SectionAt(data, depth, ei, width);
    PileModel::ModifiersAt(data, depth, pm, ym);
    PyCurve curve = data.soil.CurveAt(depth * data.verticalPerLength, width, direction == 1 ? 1 : direction == 2 ? -1 : 0);
    out.points.push_back({0, 0});
    // Geometric steps over three decades up to full mobilisation (or 3b without a plateau) show the steep
    // start of the curve and its plateau alike.
    Real end = ym * curve.FullyMobilised(3 * width);
    const int steps = PyCurvePoints - 1;
    for (int j = 1; j <= steps; ++j) {
        Real y = end * std::pow(Real(1000), Real(j - steps) / (steps - 1));
        out.points.push_back({y, pm * curve.P(y / ym)});
    }
    return out;
}

namespace {

// The piles cut shorter at the tip for the head deflection against length: the same for every load case that
// asks for it, each made once, by the first case on any thread that comes to it, and kept for the others. Each is
// made from the problem of the cut pile, so that a row is the run of that pile alone.
class CutPiles {
public:
    explicit CutPiles(const AnalysisData& data)
        : data_(data), piles_(TopDeflectionLengths + 1), made_(std::make_unique<std::once_flag[]>(TopDeflectionLengths + 1))
    {
    }
    // The pile of the k-th length, from the full length down in twentieths (k = 1 is the full length).
    const PileModel& At(int k)
    {
        const std::size_t i = static_cast<std::size_t>(k);
        std::call_once(made_[i], [&] { piles_[i] = std::make_unique<Cut>(data_, Length(data_, k)); });
        return piles_[i]->pile;
    }
    static Real Length(const AnalysisData& data, int k) { return data.length * (1 - Real(k - 1) / TopDeflectionLengths); }

private:
    // The pile refers to its problem, which therefore stays where it was made.
    struct Cut {
        Cut(const AnalysisData& data, Real length) : data(CutAt(data, length)), pile(this->data, length) {}
        AnalysisData data;
        PileModel pile;
    };
    const AnalysisData& data_;
    std::vector<std::unique_ptr<Cut>> piles_;
    std::unique_ptr<std::once_flag[]> made_;
};

// Load case `c` on the full pile, and the rows of head deflection against length where it asks for them.
CaseOutcome SolveCase(const AnalysisData& data, const PileModel& pile, const SectionCurves& sectionCurves,
                      std::size_t c, BeamColumnSolver& solver, CutPiles& cutPiles)
{
    const LoadCaseSi& load = data.loads[c];
    CaseOutcome outcome;
    const std::vector<const MomentCurvatureCurve*> curves = sectionCurves.StiffnessCurves(load.axial);
    outcome.result = solver.Solve(pile, load, data.DistributedFor(c), data.MovementFor(c), &curves);
    if (outcome.result.ok() && load.topDeflectionVsLength) {
        // From the full length down in twentieths, until the first length that has no solution.
        for (int k = 1; k <= TopDeflectionLengths; ++k) {
            const Real length = CutPiles::Length(data, k);
            const CaseResult* r = &outcome.result;
            CaseResult shorter;
            if (k > 1) {
                shorter = solver.Solve(cutPiles.At(k), load, data.DistributedFor(c), data.MovementFor(c), &curves);
                // A head that moves against the full-length pile's deflection is the unstable branch of a
                // short pile loaded beyond its capacity, not a result.
                if (!shorter.ok() || shorter.headDeflection * outcome.result.headDeflection <= 0)
                    break;
                r = &shorter;
            }
            outcome.topDeflectionRows.push_back({length, r->headDeflection, r->maxMoment, r->maxShear});
        }
    }
    return outcome;
}

} // namespace

LateralResults RunLateralAnalysis(const AnalysisData& data, const std::vector<std::vector<Real>>* thrustLevels,
                                  const std::function<void(std::size_t c, const CaseOutcome& outcome)>& solved)
{
    LateralResults results;
    std::vector<Real> thrusts;
    for (const LoadCaseSi& load : data.loads)
        thrusts.push_back(load.axial);
    results.sectionCurves = ComputeSectionCurves(
        data, thrustLevels ? *thrustLevels : std::vector<std::vector<Real>>(data.sections.size(), DistinctThrusts(thrusts)));
    if (results.sectionCurves.error != 0)
        return results;
    PileModel pile(data, data.length);
    // The cases are independent of each other: each worker thread solves with a solver of its own, made by the
    // thread at its first case so that the threads make theirs side by side, and every case keeps its place in
    // the output.
    const std::size_t count = data.loads.size();
    results.cases.resize(count);
    const std::size_t nodes = static_cast<std::size_t>(data.increments) + 1;
    const int workers = SolveWorkersFor(count, nodes);
    std::vector<std::optional<BeamColumnSolver>> solvers(static_cast<std::size_t>(std::max(1, workers)));
    CutPiles cutPiles(data);
    ForEachCaseLastFirst(count, workers, [&](int worker, std::size_t c) {
        std::optional<BeamColumnSolver>& solver = solvers[static_cast<std::size_t>(worker)];
        if (!solver)
            solver.emplace(data.increments);
        results.cases[c] = SolveCase(data, pile, results.sectionCurves, c, *solver, cutPiles);
        if (solved)
            solved(c, results.cases[c]);
    });
    for (const CaseOutcome& outcome : results.cases) {
        results.tinyDeflectionInSoftClay = results.tinyDeflectionInSoftClay || outcome.result.tinyDeflectionInSoftClay;
        results.pastRockFailure = results.pastRockFailure || (outcome.result.ok() && outcome.result.pastRockFailure);
        results.nonFinite = results.nonFinite || outcome.result.failure == CaseFailure::NonFinite;
        results.singular = results.singular || outcome.result.failure == CaseFailure::Singular ||
                           outcome.result.failure == CaseFailure::TooStiffForSoil;
    }
    // Where a slope or a batter makes the curves differ with the direction of loading, one curve each way.
    for (Real depth : data.outputDepths) {
        if (data.soil.Asymmetric()) {
            results.curves.push_back(SamplePyCurve(data, depth, 1));
            results.curves.push_back(SamplePyCurve(data, depth, 2));
        } else {
            results.curves.push_back(SamplePyCurve(data, depth));
        }
    }
    return results;
}

} // namespace kalno::engine
