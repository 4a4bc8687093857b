#pragma once

#include <cstdint>

// What the program and the computation engine agree on: the version of the call, the file that lists the
// run's files, the endings of the files the engine reads and writes and the codes it returns. Both sides use
// these names, so that a change of the interface is made here once.

// The version the program passes to the entry point; the engine refuses any other.
inline constexpr std::int32_t EngineInterfaceVersion = 10004;

// The list of the run's files, written by the program in the input's folder and read there by the engine.
inline constexpr const char* NamesFileName = "NAMES.DAT";

// The endings of the input file and of the three files the engine writes beside it.
inline constexpr const char* InputFileEnding = ".kn10d";
inline constexpr const char* ReportFileEnding = ".kn10o";
inline constexpr const char* PlotFileEnding = ".kn10p";
inline constexpr const char* RunNotesFileEnding = ".kn10r";

// The engine's return codes. 0 is success and 99 a call of another version; the bands of the others say what
// the program does with the run: input errors (100 to 199 and 1000 to 1999) stop before the analysis, runtime
// errors (200 to 299) stop it, and warnings (-4000 to -300) end a run whose files are read, three of them
// standing for failed cases. The program's message for each code is keyed on these names
// (app/EngineMessages.cpp).
namespace EngineCode {
// Success and the interface.
inline constexpr int Success = 0;
inline constexpr int VersionMismatch = 99;

// Input errors.
inline constexpr int ApiSandFrictionZero = 101;
inline constexpr int SlopeAndBatterExceedSandFriction = 102;
inline constexpr int TipBelowStrengthData = 103;
inline constexpr int PileBelowStrengthData = 104;
inline constexpr int TipBelowStrengthCurve = 105;
inline constexpr int PyMultipliersWithUserCurves = 106;
inline constexpr int NoSoilData = 107;
inline constexpr int SandFrictionZero = 108;
inline constexpr int SlopeExceedsSandFriction = 109;
inline constexpr int SiltFrictionNotPositive = 110;
inline constexpr int SlopeExceedsSiltFriction = 111;
inline constexpr int SoftClayCohesionNotPositive = 112;
inline constexpr int StiffClayWithoutWaterCohesionZero = 113;
inline constexpr int StiffClayWithWaterCohesionZero = 114;
inline constexpr int PileBelowUnitWeightData = 115;
inline constexpr int WeakRockStrengthNotPositive = 116;
inline constexpr int PilePropertyPointCount = 117;
inline constexpr int LastLayerAboveTip = 118;
inline constexpr int UnitWeightDataBelowGround = 119;
inline constexpr int StrengthDataBelowGround = 120;
inline constexpr int PyMultipliersBelowGround = 121;
inline constexpr int CycleCountOutOfRange = 122;
inline constexpr int GeneratedCurvesInUserCurveLayer = 124;
inline constexpr int InputFileEmpty = 125;
inline constexpr int TooManyBars = 126;
inline constexpr int SectionDimensionsZero = 127;
inline constexpr int CyclicLoadCycleCount = 128;
inline constexpr int PyOutputDepthAboveGround = 129;
inline constexpr int PyOutputDepthBelowTip = 130;
inline constexpr int PileBelowRqdData = 131;
inline constexpr int ReinforcementTypeUnrecognised = 132;
inline constexpr int BarTaperUnrecognised = 133;
inline constexpr int CoverExceedsHalfDiameter = 134;
inline constexpr int TooManySections = 135;
inline constexpr int SectionCountOutOfRange = 136;
inline constexpr int SectionCountOutOfRange2 = 137;
inline constexpr int SectionCountOutOfRange3 = 138;
inline constexpr int SectionCountOutOfRange4 = 139;
inline constexpr int SectionCountOutOfRange5 = 140;
inline constexpr int OutlinePointCount = 141;
inline constexpr int OutlinePointCount2 = 142;
inline constexpr int SectionTypeUnrecognised = 143;
inline constexpr int ComputationUnitsUnrecognised = 144;
inline constexpr int PileStationNegative = 145;
inline constexpr int PileStationBelowTip = 146;
inline constexpr int LayerTopNotAboveBottom = 147;
inline constexpr int SiltCohesionNotPositive = 148;
inline constexpr int RqdOutOfRange = 149;
inline constexpr int TipShearCurveInvalid = 150;
inline constexpr int NonlinearEIVariesTooMuch = 151;
inline constexpr int NonlinearEIHardens = 152;
inline constexpr int SoilMovementLineCount = 153;
inline constexpr int WeakRockLayerWithoutThickness = 154;
inline constexpr int TooFewIncrements = 155;
inline constexpr int TooManyIncrements = 156;
inline constexpr int PileLengthZero = 157;
inline constexpr int PileBelowKrmData = 158;
inline constexpr int TooManyPileDiameters = 159;
inline constexpr int LayerWithoutThickness = 160;
inline constexpr int FirstLayerBottomAtHead = 161;
inline constexpr int UniaxialStrengthNotPositive = 162;
inline constexpr int KrmOutOfRange = 163;
inline constexpr int IterationCountOutOfRange = 164;
inline constexpr int ToleranceBelowUscsLimit = 165;
inline constexpr int ToleranceAboveUscsLimit = 166;
inline constexpr int ToleranceBelowSiLimit = 167;
inline constexpr int ToleranceAboveSiLimit = 168;
inline constexpr int DeflectionLimitBelowTenthWidth = 169;
inline constexpr int LoessCyclesAboveTen = 170;
inline constexpr int ApiSoftClayCohesionNotPositive = 171;
inline constexpr int LrfdFactorsAllZero = 172;
inline constexpr int LrfdMomentFactorNegative = 173;
inline constexpr int ThrustLevelsOfNonlinearEI = 174;
inline constexpr int DeflectionLimitNotPositive = 175;
inline constexpr int UnitsUnrecognised = 176;
inline constexpr int StiffnessMatrixOptionUnrecognised = 177;
inline constexpr int TipShearOptionUnrecognised = 178;
inline constexpr int SoilMovementOptionUnrecognised = 179;
inline constexpr int PyModifiersOptionUnrecognised = 180;
inline constexpr int IterationLimitOutOfRange = 181;
inline constexpr int MassiveRockModuliZero = 182;
inline constexpr int MassiveRockPoissonDepth = 183;
inline constexpr int MassiveRockPoissonRange = 184;
inline constexpr int MassiveRockPoissonNotPositive = 185;
inline constexpr int MassiveRockPoissonTooHigh = 186;
inline constexpr int MassiveRockModulusDepth = 187;
inline constexpr int MassiveRockModulusRange = 188;
inline constexpr int MassiveRockModulusNotPositive = 189;
inline constexpr int LrfdOptionUnrecognised = 193;
inline constexpr int LrfdCombinationCount = 194;
inline constexpr int LrfdDistributedLoadPoints = 195;
inline constexpr int LrfdDistributedLoadOrder = 196;
inline constexpr int LrfdLoadInvalid = 197;
inline constexpr int InputLineUnrecognised = 199;

// Runtime errors.
inline constexpr int InternalError = 201;
inline constexpr int NamesFileCorrupt = 202;
inline constexpr int InputFileName = 203;
inline constexpr int ReportFileName = 204;
inline constexpr int PlotFileName = 205;
inline constexpr int RunNotesFileName = 206;
inline constexpr int UserNameMissing = 207;
inline constexpr int CompanyMissing = 208;
inline constexpr int DeflectionLimitExceeded = 209;
inline constexpr int NotConverged = 210;
inline constexpr int SmallPivot = 211;
inline constexpr int ConcreteStrainExceeded = 212;
inline constexpr int ApiSandWithGeneralUnits = 213;
inline constexpr int PrestrainConcreteArea = 214;
inline constexpr int PrestrainSteelArea = 215;
inline constexpr int NeutralAxisNotFound = 216;
inline constexpr int FileNamesInconsistent = 217;
inline constexpr int SectionWithGeneralUnits = 218;
inline constexpr int KrmNotPositive = 222;
inline constexpr int SlopeAndBatterExceedSiltFriction = 223;
inline constexpr int ThrustAboveCompressionCapacity = 224;
inline constexpr int ThrustAboveTensionCapacity = 225;
inline constexpr int LrfdThrustAboveCompressionCapacity = 226;
inline constexpr int LrfdThrustAboveTensionCapacity = 227;
inline constexpr int NotANumber = 228;
inline constexpr int LayerWithoutNode = 229;
inline constexpr int UndrainedStrengthFailed = 230;
inline constexpr int ReeseSandModulusNotANumber = 231;
inline constexpr int ReeseSandDefaultModulusNotANumber = 232;
inline constexpr int SoftClayDefaultModulusNotANumber = 233;
inline constexpr int SoftClayModulusNotANumber = 234;
inline constexpr int ApiSoftClayDefaultModulusNotANumber = 235;
inline constexpr int ApiSoftClayModulusNotANumber = 236;
inline constexpr int BarDiameterExceedsPile = 239;
inline constexpr int PileDiameterNegative = 240;
inline constexpr int CoverNegative = 241;
inline constexpr int BundleCountOutOfRange = 242;
inline constexpr int BarsPerBundleOutOfRange = 243;
inline constexpr int BarCircleNegative = 244;
inline constexpr int StiffnessMatrixNotConverged = 245;
inline constexpr int CementedSoilCurveShape = 246;
inline constexpr int BucklingWithoutSolution = 247;
inline constexpr int PushoverNotConverged = 248;
inline constexpr int DiskFull = 249;           // an output file was not written for want of space on the disk
inline constexpr int SectionValueOutOfReach = 250; // a section value no pile has, beyond the computation's range
inline constexpr int PileTooStiffForSoil = 251;    // the soil holds the pile as a rigid body beyond the arithmetic's reach

// What this engine version does not compute.
inline constexpr int NotSupported = 300; // an analysis or a model this engine version does not compute

// Warnings.
inline constexpr int MultipleWarnings = -300;
inline constexpr int SubgradeKUnreasonable = -301;
inline constexpr int SandFrictionUnreasonable = -302;
inline constexpr int ApiSandFrictionUnreasonable = -303;
inline constexpr int SoftClayStrengthUnreasonable = -304;
inline constexpr int CurvePointLimitReached = -305;
inline constexpr int NegativeMomentsInEI = -306;
inline constexpr int NonlinearEIInputIrregular = -307;
inline constexpr int VuggyLimestoneStrengthOutsideTests = -308;
inline constexpr int ConcreteStrengthUnreasonable = -309;
inline constexpr int SteelModulusUnreasonable = -310;
inline constexpr int SteelYieldUnreasonable = -311;
inline constexpr int CoverUnreasonable = -312;
inline constexpr int PrestressLossUnreasonable = -313;
inline constexpr int PrestressForceUnreasonable = -314;
inline constexpr int VuggyLimestoneFailureDeflection = -315;
inline constexpr int KrmBelowRange = -316;
inline constexpr int KrmAboveRange = -317;
inline constexpr int TinySoftClayDeflection = -318;
inline constexpr int RockMassModulusRatio = -330;
inline constexpr int IntactRockModulusRatio = -331;
inline constexpr int UnitWeightOutsideUscsLimits = -351;
inline constexpr int UnitWeightOutsideSiLimits = -352;
inline constexpr int UnitWeightUncheckedInGeneralUnits = -353;
inline constexpr int LiquefiedSandTooDeep = -354;
inline constexpr int CapacityAtLowStrain = -355;
inline constexpr int BucklingLoadReduced = -356;
inline constexpr int StiffnessIncomplete = -357; // the stiffness matrix lacks points that have no solution
inline constexpr int LrfdMomentFailed = -400;
inline constexpr int SomeCasesFailed = -500;
inline constexpr int AllCasesFailed = -501;
inline constexpr int ReeseSandKOutsideChart = -3020;
inline constexpr int SandKOutsideChart = -3030;
inline constexpr int SoftClayCohesionHighUscs = -3041;
inline constexpr int SoftClayCohesionHighSi = -3042;
inline constexpr int StiffClayWithWaterCohesionLowUscs = -3051;
inline constexpr int StiffClayWithWaterCohesionHighUscs = -3052;
inline constexpr int StiffClayWithWaterCohesionLowSi = -3053;
inline constexpr int StiffClayWithWaterCohesionHighSi = -3054;
inline constexpr int StiffClayWithoutWaterCohesionLowUscs = -3061;
inline constexpr int StiffClayWithoutWaterCohesionHighUscs = -3062;
inline constexpr int StiffClayWithoutWaterCohesionLowSi = -3063;
inline constexpr int StiffClayWithoutWaterCohesionHighSi = -3064;
inline constexpr int WeakRockStrengthLowUscs = -3071;
inline constexpr int WeakRockStrengthHighUscs = -3072;
inline constexpr int WeakRockStrengthLowSi = -3073;
inline constexpr int WeakRockStrengthHighSi = -3074;
inline constexpr int ConcreteStrengthUnreasonableUscs = -3091;
inline constexpr int ConcreteStrengthUnreasonableSi = -3092;
inline constexpr int SteelModulusUnreasonableUscs = -3101;
inline constexpr int SteelModulusUnreasonableSi = -3102;
inline constexpr int SteelYieldUnreasonableUscs = -3111;
inline constexpr int SteelYieldUnreasonableSi = -3112;
inline constexpr int CoverUnreasonableUscs = -3121;
inline constexpr int CoverUnreasonableSi = -3122;
inline constexpr int StiffClayWithKCohesionLowUscs = -3261;
inline constexpr int StiffClayWithKCohesionHighUscs = -3262;
inline constexpr int StiffClayWithKCohesionLowSi = -3263;
inline constexpr int StiffClayWithKCohesionHighSi = -3264;
} // namespace EngineCode

inline constexpr bool IsInputErrorCode(int code)
{
    return (code >= 100 && code <= 199) || (code >= 1000 && code <= 1999);
}
inline constexpr bool IsRuntimeErrorCode(int code) { return code >= 200 && code <= 299; }
inline constexpr bool IsWarningCode(int code) { return code >= -4000 && code <= -300; }
