#include "engine/solver/BeamColumn.h"

#include "engine/common/SameBits.h"
#include "engine/solver/AllFinite.h"
#include "engine/solver/RigidBodyRestraint.h"
#include "engine/solver/Stability.h"
#include "engine/solver/SettlingWatch.h"
#include "model/InputCodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace kalno::engine {

namespace {

// Deflections below this fraction of the width have no secant modulus of their own on curves with an
// infinite initial slope; the modulus of this deflection stands for them.
constexpr Real TinyDeflectionRatio = 1e-14L;
constexpr int RelaxAfter = 20;
// The first solve of an elastic pile keeps a diagonal entry as the pivot unless it is below this fraction of the
// largest entry beneath it, for at most this many iterations: beyond them the relaxed iteration creeps, and
// round-off can move the iteration that ends it. It then goes on with partial pivoting from where it stands, for
// at most the second count of iterations: most such courses are the one partial pivoting takes from the start,
// and end within a few more; one that goes on longer may owe its course to the kept pivots, and partial pivoting
// solves it from the start.
constexpr Real KeptDiagonal = 0.01L;
constexpr int SteadyIterations = 2 * RelaxAfter;
constexpr int SwitchedIterations = RelaxAfter / 2;
constexpr Real PivotLimit = 1e-12L;
// A change of the deflections this small, relative to the largest, is round-off of the solve.
constexpr Real RoundOffChange = 1e-15L;
// How far above the round-off of its solve an iteration in double must stay, and the largest round-off of the
// first refined solve, relative to the deflections, with which it is tried at all: where the soil is near its
// capacity or the thrust near buckling, the iteration amplifies a difference of round-off from one step to the
// next, and a system that double solves to few digits (near buckling) can end it elsewhere.
constexpr Real HandoverMargin = 1e6L;
constexpr Real LargestDoubleError = 1e-10L;
// Partial pivoting settles the cases whose end turns on the last bits, those that crept or swung in the first
// attempt: it is tried in double only where the refined solve keeps ten times as many digits.
constexpr Real LargestPivotingDoubleError = 1e-11L;
// A change below this many times the round-off of the first refined solve is the round-off of the solve: the
// iteration has settled, as the second solve on a linear soil has, and ends in double.
constexpr Real SolveRoundOffMargin = 10;
// How far below the tolerance the round-off of the extended solve (with its margin) must stay for its refinement to
// move no verdict of the iteration: the least change the convergence test weighs is some 1/500 of the tolerance,
// where the remainder of a creeping iteration (ρ up to SlowestExtrapolated) is tested, and round-off below a
// hundredth of that moves neither the test nor the ratio ρ it reads.
constexpr Real VerdictMargin = 1e4L;
// The largest error of double's solve, relative to the deflections, that still grows as its unit round-off does
// and so tells the extended real's: beyond it (a system near buckling) double has lost too many digits to tell.
constexpr Real LinearDoubleError = 1e-8L;
// The relative round-off of a moment on the level part of a curve when the iteration has stopped changing it.
constexpr Real PlateauRoundOff = 1e-12L;

// How far a solution in double lies from the extended real's solution of the same system over its first `count`
// values: the largest gap, and the largest deflection of the extended solution that the gap is measured against.
struct SolutionGap {
    Real gap = 0;
    Real largest = 0;
};
SolutionGap GapToPrecise(const std::vector<double>& coarse, const std::vector<Real>& precise, std::size_t count)
{
    SolutionGap g;
    for (std::size_t k = 0; k < count; ++k) {
        g.gap = std::max(g.gap, std::fabs(static_cast<Real>(coarse[k]) - precise[k]));
        g.largest = std::max(g.largest, std::fabs(precise[k]));
    }
    return g;
}

// The largest change of the deflections at the nodes, from `previous` to `y`, as two running maxima of alternate
// nodes so that each compare waits for half as many before it: the larger of the two is the largest of all.
template <class T>
[[gnu::always_inline]] inline T LargestChange(const std::vector<T>& y, const std::vector<T>& previous,
                                              std::size_t count)
{
    T changeEven = 0, changeOdd = 0;
    std::size_t j = 2;
    for (; j + 1 < count + 2; j += 2) {
        changeEven = std::max(changeEven, std::fabs(y[j] - previous[j]));
        changeOdd = std::max(changeOdd, std::fabs(y[j + 1] - previous[j + 1]));
    }
    if (j < count + 2)
        changeEven = std::max(changeEven, std::fabs(y[j] - previous[j]));
    return std::max(changeEven, changeOdd);
}

// The largest distance between the deflections relative to the soil at the nodes and those at which their moduli
// were taken: a relaxed iteration takes them halfway from the last, and two solves on moduli of the same linear
// pieces of their curves agree to the last bit although the moduli are not those of the solution.
template <class T>
T EvaluationGap(const std::vector<T>& y, const std::vector<T>& ys, const std::vector<T>& evaluated, std::size_t count)
{
    T gap = 0;
    for (std::size_t i = 0; i < count; ++i)
        gap = std::max(gap, std::fabs(y[i + 2] - ys[i] - evaluated[i]));
    return gap;
}

// The largest deflection at the nodes.
template <class T>
T LargestDeflection(const std::vector<T>& y, std::size_t count)
{
    T largest = 0;
    for (std::size_t k = 2; k < count + 2; ++k)
        largest = std::max(largest, std::fabs(y[k]));
    return largest;
}

// The values at the head and the largest moment and shear. Where the head shear is given it is the load that acts;
// the differences of the moments at the head, with the stiffness changing from node to node, only approximate it.
// The same holds for every value that the head condition gives: the solution meets it to round-off only, and
// round-off of a fixed head's zero slope has no sign or size that means anything.
void HeadValuesAndExtremes(const LoadCaseSi& load, CaseResult& result)
{
    const int c = load.condition;
    const bool givesMoment = c == HeadCondition::ShearMoment || c == HeadCondition::DeflectionMoment;
    result.headShear = HeadCondition::GivesDeflection(c) ? result.shear[0] : load.value1;
    result.headMoment = givesMoment ? load.value2 : result.moment[0];
    result.headDeflection = HeadCondition::GivesDeflection(c) ? load.value1 : result.y[0];
    result.headSlope = HeadCondition::GivesSlope(c) ? load.value2 : result.slope[0];
    for (std::size_t k = 0; k < result.moment.size(); ++k) {
        if (std::fabs(result.moment[k]) > std::fabs(result.maxMoment)) {
            result.maxMoment = result.moment[k];
            result.maxMomentDepth = result.x[k];
        }
        if (std::fabs(result.shear[k]) > std::fabs(result.maxShear))
            result.maxShear = result.shear[k];
    }
}

} // namespace

const char* CaseFailureText(CaseFailure failure)
{
    switch (failure) {
    case CaseFailure::None: return "solved";
    case CaseFailure::NotConverged: return "no convergence within the iteration limit";
    case CaseFailure::StillConverging:
        return "the iteration limit was reached while the iteration was still converging: raise the iteration limit";
    case CaseFailure::ExcessiveDeflection: return "the pile-head deflection exceeds the deflection limit";
    case CaseFailure::Singular: return "the system of equations is singular (the pile is not restrained)";
    case CaseFailure::TooStiffForSoil:
        return "the pile is too stiff against its soil for the computation: the soil holds it as a rigid body, "
               "but its springs lie below the round-off of the pile's bending terms";
    case CaseFailure::NonFinite: return "a computed value is not a number";
    case CaseFailure::SectionCapacity: return "the bending moment exceeds the moment capacity of a nonlinear section";
    case CaseFailure::BeyondBuckling:
        return "the axial load exceeds the buckling load of the pile: the deflected shape found is unstable";
    case CaseFailure::SoilFailure:
        return "the soil has failed: its resistance no longer restrains the pile (the system of equations became "
               "singular as the deflection grew)";
    }
    return "solved";
}

void PileModel::SectionAt(const AnalysisData& data, Real x, Real& ei, Real& width, int* index)
{
    if (!std::isfinite(x)) {
        ei = width = std::numeric_limits<Real>::quiet_NaN();
        if (index)
            *index = -1;
        return;
    }
    const Real tolerance = SectionBoundaryTolerance(data.length, data.increments);
    const SectionSi* chosen = &data.sections.back();
    for (const SectionSi& s : data.sections) {
        if (x < s.bottom - tolerance) {
            chosen = &s;
            break;
        }
    }
    if (index)
        *index = static_cast<int>(chosen - data.sections.data());
    Real span = chosen->bottom - chosen->top;
    Real t = span > 0 ? std::clamp((x - chosen->top) / span, Real(0), Real(1)) : 0;
    ei = chosen->eiTop + (chosen->eiBottom - chosen->eiTop) * t;
    width = chosen->widthTop + (chosen->widthBottom - chosen->widthTop) * t;
}

void PileModel::ModifiersAt(const AnalysisData& data, Real x, Real& pm, Real& ym)
{
    pm = 1;
    ym = 1;
    const auto& table = data.modifiers;
    if (!data.useModifiers || table.empty())
        return;
    if (!std::isfinite(x)) {
        pm = ym = std::numeric_limits<Real>::quiet_NaN();
        return;
    }
    if (x <= table.front().depth) {
        pm = table.front().pm;
        ym = table.front().ym;
        return;
    }
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (x <= table[i].depth) {
            Real span = table[i].depth - table[i - 1].depth;
            Real t = span > 0 ? (x - table[i - 1].depth) / span : 1;
            pm = table[i - 1].pm + (table[i].pm - table[i - 1].pm) * t;
            ym = table[i - 1].ym + (table[i].ym - table[i - 1].ym) * t;
            return;
        }
    }
    pm = table.back().pm;
    ym = table.back().ym;
}

PileModel::PileModel(const AnalysisData& data, Real length)
    : data_(&data), n_(data.increments), length_(length), h_(length / data.increments)
{
    nodes_.resize(static_cast<std::size_t>(n_) + 1);
    secants_.reserve(nodes_.size());
    startModuli_.reserve(nodes_.size());
    // Rounding of the node depths must not move a node off the boundary it stands on.
    const Real tolerance = 1e-6L * h_ * data.verticalPerLength;
    const SpringJumps jumps = SpringJumpsOf(data, tolerance);
    for (int i = 0; i <= n_; ++i) {
        PileNode& node = nodes_[static_cast<std::size_t>(i)];
        node.x = i == n_ ? length : i * h_;
        TakeSection(data, node);
        ModifiersAt(data, node.x, node.pm, node.ym);
        TakeSoil(data, i, jumps, tolerance, node);
        node.hasSoil = node.HasSoil();
        // Without modifiers ym is 1, and a division by it would change no bit.
        auto overYm = [&](Real value) { return node.ym == 1 ? value : value / node.ym; };
        node.floorOverYm = overYm(TinyDeflectionRatio * node.width);
        node.pmOverYm = overYm(node.pm);
        startModuli_.push_back(node.hasSoil ? node.Modulus(PileModel::StartDeflectionRatio * node.width) : 0);
        // A spring of two curves, or of one curve for each direction, takes the general secant.
        secants_.push_back(node.hasSoil && (node.onDiscontinuity || node.asymmetric)
                               ? FoldedSecant()
                               : (node.hasSoil ? node.curve : PyCurve()).Folded(node.pm, node.ym,
                                                                               node.floorOverYm * node.ym));
    }
    equationStiffnesses_.reserve(nodes_.size());
    for (int i = 0; i <= n_; ++i)
        equationStiffnesses_.push_back(EquationStiffness(data, i));
}

PileModel::SpringJumps PileModel::SpringJumpsOf(const AnalysisData& data, Real tolerance)
{
    SpringJumps jumps;
    for (const SoilLayerSi& l : data.soil.layers())
        for (Real edge : {l.top, l.bottom}) {
            const int below = data.soil.LayerBelow(edge, tolerance), above = data.soil.LayerAbove(edge, tolerance);
            if (below != above)
                jumps.edges.push_back({edge, below, above});
        }
    for (std::size_t s = 0; s + 1 < data.sections.size(); ++s) {
        const Real widthAbove = data.sections[s].widthBottom, widthBelow = data.sections[s + 1].widthTop;
        if (std::fabs(widthAbove - widthBelow) <= 1e-9L * std::max(widthAbove, widthBelow))
            continue;
        const Real joint = data.sections[s].bottom * data.verticalPerLength;
        jumps.joints.push_back({joint, data.soil.LayerBelow(joint, tolerance), data.soil.LayerAbove(joint, tolerance),
                                widthBelow, widthAbove});
    }
    return jumps;
}

void PileModel::TakeSection(const AnalysisData& data, PileNode& node)
{
    SectionAt(data, node.x, node.ei, node.width, &node.section);
    const SectionSi& section = data.sections[static_cast<std::size_t>(node.section)];
    if (section.fibers < 0)
        return;
    const SectionFibers& f = data.fiberSections[static_cast<std::size_t>(section.fibers)];
    if (f.elasticPlastic && f.plasticTop > 0 && section.eiTop > 0 && node.ei > 0) {
        Real span = section.bottom - section.top;
        Real t = span > 0 ? std::clamp((node.x - section.top) / span, Real(0), Real(1)) : 0;
        Real plastic = f.plasticTop + (f.plasticBottom - f.plasticTop) * t;
        node.momentScale = plastic / f.plasticTop;
        node.curvatureScale = (f.plasticTop / section.eiTop) / (plastic / node.ei);
    }
}

void PileModel::TakeSoil(const AnalysisData& data, int i, const SpringJumps& jumps, Real tolerance,
                         PileNode& node) const
{
    const Real hv = h_ * data.verticalPerLength;
    const Real z = node.x * data.verticalPerLength;
    int below = i == n_ ? -1 : data.soil.LayerBelow(z, tolerance);
    int above = i == 0 ? -1 : data.soil.LayerAbove(z, tolerance);
    if (i == 0)
        above = below;
    if (i == n_)
        below = above;
    node.asymmetric = data.soil.Asymmetric();
    node.curve = data.soil.CurveIn(below, z, node.width, node.asymmetric ? 1 : 0);
    if (node.asymmetric)
        node.curveNegative = data.soil.CurveIn(below, z, node.width, -1);
    // Where the soil springs jump at the node, a layer boundary or a joint of sections of different widths,
    // the node's spring is the mean of those on either side. Where such a jump lies within a step of the node,
    // the soil beyond it takes the share of the node's hat of differences that lies beyond, (1 − d/h)²/2 of the
    // whole hat, with its curve where it begins; the head and tip nodes have half a hat, which their equations
    // weigh by half.
    bool found = false;
    Real nearest = 0, otherWidth = node.width;
    int other = -1;
    auto consider = [&](Real depth, int layer, Real width) {
        const Real distance = std::fabs(depth - z);
        const bool inPile = (i > 0 || depth > z) && (i < n_ || depth < z);
        if (inPile && distance < hv - tolerance && (!found || distance < std::fabs(nearest - z))) {
            found = true;
            nearest = depth;
            other = layer;
            otherWidth = width;
        }
    };
    if (above != below) {
        consider(z, above, node.width);
    } else {
        for (const SpringJumps::Edge& edge : jumps.edges)
            if (std::fabs(edge.depth - z) > tolerance)
                consider(edge.depth, edge.depth > z ? edge.below : edge.above, node.width);
        // A node on the joint takes the section below it, and the width above beyond.
        for (const SpringJumps::Joint& joint : jumps.joints) {
            const bool beyondBelow = joint.depth > z + tolerance;
            consider(joint.depth, beyondBelow ? joint.below : joint.above,
                     beyondBelow ? joint.widthBelow : joint.widthAbove);
        }
    }
    if (found) {
        const Real d = std::fabs(nearest - z) / hv;
        node.onDiscontinuity = true;
        node.otherShare = (1 - d) * (1 - d) * (i == 0 || i == n_ ? 1 : 0.5L);
        node.curveAbove = data.soil.CurveIn(other, nearest, otherWidth, node.asymmetric ? 1 : 0);
        if (node.asymmetric)
            node.curveAboveNegative = data.soil.CurveIn(other, nearest, otherWidth, -1);
    }
}

Real PileModel::EquationStiffness(const AnalysisData& data, int i) const
{
    const PileNode& node = nodes_[static_cast<std::size_t>(i)];
    const Real from = i == 0 ? 0 : nodes_[static_cast<std::size_t>(i - 1)].x;
    const Real to = i == n_ ? length_ : nodes_[static_cast<std::size_t>(i + 1)].x;
    const Real tolerance = 1e-6L * h_;
    // The joints of sections within the hat; a nonlinear section's stiffness follows its curve node by node.
    if (data.sections[static_cast<std::size_t>(node.section)].fibers >= 0)
        return node.ei;
    std::vector<Real> cuts;
    for (std::size_t s = 0; s + 1 < data.sections.size(); ++s) {
        const Real joint = data.sections[s].bottom;
        if (joint > from + tolerance && joint < to - tolerance) {
            if (data.sections[s].fibers >= 0 || data.sections[s + 1].fibers >= 0)
                return node.ei;
            if (cuts.empty())
                cuts.push_back(from);
            cuts.push_back(joint);
        }
    }
    if (cuts.empty())
        return node.ei;
    cuts.push_back(to);
    // Simpson's rule on each piece of one section, its stiffness linear within it.
    Real flexibility = 0, weight = 0;
    constexpr int Panels = 8;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const Real a = cuts[k], b = cuts[k + 1], mid = (a + b) / 2;
        int section = 0;
        Real ei = 0, width = 0;
        SectionAt(data, mid, ei, width, &section);
        const SectionSi& sec = data.sections[static_cast<std::size_t>(section)];
        const Real span = sec.bottom - sec.top;
        const Real step = (b - a) / Panels;
        for (int j = 0; j <= Panels; ++j) {
            const Real x = a + j * step;
            const Real t = span > 0 ? std::clamp((x - sec.top) / span, Real(0), Real(1)) : 0;
            const Real eiAt = sec.eiTop + (sec.eiBottom - sec.eiTop) * t;
            const Real hat = 1 - std::fabs(x - node.x) / h_;
            const Real factor = (j == 0 || j == Panels ? 1 : j % 2 ? 4 : 2) * step / 3;
            flexibility += factor * hat / eiAt;
            weight += factor * hat;
        }
    }
    return weight / flexibility;
}

template <class T>
BeamColumnSolver::IterationState<T>::IterationState(int maxIncrements)
    : NodeRows<T>(static_cast<std::size_t>(maxIncrements) + 1), system(static_cast<std::size_t>(maxIncrements) + 5)
{
    const std::size_t nodes = static_cast<std::size_t>(maxIncrements) + 1;
    es.resize(nodes);
    ys.resize(nodes);
    y.resize(nodes + 4);
    yPrevious.resize(nodes + 4);
    yEvaluated.resize(nodes);
    cycleDeflections.reset(new T[static_cast<std::size_t>(ChangeHistory<T>::LongestCycle + 1) * nodes]);
    cycleSolutions.reset(new T[static_cast<std::size_t>(ChangeHistory<T>::LongestCycle + 1) * (nodes + 4)]);
}

BeamColumnSolver::BeamColumnSolver(int maxIncrements)
    : extended_(maxIncrements), fast_(maxIncrements), fallback_(maxIncrements)
{
    const std::size_t nodes = static_cast<std::size_t>(maxIncrements) + 1;
    ei_.resize(nodes);
    bending_.resize(nodes);
    w_.resize(nodes);
}

Real BeamColumnSolver::TipSecant(const AnalysisData& data, Real y) const
{
    return data.useTipSpring ? TipSpringSecant(data.tipSpring, y) : 0;
}

// Writes the terms of the boundary rows into the system, in the arithmetic of its solve, and keeps them in the
// extended real for the residual of a refinement: the head rows over columns 0 .. 4, the tip rows over columns
// n .. n + 4, where `tip` is the column of y(n).
template <class T>
struct BeamColumnSolver::BoundaryWriter {
    BandedSolver<4, 4, T>& system;
    BoundaryRows& rows;
    std::size_t tip;

    std::size_t Row(std::size_t row) const { return row < 2 ? row : row + 1 - tip; }
    void Add(std::size_t row, std::size_t column, Real value)
    {
        system.Add(row, column, static_cast<T>(value));
        rows.entries[Row(row)][row < 2 ? column : column + 2 - tip] += value;
    }
    void SetRhs(std::size_t row, Real value)
    {
        system.Rhs(row) = static_cast<T>(value);
        rows.rhs[Row(row)] = value;
    }
    void Differences(std::size_t row, int node, Real before, Real at, Real after, Real central, Real direct)
    {
        rows.differences[Row(row)] = {node, {before, at, after}, central, direct};
    }
};

template <class T>
typename BandedSolver<4, 4, T>::SpringRows BeamColumnSolver::Assemble(IterationState<T>& s, const PileModel& pile,
                                                                      const LoadCaseSi& load, Real tipStiffness,
                                                                      bool stiffnessChanged)
{
    BandedSolver<4, 4, T>& system = s.system;
    // Unknowns y(-2) .. y(n+2) are columns 0 .. n+4; rows 0 and 1 hold the head conditions, rows 2 .. n+2 the
    // node equations and rows n+3, n+4 the tip conditions, which keeps every row within four of the diagonal.
    const int n = pile.increments();
    const Real h = pile.step();
    const Real h2 = h * h;
    const Real h4 = h2 * h2;
    auto col = [](int i) { return static_cast<std::size_t>(i + 2); };
    // Every row is written whole: the boundary rows cleared and then given their terms, the node rows by the solve.
    for (std::size_t row : {col(-2), col(-1), col(n) + 1, col(n) + 2})
        system.ClearRow(row);
    for (std::size_t row = col(n) + 3; row < system.size(); ++row)
        system.ClearRow(row);
    const bool rowsWritten = stiffnessChanged && WriteNodeRows(s, pile, load);
    // The solve gives the node rows of the same terms as its last only their new diagonals and right-hand sides.
    const bool givenBefore = !rowsWritten && s.rowsGiven == s.nodeRows.data();
    s.rowsGiven = s.nodeRows.data();
    // The boundary rows' terms are worked out in the extended real, whatever the arithmetic of the system, and
    // kept so for the residual of a refinement.
    boundary_ = {};
    BoundaryWriter<T> boundary{system, boundary_, col(n)};
    HeadRows(boundary, pile, load);
    TipRows(boundary, pile, load, tipStiffness);
    return {col(0), col(n) + 1, s.nodeRows.data(), s.es.data(), static_cast<T>(h4), s.loadTerms.data(), s.ys.data(),
            givenBefore};
}

template <class T>
bool BeamColumnSolver::WriteNodeRows(IterationState<T>& s, const PileModel& pile, const LoadCaseSi& load)
{
    using Solver = BandedSolver<4, 4, T>;
    const int n = pile.increments();
    const Real h = pile.step();
    const Real h2 = h * h;
    const Real h4 = h2 * h2;
    const Real q = load.axial;
    auto ei = [&](int i) { return ei_[static_cast<std::size_t>(std::clamp(i, 0, n))]; };
    // The rows, and the split of the extended ones, stand where the stiffness, the thrust, the step and the loads
    // are the bits they were last worked out from.
    const std::size_t count = static_cast<std::size_t>(n) + 1;
    RowsFrom& from = s.rowsFrom;
    if (from.count == count && from.q == q && from.h == h && SameBits(from.ei, ei_, count) &&
        SameBits(from.w, w_, count))
        return false;
    from.count = count;
    from.q = q;
    from.h = h;
    from.ei.assign(ei_.begin(), ei_.begin() + static_cast<std::ptrdiff_t>(count));
    from.w.assign(w_.begin(), w_.begin() + static_cast<std::ptrdiff_t>(count));
    // d²/dx² (EI y'') with M(i) = R(i) (y(i-1) − 2y(i) + y(i+1))/h², plus Q y'' and the soil spring. Only the
    // spring changes from one iteration to the next where the stiffness stays: the rest of each row is kept, the
    // spring added last to the diagonal as the whole sum would add it.
    // The kept terms off the diagonal are as the system stores them, and go into the rows as they are.
    for (int i = 0; i <= n; ++i) {
        Real rm = ei(i - 1), r = ei(i), rp = ei(i + 1);
        s.nodeRows[static_cast<std::size_t>(i)] = {
            Solver::Stored(static_cast<T>(rm)), Solver::Stored(static_cast<T>(-2 * rm - 2 * r + q * h2)),
            static_cast<T>(rm + 4 * r + rp - 2 * q * h2), Solver::Stored(static_cast<T>(-2 * r - 2 * rp + q * h2)),
            Solver::Stored(static_cast<T>(rp))};
        s.loadTerms[static_cast<std::size_t>(i)] = static_cast<T>(w_[static_cast<std::size_t>(i)] * h4);
    }
    if constexpr (std::is_same_v<T, Real>)
        splitFresh_ = false;
    return true;
}

template <class T>
void BeamColumnSolver::HeadRows(BoundaryWriter<T>& boundary, const PileModel& pile, const LoadCaseSi& load) const
{
    const Real h = pile.step();
    const Real h2 = h * h;
    const Real h3 = h2 * h;
    const Real q = load.axial;
    const std::size_t head = 2; // the column of y(0)
    // Each condition scaled by R(0) so that every row has the magnitude of the node equations.
    const Real r0 = ei_[0];
    auto moment = [&](std::size_t row, Real value) { // R y'' = M
        boundary.Add(row, head - 1, r0);
        boundary.Add(row, head, -2 * r0);
        boundary.Add(row, head + 1, r0);
        boundary.SetRhs(row, value * h2);
        boundary.Differences(row, 0, 0, r0, 0, 0, 0);
    };
    // V = (M(1) - M(-1))/2h + Q y', the shear that the node equations carry: where the stiffness changes from the
    // head node to the next (a cracked head, a taper), R(0) y''' alone is not the load that the pile takes.
    const Real r1 = ei_[static_cast<std::size_t>(std::clamp(1, 0, pile.increments()))];
    auto shear = [&](std::size_t row, Real value) {
        boundary.Add(row, head - 2, -r0);
        boundary.Add(row, head - 1, 2 * r0 - q * h2);
        boundary.Add(row, head, r1 - r0);
        boundary.Add(row, head + 1, -2 * r1 + q * h2);
        boundary.Add(row, head + 2, r1);
        boundary.SetRhs(row, 2 * h3 * value);
        boundary.Differences(row, 0, -r0, 0, r1, q * h2, 0);
    };
    auto slope = [&](std::size_t row, Real value) { // y' = S
        boundary.Add(row, head - 1, -r0);
        boundary.Add(row, head + 1, r0);
        boundary.SetRhs(row, 2 * h * value * r0);
        boundary.Differences(row, 0, 0, 0, 0, r0, 0);
    };
    auto deflection = [&](std::size_t row, Real value) {
        boundary.Add(row, head, r0);
        boundary.SetRhs(row, value * r0);
        boundary.Differences(row, 0, 0, 0, 0, 0, r0);
    };
    switch (load.condition) {
    case HeadCondition::ShearMoment:
        moment(0, load.value2);
        shear(1, load.value1);
        break;
    case HeadCondition::ShearSlope:
        slope(0, load.value2);
        shear(1, load.value1);
        break;
    case HeadCondition::ShearRotationalStiffness:
        // M = kθ S: the restraint turns the head back against its slope.
        boundary.Add(0, head - 1, r0 + load.value2 * h / 2);
        boundary.Add(0, head, -2 * r0);
        boundary.Add(0, head + 1, r0 - load.value2 * h / 2);
        boundary.Differences(0, 0, 0, r0, 0, -(load.value2 * h / 2), 0);
        shear(1, load.value1);
        break;
    case HeadCondition::DeflectionMoment:
        deflection(0, load.value1);
        moment(1, load.value2);
        break;
    default:
        deflection(0, load.value1);
        slope(1, load.value2);
        break;
    }
}

template <class T>
void BeamColumnSolver::TipRows(BoundaryWriter<T>& boundary, const PileModel& pile, const LoadCaseSi& load,
                               Real tipStiffness) const
{
    // No moment, and a shear (M(n+1) - M(n-1))/2h + Q y' equal to the resistance of the tip spring, kt y(n).
    const int n = pile.increments();
    const Real h = pile.step();
    const Real h2 = h * h;
    const Real h3 = h2 * h;
    const Real q = load.axial;
    const std::size_t tip = boundary.tip;
    const Real rn = ei_[static_cast<std::size_t>(n)], rAbove = ei_[static_cast<std::size_t>(std::max(n - 1, 0))];
    const std::size_t rowM = tip + 1, rowV = tip + 2;
    boundary.Add(rowM, tip - 1, rn);
    boundary.Add(rowM, tip, -2 * rn);
    boundary.Add(rowM, tip + 1, rn);
    boundary.Add(rowV, tip - 2, -rAbove);
    boundary.Add(rowV, tip - 1, 2 * rAbove - q * h2);
    boundary.Add(rowV, tip, rn - rAbove - 2 * h3 * tipStiffness);
    boundary.Add(rowV, tip + 1, -2 * rn + q * h2);
    boundary.Add(rowV, tip + 2, rn);
    boundary.Differences(rowM, n, 0, rn, 0, 0, 0);
    boundary.Differences(rowV, n, -rAbove, 0, rn, q * h2, -(2 * h3 * tipStiffness));
}

std::optional<BeamColumnSolver::RoundOffEstimate> BeamColumnSolver::RoundOffOf(const std::vector<Real>& precise,
                                                                               const std::vector<double>& coarse,
                                                                               std::size_t count)
{
    const auto [error, largest] = GapToPrecise(coarse, precise, count);
    if (!std::isfinite(error))
        return std::nullopt;
    return RoundOffEstimate{
        error * (std::numeric_limits<Real>::epsilon() / static_cast<Real>(std::numeric_limits<double>::epsilon())),
        error <= LinearDoubleError * largest, error > LargestDoubleError * largest};
}

std::optional<BeamColumnSolver::RoundOffEstimate> BeamColumnSolver::ExtendedRoundOff(const PileModel& pile,
                                                                                     const LoadCaseSi& load,
                                                                                     Real tipStiffness, Real keepDiagonal)
{
    const std::size_t count = static_cast<std::size_t>(pile.increments()) + 1;
    for (std::size_t k = 0; k < count; ++k)
        fast_.es[k] = static_cast<double>(extended_.es[k]);
    refineExtended_ = true;
    if (!fast_.system.Solve(PivotLimit, keepDiagonal, Assemble(fast_, pile, load, tipStiffness, true)))
        return std::nullopt;
    const std::optional<RoundOffEstimate> roundOff =
        RoundOffOf(extended_.system.Solution(), fast_.system.Solution(), count + 4);
    refineExtended_ = !roundOff || roundOff->refined;
    return roundOff;
}

// Where one call of Iterate stands between its steps: what it works on, the course it goes on from, the pivots it
// keeps, the round-off its changes are measured against, and the changes themselves.
template <class T>
struct BeamColumnSolver::IterationRun {
    IterationRun(IterationState<T>& state, const PileModel& pileModel, const LoadCaseSi& loadCase, bool curves,
                 Attempt kind, IterationCourse& from, Real& tip, CaseResult& caseResult)
        : s(state), pile(pileModel), load(loadCase), data(pileModel.data()), anyCurve(curves), attempt(kind),
          course(from), tipStiffness(tip), result(caseResult), count(pileModel.nodes().size()),
          tolerance(static_cast<T>(loadCase.tolerance > 0 ? loadCase.tolerance : data.tolerance)),
          restartable(kind != Attempt::PartialPivoting || std::is_same_v<T, double>),
          keepDiagonal(kind == Attempt::PartialPivoting || from.iteration > SteadyIterations ? Real(1) : KeptDiagonal),
          iteration(from.iteration), firstIteration(from.iteration + 1),
          changes{static_cast<T>(from.previousChange), static_cast<T>(from.changeBefore),
                  static_cast<T>(from.changeEarlier), static_cast<T>(from.extrapolatedRho), from.extrapolatedAt, {}},
          relaxed(from.relaxed), largestHead(from.largestHeadDeflection), settling(data.iterationLimit)
    {
    }

    // Where the iteration stands, for the attempt that goes on from it.
    IterationCourse Course() const
    {
        return {iteration,      changes.previous, changes.before, changes.earlier, changes.extrapolatedRho,
                changes.extrapolatedAt, relaxed, largestHead};
    }

    // A change of the deflections this small, relative to the largest, is round-off of the solve: as many units
    // of the arithmetic's round-off as RoundOffChange is of the extended real's.
    static constexpr T RoundOffChangeOfT = static_cast<T>(
        RoundOffChange / std::numeric_limits<Real>::epsilon() * static_cast<Real>(std::numeric_limits<T>::epsilon()));

    IterationState<T>& s;
    const PileModel& pile;
    const LoadCaseSi& load;
    const AnalysisData& data;
    const bool anyCurve;
    const Attempt attempt;
    IterationCourse& course;
    Real& tipStiffness;
    CaseResult& result;
    const std::size_t count; // the nodes
    const T tolerance;
    // Every attempt but the last, partial pivoting in the extended real, may end without a result; partial
    // pivoting in double then goes on in the extended real, from the start where it did not hand over.
    const bool restartable;
    Real keepDiagonal;
    // Whether the round-off of the first refined solve in double is small enough for partial pivoting in double.
    bool pivotingInDouble = true;
    int iteration;
    const int firstIteration;
    ChangeHistory<T> changes;
    bool relaxed;
    Real largestHead;
    // In double, the change below which the iteration goes on in the extended real, and the change that is the
    // double solve's own round-off; worked out at the first step.
    Real handoverChange = 0, solveRoundOff = 0;
    bool fresh = true; // the rows of `s` are still to be worked out for this stiffness
    SettlingWatch settling;
};

template <class T>
BeamColumnSolver::IterationEnd BeamColumnSolver::Iterate(IterationState<T>& s, const PileModel& pile,
                                                         const LoadCaseSi& load, bool anyCurve, Attempt attempt,
                                                         IterationCourse& course, Real& tipStiffness,
                                                         CaseResult& result)
{
    IterationRun<T> run(s, pile, load, anyCurve, attempt, course, tipStiffness, result);
    if (course.iteration == 0)
        StartIteration(run);
    const AnalysisData& data = run.data;
    const std::size_t count = run.count;
    while (run.iteration < data.iterationLimit) {
        const int iteration = ++run.iteration;
        if (const std::optional<IterationEnd> end = SolveStep(run))
            return *end;
        if (const std::optional<IterationEnd> end = RoundOffStep(run))
            return *end;
        result.lastHeadDeflection = s.y[2];
        run.largestHead = std::max(run.largestHead, static_cast<Real>(std::fabs(s.y[2])));
        const T change = LargestChange(s.y, s.yPrevious, count);
        result.lastChange = change;
        // A relaxed solve that repeats the last to its round-off has settled only where its moduli are those of its
        // deflections.
        const auto roundOff = [&] { return IterationRun<T>::RoundOffChangeOfT * LargestDeflection(s.y, count); };
        if (run.changes.Settled(change, iteration, run.tolerance, run.solveRoundOff, roundOff) &&
            (!run.relaxed || (change > run.solveRoundOff && change > roundOff()) ||
             EvaluationGap(s.y, s.ys, s.yEvaluated, count) < run.tolerance)) {
            result.iterations = iteration;
            return IterationEnd::Converged;
        }
        if (run.settling.Unsettled(change, iteration))
            return HandOver(s.y, count + 4, run.largestHead, iteration, result);
        // Softening curves can make the secant iteration swing from one side to the other, and round-off then
        // decides where it lands among equilibria: once the change grows, or after a number of iterations, each new
        // deflection only goes halfway.
        const bool grows = run.changes.Grows(change, iteration);
        if (iteration > SteadyIterations && attempt != Attempt::PartialPivoting) {
            if (!run.pivotingInDouble || iteration > SteadyIterations + SwitchedIterations)
                return IterationEnd::Diverted;
            run.keepDiagonal = 1;
        }
        run.relaxed = run.relaxed || iteration > RelaxAfter || grows;
        const T extrapolation = run.changes.Extrapolation(change, iteration, run.relaxed, anyCurve, run.tolerance);
        if (run.relaxed)
            run.changes.relaxedChanges.push_back(change);
        const typename ChangeHistory<T>::Cycle cycle =
            run.relaxed && extrapolation == 0 ? run.changes.SteadyCycle(iteration) : typename ChangeHistory<T>::Cycle{};
        run.changes.Push(change);
        // A head deflection a thousand times the limit will not come back: stop early.
        if (std::fabs(s.y[2]) > 1000 * data.deflectionLimit) {
            if (run.restartable)
                return IterationEnd::Diverted;
            break;
        }
        NextEvaluation(run, extrapolation, cycle);
        run.changes.TakeCycle(cycle, iteration);
        const double moduliSum = NextModuli(run);
        if constexpr (std::is_same_v<T, Real>)
            NextBendingStiffnesses(run, cycle.length > 0);
        tipStiffness = TipSecant(data, s.y[count + 1]);
        // Stiffnesses and moduli that are not finite, from deflections far beyond any pile's or from a section whose
        // arithmetic overflowed, end the case here, before they reach the next solve.
        const bool finiteSprings =
            (anyCurve ? AllFinite(s.es, count) && AllFinite(ei_, count) : std::isfinite(moduliSum)) &&
            std::isfinite(tipStiffness);
        if (!finiteSprings)
            return NotFinite(run);
        std::swap(s.y, s.yPrevious);
        if (change < run.handoverChange && change > run.solveRoundOff) {
            course = run.Course();
            return IterationEnd::Handover;
        }
    }
    return AtIterationLimit(run);
}

template <class T>
[[gnu::always_inline]] inline void BeamColumnSolver::StartIteration(IterationRun<T>& run)
{
    IterationState<T>& s = run.s;
    const PileModel& pile = run.pile;
    if (run.attempt == Attempt::Fast) {
        firstRoundOff_.reset();
        firstSystemSolved_ = false;
    }
    std::copy(pile.startModuli().begin(), pile.startModuli().end(), s.es.begin());
    std::copy(pile.equationStiffnesses().begin(), pile.equationStiffnesses().end(), ei_.begin());
    // Only a node whose stiffness follows a curve has a bending state.
    if (run.anyCurve)
        std::fill(bending_.begin(), bending_.begin() + static_cast<std::ptrdiff_t>(run.count), BendingState{});
    run.tipStiffness = TipSecant(run.data, 0);
    std::fill(s.yPrevious.begin(), s.yPrevious.end(), T(0));
}

template <class T>
[[gnu::always_inline]] inline std::optional<BeamColumnSolver::IterationEnd>
BeamColumnSolver::SolveStep(IterationRun<T>& run)
{
    IterationState<T>& s = run.s;
    const int iteration = run.iteration;
    // The attempt that solves from the start what the attempt in double gave up begins with the system that
    // attempt solved in the extended real already, with the same pivots: its solution stands in the system.
    bool solved = true;
    if (std::is_same_v<T, Real> && iteration == 1 && run.attempt == Attempt::KeptDiagonal && firstSystemSolved_) {
        run.fresh = false;
    } else {
        const auto nodeRows = Assemble(s, run.pile, run.load, run.tipStiffness, run.fresh || run.anyCurve);
        run.fresh = false;
        // The extended solves keep the steps of their elimination where a refinement may solve them again.
        if constexpr (std::is_same_v<T, Real>)
            s.system.KeepSteps(iteration == run.firstIteration || refineExtended_);
        solved = s.system.Solve(PivotLimit, run.keepDiagonal, nodeRows);
    }
    if constexpr (std::is_same_v<T, Real>)
        firstSystemSolved_ = false;
    if (!solved && run.restartable)
        return IterationEnd::Restart;
    if (!solved)
        return FailedSolve(run);
    const auto& solution = s.system.Solution();
    if (!AllFinite(solution, run.count + 4))
        return NotFinite(run);
    std::copy(solution.begin(), solution.begin() + static_cast<std::ptrdiff_t>(run.count + 4), s.y.begin());
    return std::nullopt;
}

template <class T>
BeamColumnSolver::IterationEnd BeamColumnSolver::FailedSolve(IterationRun<T>& run)
{
    // At the start every spring has the modulus of a small deflection, so a singular first system is a pile that
    // nothing restrains, or one that the soil holds but whose bending the arithmetic cannot tell from its movement
    // as a whole. Later it is the soil that gave way as the deflection grew: the case fails, and the run goes on
    // with the others.
    CaseResult& result = run.result;
    result.iterations = run.iteration;
    if (run.iteration == 1)
        result.failure = HeldAsRigidBody(run.pile, run.load, run.tipStiffness) ? CaseFailure::TooStiffForSoil
                                                                               : CaseFailure::Singular;
    else
        result.failure = run.largestHead > run.data.deflectionLimit ? CaseFailure::ExcessiveDeflection
                                                                    : CaseFailure::SoilFailure;
    return IterationEnd::Failed;
}

template <class T>
BeamColumnSolver::IterationEnd BeamColumnSolver::NotFinite(IterationRun<T>& run)
{
    if (run.restartable)
        return IterationEnd::Restart;
    run.result.failure = CaseFailure::NonFinite;
    run.result.iterations = run.iteration;
    return IterationEnd::Failed;
}

template <class T>
[[gnu::always_inline]] inline std::optional<BeamColumnSolver::IterationEnd>
BeamColumnSolver::RoundOffStep(IterationRun<T>& run)
{
    if constexpr (std::is_same_v<T, double>) {
        if (run.iteration == 1) {
            if (!MeasureRoundOffInDouble(run))
                return IterationEnd::Restart;
        } else {
            Refine(run.pile);
        }
    } else if (run.iteration == run.firstIteration) {
        MeasureRoundOff(run);
    }
    // Refined once the changes come within HandoverMargin of the unrefined solve's round-off, below which it
    // could move the course and the end of the iteration; from the start where double cannot tell that
    // round-off. The iteration damps what round-off the solves before left in its course.
    if constexpr (std::is_same_v<T, Real>)
        if (refineExtended_ && (run.solveRoundOff == 0 ||
                                (run.iteration > 1 && run.changes.previous < HandoverMargin * run.solveRoundOff)))
            RefineExtended(run.pile, run.load);
    return std::nullopt;
}

template <class T>
bool BeamColumnSolver::MeasureRoundOffInDouble(IterationRun<T>& run)
{
    // The first system, solved once more in the extended real as the other attempts solve it, tells how far the
    // refined double solve's round-off moves the deflections. The iteration goes on in double while its changes
    // are far above that, so that double's round-off moves the tests on the changes, and so the course of the
    // iteration, far less than the tolerance; the extended solution is the first iterate.
    IterationState<T>& s = run.s;
    const std::size_t count = run.count;
    std::copy(run.pile.startModuli().begin(), run.pile.startModuli().end(), extended_.es.begin());
    const auto preciseRows = Assemble(extended_, run.pile, run.load, run.tipStiffness, true);
    const auto& precise = extended_.system.Solution();
    // With the steps of its elimination: the attempt in the extended real that follows a restart begins with this
    // solve, and may refine it.
    extended_.system.KeepSteps(true);
    if (!extended_.system.Solve(PivotLimit, run.keepDiagonal, preciseRows) || !AllFinite(precise, count + 4))
        return false;
    firstSystemSolved_ = run.attempt == Attempt::Fast;
    firstRoundOff_ = RoundOffOf(precise, s.y, count + 4);
    Refine(run.pile);
    const auto [error, largest] = GapToPrecise(s.y, precise, count + 4);
    for (std::size_t k = 0; k < count + 4; ++k)
        s.y[k] = static_cast<double>(precise[k]);
    const Real largestError =
        run.attempt == Attempt::PartialPivoting ? LargestPivotingDoubleError : LargestDoubleError;
    if (error > largestError * largest)
        return false;
    run.pivotingInDouble = error <= LargestPivotingDoubleError * largest;
    run.handoverChange = HandoverMargin * error;
    run.solveRoundOff = SolveRoundOffMargin * error;
    return true;
}

template <class T>
void BeamColumnSolver::MeasureRoundOff(IterationRun<T>& run)
{
    // The round-off of the solve, where double tells it (0 where it does not). A refinement can move the
    // iteration's verdict only where that round-off comes within VerdictMargin of the tolerance, the least of the
    // changes the convergence test weighs; far below it, the refinement moves the deflections by digits that no
    // test of the iteration reads, and the solves go unrefined.
    // The attempt that solves from the start what the attempt in double gave up solves the same first system with
    // the same pivots, whose round-off that attempt measured already.
    std::optional<RoundOffEstimate> roundOff;
    if (run.attempt == Attempt::KeptDiagonal && run.course.iteration == 0 && firstRoundOff_) {
        roundOff = firstRoundOff_;
        refineExtended_ = roundOff->refined;
    } else {
        roundOff = ExtendedRoundOff(run.pile, run.load, run.tipStiffness, run.keepDiagonal);
    }
    run.solveRoundOff = roundOff && roundOff->proportional ? SolveRoundOffMargin * roundOff->value : 0;
    if (roundOff && VerdictMargin * SolveRoundOffMargin * roundOff->value < run.tolerance)
        refineExtended_ = false;
}

template <class T>
[[gnu::always_inline]] inline void BeamColumnSolver::NextEvaluation(IterationRun<T>& run, T extrapolation,
                                      const typename ChangeHistory<T>::Cycle& cycle)
{
    IterationState<T>& s = run.s;
    const std::size_t count = run.count;
    const bool relaxed = run.relaxed;
    for (std::size_t i = 0; i < count; ++i) {
        T current = s.y[i + 2] - s.ys[i];
        if (relaxed) {
            const T halfway = T(0.5L) * (current + s.yEvaluated[i]);
            s.yEvaluated[i] = halfway + extrapolation * (halfway - s.yEvaluated[i]);
        } else {
            s.yEvaluated[i] = current + extrapolation * (s.y[i + 2] - s.yPrevious[i + 2]);
        }
    }
    // Each relaxed iterate is kept for a cycle, and extrapolated from the one a cycle before where one is steady: a
    // node then takes the secant at its extrapolated curvature, and the line through its last two solutions only
    // from the next, since the jump is no step of the rest of the pile.
    constexpr int ring = ChangeHistory<T>::LongestCycle + 1;
    const int iteration = run.iteration;
    auto cycleStep = [&](T* kept, std::vector<T>& values, std::size_t width) {
        const T* before = kept + static_cast<std::size_t>((iteration - cycle.length) % ring) * width;
        for (std::size_t k = 0; cycle.length > 0 && k < width; ++k)
            values[k] += cycle.rho / (1 - cycle.rho) * (values[k] - before[k]);
        std::copy_n(values.begin(), width, kept + static_cast<std::size_t>(iteration % ring) * width);
    };
    if (relaxed) {
        cycleStep(s.cycleDeflections.get(), s.yEvaluated, count);
        cycleStep(s.cycleSolutions.get(), s.y, count + 4);
    }
}

template <class T>
[[gnu::always_inline]] inline double BeamColumnSolver::NextModuli(IterationRun<T>& run)
{
    // The moduli are worked out in double, several times faster than in the extended real and far more precise
    // than the iteration converges, except where the bending stiffness follows a moment-curvature curve: that
    // iteration is no contraction, since which branch of the curve a node takes can turn on the last bits of its
    // curvature, and the way to the solution with it.
    // The moduli in double are summed as they are worked out, as AllFinite sums them, for the test of their
    // finiteness.
    IterationState<T>& s = run.s;
    const auto& nodes = run.pile.nodes();
    const std::vector<FoldedSecant>& secants = run.pile.secants();
    const std::size_t count = run.count;
    double moduliSum = 0;
    if (run.anyCurve) {
        for (std::size_t i = 0; i < count; ++i)
            if (nodes[i].hasSoil)
                s.es[i] = static_cast<T>(nodes[i].Modulus(static_cast<Real>(s.yEvaluated[i])));
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const double y = static_cast<double>(s.yEvaluated[i]);
            double modulus = 0;
            if (i + 1 < count) {
                double next = 0;
                if (FoldedSecant::AtTwo(secants[i], secants[i + 1], std::fabs(y),
                                        std::fabs(static_cast<double>(s.yEvaluated[i + 1])), modulus, next)) {
                    s.es[i] = static_cast<T>(modulus);
                    s.es[++i] = static_cast<T>(next);
                    moduliSum += modulus * FiniteSumScale + next * FiniteSumScale;
                    continue;
                }
            }
            if (!secants[i].At(std::fabs(y), modulus))
                modulus = nodes[i].Modulus(y);
            s.es[i] = static_cast<T>(modulus);
            moduliSum += modulus * FiniteSumScale;
        }
    }
    return moduliSum;
}

template <class T>
[[gnu::always_inline]] inline void BeamColumnSolver::NextBendingStiffnesses(IterationRun<T>& run, bool afterCycle)
{
    const IterationState<T>& s = run.s;
    const auto& nodes = run.pile.nodes();
    const Real h = run.pile.step();
    for (std::size_t i = 0; run.anyCurve && i < run.count; ++i) {
        const MomentCurvatureCurve* curve = nodeCurves_[i];
        // The secant on the curve from the node's curvature and moment; beyond the curve the stiffness of its last
        // point stands in until the iteration settles, and a converged curvature beyond the curve fails the case.
        if (curve) {
            const PileNode& node = nodes[i];
            const Real a = node.momentScale, c = node.curvatureScale;
            const Real phi = (s.y[i + 1] - 2 * s.y[i + 2] + s.y[i + 3]) / (h * h);
            ei_[i] = a * c * NextBendingStiffness(*curve, c * phi, ei_[i] * phi / a, bending_[i]);
            if (afterCycle)
                bending_[i].known = false;
        }
    }
}

template <class T>
BeamColumnSolver::IterationEnd BeamColumnSolver::AtIterationLimit(IterationRun<T>& run)
{
    if (run.restartable)
        return IterationEnd::Diverted;
    // Why a case that ends without converging fails: on the course of its iterates, not on the last, which is
    // where round-off has led an iteration that swings: on the deflection limit where any iterate passed it, else
    // on whether its changes still fell steadily.
    CaseResult& result = run.result;
    result.iterations = run.iteration;
    const bool converging = run.changes.StillConverging(run.iteration, run.data.iterationLimit);
    if (run.largestHead > run.data.deflectionLimit)
        result.failure = CaseFailure::ExcessiveDeflection;
    else
        result.failure = converging ? CaseFailure::StillConverging : CaseFailure::NotConverged;
    return IterationEnd::Failed;
}

// Whether a case that ends so is tested for stability: not where a solve failed or a value is not a number.
static bool TestedForStability(CaseFailure failure)
{
    switch (failure) {
    case CaseFailure::None:
    case CaseFailure::ExcessiveDeflection:
    case CaseFailure::SectionCapacity:
    case CaseFailure::NotConverged:
    case CaseFailure::StillConverging: return true;
    default: return false;
    }
}

bool BeamColumnSolver::BeyondCriticalThrust(const PileModel& pile, const LoadCaseSi& load, const Real* bending,
                                            const Real* springs, Real tipStiffness, CaseFailure failure) const
{
    if (!TestedForStability(failure) || !(load.axial > 0))
        return false;
    StabilitySystem system;
    system.increments = pile.increments();
    system.step = pile.step();
    system.thrust = load.axial;
    system.bending = bending;
    system.springs = springs;
    system.tipStiffness = tipStiffness;
    system.condition = load.condition;
    system.rotationalStiffness = load.value2;
    return kalno::engine::BeyondCriticalThrust(system);
}

template <class T>
BeamColumnSolver::IterationEnd BeamColumnSolver::HandOver(const std::vector<T>& y, std::size_t count,
                                                          Real largestHead, int iteration, CaseResult& result)
{
    fallbackStart_.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(count));
    fallbackLargestHead_ = largestHead;
    result.iterations = iteration;
    return IterationEnd::Unsettled;
}

bool BeamColumnSolver::GoOnByNewton(const PileModel& pile, const LoadCaseSi& load, Real& tipStiffness,
                                    CaseResult& result)
{
    const AnalysisData& data = pile.data();
    const std::size_t count = pile.nodes().size();
    const NewtonFallback::Problem problem{&pile, &load, &w_, &extended_.ys, &nodeCurves_};
    const NewtonFallback::Outcome outcome =
        fallback_.Solve(problem, fallbackStart_, data.iterationLimit - result.iterations, alongLoads_);
    result.iterations += outcome.iterations;
    result.lastChange = outcome.lastChange;
    result.lastHeadDeflection = fallbackStart_[2];
    // As where the secant iteration fails, on the course of all the iterates.
    const bool beyondLimit = std::max(outcome.largestHead, fallbackLargestHead_) > data.deflectionLimit;
    switch (outcome.end) {
    case NewtonFallback::End::Converged: break;
    case NewtonFallback::End::StillConverging:
        result.failure = beyondLimit ? CaseFailure::ExcessiveDeflection : CaseFailure::StillConverging;
        return false;
    case NewtonFallback::End::NotConverged:
        result.failure = beyondLimit ? CaseFailure::ExcessiveDeflection : CaseFailure::NotConverged;
        return false;
    case NewtonFallback::End::RunAway: result.failure = CaseFailure::ExcessiveDeflection; return false;
    case NewtonFallback::End::Singular:
    case NewtonFallback::End::NotCarried:
        result.failure = beyondLimit ? CaseFailure::ExcessiveDeflection : CaseFailure::SoilFailure;
        return false;
    case NewtonFallback::End::NonFinite: result.failure = CaseFailure::NonFinite; return false;
    case NewtonFallback::End::Unstable: result.failure = CaseFailure::BeyondBuckling; return false;
    case NewtonFallback::End::SectionCapacity: result.failure = CaseFailure::SectionCapacity; return false;
    }
    // The secant state of the solution, as the secant iteration leaves its own: the results and the check against
    // buckling read the moduli and stiffnesses.
    fallback_.SecantState(problem, fallbackStart_, extended_.es, ei_, tipStiffness);
    for (std::size_t k = 0; k < count; ++k)
        if (nodeCurves_[k])
            bending_[k].taken = std::fabs((fallbackStart_[k + 3] - fallbackStart_[k + 2]) -
                                          (fallbackStart_[k + 2] - fallbackStart_[k + 1])) /
                                (pile.step() * pile.step()) * pile.nodes()[k].curvatureScale;
    std::copy(fallbackStart_.begin(), fallbackStart_.begin() + static_cast<std::ptrdiff_t>(count + 4),
              extended_.y.begin());
    return true;
}

CaseResult BeamColumnSolver::Solve(const PileModel& pile, const LoadCaseSi& load, const Profile* distributed,
                                   const Profile* movement, const std::vector<const MomentCurvatureCurve*>* curves)
{
    CaseResult result = SolveOnce(pile, load, distributed, movement, curves);
    // Under a thrust the equations can hold several equilibria at one load: where the one found is unstable, or
    // bends a section past its capacity while another bends it less, the loads are followed from the straight pile.
    const bool otherBranch = result.failure == CaseFailure::BeyondBuckling ||
                             (result.failure == CaseFailure::SectionCapacity && load.axial > 0);
    if (otherBranch && result.iterations < pile.data().iterationLimit) {
        alongLoads_ = true;
        alongLoadsAfter_ = result.iterations;
        CaseResult stable = SolveOnce(pile, load, distributed, movement, curves);
        alongLoads_ = false;
        if (stable.ok())
            result = std::move(stable);
    }
    return result;
}

CaseResult BeamColumnSolver::SolveOnce(const PileModel& pile, const LoadCaseSi& load, const Profile* distributed,
                                       const Profile* movement,
                                       const std::vector<const MomentCurvatureCurve*>* curves)
{
    CaseResult result;
    TakeLoads(pile, distributed, movement);
    const bool anyCurve = TakeSectionCurves(pile, curves);
    Real tipStiffness = 0;
    IterationEnd end = SolveByAttempts(pile, load, anyCurve, tipStiffness, result);
    if (end == IterationEnd::Unsettled && !GoOnByNewton(pile, load, tipStiffness, result))
        end = IterationEnd::Failed;
    // An iteration that did not settle has no state of its own to test: its last iterate, far beyond the deflection
    // limit, can have springs that hold nothing. The system it started from is tested, the soil's moduli at a small
    // deflection: beyond its critical thrust the pile has no stable state at those deflections or larger ones.
    if (end == IterationEnd::Failed) {
        const Real startTip = TipSecant(pile.data(), 0);
        if (BeyondCriticalThrust(pile, load, pile.equationStiffnesses().data(), pile.startModuli().data(), startTip,
                                 result.failure))
            result.failure = CaseFailure::BeyondBuckling;
        return result;
    }
    NodeResults(pile, load, tipStiffness, result);
    HeadValuesAndExtremes(load, result);
    if (std::fabs(result.headDeflection) > pile.data().deflectionLimit)
        result.failure = CaseFailure::ExcessiveDeflection;
    CheckSectionCapacities(pile, result);
    // Past a critical thrust the equations still have a solution, an unstable one, whatever else it exceeds: its
    // tangent system tells, as the secant system the iteration solved does not.
    if (TestedForStability(result.failure) &&
        fallback_.BeyondCriticalThrust({&pile, &load, &w_, &extended_.ys, &nodeCurves_}, extended_.y))
        result.failure = CaseFailure::BeyondBuckling;
    return result;
}

void BeamColumnSolver::TakeLoads(const PileModel& pile, const Profile* distributed, const Profile* movement)
{
    const auto& nodes = pile.nodes();
    const std::size_t count = nodes.size();
    // A case without distributed loads or soil movement after one without them finds the zeros that one left.
    for (std::size_t i = 0; i < count && (distributed || movement || unloadedNodes_ != count); ++i) {
        const PileNode& node = nodes[i];
        // A node on the end of a profile takes its end value: the tolerance is the one of the layers.
        const Real tolerance = 1e-6L * pile.step();
        w_[i] = distributed ? ProfileValue(*distributed, node.x, tolerance) : 0;
        const Real ys = movement ? ProfileValue(*movement, node.x, tolerance) : 0;
        if (!SameBits(ys, extended_.ys[i]))
            splitFresh_ = false;
        extended_.ys[i] = ys;
        fast_.ys[i] = static_cast<double>(extended_.ys[i]);
    }
    unloadedNodes_ = distributed || movement ? 0 : count;
}

bool BeamColumnSolver::TakeSectionCurves(const PileModel& pile, const std::vector<const MomentCurvatureCurve*>* curves)
{
    const auto& nodes = pile.nodes();
    const std::size_t count = nodes.size();
    bool anyCurve = false;
    nodeCurves_.assign(count, nullptr);
    for (std::size_t i = 0; curves && i < count; ++i) {
        std::size_t s = static_cast<std::size_t>(nodes[i].section);
        nodeCurves_[i] = s < curves->size() ? (*curves)[s] : nullptr;
        anyCurve = anyCurve || nodeCurves_[i];
    }
    return anyCurve;
}

BeamColumnSolver::IterationEnd BeamColumnSolver::SolveByAttempts(const PileModel& pile, const LoadCaseSi& load,
                                                                 bool anyCurve, Real& tipStiffness,
                                                                 CaseResult& result)
{
    // An elastic pile is first solved with row exchanges only where a diagonal entry is far below the largest
    // one beneath it, which keeps the rows of the band short: round-off then differs from that of partial
    // pivoting, which moves the deflections far less than the tolerance and the relaxation damps. That attempt
    // iterates in double while double's round-off stays far below the changes, then in the extended real; where
    // it converges in double, its last solution is refined once more with the correction added in the extended
    // real, so that the deflections of its last system have the extended real's round-off. Where double might
    // move the course itself (a system it solves to few digits even when refined, a solve that fails), the case
    // is solved from the start in the extended real; a case that creeps or fails is solved again with partial
    // pivoting, since its end can turn on the last bits. A case that creeps, swings or runs away in the first
    // attempt goes to partial pivoting at once: double's round-off stayed far below its changes, and the
    // extended real with the diagonal kept takes the same course.
    IterationCourse course;
    IterationEnd end = alongLoads_ ? IterationEnd::Unsettled : IterationEnd::Restart;
    if (alongLoads_) {
        fallbackStart_.assign(pile.nodes().size() + 4, Real(0));
        fallbackLargestHead_ = 0;
        result.iterations = alongLoadsAfter_;
    }
    if (!anyCurve && !alongLoads_) {
        end = Iterate(fast_, pile, load, false, Attempt::Fast, course, tipStiffness, result);
        end = FinishInDouble(end, Attempt::Fast, pile, load, course, tipStiffness, result);
        if (end == IterationEnd::Restart) {
            course = {};
            end = Iterate(extended_, pile, load, false, Attempt::KeptDiagonal, course, tipStiffness, result);
        } else if (end == IterationEnd::Diverted) {
            course = {};
            end = Iterate(fast_, pile, load, false, Attempt::PartialPivoting, course, tipStiffness, result);
            end = FinishInDouble(end, Attempt::PartialPivoting, pile, load, course, tipStiffness, result);
        }
    }
    if (end == IterationEnd::Restart || end == IterationEnd::Diverted) {
        course = {};
        end = Iterate(extended_, pile, load, anyCurve, Attempt::PartialPivoting, course, tipStiffness, result);
    }
    return end;
}

BeamColumnSolver::IterationEnd BeamColumnSolver::FinishInDouble(IterationEnd end, Attempt attempt,
                                                                const PileModel& pile, const LoadCaseSi& load,
                                                                IterationCourse& course, Real& tipStiffness,
                                                                CaseResult& result)
{
    const std::size_t count = pile.nodes().size();
    if (end == IterationEnd::Handover) {
        std::copy(fast_.es.begin(), fast_.es.begin() + static_cast<std::ptrdiff_t>(count), extended_.es.begin());
        std::copy(fast_.yEvaluated.begin(), fast_.yEvaluated.begin() + static_cast<std::ptrdiff_t>(count),
                  extended_.yEvaluated.begin());
        std::copy(fast_.yPrevious.begin(), fast_.yPrevious.begin() + static_cast<std::ptrdiff_t>(count + 4),
                  extended_.yPrevious.begin());
        return Iterate(extended_, pile, load, false, attempt, course, tipStiffness, result);
    }
    if (end == IterationEnd::Converged) {
        std::copy(fast_.es.begin(), fast_.es.begin() + static_cast<std::ptrdiff_t>(count), extended_.es.begin());
        std::copy(fast_.y.begin(), fast_.y.begin() + static_cast<std::ptrdiff_t>(count + 4), extended_.y.begin());
        Refine(pile);
        for (std::size_t k = 0; k < count + 4; ++k)
            extended_.y[k] += correction_[k];
        if (!AllFinite(extended_.y, count + 4))
            return IterationEnd::Restart;
        result.lastHeadDeflection = extended_.y[2];
    }
    return end;
}

void BeamColumnSolver::NodeResults(const PileModel& pile, const LoadCaseSi& load, Real tipStiffness,
                                   CaseResult& result) const
{
    const int n = pile.increments();
    const auto& nodes = pile.nodes();
    const std::size_t count = static_cast<std::size_t>(n) + 1;
    const Real h = pile.step();
    const std::vector<Real>& es = extended_.es;
    const std::vector<Real>& ys = extended_.ys;
    // Results at the nodes, by the same differences as the equations.
    const Real q = load.axial;
    auto Y = [&](int i) { return extended_.y[static_cast<std::size_t>(i + 2)]; };
    auto R = [&](int i) { return ei_[static_cast<std::size_t>(std::clamp(i, 0, n))]; };
    auto M = [&](int i) { return R(i) * (Y(i - 1) - 2 * Y(i) + Y(i + 1)) / (h * h); };
    // The values that the node rows, the nodes and the iteration hold are taken as they stand, moved as bytes
    // rather than loaded and stored by the 80-bit unit one by one.
    auto copied = [&](auto value) {
        std::vector<Real> v(count);
        for (std::size_t k = 0; k < count; ++k)
            std::memcpy(&v[k], &value(k), sizeof(Real));
        return v;
    };
    result.x = copied([&](std::size_t k) -> const Real& { return nodes[k].x; });
    result.pm = copied([&](std::size_t k) -> const Real& { return nodes[k].pm; });
    result.ym = copied([&](std::size_t k) -> const Real& { return nodes[k].ym; });
    // An elastic node beside a joint shows its own section's stiffness; its equation's blend is no property of the
    // pile at the node.
    result.ei = copied([&](std::size_t k) -> const Real& { return nodeCurves_[k] ? ei_[k] : nodes[k].ei; });
    result.y.assign(extended_.y.begin() + 2, extended_.y.begin() + static_cast<std::ptrdiff_t>(count + 2));
    result.modulus.assign(es.begin(), es.begin() + static_cast<std::ptrdiff_t>(count));
    result.load.assign(w_.begin(), w_.begin() + static_cast<std::ptrdiff_t>(count));
    result.movement.assign(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(count));
    for (auto* v :
         {&result.slope, &result.moment, &result.shear, &result.reaction, &result.curvature, &result.tipShear})
        v->assign(count, 0);
    bool softClayNodes = false;
    Real largestSoftClayRatio = 0;
    // The moments of the node before, this one and the next, each worked out once.
    Real mBefore = M(-1), m = M(0);
    for (int i = 0; i <= n; ++i) {
        std::size_t k = static_cast<std::size_t>(i);
        const PileNode& node = nodes[k];
        Real s = (Y(i + 1) - Y(i - 1)) / (2 * h);
        const Real mAfter = M(i + 1);
        result.slope[k] = s;
        result.moment[k] = m;
        result.shear[k] = (mAfter - mBefore) / (2 * h) + q * s;
        result.reaction[k] = -es[k] * (Y(i) - ys[k]);
        const Real shownEi = result.ei[k];
        result.curvature[k] = shownEi > 0 ? m / shownEi : 0;
        if (node.curve.kind() == PyCurve::Kind::StrongRock && node.ym > 0 &&
            std::fabs(Y(i) - ys[k]) / node.ym > node.curve.FullyMobilised(0))
            result.pastRockFailure = true;
        if (node.curve.kind() == PyCurve::Kind::SoftClay) {
            softClayNodes = true;
            largestSoftClayRatio = std::max(largestSoftClayRatio, std::fabs(Y(i) - ys[k]) / node.width);
        }
        mBefore = m;
        m = mAfter;
    }
    // Deep nodes on curves with an infinite initial slope always end below the limiting deflection; only a
    // pile that barely moves anywhere in the soft clay is worth the warning.
    result.tinyDeflectionInSoftClay = softClayNodes && largestSoftClayRatio < TinyDeflectionRatio;
    result.tipForce = tipStiffness * Y(n);
    result.tipShear[static_cast<std::size_t>(n)] = result.tipForce;
}

void BeamColumnSolver::CheckSectionCapacities(const PileModel& pile, CaseResult& result) const
{
    // A node's moment is its stiffness, the secant of its curve at the curvature that the last update took, times its
    // curvature now: on the level part of its curve, where the moment stays at the peak, it lies off the peak by as
    // much, relatively, as the two curvatures differ. The moment is judged against the peak with twice that as its
    // tolerance, so that a hinge on the level part holds whichever way round-off or the unit system tips it; what
    // fails the section is a curvature beyond the curve's end, or a moment above the peak by more than that.
    const auto& nodes = pile.nodes();
    for (std::size_t k = 0; k < nodes.size() && result.ok(); ++k) {
        const MomentCurvatureCurve* curve = nodeCurves_[k];
        if (!curve)
            continue;
        const Real phi = std::fabs(result.curvature[k]) * nodes[k].curvatureScale, before = bending_[k].taken;
        const Real accuracy = std::max(before > 0 ? std::fabs(phi - before) / before : Real(0), PlateauRoundOff);
        if (!std::isfinite(phi) || !std::isfinite(result.moment[k]))
            result.failure = CaseFailure::NonFinite;
        else if (std::fabs(result.moment[k]) / nodes[k].momentScale > curve->PeakMoment() * (1 + 2 * accuracy) ||
                 phi > curve->points.back().curvature)
            result.failure = CaseFailure::SectionCapacity;
    }
}

} // namespace kalno::engine
