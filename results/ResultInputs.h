#pragma once

#include "model/InputCodes.h"
#include "model/InputTableRows.h"
#include "platform/Real.h"

#include <string>
#include <vector>

class InputTables;
class TProgramData;

// What the summary window's choice of charts depends on.
struct SummarySelection {
    bool useLRFD = false;
    int analysisType = 3;
    bool oneSoilMovement = false;
    bool multipleSoilMovements = false;
    bool pushover = false;
    bool buckling = false;
    bool printPYCurves = false;
    bool allSectionsElastic = true;
    bool anyLoadCaseComputesTopYvsL = false;
};

// What the result plots read of the input: the data model's settings and a read-only copy of the
// input tables they draw (soil layers, load test, soil movements, distributed loads, p-y modifiers).
// The application fills it from the data model and the input tables before it reads results, so the
// builders never reach a window or a table widget.
struct ResultInputs {
    // Rows of a two-column table: column 0 as x, column 1 as y (depth first in depth tables).
    using Table = TablePoints;

    struct SoilLayerRow {
        int Code = 1;     // p-y model, 1 to 18
        Real Top = 0;     // depth of the layer top below the pile head
        Real Bottom = 0;  // depth of its bottom
        Table UpperPy;    // user-input p-y curve (code 17), top of the layer: rows (y, p)
        Table LowerPy;    // bottom of the layer
    };

    struct LoadTestRow {
        Real Deflection = 0;    // measured pile-head deflection
        Real Shear = 0;         // pile-head shear
        Table MomentVsDepth;    // rows (depth, moment)
        Table DeflectionVsDepth; // rows (depth, deflection)
    };

    struct LrfdLoadType {
        bool UseDistributedLoad = false; // column "Use Distributed Load?" is 2
        Table DistributedLoad;           // rows (depth, intensity)
    };

    // One thrust level of a section's user-input nonlinear bending stiffness: rows (moment, EI) in the
    // data's units (lb-in and lb-in² in US units).
    struct NonlinearEISet {
        Real Thrust = 0;
        Table MomentEI;
    };

    struct PyModifierRow {
        Real Depth = 0;
        Real PMultiplier = 0;
        Real YMultiplier = 0;
    };

    int Units = 1;      // unit system of the data: 1 US, 2 SI, 3 none
    int EngrUnits = 1;  // the same system as the file readers copy it
    bool b_CaptionValid = false;
    bool b_InputLoadTestData = false;
    bool b_DisplayInputLoadTestData = false;
    bool b_ComputeUsingOneSoilMovement = false;
    bool b_ComputeUsingMultipleSoilMovements = false;
    bool b_ComputeUsingOneDistributedLoad = false;
    bool b_ComputeUsingMultipleDistributedLoads = false;
    bool b_UseLRFD = false;
    bool b_UsePYMod = false;
    bool b_InputLoadTestMomentVsDepthData = false;
    bool b_ComputePushoverAnalysis = false;
    bool b_ComputePileBucklingAnalysis = false;
    int i_AnalysisType = AnalysisType::Lateral;
    int i_PileBuckling_BCType = 0; // 0 pinned head, 1 fixed head, 2 rotational stiffness
    int i_BucklingNumberSteps = 0;
    Real BucklingMaxCompressionLoad = 0; // lbs or kN
    Real TotalPileLength = 0;        // feet or metres; not above 0 when not given
    std::vector<Real> SectionLengths; // SectLength of the sections in use
    // The user-input nonlinear EI of each section in use, by section from 0; empty for a section without.
    std::vector<std::vector<NonlinearEISet>> SectionNonlinearEI;

    std::vector<SoilLayerRow> SoilLayers;
    std::vector<LoadTestRow> LoadTests;
    Table SoilMovement;                    // rows (depth, movement)
    std::vector<Table> SoilMovementProfiles; // one per load case, in load-case order
    Table DistributedLoad;                 // rows (depth, intensity)
    std::vector<Table> DistributedLoadProfiles;
    std::vector<LrfdLoadType> LrfdLoadTypes;
    std::vector<PyModifierRow> PyModifiers;
    SummarySelection Summary;
};

// The data model's part of the result inputs: settings, flags, section lengths.
ResultInputs ResultSettingsFrom(const TProgramData& data);

// The whole result inputs of a problem: its settings and a copy of the input tables the plots draw.
ResultInputs ResultInputsFrom(const TProgramData& data, const InputTables& tables);
