#include "engine/analyses/PileHeadStiffness.h"

#include "engine/solver/HeadLoadSolver.h"
#include "model/InputCodes.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

std::vector<Real> StiffnessFractions(int distribution, int points)
{
    std::vector<Real> f;
    const int n = std::clamp(points, 1, MaxStiffnessPoints);
    for (int j = 1; j <= n; ++j) {
        if (distribution == 0)
            f.push_back(n == 1 ? Real(1) : std::pow(Real(10), Real(-2) + Real(2) * (j - 1) / (n - 1)));
        else
            f.push_back(Real(j) / n);
    }
    return f;
}

StiffnessResult ComputeHeadStiffness(const AnalysisData& data, const StiffnessInput& input, const CaseResult* case1)
{
    StiffnessResult out;
    const Real axial = data.loads.empty() ? 0 : data.loads.front().axial;
    HeadLoadSolver solver(data, {axial});
    if ((out.error = solver.CurveError(axial, &out.problem)) != 0)
        return out;
    auto fail = [&](std::size_t point, const std::string& why) {
        out.incomplete = true;
        out.problem = "The pile-head stiffness matrix cannot be computed at point " + std::to_string(point + 1) +
                      ": " + why;
        return out;
    };
    // The first of the two runs of a point that has no solution, and why.
    auto failedRun = [](const CaseResult& first, const CaseResult& second, const char* firstName,
                        const char* secondName) {
        const CaseResult& failed = first.ok() ? second : first;
        return std::string(first.ok() ? secondName : firstName) + " alone has no solution: " +
               CaseFailureText(failed.failure) + ".";
    };
    const std::vector<Real> fractions = StiffnessFractions(input.distribution, input.points);
    // The two runs of a point, each to the accuracy relative to the larger's deflections that the tolerance gives
    // those: the matrix combines them, and near a buckling load its inversion multiplies their relative errors, so
    // that a run whose deflections are a few times the tolerance would leave few digits in every entry.
    auto solvePair = [&](int condition, Real first1, Real first2, Real second1, Real second2) {
        CaseResult first = solver.Solve(condition, first1, first2, axial);
        CaseResult second = solver.Solve(condition, second1, second2, axial, LargestDeflection(first));
        if (LargestDeflection(second) > LargestDeflection(first))
            first = solver.Solve(condition, first1, first2, axial, LargestDeflection(second));
        return std::pair{std::move(first), std::move(second)};
    };

    if (input.method == 0) {
        const Real v1 = data.loads.front().value1, m1 = data.loads.front().value2;
        for (std::size_t j = 0; j < fractions.size(); ++j) {
            const Real v = fractions[j] * v1, m = fractions[j] * m1;
            const auto [rv, rm] = solvePair(HeadCondition::ShearMoment, v, 0, 0, m);
            if (!rv.ok() || !rm.ok())
                return fail(j, failedRun(rv, rm, "the pile-head shear", "the pile-head moment"));
            // Flexibility [y; θ] = F [V; M], column by column from the two runs, then K = F⁻¹.
            const Real fyv = rv.headDeflection / v, ftv = -rv.headSlope / v;
            const Real fym = rm.headDeflection / m, ftm = -rm.headSlope / m;
            const Real det = fyv * ftm - fym * ftv;
            if (!(std::fabs(det) > 0) || !std::isfinite(det))
                return fail(j, "the flexibility matrix is singular.");
            out.rows.push_back({v, m, ftm / det, -fym / det, -ftv / det, fyv / det, rv.headDeflection, -rm.headSlope});
        }
        return out;
    }

    Real yMax = input.maxDeflection * data.scale.length, thetaMax = input.maxRotation;
    if (input.method == 1) {
        if (!case1 || !case1->ok())
            return fail(0, "load case 1 has no solution to take the deflection and rotation from.");
        yMax = case1->headDeflection;
        thetaMax = -case1->headSlope;
    }
    if (yMax == 0 || thetaMax == 0)
        return fail(0, input.method == 1 ? "the pile-head deflection or rotation of load case 1 is zero (its head "
                                           "condition holds it there), and both must differ from zero."
                                         : "the largest pile-head deflection and rotation must both differ from zero.");
    for (std::size_t j = 0; j < fractions.size(); ++j) {
        const Real y = fractions[j] * yMax, theta = fractions[j] * thetaMax;
        const auto [ry, rt] = solvePair(HeadCondition::DeflectionSlope, y, 0, 0, -theta);
        if (!ry.ok() || !rt.ok())
            return fail(j, failedRun(ry, rt, "the pile-head deflection", "the pile-head rotation"));
        out.rows.push_back({ry.headShear, rt.headMoment, ry.headShear / y, rt.headShear / theta, ry.headMoment / y,
                            rt.headMoment / theta, y, theta});
    }
    return out;
}

} // namespace kalno::engine
