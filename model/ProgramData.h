#pragma once

#include "model/BoxedArray.h"
#include "model/HeapBox.h"
#include "model/InputCodes.h"
#include "model/SectionRec.h"
#include "model/UnitSystem.h"
#include "platform/CheckedArray.h"
#include "platform/Real.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Input-file format versions, in the order of their numbers.
enum class TKalnoVersion : std::uint8_t {
    KNvPredecessor,
    KNvKalno2,
    KNvKalno3,
    KNvKalno4,
    KNvKalno5,
    KNvKalno6,
    KNvKalno7,
    knvKalno8,
    KNvKalno9,
    KNvKalno10,
    KNvKalno11,
    KNvKalno12,
    knvKalno13,
};

enum class TStructuralCode : std::uint8_t { AASHTO, ACI318, Eurocode2 };

inline constexpr int MaxSections = 20;
inline constexpr TKalnoVersion CurrentFileVersion = TKalnoVersion::KNvKalno10;
inline constexpr const char* DefaultUSCSFileName = "New Kalno (USCS units).kn10d";

using SectionArray = BoxedArray<SectionRec, MaxSections>;

// The scalar half of one problem: unit system, file names, titles, analysis options and controls, and
// the pile sections (20 committed, 20 working copies for the section editor, one editor buffer; all on
// the heap, so the object itself is small). The tabular half lives in InputTables. A new object holds
// the defaults of a new problem, in USCS.
class TProgramData {
public:
    explicit TProgramData(std::string newFileName = DefaultUSCSFileName);

    int Units() const { return fUnits; }
    // The unit system the load-test dialog and the result graphs work in: always that of the data.
    int i_EngrUnits() const { return fUnits; }

    // Converts the scalar fields and the committed and working sections to the unit system `id`
    // (clamped to 1..3) and takes it as the data's system. Returns the factors used, or nothing when
    // the pair has no conversion. The tables are converted by SetUnits (UnitConversion.h), the only
    // road callers should take.
    std::optional<UnitSystemFactors> ConvertScalarsAndSections(int id);

    // Gives every section slot the value it has in a new problem converted to the data's unit system, so
    // that a file which defines its sections again leaves nothing of the sections it defined before.
    void ResetSectionsToDefaults();

    // Sum of the lengths of all section slots.
    Real GetPileLength() const;

    bool operator==(const TProgramData&) const = default;

private:
    int fUnits = USCSUnits;

public:
    // Set when the data has its unit system: by a "Units" line of a file, or by the main window's
    // conversion of a new object to the user's system.
    bool UnitsApplied = false;
    // Every section is of the elastic type 11.
    bool ElasticSectionsOnly = true;

    // Units and sections
    bool b_SectionDataLoaded = false;
    HeapBox<SectionRec> SectionBuffer;
    HeapBox<SectionArray> EditSection;
    HeapBox<SectionArray> SectionData;
    int i_section = 1;
    int i_NumSections = 1;

    // Files and captions
    std::string FileName;
    std::string PlotFileName;
    std::string TitleFileName;
    std::string LRFDreportName;
    std::array<std::array<std::string, 21>, 21> Caption1{};
    std::array<int, 21> plotID{};

    // Titles
    std::string Title1 = "Project Name: ";
    std::string Title2 = "Job Number: ";
    std::string Title3 = "Client: ";
    std::string Title4 = "Engineer: ";
    std::string Title5 = "Description: ";
    std::string iline;

    // Options and flags
    bool b_AutoIncrement = false;
    int i_AutoIncrementBase = 0;
    int i_NumSoilMovementPoints = 0;
    int i_AnalysisType = AnalysisType::Lateral;
    bool b_ComputeUsingOneDistributedLoad = false;
    bool b_ComputeUsingMultipleDistributedLoads = false;
    bool b_ComputeUsingOneSoilMovement = false;
    bool b_ComputeUsingMultipleSoilMovements = false;
    bool b_ComputeFoundationStiffness = false;
    bool b_ComputePileBucklingAnalysis = false;
    bool b_ComputePushoverAnalysis = false;
    bool b_ComputeShearCapacity = false;
    bool b_GenerateNonLinearEI = false;
    bool b_InputLoadTestData = false;
    bool b_InputLoadTestDeflectionVsDepthData = false;
    bool b_InputLoadTestMomentVsDepthData = false;
    bool b_DisplayInputLoadTestData = false;
    bool b_PrintNarrowReport = false;
    bool b_PrintPYCurvesForVerification = false;
    bool b_PrintSummaryOnly = false;
    bool b_PrintFullEIReportTable = false;
    bool b_ComputeAutomaticInteractionDiagram = false;
    bool b_ShowWebUpdateMessage = false;
    bool b_UseCyclicLoading = false;
    bool b_UseEmbeddedViewer = true;
    bool b_UseInternalBrowser = false;  // text files in the program's own viewer, not the external editor
    bool b_CaptionValid = false;
    bool b_UseLRFD = false;
    bool b_Using_LRFD_Distributed_Loads = false;
    bool b_UsePYMod = false;
    bool b_UseTipShearResistance = false;
    bool b_UseLayeringCorrection = true;
    bool b_UseinSoilsofSameType = true;
    bool b_ComputeInterBatterandSoilMovement = true;

    // Axial thrusts of the interaction diagrams
    int i_AxialThrustLoads = 0;
    int i_NumberAxialThrustLoads = 20;
    bool b_IncludeZeroValue = true;
    Real MaximumValue = 0;
    Real MinimumValue = 0;
    Real MaximumPercentValue = 0.9L;
    Real MinimumPercentValue = -0.9L;

    // Pile-head stiffness matrix
    int i_Kmatrix_Computation_Method = 0;
    int i_Kmatrix_Distribution_Method = 0;
    int i_Num_K_points = 10;
    Real Kmatrix_Max_Deflection = 0;
    Real Kmatrix_Max_Rotation = 0;

    // Buckling
    int i_PileBuckling_BCType = 0;
    int i_BucklingNumberSteps = 10;
    Real BucklingShearForce = 0;
    Real BucklingMoment = 0;
    Real BucklingRotationalStiffness = 0;
    Real BucklingPileheadSlope = 0;
    Real BucklingMaxCompressionLoad = 0;

    // Pushover
    int i_PushoverAnalysis_BC_Type = 2;
    int i_PushoverAnalysis_Distribution_Method = 1;
    int i_PushoverNumberSteps = 10;
    Real Pushover_Max_Deflection = 1.0L;
    Real Pushover_Min_Deflection = 0.0001L;
    Real Pushover_Axial_Thrust = 0;

    // Codes, controls and geometry
    TStructuralCode e_DesignCode = TStructuralCode::AASHTO;
    int i_LRFDRuleIndex = 0;
    int i_ShearSteelTypeIndex = 0;
    int i_NumPileIncrements = 100;
    Real TotalPileLength = 0;
    Real GroundSurfaceElevation = 0;
    Real XLN = 0;
    int i_NumCyclesOfLoading = 0;
    int i_LinePrintingIncrement = 1;
    int i_IterationsLimit = 500;
    Real Slope = 0;
    Real Batter = 0;
    Real GroundSlope = 0;
    Real ConvergenceTolerance = 1.0e-5L;
    Real MaximumDeflectionLimit = 100.0L;
    TPrestressStrandType PrestressStrands = TPrestressStrandType::ps270;
    Real PSForce = 0;
    Real PSLoss = 0;
    Real Chamfer = 0;
    TKalnoVersion FileVersion = CurrentFileVersion;
};
