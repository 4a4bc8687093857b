#pragma once

#include <map>
#include <set>
#include <string>

// What the enabled states of the menus and the toolbar depend on, gathered by the window from the data,
// the results and the files beside the input file.
struct AppState {
    int analysisType = 3;  // 2 = section EI only, 3 = lateral pile analysis
    bool useLRFD = false;
    bool computeUsingOneDistributedLoad = false;
    bool computeUsingMultipleDistributedLoads = false;
    bool usingLRFDDistributedLoads = false;
    bool computeUsingOneSoilMovement = false;
    bool computeUsingMultipleSoilMovements = false;
    bool usePYMod = false;
    bool useTipShearResistance = false;
    bool printPYCurvesForVerification = false;
    bool computeFoundationStiffness = false;
    bool computePushoverAnalysis = false;
    bool computePileBucklingAnalysis = false;
    bool inputLoadTestData = false;

    int loadCombosRows = 0;
    int soilMovementRows = 0;
    bool soilLayerHasUserCurves = false;  // a soil layer of p-y model 17

    bool showOutput = false;        // the plot file of the current data was read without error
    bool inputFileExists = false;
    bool plotFileExists = false;    // ".kn10p"
    bool reportFileExists = false;  // ".kn10o"
    bool runNotesFileExists = false;  // ".kn10r"
    bool usersManualExists = false;     // the manuals the Help menu opens, in the program's data folder
    bool technicalManualExists = false;

    int numResultCases = 0;
    bool stiffVsDisplacementAvailable = false;
    bool stiffVsForceAvailable = false;
    bool interactionDiagramSection1 = false;  // the interaction check for section 1
    std::set<std::string> plotsWithLines;      // result plots by name that hold at least one line
    std::set<std::string> plotsWithEmptyRange; // result plots by name whose x or y range is zero

    bool ResultsAvailable() const { return showOutput && plotFileExists; }
};

// Enabled state of every menu item and toolbar button whose state follows the program's state, by object
// name (CommandTable.h). Items that are always enabled are listed as enabled; the Graphics items other than
// the four that the input side sets are left to the graph commands.
std::map<std::string, bool> ComputeEnabledStates(const AppState& state);
