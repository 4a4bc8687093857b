#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BandedSolver.h"
#include "engine/solver/ChangeHistory.h"
#include "engine/solver/NewtonFallback.h"
#include "engine/solver/SplitReal.h"
#include "engine/section/BendingStiffnessUpdate.h"
#include "engine/section/MomentCurvature.h"
#include "engine/soil/PyCurve.h"
#include "platform/Real.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kalno::engine {

// One node of the discretised pile: depth below the head, bending stiffness, width and the soil beside it.
// A node inside the pile that lies on a soil discontinuity (the ground surface, a layer boundary, the bottom
// of a layer) takes the mean of the springs above and below it, so that the jump in stiffness costs no more
// than the second-order error of the differences elsewhere; the head and tip nodes take the soil inside the
// pile's length.
struct PileNode {
    // Made member by member: a record of four curves, most of which stay without soil, is not cleared in full first.
    PileNode() {}

    Real x = 0;
    Real ei = 0;
    Real width = 0;
    int section = 0; // index of the pile section at the node
    // A node of a tapered elastic-plastic section follows its section's curve Mr(φ) scaled to its own stiffness
    // and plastic moment: M(φ) = momentScale Mr(curvatureScale φ). Both are 1 for every other node.
    Real momentScale = 1;
    Real curvatureScale = 1;
    Real pm = 1;
    Real ym = 1;
    // Whether the node has a spring, and the terms of its modulus that stay the same through the analysis: the
    // deflection below which the secant of that deflection stands, over ym, and pm/ym. The iteration reads these
    // and `curve` at every node: they lie together.
    bool hasSoil = false;
    bool onDiscontinuity = false;
    // Where a slope or batter makes the soil differ with the direction: `curve` and `curveAbove` serve positive
    // deflections relative to the soil, the two negative curves negative ones.
    bool asymmetric = false;
    Real floorOverYm = 0;
    Real pmOverYm = 0;
    PyCurve curve;      // the soil below the node
    // The soil above the node, when it differs; or, where a layer boundary or a joint of sections of different
    // widths lies within a step of the node, the soil beyond it against the pile's width there. It takes
    // `otherShare` of the node's spring: half on the discontinuity.
    PyCurve curveAbove;
    Real otherShare = 0.5L;
    PyCurve curveNegative;
    PyCurve curveAboveNegative;

    bool HasSoil() const { return curve.HasSoil() || (onDiscontinuity && curveAbove.HasSoil()); }
    // pm p(y/ym)/y, the secant modulus of the node's spring at deflection y relative to the soil, in the
    // arithmetic of y.
    template <class T>
    T Modulus(T y) const
    {
        T relative = std::fabs(y) / static_cast<T>(ym);
        const bool negative = asymmetric && y < 0;
        const T floor = static_cast<T>(floorOverYm);
        T secant = (negative ? curveNegative : curve).Secant(relative, floor);
        if (onDiscontinuity)
            secant += static_cast<T>(otherShare) *
                      ((negative ? curveAboveNegative : curveAbove).Secant(relative, floor) - secant);
        return static_cast<T>(pmOverYm) * secant;
    }
};

// The pile of one length cut into n equal increments (nodes 0..n). A node on a section boundary takes the
// section below it; the tip takes the last section.
class PileModel {
public:
    PileModel(const AnalysisData& data, Real length);

    int increments() const { return n_; }
    Real step() const { return h_; }
    const std::vector<PileNode>& nodes() const { return nodes_; }
    // Per node, its modulus folded for the iteration in double: together in an array of their own, since the
    // iteration reads them at every node in every step.
    const std::vector<FoldedSecant>& secants() const { return secants_; }
    // Per node, the modulus with which every load case's iteration starts, the same for all of them: the secant at
    // StartDeflectionRatio of the width, within the working range of every curve.
    const std::vector<Real>& startModuli() const { return startModuli_; }
    static constexpr Real StartDeflectionRatio = 0.01L;
    // Per node, the stiffness of its difference equation, R in M = R (y(i-1) − 2 y(i) + y(i+1))/h²: where an
    // elastic section meets another within a step of the node, the one whose flexibility is that of the pile under
    // the node's hat of differences, 1/R = ∫ hat/EI dx / ∫ hat dx, so that the jump costs no more than the
    // second-order error of the differences elsewhere; else the node's `ei`.
    // Both are arrays of their own, since every case starts from them: read from the nodes, whose curves make
    // each several cache lines long, they would cost a miss per node.
    const std::vector<Real>& equationStiffnesses() const { return equationStiffnesses_; }
    const AnalysisData& data() const { return *data_; }

    // Stiffness and width of the pile at depth x; not numbers, and section -1, for a depth that is not finite.
    static void SectionAt(const AnalysisData& data, Real x, Real& ei, Real& width, int* index = nullptr);
    // p- and y-multipliers at depth x: linear between the table's depths, constant beyond its ends; not numbers for
    // a depth that is not finite.
    static void ModifiersAt(const AnalysisData& data, Real x, Real& pm, Real& ym);

private:
    // The discontinuities of the soil springs, with the layers on either side of each, the same for every node:
    // the layer edges where the soil changes, and the joints of sections of different widths.
    struct SpringJumps {
        struct Edge {
            Real depth;
            int below;
            int above;
        };
        struct Joint {
            Real depth;
            int below;
            int above;
            Real widthBelow;
            Real widthAbove;
        };
        std::vector<Edge> edges;
        std::vector<Joint> joints;
    };
    static SpringJumps SpringJumpsOf(const AnalysisData& data, Real tolerance);
    // The section of the node at its depth, with the scales of a tapered elastic-plastic section.
    static void TakeSection(const AnalysisData& data, PileNode& node);
    // The soil of node `i`: its curves below and above it, and the share of the soil beyond a jump of the springs
    // within a step of it.
    void TakeSoil(const AnalysisData& data, int i, const SpringJumps& jumps, Real tolerance, PileNode& node) const;
    Real EquationStiffness(const AnalysisData& data, int i) const;

    const AnalysisData* data_;
    int n_;
    Real length_;
    Real h_;
    std::vector<PileNode> nodes_;
    std::vector<FoldedSecant> secants_;
    std::vector<Real> startModuli_;
    std::vector<Real> equationStiffnesses_;
};

// Singular: the system of the first iteration, with the moduli of a small deflection, is singular: nothing
// restrains the pile. TooStiffForSoil: that system is singular although the soil holds the pile as a rigid body:
// its springs lie below the round-off of its bending terms. SoilFailure: the system becomes singular later, as the soil gives way under a deflection
// still below the limit. SectionCapacity: a node of a nonlinear section bends beyond the last point of its curve.
// BeyondBuckling: the axial load exceeds the buckling load of the pile in its soil, so that the equilibrium found
// is unstable (it moves against the load, or away from it without bound). NotConverged: the iteration reached its
// limit without settling; StillConverging: it reached the limit while its changes still fell steadily, so that a
// larger limit would end it.
enum class CaseFailure {
    None,
    NotConverged,
    StillConverging,
    ExcessiveDeflection,
    Singular,
    TooStiffForSoil,
    NonFinite,
    SectionCapacity,
    SoilFailure,
    BeyondBuckling
};

// Why a case has no solution, as the report and the run notes say it ("solved" for None).
const char* CaseFailureText(CaseFailure failure);

// The response of the pile to one load case, in SI, at nodes 0..n.
struct CaseResult {
    CaseFailure failure = CaseFailure::None;
    int iterations = 0;
    Real lastChange = 0;
    Real lastHeadDeflection = 0; // of the last iterate, also when the case fails
    bool tinyDeflectionInSoftClay = false; // the deflection in soft clay stays below the limiting value everywhere
    bool pastRockFailure = false;          // a node in vuggy limestone deflects beyond its failure deflection

    std::vector<Real> x, y, slope, moment, shear, reaction, ei, modulus, load, movement, curvature, pm, ym,
        tipShear;

    Real headShear = 0;
    Real headMoment = 0;
    Real headDeflection = 0;
    Real headSlope = 0;
    Real maxMoment = 0;     // signed value of largest magnitude
    Real maxMomentDepth = 0;
    Real maxShear = 0;
    Real tipForce = 0;      // shear carried by the tip spring

    bool ok() const { return failure == CaseFailure::None; }

    // The node values that the tables print: at the head, what the head condition gives where it gives a
    // value, since the solution meets it to round-off only (a fixed head's zero slope would print as 1E-21).
    // The head values are the node's own where the condition leaves them free.
    Real DeflectionAt(std::size_t k) const { return k == 0 ? headDeflection : y[k]; }
    Real SlopeAt(std::size_t k) const { return k == 0 ? headSlope : slope[k]; }
    Real MomentAt(std::size_t k) const { return k == 0 ? headMoment : moment[k]; }
    Real ShearAt(std::size_t k) const { return k == 0 ? headShear : shear[k]; }
};

// Finite-difference solution of EI y'''' + Q y'' + Es (y − ys) − w = 0 (Matlock & Reese 1960; Reese & Van Impe
// 2001), with two imaginary nodes beyond each end, and secant iteration on the soil modulus Es = p(y)/y.
class BeamColumnSolver {
public:
    explicit BeamColumnSolver(int maxIncrements);

    // `curves`, when given, holds per pile section the moment-curvature curve at the case's thrust (null for an
    // elastic section): the bending stiffness of those nodes is then the secant M/φ of the curve at the node's
    // moment, updated in the same iteration as the soil moduli.
    CaseResult Solve(const PileModel& pile, const LoadCaseSi& load, const Profile* distributed,
                     const Profile* movement, const std::vector<const MomentCurvatureCurve*>* curves = nullptr);

private:
    // What an iteration in the arithmetic T works on: the system, the soil moduli and movements, the deflections
    // y(-2) .. y(n+2) of this and the last iteration, those the moduli are taken at, and the kept terms of the
    // node rows.
    // What a set of node rows was last worked out from.
    struct RowsFrom {
        std::size_t count = 0;
        Real q = 0, h = 0;
        std::vector<Real> ei, w;
    };
    // The kept terms of the node rows, worked out again only where the stiffness, the thrust, the step or the
    // loads differ in their bits from those they were last worked out from: the cases of a run mostly share them.
    template <class T>
    struct NodeRows {
        explicit NodeRows(std::size_t nodes) : nodeRows(nodes), loadTerms(nodes) {}
        std::vector<std::array<T, 5>> nodeRows; // per node, its equation's terms without the spring
        std::vector<T> loadTerms;               // per node, the distributed load's term, w h^4
        RowsFrom rowsFrom;
    };
    template <class T>
    struct IterationState : NodeRows<T> {
        explicit IterationState(int maxIncrements);
        BandedSolver<4, 4, T> system;
        // The node rows whose terms the system was last given, until they are worked out again.
        const std::array<T, 5>* rowsGiven = nullptr;
        std::vector<T> es, ys, y, yPrevious, yEvaluated;
        // The relaxed deflections and the solutions of the last cycle of iterations, a ring of LongestCycle + 1
        // iterates each, left unset until written: an attempt reads only the iterates it wrote, and most never
        // write one.
        std::unique_ptr<T[]> cycleDeflections, cycleSolutions;
    };
    // Where an iteration stands between two of its steps, besides its arrays: the steps done, the last changes
    // of the deflections and what the convergence test and the extrapolation keep of them.
    struct IterationCourse {
        int iteration = 0;
        Real previousChange = 0, changeBefore = 0, changeEarlier = 0;
        Real extrapolatedRho = 0;
        int extrapolatedAt = 0;
        bool relaxed = false;
        Real largestHeadDeflection = 0;
    };
    // The attempts at a case, in their order. Fast: an elastic pile, in double with a refined solve while the
    // changes stay far above its round-off, then in the extended real, both keeping diagonal pivots.
    // KeptDiagonal: the same in the extended real from the start. PartialPivoting: the last. The first two go on
    // with partial pivoting where they have not settled in their steady iterations.
    enum class Attempt { Fast, KeptDiagonal, PartialPivoting };
    // How an iteration ended. Restart: the attempt may not end the case (its solve failed or round-off was too
    // large), and the next attempt solves it from the start. Diverted: the attempt may not end the case because
    // of its course (it crept, swung, ran away or reached the iteration limit); the changes stayed far above the
    // round-off of its solves, so that the extended real with the same pivots would take the same course, and
    // partial pivoting solves it from the start. Failed: the result says why. Handover: the iteration in double
    // came as close as its round-off allows, and goes on in the extended real. Unsettled: the iteration does not
    // settle (SettlingWatch), and the Newton solve goes on from its last iterate, in fallbackStart_.
    enum class IterationEnd { Converged, Restart, Diverted, Failed, Handover, Unsettled };

    // Writes the boundary rows into `s`, and returns the node rows for its solve to write.
    // `stiffnessChanged`: the bending stiffness differs from that of the last assembly of this solve into `s`.
    template <class T>
    typename BandedSolver<4, 4, T>::SpringRows Assemble(IterationState<T>& s, const PileModel& pile,
                                                        const LoadCaseSi& load, Real tipStiffness,
                                                        bool stiffnessChanged);
    // The steps of Assemble. The kept terms of the node rows and their load terms, worked out again unless they
    // stand from the same bits of the stiffness, the thrust, the step and the loads; whether they were.
    template <class T>
    bool WriteNodeRows(IterationState<T>& s, const PileModel& pile, const LoadCaseSi& load);
    template <class T>
    struct BoundaryWriter;
    // The two rows of the head condition, and the two of the tip: no moment, and the shear of the tip spring.
    template <class T>
    void HeadRows(BoundaryWriter<T>& boundary, const PileModel& pile, const LoadCaseSi& load) const;
    template <class T>
    void TipRows(BoundaryWriter<T>& boundary, const PileModel& pile, const LoadCaseSi& load, Real tipStiffness) const;
    // The secant iteration in the arithmetic T, from the start or from where `course` stands.
    template <class T>
    IterationEnd Iterate(IterationState<T>& s, const PileModel& pile, const LoadCaseSi& load, bool anyCurve,
                         Attempt attempt, IterationCourse& course, Real& tipStiffness, CaseResult& result);
    // The steps of Iterate, inlined in it where they are hot, on where one call of it stands (BeamColumn.cpp).
    template <class T>
    struct IterationRun;
    // The start of a case: the moduli of a small deflection, the stiffnesses of the equations, the tip at rest.
    template <class T>
    void StartIteration(IterationRun<T>& run);
    // The solve of one iteration's system into `s.y`; the end of the iteration where it could not be solved or its
    // solution is not finite.
    template <class T>
    std::optional<IterationEnd> SolveStep(IterationRun<T>& run);
    // The end of an iteration whose system could not be solved, in an attempt that may not restart.
    template <class T>
    IterationEnd FailedSolve(IterationRun<T>& run);
    // The end of an iteration that met a value that is not a number: a restart, or the case fails.
    template <class T>
    IterationEnd NotFinite(IterationRun<T>& run);
    // The refinement of the solution and the measure of its round-off at the first step of an attempt; a restart
    // where the round-off of double is beyond what the attempt in double accepts.
    template <class T>
    std::optional<IterationEnd> RoundOffStep(IterationRun<T>& run);
    // At the first step of an attempt in double: the first system in the extended real, which becomes the first
    // iterate, and the round-off of double measured on it. False where the attempt may not go on in double.
    template <class T>
    bool MeasureRoundOffInDouble(IterationRun<T>& run);
    // At the first step of an attempt in the extended real: the round-off of its solve, and whether it is refined.
    template <class T>
    void MeasureRoundOff(IterationRun<T>& run);
    // The deflections at which the next moduli are taken: relaxed, extrapolated, and kept for a cycle.
    template <class T>
    void NextEvaluation(IterationRun<T>& run, T extrapolation, const typename ChangeHistory<T>::Cycle& cycle);
    // The soil moduli at those deflections; returns their sum, scaled as AllFinite scales it, where they were
    // worked out in double.
    template <class T>
    double NextModuli(IterationRun<T>& run);
    // The secant stiffnesses of the nodes whose stiffness follows a moment-curvature curve; `afterCycle` where the
    // solution was extrapolated over a cycle, which leaves no branch known.
    template <class T>
    void NextBendingStiffnesses(IterationRun<T>& run, bool afterCycle);
    // The end of an iteration that reached the iteration limit or ran away: the next attempt, or the verdict.
    template <class T>
    IterationEnd AtIterationLimit(IterationRun<T>& run);
    Real TipSecant(const AnalysisData& data, Real y) const;
    // Whether the system of the given bending stiffnesses and soil moduli lies beyond a critical thrust
    // (Stability.h), for a case that ended with `failure`: converged, or without settling or beyond the deflection
    // limit, where the instability is why; never for a system that could not be solved.
    bool BeyondCriticalThrust(const PileModel& pile, const LoadCaseSi& load, const Real* bending, const Real* springs,
                              Real tipStiffness, CaseFailure failure) const;
    // Keeps the first `count` deflections of an iteration that does not settle, and the largest head deflection
    // it reached, for the Newton solve: out of the iteration's loop, which it would otherwise crowd.
    template <class T>
    [[gnu::noinline, gnu::cold]] IterationEnd HandOver(const std::vector<T>& y, std::size_t count, Real largestHead,
                                                       int iteration, CaseResult& result);
    // The Newton solve from fallbackStart_ within the iterations the secant iteration left; where it converges,
    // the state of its solution stands where the secant iteration leaves its own. False with the failure in
    // `result` where it does not.
    bool GoOnByNewton(const PileModel& pile, const LoadCaseSi& load, Real& tipStiffness, CaseResult& result);
    // A case whose secant iteration settled on an unstable equilibrium is solved again along the path of its loads
    // from the straight pile, with the iterations the first solve left: where a stable equilibrium lies on that
    // path, it is the solution. The solve of a case, by the secant iteration or, with alongLoads_, by that path
    // alone: apart from Solve, so that the solve calls no solve and is compiled as one without the path is.
    CaseResult SolveOnce(const PileModel& pile, const LoadCaseSi& load, const Profile* distributed,
                         const Profile* movement, const std::vector<const MomentCurvatureCurve*>* curves);
    // The steps of SolveOnce. The distributed loads and the soil movements of the case at the nodes.
    void TakeLoads(const PileModel& pile, const Profile* distributed, const Profile* movement);
    // Per node, the moment-curvature curve of its section at the case's thrust; whether any node has one.
    bool TakeSectionCurves(const PileModel& pile, const std::vector<const MomentCurvatureCurve*>* curves);
    // The secant iteration by its attempts, in their order, or the start of the path of the loads; how the last
    // attempt ended.
    IterationEnd SolveByAttempts(const PileModel& pile, const LoadCaseSi& load, bool anyCurve, Real& tipStiffness,
                                 CaseResult& result);
    // After an attempt in double that ended with `end`: where it handed over, the iteration goes on in the extended
    // real; where it converged, its last solution is refined once more with the correction added in the extended
    // real. How the attempt ends then.
    IterationEnd FinishInDouble(IterationEnd end, Attempt attempt, const PileModel& pile, const LoadCaseSi& load,
                                IterationCourse& course, Real& tipStiffness, CaseResult& result);
    // The deflections, slopes, moments, shears, reactions and the other values at the nodes of the solution, with
    // the force of the tip spring.
    void NodeResults(const PileModel& pile, const LoadCaseSi& load, Real tipStiffness, CaseResult& result) const;
    // The failure of a nonlinear section whose moment or curvature the solution takes beyond its curve.
    void CheckSectionCapacities(const PileModel& pile, CaseResult& result) const;
    bool alongLoads_ = false;
    int alongLoadsAfter_ = 0;
    // How far round-off moves the extended real's solve of the system it has just solved: the same system solved
    // in double, with the same pivots, errs by about its condition times double's unit round-off, and the extended
    // real by as much less as its unit round-off is smaller. `proportional` where double's error is small enough
    // to grow as its unit round-off does; beyond it (a system near buckling) double has lost too many digits to
    // tell, and the value bounds the extended real's round-off from below only. Nothing where double cannot solve
    // the system. Sets whether the extended solves of the iteration are refined: where double's error is beyond
    // what the attempt in double accepts, the extended real's is beyond the digits the data hold.
    struct RoundOffEstimate {
        Real value = 0;
        bool proportional = false;
        bool refined = false; // double's error is beyond what the attempt in double accepts
    };
    // The estimate from the solutions of one system in the extended real and in double, over `count` values.
    static std::optional<RoundOffEstimate> RoundOffOf(const std::vector<Real>& precise,
                                                      const std::vector<double>& coarse, std::size_t count);
    // The estimate of the first system of the last attempt in double, unrefined.
    std::optional<RoundOffEstimate> firstRoundOff_;
    // The extended real's system holds the case's first system as the attempt in double solved it, with the
    // pivots of the attempt that follows a restart, and nothing has solved another since.
    bool firstSystemSolved_ = false;
    std::optional<RoundOffEstimate> ExtendedRoundOff(const PileModel& pile, const LoadCaseSi& load, Real tipStiffness,
                                                     Real keepDiagonal);
    // One step of iterative refinement of the double solution in fast_.y of the system last assembled into fast_:
    // its residual in the extended real, from the node rows kept in extended_ and the boundary rows, and the
    // correction solved with the double factors. The fourth differences amplify round-off of the system by up to
    // the fourth power of the increments; the step takes the error from that of double to about the extended
    // real's.
    void Refine(const PileModel& pile);
    // One step of iterative refinement of the extended solution in extended_.y of the system last solved in
    // extended_, with its factors. The residual is taken in difference form, each node's bending as the second
    // difference of the moments EI (y(i−1) − 2 y(i) + y(i+1)) and its spring apart: on a short stiff pile with many
    // increments a node's spring is some 1e-14 of its bending terms, whose rounding as entries of the matrix would
    // leave the pile's rigid-body motion to that many digits less than the data hold.
    void RefineExtended(const PileModel& pile, const LoadCaseSi& load);
    std::vector<Real> curvatures_, extendedCorrection_;
    bool refineExtended_ = false;
    // The kept terms of the extended node rows, the load terms and the movements, split for the refinement's
    // residual (SplitReal); where one does not split exactly, the refinement reads the extended terms.
    void SplitNodeRows(std::size_t count);
    std::vector<std::array<SplitReal, 7>> split_; // per node, its five terms, its load term, its movement
    bool splitFresh_ = false; // split from the extended node rows of the last assembly with a new stiffness
    bool splitExact_ = false;
    bool unloaded_ = false; // no node of the split rows has a load term or a movement: those two are not split
    // Per node, how many nodes from it on repeat the five terms of the node before them, which are symmetric
    // (the first as the last, the second as the fourth): 0 where the node does not.
    std::vector<std::uint32_t> repeated_;

    // The head and tip rows of the last assembly, in the extended real: the head rows over columns 0 .. 4, the tip
    // rows over columns n .. n + 4.
    // The same rows in difference form, for the residual of the extended solve: at node `node`, the factors of
    // the second differences at the node before, at it and after it, of the central difference
    // y(node + 1) − y(node − 1) and of y(node) itself. A stiffness recorded whole, not summed into the entries of
    // the neighbouring deflections, keeps a shift of the whole pile out of its rounding.
    struct DifferenceRow {
        int node = 0;
        std::array<Real, 3> curvatures{};
        Real central = 0, direct = 0;
    };
    struct BoundaryRows {
        std::array<std::array<Real, 5>, 4> entries{};
        std::array<Real, 4> rhs{};
        std::array<DifferenceRow, 4> differences{};
    };
    BoundaryRows boundary_;
    std::vector<double> correction_;

    IterationState<Real> extended_;
    IterationState<double> fast_;
    std::vector<Real> ei_, w_;
    std::size_t unloadedNodes_ = 0; // the nodes whose loads and movements the last case left +0, all or none
    std::vector<BendingState> bending_;
    NewtonFallback fallback_;
    std::vector<Real> fallbackStart_;
    Real fallbackLargestHead_ = 0; // the largest head deflection of the secant iteration before it
    std::vector<const MomentCurvatureCurve*> nodeCurves_; // per node, null for an elastic section
};

} // namespace kalno::engine
