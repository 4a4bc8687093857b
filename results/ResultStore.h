#pragma once

#include "platform/Real.h"
#include "results/ResultInputs.h"

#include <vector>

// The numbers of the last plot file read. Only the plot-file reader fills it; every result window
// reads it. Response arrays are indexed by a load case's position n in the file; the load summary by
// result case k; ResultCaseIndex maps k to n. Units are those after the reader's conversions: in US
// units kips, in-kips and feet for the response, as written for the other blocks.
struct ResultStore {
    // The limits the rest of the program assumes. A file that exceeds one is refused by the reader.
    static constexpr int MaxSections = 21;
    static constexpr int MaxThrustLevels = 101;
    static constexpr int MaxCurvePoints = 151;
    static constexpr int MaxPyCurves = 101;
    static constexpr int MaxPyPoints = 18;
    static constexpr int MaxLoadCases = 101;
    static constexpr int MaxNodes = 501;
    static constexpr int MaxYtopRows = 20;
    // The analysis controls allow 101 stiffness points, 101 buckling steps and 101 pushover steps for each of
    // the two head conditions. The buckling rows begin with the head loads without thrust, the origin of the
    // fitted curve's deflections.
    static constexpr int MaxStiffnessRows = 101;
    static constexpr int MaxPushoverRows = 202;
    static constexpr int MaxBucklingRows = 102;

    struct McPoint {
        Real Moment = 0;
        Real EI = 0;
        Real Curvature = 0;
    };
    struct McLevel {
        Real Thrust = 0;
        Real MomentCapacity = 0;
        std::vector<McPoint> Points;
    };
    struct McSection {
        std::vector<McLevel> Levels;
    };

    struct PyPoint {
        Real Y = 0;
        Real P = 0;
    };
    struct PyCurve {
        Real Depth = 0;
        int Direction = 0; // 1 positive side, 2 negative side, other not marked
        std::vector<PyPoint> Points;
    };

    struct Node {
        Real Depth = 0;
        Real Deflection = 0;
        Real Moment = 0;
        Real Shear = 0;
        Real SoilReaction = 0;
        Real EI = 0; // 0 when the file gives none
        Real SoilModulus = 0; // the secant p / (y - soil movement); 0 when the file gives none
    };
    struct YtopRow {
        Real Length = 0;
        Real Deflection = 0;
    };
    struct LoadCase {
        bool HasResponse = false;
        std::vector<Node> Nodes;      // NumNodes entries, zero for a case without response
        bool YtopVsLPresent = false;
        int YtopVsLCount = 0;         // rows counted; the rows after them are zero
        std::vector<YtopRow> YtopRows; // every row of the file
    };

    struct LoadSummary {
        Real Load = 0;
        Real TopDeflection = 0;
        Real MaxMoment = 0; // sign as in the file
    };

    struct StiffnessRow {
        Real Shear = 0, Moment = 0, K22 = 0, K23 = 0, K32 = 0, K33 = 0, Deflection = 0, Rotation = 0;
    };

    struct PushoverRow {
        Real TopDeflection = 0;
        Real Shear = 0;
        Real MaxMoment = 0; // absolute value
    };

    struct BucklingRow {
        Real Thrust = 0;
        Real TopDeflection = 0;
    };

    // Block 1: moment-curvature curves of the sections.
    std::vector<McSection> Mc;
    // Block 2: computed p-y curves.
    std::vector<PyCurve> Py;
    // Block 3: pile response.
    int NumNodes = 0;
    std::vector<LoadCase> LoadCases;
    std::vector<int> ResultCaseIndex;
    // Block 4: one entry per result case.
    std::vector<LoadSummary> LoadSummaries;
    // Block 5: pile-head stiffness.
    std::vector<StiffnessRow> Stiffness;
    bool StiffVsDisplacementAvailable = false;
    bool StiffVsForceAvailable = false;
    // Block 6: pushover; in mode 2 the fixed-head rows follow the pinned-head rows.
    int PushoverPinnedCount = 0;
    int PushoverFixedCount = 0;
    int PushoverHeadMode = 0; // 0 pinned only, 1 fixed only, 2 both
    std::vector<PushoverRow> Pushover;
    // Block 7: buckling, thrust = d / (a d + b) with d the deflection increase over the first row.
    Real BucklingCapacity = 0;
    Real BucklingFitA = 0;
    Real BucklingFitB = 0;
    std::vector<BucklingRow> Buckling;

    int McNumSections() const { return static_cast<int>(Mc.size()); }
    int McNumThrusts(int s) const { return static_cast<int>(Mc.at(s).Levels.size()); }
    int McNumPoints(int t, int s) const { return static_cast<int>(Mc.at(s).Levels.at(t).Points.size()); }
    int PyNumCurves() const { return static_cast<int>(Py.size()); }
    int NumLoadCases() const { return static_cast<int>(LoadCases.size()); }
    int NumResultCases() const { return static_cast<int>(ResultCaseIndex.size()); }
    int StiffNumPoints() const { return static_cast<int>(Stiffness.size()); }
    int PushoverCount() const { return static_cast<int>(Pushover.size()); }
    int BucklingCount() const { return static_cast<int>(Buckling.size()); }

    // Response of result case k (at its file position).
    const LoadCase& ResultCase(int k) const { return LoadCases.at(static_cast<std::size_t>(ResultCaseIndex.at(k))); }

    // The input the results were read with, in the units of the plot file. Every result window, chart and
    // export draws with it and not with the input of the moment, so that numbers of a run in one system never
    // stand under the other system's names after a change of units.
    ResultInputs RunInputs;

    // Everything back to the empty state of a new program.
    void Clear() { *this = ResultStore{}; }
};
