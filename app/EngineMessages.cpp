#include "app/EngineMessages.h"

#include "components/numbers/NumberText.h"
#include "model/EngineInterface.h"
#include "model/ProgramData.h"
#include "model/UnitSystem.h"

#include <algorithm>
#include <filesystem>

namespace {

// Texts of runtime error 210 are filled in at the time of the call: {i} the iteration limit, {t} the
// tolerance, {u} its unit word and {r} the recommended range; that of runtime error 249 gets {f}, the folder
// of the input file.
constexpr EngineMessage InputErrorTable[] = {
    {EngineCode::ApiSandFrictionZero, MessageKind::Error,
     "Input Data Error No. 1 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  A value of zero was input for the friction angle of the sand. \r\r"
     "SOLUTION:  Enter a friction angle greater than zero for every sand layer. See the output report for "
     "the layer and the depth at which the error was found."},
    {EngineCode::SlopeAndBatterExceedSandFriction, MessageKind::Error,
     "Input Data Error No. 2 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The combined angles of pile batter and ground slope can not be greater than the internal "
     "friction angle of sand at the ground surface. \r\r"
     "SOLUTION:  Reduce the pile batter or the ground slope so that their sum is smaller than the "
     "friction angle of the sand at the ground surface, or check the friction angle entered for the top "
     "layer."},
    {EngineCode::TipBelowStrengthData, MessageKind::Error,
     "Input Data Error No. 3 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The pile tip is below the deepest extent of the input data for soil shear strength versus "
     "depth. \r\r"
     "SOLUTION:  Extend the soil shear strength data of the deepest layer to the depth of the pile tip or "
     "below it."},
    {EngineCode::PileBelowStrengthData, MessageKind::Error,
     "Input Data Error No. 4 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The pile extends below the deepest extent of the input data for soil shear strength "
     "versus depth. \r\r"
     "SOLUTION:  Extend the soil shear strength data to the depth of the pile tip or below it, or add a "
     "soil layer that reaches below the pile tip."},
    {EngineCode::TipBelowStrengthCurve, MessageKind::Error,
     "Input Data Error No. 5 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The pile tip is below the deepest extent of the input curve for soil shear strength "
     "versus depth. \r\r"
     "SOLUTION:  Extend the input curve of soil shear strength versus depth to the depth of the pile tip "
     "or below it."},
    {EngineCode::PyMultipliersWithUserCurves, MessageKind::Error,
     "Input Data Error No. 6 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  Use of p-y multipliers cannot be specified for use with user-specified p-y curves.\r\r"
     "SOLUTION:  Either turn off the p-y modification factors or select a p-y curve model other than "
     "user-input p-y curves for the layers concerned."},
    {EngineCode::NoSoilData, MessageKind::Error,
     "Input Data Error No. 7 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The number of points defining effective unit weight vs. depth is zero and number of input "
     "p-y curves is also zero. \r\r"
     "SOLUTION:  Enter the effective unit weight of every soil layer, or enter user-input p-y curves for "
     "the layers."},
    {EngineCode::SandFrictionZero, MessageKind::Error,
     "Input Data Error No. 8 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  A value of zero was input for the friction angle for a sand when computing a p-y curve "
     "using the Reese et al. criteria. \r\r"
     "SOLUTION:  Enter a friction angle greater than zero for every sand layer that uses the Reese et al. "
     "criteria."},
    {EngineCode::SlopeExceedsSandFriction, MessageKind::Error,
     "Input Data Error No. 9 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The angle of the ground slope can not be greater than the internal friction angle of sand "
     "at the ground surface. \r\r"
     "SOLUTION:  Reduce the ground slope angle so that it is smaller than the friction angle of the sand "
     "at the ground surface, or check the friction angle entered for the top layer."},
    {EngineCode::SiltFrictionNotPositive, MessageKind::Error,
     "Input Data Error No. 10 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  A negative or zero value was input for the friction angle for a silt. \r\r"
     "SOLUTION:  Enter a friction angle greater than zero for every silt layer."},
    {EngineCode::SlopeExceedsSiltFriction, MessageKind::Error,
     "Input Data Error No. 11 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The angle of the ground surface slope can not be greater than the angle of internal "
     "friction angle of the silt (c-phi) soil at the ground surface. \r\r"
     "SOLUTION:  Reduce the ground slope angle so that it is smaller than the friction angle of the silt "
     "at the ground surface, or check the friction angle entered for the top layer."},
    {EngineCode::SoftClayCohesionNotPositive, MessageKind::Error,
     "Input Data Error No. 12 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  A negative or zero value of cohesion was input for a soft clay soil. \r\r"
     "SOLUTION:  Enter a cohesion greater than zero for every soft clay layer."},
    {EngineCode::StiffClayWithoutWaterCohesionZero, MessageKind::Error,
     "Input Data Error No. 13 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  A cohesion of zero was input for a stiff clay without free water. \r\r"
     "SOLUTION:  Enter a cohesion greater than zero for every stiff clay layer without free water."},
    {EngineCode::StiffClayWithWaterCohesionZero, MessageKind::Error,
     "Input Data Error No. 14 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  A value of zero was input for the cohesion of a stiff clay. \r\r"
     "SOLUTION:  Enter a cohesion greater than zero for every stiff clay layer."},
    {EngineCode::PileBelowUnitWeightData, MessageKind::Error,
     "Input Data Error No. 15 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The pile extends below the deepest extent of the input data for effective unit weight "
     "versus depth. \r\r"
     "SOLUTION:  Extend the effective unit weight data to the depth of the pile tip or below it, or add a "
     "soil layer that reaches below the pile tip."},
    {EngineCode::WeakRockStrengthNotPositive, MessageKind::Error,
     "Input Data Error No. 16 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The input value for the compressive strength of a weak rock was input as negative or "
     "zero. \r\r"
     "SOLUTION:  Enter a compressive strength greater than zero for every weak rock layer."},
    {EngineCode::PilePropertyPointCount, MessageKind::Error,
     "Input Data Error No. 17 \r\r"
     "The value number of points to define the pile properties is 2 to 40. \r\r"
     "PROBLEM:  Either too few or too many points were input for the definition. of pile properties. \r\r"
     "SOLUTION:  Define the pile properties with 2 to 40 points."},
    {EngineCode::LastLayerAboveTip, MessageKind::Error,
     "Input Data Error No. 18 \r\r"
     "PROBLEM:  The depth at the bottom of the last layer is higher than the tip of the pile. \r\r"
     "SOLUTION:  Extend the bottom of the last soil layer to the depth of the pile tip or below it."},
    {EngineCode::UnitWeightDataBelowGround, MessageKind::Error,
     "Input Data Error No. 19 \r\r"
     "PROBLEM:  The depth of the first point of the data for effective unit is not located at the ground "
     "surface. \r\r"
     "SOLUTION:  Start the effective unit weight data of the top layer at the ground surface (depth zero)."},
    {EngineCode::StrengthDataBelowGround, MessageKind::Error,
     "Input Data Error No. 20 \r\r"
     "PROBLEM:  The depth of the first point of the soil strength profile is not located at the ground "
     "surface. \r\r"
     "SOLUTION:  Start the soil strength profile of the top layer at the ground surface (depth zero)."},
    {EngineCode::PyMultipliersBelowGround, MessageKind::Error,
     "Input Data Error No. 21 \r\r"
     "PROBLEM:  The depth for the first data point for p-multipliers is not located at the ground "
     "surface. \r\r"
     "SOLUTION:  Start the p-multiplier data at the ground surface (depth zero)."},
    {EngineCode::CycleCountOutOfRange, MessageKind::Error,
     "Input Data Error No. 22 \r\r"
     "PROBLEM:  Loading was specified to be cyclic, but the number of cycles of loading was specified "
     "outside the range of 2 to 5000. \r\r"
     "SOLUTION:  Enter a number of cycles of loading between 2 and 5000, or select static loading."},
    {EngineCode::GeneratedCurvesInUserCurveLayer, MessageKind::Error,
     "Input Data Error No. 24 (NON-FATAL) \r\r"
     "PROBLEM:  p-y curves cannot be internally generated in layers where p-y curves are input as "
     "user-defined curves."},
    {EngineCode::InputFileEmpty, MessageKind::Error,
     "Input Data Error No. 25 \r\r"
     "PROBLEM:  The input file is empty. No analysis can be performed. \r\r"
     "SOLUTION:  Prepare a complete input data file."},
    {EngineCode::TooManyBars, MessageKind::Error,
     "Input Data Error No. 26 \r\r"
     "PROBLEM:  The number of rebar cannot exceed 300 in this version of Kalno. \r\r"
     "SOLUTION:  Revise the number of bars to be 300 or fewer. "},
    {EngineCode::SectionDimensionsZero, MessageKind::Error,
     "Input Data Error No. 27 \r\r"
     "PROBLEM:  Zero values were entered for one of pile diameter, pile area, or moment of inertia. \r\r"
     "SOLUTION:  Enter values greater than zero for the pile diameter, the pile area and the moment of "
     "inertia of every section."},
    {EngineCode::CyclicLoadCycleCount, MessageKind::Error,
     "Input Data Error No. 28 \r\r"
     "PROBLEM:  Cyclic loading type was specified and the number of cycles of loading are outside the "
     "valid range of 2 to 5000. \r\r"
     "SOLUTION:  Either correct the number of cycles of loading to be within 2 to 5000 or specify static "
     "loading. "},
    {EngineCode::PyOutputDepthAboveGround, MessageKind::Error,
     "Input Data Error No. 29 \r\r"
     "PROBLEM:  A depth above the ground surface was specified for the printing of a p-y curve. \r\r"
     "SOLUTION:  Enter only depths at or below the ground surface for the printing of p-y curves."},
    {EngineCode::PyOutputDepthBelowTip, MessageKind::Error,
     "Input Data Error No. 30 \r\r"
     "PROBLEM:  A depth below the pile tip was specified for the printing of a p-y curve.\r\r"
     "SOLUTION:  Enter only depths above the pile tip for the printing of p-y curves."},
    {EngineCode::PileBelowRqdData, MessageKind::Error,
     "Input Data Error No. 31 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The pile extends below the deepest extent of the input data for RQD versus depth.\r\r"
     "SOLUTION:  Extend the RQD data of the weak rock layers to the depth of the pile tip or below it."},
    {EngineCode::ReinforcementTypeUnrecognised, MessageKind::Error,
     "Input Data Error No. 32 \r\r"
     "PROBLEM:  Type of reinforcement is unrecognized by Kalno.\r\r"
     "SOLUTION: Select one of reinforcement types available in program."},
    {EngineCode::BarTaperUnrecognised, MessageKind::Error,
     "Input Data Error No. 33 \r\r"
     "PROBLEM:  Tapered rebar option type is unrecognized.\r\r"
     "SOLUTION:  Select one of rebar taper options available in program."},
    {EngineCode::CoverExceedsHalfDiameter, MessageKind::Error,
     "Input Data Error No. 34 \r\r"
     "PROBLEM:  Specified rebar cover is greater than one-half of pile diameter. \r\r"
     "SOLUTION:  Correct the value specified for rebar cover."},
    {EngineCode::TooManySections, MessageKind::Error,
     "Input Data Error No. 35 \r\r"
     "PROBLEM:  Too many pile sections specified for analysis.\r\r"
     "SOLUTION:  Reduce the number of sections to be analyzed."},
    {EngineCode::SectionCountOutOfRange, MessageKind::Error,
     "Input Data Error No. 36 \r\r"
     "PROBLEM:  Number of pile sections specified for analysis outside valid range.\r\r"
     "SOLUTION:  Correct the number of sections to be analyzed."},
    {EngineCode::SectionCountOutOfRange2, MessageKind::Error,
     "Input Data Error No. 37 \r\r"
     "An error was found in the input data for the pile sections. The analysis was not performed.\r\r"
     "PROBLEM:  Number of pile sections specified for analysis outside valid range.\r\r"
     "SOLUTION:  Define between 1 and 20 pile sections."},
    {EngineCode::SectionCountOutOfRange3, MessageKind::Error,
     "Input Data Error No. 38 \r\r"
     "An error was found in the input data for the pile sections. The analysis was not performed.\r\r"
     "PROBLEM:  Number of pile sections specified for analysis outside valid range.\r\r"
     "SOLUTION:  Define between 1 and 20 pile sections."},
    {EngineCode::SectionCountOutOfRange4, MessageKind::Error,
     "Input Data Error No. 39 \r\r"
     "An error was found in the input data for the pile sections. The analysis was not performed.\r\r"
     "PROBLEM:  Number of pile sections specified for analysis outside valid range.\r\r"
     "SOLUTION:  Define between 1 and 20 pile sections."},
    {EngineCode::SectionCountOutOfRange5, MessageKind::Error,
     "Input Data Error No. 40 \r\r"
     "An error was found in the input data for the pile sections. The analysis was not performed.\r\r"
     "PROBLEM:  Number of pile sections specified for analysis outside valid range.\r\r"
     "SOLUTION:  Define between 1 and 20 pile sections."},
    {EngineCode::OutlinePointCount, MessageKind::Error,
     "Input Data Error No. 41 \r\r"
     "An error was found in the input data for the pile sections. The analysis was not performed.\r\r"
     "PROBLEM:  Number of points used to define shape of pile cross section outside valid range.\r\r"
     "SOLUTION:  Reduce the number of points to 50 or fewer. "},
    {EngineCode::OutlinePointCount2, MessageKind::Error,
     "Input Data Error No. 42 \r\r"
     "An error was found in the input data for the pile sections. The analysis was not performed.\r\r"
     "PROBLEM:  Number of points used to define shape of pile cross section outside valid range.\r\r"
     "SOLUTION:  Reduce the number of points to 50 or fewer. "},
    {EngineCode::SectionTypeUnrecognised, MessageKind::Error,
     "Input Data Error No. 43 \r\r"
     "An error was found in the input data for the pile sections. The analysis was not performed.\r\r"
     "PROBLEM:  Pile section type unrecognized.\r\r"
     "SOLUTION:  Select one of the section types available in the pile properties of the program for "
     "every section."},
    {EngineCode::ComputationUnitsUnrecognised, MessageKind::Error,
     "Input Data Error No. 44 \r\r"
     "An error was found in the program options of the input data. The analysis was not performed.\r\r"
     "PROBLEM:  Units of computation option unrecognized by program.\r\r"
     "SOLUTION:  Select US customary or SI units in the program options and save the data again."},
    {EngineCode::PileStationNegative, MessageKind::Error,
     "Input Data Error No. 45 \r\r"
     "An error was found in the input data for the pile properties. The analysis was not performed.\r\r"
     "PROBLEM:  Input data for pile properties specifies a negative pile station coordinate.\r\r"
     "SOLUTION:  Use only positive pile station coordinates for pile properties (0 at pile head)."},
    {EngineCode::PileStationBelowTip, MessageKind::Error,
     "Input Data Error No. 46 \r\r"
     "An error was found in the input data for the pile properties. The analysis was not performed.\r\r"
     "PROBLEM:  Input data for pile properties specified a pile station below the pile tip.\r\r"
     "SOLUTION:  Enter pile stations between the pile head and the pile tip only, or check the pile "
     "length."},
    {EngineCode::LayerTopNotAboveBottom, MessageKind::Error,
     "Input Data Error No. 47 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The depth of the top of a soillayer is greater than or equal to the depth of the bottom "
     "of the layer.\r\r"
     "SOLUTION:  Enter a bottom depth greater than the top depth for every soil layer."},
    {EngineCode::SiltCohesionNotPositive, MessageKind::Error,
     "Input Data Error No. 48 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  A negative or zero value was input for the cohesion for a silt.\r\r"
     "SOLUTION:  Enter a cohesion greater than zero for every silt layer."},
    {EngineCode::RqdOutOfRange, MessageKind::Error,
     "Input Data Error No. 49 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The interpolated value of RQD used for p-y curves in weak rock was found to be invalid "
     "because it was either less than zero or more than 100 percent.\r\r"
     "SOLUTION:  Enter values of RQD between 0 and 100 percent for every weak rock layer."},
    {EngineCode::TipShearCurveInvalid, MessageKind::Error,
     "Input Data Error No. 50 \r\r"
     "An error was found in the input data for shear resistance at the pile tip. The analysis was not "
     "performed.\r\r"
     "PROBLEM:  The pile tip movement data for shear resistance at the pile tip is in error. Either the "
     "first point is not zero or one of the other points is less than or equal to the previous point.\r\r"
     "SOLUTION:  Start the pile tip movement data with a movement of zero and enter increasing values of "
     "movement for the following points."},
    {EngineCode::NonlinearEIVariesTooMuch, MessageKind::Error,
     "Input Data Error No. 51 \r\r"
     "An error was found in the input data for nonlinear bending stiffness. The analysis was not "
     "performed.\r\r"
     "PROBLEM:  The nonlinear bending stiffness input by the user varies by more than a factor of 100 for "
     "a given axial thrust force. This indicates that either unrealistic or erroneous data was input. \r\r"
     "SOLUTION:  Check the bending stiffness values entered for each axial thrust level. Values should be "
     "in consistent units and decrease gradually with increasing bending moment."},
    {EngineCode::NonlinearEIHardens, MessageKind::Error,
     "Input Data Error No. 52 \r\r"
     "An error was found in the input data for nonlinear bending stiffness. The analysis was not "
     "performed.\r\r"
     "PROBLEM:  The nonlinear bending stiffness input by the user exhibits strain hardening behavior. "
     "This indicates that either unrealistic or erroneous data was input. Kalno can handle nonlinear "
     "bending cases only with strain softening behavior. \r\r"
     "SOLUTION:  Enter bending stiffness values that stay the same or decrease with increasing bending "
     "moment for each axial thrust level."},
    {EngineCode::SoilMovementLineCount, MessageKind::Error,
     "Input Data Error No. 53 \r\r"
     "An error was found in the input data for soil movements. The analysis was not performed.\r\r"
     "PROBLEM:  The number of lines of soil movement data is outside the range of 2 to 50.\r\r"
     "SOLUTION:  Limiit the number of lines of soil movement data to 2 to 50."},
    {EngineCode::WeakRockLayerWithoutThickness, MessageKind::Error,
     "Input Data Error No. 54 \r\r"
     "PROBLEM:  The top and bottom elevations for weak rock layer are equal.\r\r"
     "SOLUTION:  Enter a bottom elevation different from the top elevation for every weak rock layer."},
    {EngineCode::TooFewIncrements, MessageKind::Error,
     "Input Data Error No. 55 \r\r"
     "PROBLEM:  The specified number of pile increments is less than 40.\r\r"
     "SOLUTION: Increase the number of pile increments to be 40 or more, preferably more than 80 "
     "increments. Use of too few increments may cause \r"
     "inaccurate or erroneous results."},
    {EngineCode::TooManyIncrements, MessageKind::Error,
     "Input Data Error No. 56 \r\r"
     "PROBLEM:  The specified number of pile increments is more than 500.\r\r"
     "SOLUTION: Limit the number of pile increments to 500 or fewer."},
    {EngineCode::PileLengthZero, MessageKind::Error,
     "Input Data Error No. 57 \r\r"
     "PROBLEM:  The input value for pile length is zero.\r\r"
     "SOLUTION: Review and correct the data for pile length."},
    {EngineCode::PileBelowKrmData, MessageKind::Error,
     "Input Data Error No. 58 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The pile tip is below the deepest extent of the input curve for weak rock parameter k_rm "
     "versus depth.\r\r"
     "SOLUTION:  Extend the data for k_rm of the weak rock layers to the depth of the pile tip or below "
     "it."},
    {EngineCode::TooManyPileDiameters, MessageKind::Error,
     "Input Data Error No. 59 \r\r"
     "PROBLEM:  The number of input pile diameters is more than 40.\r\r"
     "SOLUTION:  Reduce the number of input pile diameters to 40 or fewer."},
    {EngineCode::LayerWithoutThickness, MessageKind::Error,
     "Input Data Error No. 60 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The depth increment between the upper and lower soil depths in a layer is zero. \r\r"
     "SOLUTION:  Enter different top and bottom depths for every soil layer, or delete layers of zero "
     "thickness."},
    {EngineCode::FirstLayerBottomAtHead, MessageKind::Error,
     "Input Data Error No. 61 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  The depth of the bottom of the top soil layer is less than or equal to zero. This will "
     "cause the algorithm  for layering correction to p-y curves to generate incorrect p-y curves for "
     "layers below the top layer.\r\r"
     "SOLUTION:  Enter a bottom depth greater than zero for the top soil layer."},
    {EngineCode::UniaxialStrengthNotPositive, MessageKind::Error,
     "Input Data Error No. 62 \r\r"
     "PROBLEM:  An error was detected for the input value for uniaxial compressive strength.\r\r"
     "SOLUTION:  Enter a uniaxial compressive strength greater than zero for every rock layer. See the "
     "output report for the layer and the depth at which the error was found."},
    {EngineCode::KrmOutOfRange, MessageKind::Error,
     "Input Data Error No. 63 \r\r"
     "PROBLEM:  The input value of k_rm is less than or equal to zero or greater than 0.01 for weak "
     "rock.\r\r"
     "SOLUTION: Revise the input data so that k_rm is in the range of 0.00005 to 0.0005."},
    {EngineCode::IterationCountOutOfRange, MessageKind::Error,
     "Input Data Error No. 64 \r\r"
     "PROBLEM:  The input value for the number if iterations is less than 40 or more than 1,000.\r\r"
     "SOLUTION: Revise the input data so that the number iterations is in the range of 40 to 1,000."},
    {EngineCode::ToleranceBelowUscsLimit, MessageKind::Error,
     "Input Data Error No. 65 \r\r"
     "PROBLEM:  The input value for the convergence tolerance cannot be smaller than 1E-10 inches.\r\r"
     "SOLUTION: Revise the input data so that the convergence tolerance is more than 1E-10 inches. The "
     "recommended value is 0.00001 inches."},
    {EngineCode::ToleranceAboveUscsLimit, MessageKind::Error,
     "Input Data Error No. 66 \r\r"
     "PROBLEM:  The input value for the convergence tolerance cannot be larger than 0.001 inches.\r\r"
     "SOLUTION: Revise the input data so that the convergence tolerance is less than 0.001 inches. The "
     "recommended value is 0.00001 inches."},
    {EngineCode::ToleranceBelowSiLimit, MessageKind::Error,
     "Input Data Error No. 67 \r\r"
     "PROBLEM:  The input value for the convergence tolerance cannot be smaller than 2.54E-12 meters.\r\r"
     "SOLUTION: Revise the input data so that the convergence tolerance is more than 2.54E-12 meters. The "
     "recommended value is 2.54E-7 meters (0.00001 inches)."},
    {EngineCode::ToleranceAboveSiLimit, MessageKind::Error,
     "Input Data Error No. 68 \r\r"
     "PROBLEM:  The input value for the convergence tolerance cannot be larger than 2.54E-5 meters.\r\r"
     "SOLUTION: Revise the input data so that the convergence tolerance is less than 2.54E-5 meters. The "
     "recommended value is 2.54E-7 meters (0.00001 inches)."},
    {EngineCode::DeflectionLimitBelowTenthWidth, MessageKind::Error,
     "Input Data Error No. 69 \r\r"
     "PROBLEM:  The input value for the excessive deflection limit cannot be smaller than 10 percent of "
     "the pile diameter.\r\r"
     "SOLUTION: Revise the input data so that the excessive deflection limit is more than 10 percent of "
     "the pile diameter. The recommended value is 10 times the pile diameter."},
    {EngineCode::LoessCyclesAboveTen, MessageKind::Error,
     "Input Data Error No. 70 \r\r"
     "PROBLEM:  The input value for the number of cycles of loading is greater than 10 and one of the "
     "soil layers is a loess. The soil model for loess is valid only for 1 to 10 cycles of loading.\r\r"
     "SOLUTION: Revise the input data so that the number of cycles of loading is in the valid range of 1 "
     "to 10 cycles of loading. "},
    {EngineCode::ApiSoftClayCohesionNotPositive, MessageKind::Error,
     "Input Data Error No. 71 \r\r"
     "An error was found in the input data for the soil layers. The analysis was not performed.\r\r"
     "PROBLEM:  A negative or zero value of cohesion was input for a soft clay soil.\r\r"
     "SOLUTION:  Enter a cohesion greater than zero for every soft clay layer."},
    {EngineCode::LrfdFactorsAllZero, MessageKind::Error,
     "Input Data Error No. 72 \r\r"
     "PROBLEM:  All input load factors for LRFD analysis are zero.\r\r"
     "SOLUTION:  Enter a load factor greater than zero for at least one load type in each LRFD load "
     "combination."},
    {EngineCode::LrfdMomentFactorNegative, MessageKind::Error,
     "Input Data Error No. 73 \r\r"
     "PROBLEM:  The LRFD resistance factor for moment is less than or equal to zero.\r\r"
     "SOLUTION:  Enter a resistance factor for moment greater than zero for every LRFD load combination."},
    {EngineCode::ThrustLevelsOfNonlinearEI, MessageKind::Error,
     "Input Data Error No. 74 \r\r"
     "PROBLEM:  The number of pile-head axial thrusts is more than one and the number of input axial "
     "thrust for input nonlinear bending is only one.\r\r"
     "SOLUTION:  Enter at least two axial thrust load levels for every section with input nonlinear "
     "bending stiffness, so that bending stiffness can be interpolated between them."},
    {EngineCode::DeflectionLimitNotPositive, MessageKind::Error,
     "Input Data Error No. 75 \r\r"
     "PROBLEM: The input value for pile deflection limit cannot be less than or equal to zero. \r\r"
     "SOLUTION: Enter a value greater than zerol. The recommended value is 100 inches or 2.54 meters. "},
    {EngineCode::UnitsUnrecognised, MessageKind::Error,
     "Input Data Error No. 76 \r\r"
     "PROBLEM: The input value for engineering units is unrecognized. \r\r"
     "SOLUTION: Please check your input data. "},
    {EngineCode::StiffnessMatrixOptionUnrecognised, MessageKind::Error,
     "Input Data Error No. 77\r\r"
     "Problem: The input command for computing the pile-head stiffness matrix option was not recognized.\r\r"
     "Solution:  Select the pile-head stiffness option again in the Program Options window and save the "
     "data again."},
    {EngineCode::TipShearOptionUnrecognised, MessageKind::Error,
     "Input Data Error No. 78\r\r"
     "Problem:  The input command for the tip shear option was unrecognized.\r\r"
     "Solution:  Select the tip shear option again in the Program Options window and save the data again."},
    {EngineCode::SoilMovementOptionUnrecognised, MessageKind::Error,
     "Input Data Error No. 79\r\r"
     "Problem:  The input command for the soil movement option was unrecognized.\r\r"
     "Solution:  Select the soil movement option again in the Program Options window and save the data "
     "again."},
    {EngineCode::PyModifiersOptionUnrecognised, MessageKind::Error,
     "Input Data Error No. 80\r\r"
     "Problem:  The input command for the p-y modification factors was unrecognized.\r\r"
     "Solution:  Select the p-y modification factors option again in the Program Options window and save "
     "the data again."},
    {EngineCode::IterationLimitOutOfRange, MessageKind::Error,
     "Input Data Error No. 81 \r\r"
     "Problem: Input value for iterations limit is either less than 30 or more than 1,000 iterations.\r\r"
     "Solution:  Correct input value to be between 30 and 1,000 iterations."},
    {EngineCode::MassiveRockModuliZero, MessageKind::Error,
     "Input Data Error No. 82 \r\r"
     "Problem: The input values for GSI, intact rock modulus, and rock mass modulus for massive rock "
     "properties are all equal to zero.\r\r"
     "Solution:  Correct the input data so that input data for either Option 1 or 2 input are valid."},
    {EngineCode::MassiveRockPoissonDepth, MessageKind::Error,
     "Input Data Error No. 83 \r\r"
     "Problem: The nodal point depth is out-of-range for Poisson's ratio for a layer of massive rock.\r\r"
     "Solution:  Check the input values for massive rock so that the data for Poisson's ratio cover the "
     "full depth of the layer."},
    {EngineCode::MassiveRockPoissonRange, MessageKind::Error,
     "Input Data Error No. 84 \r\r"
     "Problem: The depth range for Poisson's ratio is less than or equal to zero.\r\r"
     "Solution:  Check the input values for massive rock."},
    {EngineCode::MassiveRockPoissonNotPositive, MessageKind::Error,
     "Input Data Error No. 85 \r\r"
     "Problem: The interpolated value for Poisson's ratio is less than or equal to zero.\r\r"
     "Solution:  Check the input values for massive rock."},
    {EngineCode::MassiveRockPoissonTooHigh, MessageKind::Error,
     "Input Data Error No. 86 \r\r"
     "Problem: The interpolated value for Poisson's ratio is greater than or equal to 0.5.\r\r"
     "Solution:  Check the input values for massive rock."},
    {EngineCode::MassiveRockModulusDepth, MessageKind::Error,
     "Input Data Error No. 87 \r\r"
     "Problem: The nodal point depth is out-of-range for rock mass modulus.\r\r"
     "Solution:  Check the input values for massive rock."},
    {EngineCode::MassiveRockModulusRange, MessageKind::Error,
     "Input Data Error No. 88 \r\r"
     "Problem: The depth range for rock mass modulus is less than or equal to zero.\r\r"
     "Solution:  Check the input values for massive rock."},
    {EngineCode::MassiveRockModulusNotPositive, MessageKind::Error,
     "Input Data Error No. 89 \r\r"
     "Problem: The interpolated value for rock mass modulus is less than or equal to zero.\r\r"
     "Solution:  Check the input values for massive rock."},
    {EngineCode::LrfdOptionUnrecognised, MessageKind::Error,
     "Input Data Error No. 93 \r\r"
     "Problem:  The input command to select the LRFD analysis option was not recognized. \r\r"
     "Solution:  Select the LRFD analysis option again in the Program Options window and save the data "
     "again."},
    {EngineCode::LrfdCombinationCount, MessageKind::Error,
     "Input Data Error No. 94 \r\r"
     "PROBLEM:  The number of LRFD load combinations outside of the valid range of 1 to 100.\r\r"
     "SOLUTION:  Reduce the number of LRFD load combinations to be 100 or fewer."},
    {EngineCode::LrfdDistributedLoadPoints, MessageKind::Error,
     "Input Data Error No. 95\r\r"
     "PROBLEM: Number of distributed load points for a LRFD load is outside of the valid range of 0 or 2 "
     "to 100.\r\r"
     "SOLUTION:  Enter either no distributed load points or 2 to 100 points for each LRFD distributed "
     "load."},
    {EngineCode::LrfdDistributedLoadOrder, MessageKind::Error,
     "Input Data Error No. 96\r\r"
     "PROBLEM: Input appears to be out-of-order for a LRFD distributed load.\r\r"
     "See the output report for further details."},
    {EngineCode::LrfdLoadInvalid, MessageKind::Error,
     "Input Data Error No. 97\r\r"
     "PROBLEM: Input appears to be out-of-order for LRFD loading.\r\r"
     "See the output report for further details."},
    {EngineCode::InputLineUnrecognised, MessageKind::Error,
     "Input Data Error No. 99\r\r"
     "An input line was unrecognized. See the output report for further details."},
};

constexpr EngineMessage RuntimeErrorTable[] = {
    {EngineCode::InternalError, MessageKind::Error,
     "Runtime Error No. 1 \r\r"
     "PROBLEM:  Internal error occurred in the Kalno computation DLL.\r\r"
     "SOLUTION:  Re-install Kalno and run KNP8CE.DLL only using Kalno."},
    {EngineCode::NamesFileCorrupt, MessageKind::Error,
     "Runtime Error No. 2 \r\r"
     "PROBLEM:  Internal error for Kalno computation DLL.\r\r"
     "Contents of file NAMES.DAT is corrupted.\r\r"
     "SOLUTION:  Prepare a new data file."},
    {EngineCode::InputFileName, MessageKind::Error,
     "Runtime Error No. 3 \r\r"
     "Internal error for Kalno computation DLL.\r\r"
     "PROBLEM:  The name of the input data file is corrupted.\r\r"
     "SOLUTION:  Prepare a new data file."},
    {EngineCode::ReportFileName, MessageKind::Error,
     "Runtime Error No. 4 \r\r"
     "Internal error for Kalno computation DLL.\r\r"
     "PROBLEM:  The name of the output file is corrupted.\r\r"
     "SOLUTION:  Prepare a new data file."},
    {EngineCode::PlotFileName, MessageKind::Error,
     "Runtime Error No. 5 \r\r"
     "Internal error for Kalno computation DLL.\r\r"
     "PROBLEM:  The name of the plot file is corrupted.\r\r"
     "SOLUTION:  Prepare a new data file."},
    {EngineCode::RunNotesFileName, MessageKind::Error,
     "Runtime Error No. 6 \r\r"
     "Internal error for Kalno computation DLL.\r\r"
     "PROBLEM:  The name of the runtime file is corrupted.\r\r"
     "SOLUTION:  Prepare a new data file."},
    {EngineCode::UserNameMissing, MessageKind::Error,
     "Runtime Error No. 7 \r\r"
     "Internal error for Kalno computation DLL.\r\r"
     "PROBLEM:  The user name is corrupted.\r\r"
     "SOLUTION:  Re-install Kalno."},
    {EngineCode::CompanyMissing, MessageKind::Error,
     "Runtime Error No. 8 \r\r"
     "Internal error for Kalno computation DLL.\r\r"
     "PROBLEM:  User company name is corrupted.\r\r"
     "SOLUTION:  Re-install Kalno."},
    {EngineCode::DeflectionLimitExceeded, MessageKind::Error,
     "Runtime Error No. 9 \r\r"
     "The analysis was stopped because of the following condition.\r\r"
     "PROBLEM:  The computed deflection of the pile head is larger than the maxmimum allowable "
     "deflection. \r\r"
     "SOLUTION:  Check the level of loading and the pile properties. If the loading is correct, increase "
     "the excessive deflection limit in the analysis controls or use a stiffer pile."},
    {EngineCode::NotConverged, MessageKind::Error,
     "Runtime Error No. 10 \r\r"
     "PROBLEM:  Kalno was unable to obtain an answer within the specified convergence tolerance within "
     "the specified limit on iterations.\r\r"
     "The current limit on iterations is {i} iterations and the specified covergence tolerance is {t}{u}\r\r"
     "SOLUTION:  This problem may have resulted from plastic yielding of the pile or other reasons. Check "
     "the level of loading, the pile's moment capacity, and the specified control options. \r\r"
     "You may consider increasing the iterations to a larger value (to 750 or more iterations) if a "
     "plastic hinge is being developed in the pile. \r\r"
     "It is recommended that the convergence tolerance not be larger than {r}\r\r"
     "Please see the end of the output report for recommendations for changes to the values for "
     "convergence tolerance or maximum number of iterations."},
    {EngineCode::SmallPivot, MessageKind::Error,
     "Runtime Error No. 11 \r\r"
     "PROBLEM: The numerical solution failed due to a small pivot number.\r\r"
     "SOLUTION:  Check the pile properties and the soil properties for values of zero or values that "
     "differ by many orders of magnitude. Increasing the number of pile increments may also help."},
    {EngineCode::ConcreteStrainExceeded, MessageKind::Error,
     "Runtime Error No. 12 \r\r"
     "PROBLEM:  An error occurred because the computed value of compressive strain in concrete is larger "
     "than 0.001. This indicates that that the drilled shaft has failed due to crushing of concrete.\r\r"
     "SOLUTION:  Reduce the loading or increase the size or the reinforcement of the drilled shaft."},
    {EngineCode::ApiSandWithGeneralUnits, MessageKind::Error,
     "Runtime Error No. 13 \r\r"
     "PROBLEM:  The input data has specified that general units are to be used when computing a p-y curve "
     "using the API sand criteria. This combination of data cannot be used because Kalno cannot "
     "internally compute the subgrade modulus from general units. \r\r"
     "SOLUTION:  Select US customary or SI units for the analysis, or enter a value for the subgrade "
     "modulus k of each API sand layer."},
    {EngineCode::PrestrainConcreteArea, MessageKind::Error,
     "Runtime Error No. 14 \r\r"
     "PROBLEM:  An internal error occured in computing area of concrete for prestrain computations.\r\r"
     "SOLUTION:  Check the dimensions of the prestressed sections for zero or negative values."},
    {EngineCode::PrestrainSteelArea, MessageKind::Error,
     "Runtime Error No. 15 \r\r"
     "PROBLEM:  An error occured in computing area of steel for prestrain computations.\r\r"
     "SOLUTION:  Check the prestressing strands and their layout in the prestressed sections."},
    {EngineCode::NeutralAxisNotFound, MessageKind::Error,
     "Runtime Error No. 16 \r\r"
     "PROBLEM:  The location of neutral axis was not found within 1,000 iterations.\r\r"
     "SOLUTION:  Check all input for bending stiffness computations."},
    {EngineCode::FileNamesInconsistent, MessageKind::Error,
     "Runtime Error No. 17 \r\r"
     "PROBLEM:  Filename information corrupted. No analysis can be performed.\r\r"
     "SOLUTION:  Prepare a valid data file."},
    {EngineCode::SectionWithGeneralUnits, MessageKind::Error,
     "Runtime Error No. 18 \r\r"
     "PROBLEM:  Internal computation of bending stiffness and ultimate moment capacity cannot be "
     "performed when general units (length and force) are selected.\r\r"
     "SOLUTION:  Select US customary or SI units for the analysis, or enter the bending stiffness of "
     "every section as an elastic section."},
    {EngineCode::KrmNotPositive, MessageKind::Error,
     "Runtime Error No. 22 \r\r"
     "PROBLEM:  A runtime error was caused by the input value k_rm being less than or equal to 0.\r\r"
     "SOLUTION: Revise the input data for weak rock so that input value of k_rm is greater than zero. The "
     "typical range for k_rm is from 0.00005 to 0.0005."},
    {EngineCode::SlopeAndBatterExceedSiltFriction, MessageKind::Error,
     "Runtime Error No. 23 \r\r"
     "PROBLEM:  A runtime error was caused by the input value for combined ground slope and pile batter "
     "being greater than the angle of friction of a silt layer.\r\r"
     "SOLUTION:  Reduce the pile batter or the ground slope so that their sum is smaller than the "
     "friction angle of every silt layer."},
    {EngineCode::ThrustAboveCompressionCapacity, MessageKind::Error,
     "Runtime Error No. 24 \r\r"
     "PROBLEM:  The input value for axial thrust force is greater than the structural capacity in "
     "compression. \r\r"
     "SOLUTION:  Reduce the axial thrust force or increase the size or the strength of the pile section."},
    {EngineCode::ThrustAboveTensionCapacity, MessageKind::Error,
     "Runtime Error No. 25 \r\r"
     "PROBLEM:  The input value for axial thrust force is greater than the structural capacity in "
     "tension. \r\r"
     "SOLUTION:  Reduce the axial tension force or increase the reinforcement of the pile section."},
    {EngineCode::LrfdThrustAboveCompressionCapacity, MessageKind::Error,
     "Runtime Error No. 26 \r\r"
     "PROBLEM:  An LRFD load case value for axial thrust force is greater than the structural capacity in "
     "compression. \r\r"
     "SOLUTION:  Check the LRFD loads and load factors, or increase the size or the strength of the pile "
     "section."},
    {EngineCode::LrfdThrustAboveTensionCapacity, MessageKind::Error,
     "Runtime Error No. 27 \r\r"
     "PROBLEM:  An LRFD load case value for axial thrust force is greater than the structural capacity in "
     "tension. \r\r"
     "SOLUTION:  Check the LRFD loads and load factors, or increase the reinforcement of the pile section."},
    {EngineCode::NotANumber, MessageKind::Error,
     "Runtime Error No. 28 \r\r"
     "PROBLEM:  An unrecoverable numerical error has occurred. Either pile-top deflection or computed "
     "maximum change in deflection is not a number and further computations are impossible. Please note "
     "that the graphics output will be corrupted as a result of this error.\r\r"
     "SOLUTION:  Check the level of loading and the input data for values of zero. The output report "
     "shows the load case in which the error occurred."},
    {EngineCode::LayerWithoutNode, MessageKind::Error,
     "Runtime Error No. 29 \r\r"
     "PROBLEM:  A layer thickness was too thin to contain a nodal point. This prevents the correct "
     "computation of the layer's p-y curve. The layer number and minimum number of pile increments are "
     "reported in the output report and runtime message file. \r\r"
     "SOLUTION: Increase the number of pile increments. Up to 500 pile increments are allowed by Kalno. "
     "If this error occurs with the maximum number of pile increments, you will need to combine the "
     "thinnest soil layer with an adjacent layer. "},
    {EngineCode::UndrainedStrengthFailed, MessageKind::Error,
     "Runtime Error No. 30 \r\r"
     "PROBLEM:  An error occurred in the computation of a layer's undrained shear strength value. \r\r"
     "SOLUTION:  Check the shear strength data of the soil layers. See the output report for the layer "
     "and the depth at which the error was found."},
    {EngineCode::ReeseSandModulusNotANumber, MessageKind::Error,
     "Runtime Error No. 31 \r\r"
     "The computed value of soil modulus computed in Reese sand p-y model is not-a-number. This is "
     "because one or more of the required soil properties is equal to zero or the combined pile batter "
     "and ground slope angles exceeding the friction angle of one of the sand layers. \r\r"
     "SOLUTION:  Check the friction angle and the effective unit weight of every Reese sand layer, and "
     "the pile batter and the ground slope."},
    {EngineCode::ReeseSandDefaultModulusNotANumber, MessageKind::Error,
     "Runtime Error No. 32 \r\r"
     "The default value of soil modulus computed in Reese sand p-y model is not-a-number. This is because "
     "one or more of the required soil properties is equal to zero or the combined pile batter and ground "
     "slope angles exceeding the friction angle of one of the sand layers.\r\r"
     "SOLUTION:  Check the friction angle and the effective unit weight of every Reese sand layer, and "
     "the pile batter and the ground slope."},
    {EngineCode::SoftClayDefaultModulusNotANumber, MessageKind::Error,
     "Runtime Error No. 33 \r\r"
     "The default value of soil modulus computed in soft clay p-y model is not-a-number. This is because "
     "one or more of the required soil properties is equal to zero. \r\r"
     "SOLUTION:  Check the cohesion, the effective unit weight and the strain factor of every soft clay "
     "layer."},
    {EngineCode::SoftClayModulusNotANumber, MessageKind::Error,
     "Runtime Error No. 34 \r\r"
     "The computed value of soil modulus computed in soft clay p-y model is not-a-number. This is because "
     "one or more of the required soil properties is equal to zero. \r\r"
     "SOLUTION:  Check the cohesion, the effective unit weight and the strain factor of every soft clay "
     "layer."},
    {EngineCode::ApiSoftClayDefaultModulusNotANumber, MessageKind::Error,
     "Runtime Error No. 35 \r\r"
     "The default value of soil modulus computed in API soft clay p-y model is not-a-number. This is "
     "because one or more of the required soil properties is equal to zero. \r\r"
     "SOLUTION:  Check the cohesion, the effective unit weight and the strain factor of every API soft "
     "clay layer."},
    {EngineCode::ApiSoftClayModulusNotANumber, MessageKind::Error,
     "Runtime Error No. 36 \r\r"
     "The computed value of soil modulus computed in API soft clay p-y model is not-a-number. This is "
     "because one or more of the required soil properties is equal to zero.\r\r"
     "SOLUTION:  Check the cohesion, the effective unit weight and the strain factor of every API soft "
     "clay layer."},
    {EngineCode::BarDiameterExceedsPile, MessageKind::Error,
     "Runtime Error No. 39 \r\r"
     "This error was detected when computing the rebar positions. The input value for rebar diameter is "
     "greater than pile diameter.\r\r"
     "SOLUTION:  Check the bar size and the pile diameter of the section."},
    {EngineCode::PileDiameterNegative, MessageKind::Error,
     "Runtime Error No. 40 \r\r"
     "This error was detected when computing the rebar positions. This input value for pile diameter is "
     "less than zero.\r\r"
     "SOLUTION:  Enter a pile diameter greater than zero."},
    {EngineCode::CoverNegative, MessageKind::Error,
     "Runtime Error No. 41 \r\r"
     "This error was detected when computing the rebar positions. The input value for clear cover over "
     "rebar is less than zero.\r\r"
     "SOLUTION:  Enter a cover of zero or more."},
    {EngineCode::BundleCountOutOfRange, MessageKind::Error,
     "Runtime Error No. 42 \r\r"
     "This error was detected when computing the rebar positions. Number of bar bundles is less than zero "
     "or greater than 300.\r\r"
     "SOLUTION:  Enter a number of bars between 1 and 300."},
    {EngineCode::BarsPerBundleOutOfRange, MessageKind::Error,
     "Runtime Error No. 43 \r\r"
     "This error was detected when computing the rebar positions. Number of bars per bundle is less than "
     "zero or greater than 3.\r\r"
     "SOLUTION:  Enter 1 to 3 bars per bundle."},
    {EngineCode::BarCircleNegative, MessageKind::Error,
     "Runtime Error No. 44 \r\r"
     "This error was detected when computing the rebar positions. Diameter of rebar circle is less than "
     "zero.\r\r"
     "SOLUTION:  Check the pile diameter, the cover and the bar size of the section."},
    {EngineCode::StiffnessMatrixNotConverged, MessageKind::Error,
     "Runtime Error No. 45 \r\r"
     "A computational error when computing the pile-head stiffness matrix. The maximum number of "
     "iterations was reached. Increase the number for the maximum iterations allowed in the Program "
     "Options and re-run the analysis. \r\r"
     "See the output report for the load case concerned."},
    {EngineCode::CementedSoilCurveShape, MessageKind::Error,
     "Runtime Error No. 46 \r\r"
     "The curve shape could not be determined for a cemented c-phi soil p-y curve. \r\r"
     "SOLUTION:  Check the cohesion, the friction angle and the other properties of the cemented c-phi "
     "layers."},
    {EngineCode::BucklingWithoutSolution, MessageKind::Error,
     "Runtime Error No. 47 \r\r"
     "No analyses were possible for the pile bucking analysis. \r\r"
     "SOLUTION:  Check the loads of the buckling analysis and the maximum compression load. See the "
     "output report for more details."},
    {EngineCode::PushoverNotConverged, MessageKind::Error,
     "Runtime Error No. 48 \r\r"
     "An error occurred during the pushover analysis. \r\r"
     "The solution did not converge for one or more pushover steps.\r\r"
     "Please increase the number of iterations to 1000 and repeat the analysis.\r\r"
     "If the maximum number of iterations is equal to 1000, please increase the convergence tolerance. "},
    {EngineCode::DiskFull, MessageKind::Error,
     "Runtime Error No. 49 \r\r"
     "PROBLEM:  The output files of the analysis could not be written in the folder {f}: the disk is full.\r\r"
     "SOLUTION:  Free space on the disk, or save the input file in a folder on another disk, and run the "
     "analysis again."},
    {EngineCode::SectionValueOutOfReach, MessageKind::Error,
     "Runtime Error No. 50 \r\r"
     "PROBLEM:  A value of a pile section lies beyond the range of any pile: a shear capacity is negative, or "
     "the moment capacity of an elastic-plastic section would first yield it at a strain below 1E-6 or above 1.\r\r"
     "SOLUTION:  Correct the capacities of the section. The output report names the section and the "
     "value."},
    {EngineCode::PileTooStiffForSoil, MessageKind::Error,
     "Runtime Error No. 51 \r\r"
     "PROBLEM:  The pile is too stiff against its soil for the computation. The soil holds the pile as a rigid "
     "body, but its springs lie below the round-off of the pile's bending terms, so that the numerical solution "
     "cannot tell the pile's bending from its movement as a whole.\r\r"
     "SOLUTION:  Check the bending stiffness of the pile sections and the pile length for a value beyond those "
     "of a real pile, or use fewer pile increments. The output report names the bending stiffness, the "
     "increment and how far below the bending terms the soil springs stand."},
};

constexpr EngineMessage WarningTable[] = {
    {EngineCode::StiffClayWithKCohesionHighSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay without free water criteria with user-defined k. The input value is greater than 383.04 "
     "kPa. See the output report file for more details."},
    {EngineCode::StiffClayWithKCohesionLowSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay without free water criteria with user-defined k. The input value is less than 23.94 kPa. "
     "See the output report file for more details."},
    {EngineCode::StiffClayWithKCohesionHighUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay without free water criteria with user-defined k. The input value is greater than 8,000 "
     "psf (55.55 psi). See the output report file for more details."},
    {EngineCode::StiffClayWithKCohesionLowUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay without free water criteria with user-defined k. The input value is less than 500 psf "
     "(3.47 psi). See the output report file for more details."},
    {EngineCode::CoverUnreasonableSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for concrete cover thickness has been specified. The input value is "
     "either smaller than 0.02 meters or larger than 0.16 meters. You should check your input for "
     "accuracy."},
    {EngineCode::CoverUnreasonableUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for concrete cover thickness has been specified. The input value is "
     "either smaller than 0.8 inches or larger than 6 inches. You should check your input for accuracy."},
    {EngineCode::SteelYieldUnreasonableSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for yield strength of reinforcing steel has been specified. The input "
     "value is either smaller than 262,000 kPa or larger than 551,600 kPa. You should check you input for "
     "accuracy."},
    {EngineCode::SteelYieldUnreasonableUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for yield strength of reinforcing steel has been specified. The input "
     "value is either smaller than 38,000 psi or larger than 80,000 psi. You should check your input for "
     "accuracy."},
    {EngineCode::SteelModulusUnreasonableSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for modulus of elasticity  has been specified for the reinforcing "
     "steel. The input value is either smaller than 189,600,000 kPa or larger than 210,300,000 kPa. You "
     "should check your input for accuracy."},
    {EngineCode::SteelModulusUnreasonableUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for modulus of elasticity  has been specified for the reinforcing "
     "steel. The input value is either smaller than 27,500,000 psi or larger than 30,500,000 psi. You "
     "should check your input for accuracy."},
    {EngineCode::ConcreteStrengthUnreasonableSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for compressive strength of concrete has been specified. The input "
     "value is either smaller than 13790 kPa or larger than 55,160 kPa. You should check your input for "
     "accuracy."},
    {EngineCode::ConcreteStrengthUnreasonableUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for compressive strength of concrete has been specified. The input "
     "value is either smaller than 2,000 psi or larger than 8,000 psi. You should check your input for "
     "accuracy."},
    {EngineCode::WeakRockStrengthHighSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for unconfined compressive strength has been specified for a soil "
     "defined using the weak rock criteria. The input value is greater than 3447.5 kPa. See the output "
     "report file for more details."},
    {EngineCode::WeakRockStrengthLowSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for unconfined compressive strength has been specified for a soil "
     "defined using the weak rock criteria. The input value is less than 689.5 kPa. See the output report "
     "file for more details."},
    {EngineCode::WeakRockStrengthHighUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for unconfined compressive strength has been specified for a soil "
     "defined using the weak rock criteria. The input value is greater than 500 psi. See the output "
     "report file for more details."},
    {EngineCode::WeakRockStrengthLowUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for the uniaxial compressive strength has been specified for a layer "
     "defined using the weak rock criteria. The input value is less than 100 psi. See the output report "
     "file for more details."},
    {EngineCode::StiffClayWithoutWaterCohesionHighSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay without free water criteria. The input value is greater than 383.04 kPa. See the output "
     "report file for more details."},
    {EngineCode::StiffClayWithoutWaterCohesionLowSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay without free water criteria. The input value is less than 23.94 kPa. See the output "
     "report file for more details."},
    {EngineCode::StiffClayWithoutWaterCohesionHighUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay without free water criteria. The input value is greater than 8,000 psf (55.55 psi). See "
     "the output report file for more details."},
    {EngineCode::StiffClayWithoutWaterCohesionLowUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay without free water criteria. The input value is less than 500 psf (3.47 psi). See the "
     "output report file for more details."},
    {EngineCode::StiffClayWithWaterCohesionHighSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay with free water criteria. The input value is greater than 383.04 kPa. See the output "
     "report file for more details."},
    {EngineCode::StiffClayWithWaterCohesionLowSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay with free water criteria. The input value is less than 23.94 kPa. See the output report "
     "file for more details."},
    {EngineCode::StiffClayWithWaterCohesionHighUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay with free water criteria. The input value is greater than 8,000 psf (55.55 psi). See the "
     "output report file for more details."},
    {EngineCode::StiffClayWithWaterCohesionLowUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "stiff clay with free water criteria. The input value is less than 500 psf (3.47 psi). See the "
     "output report file for more details."},
    {EngineCode::SoftClayCohesionHighSi, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "soft clay criteria. The input value is greater than 59.85 kPa. See the output report file for more "
     "details."},
    {EngineCode::SoftClayCohesionHighUscs, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "An unreasonable input value for shear strength has been specified for a layer defined using the "
     "soft clay criteria. The input value is greater than 1,250 psf (8.68 psi). See the output report "
     "file for more details."},
    {EngineCode::SandKOutsideChart, MessageKind::Warning,
     "Warning\r\r"
     "An internal default value for k is estimated by the program for a soil layer defined using the API "
     "sand criteria. But the input value for friction angle is outside the range of data available.\r\r"
     "See the output report file for more details."},
    {EngineCode::ReeseSandKOutsideChart, MessageKind::Warning,
     "Warning\r\r"
     "An internal default value for k is estimated by the program for a soil layer defined using the sand "
     "criteria. But the input value for friction angle is outside the range of data available.\r\r"
     "See the output report file for more details."},
    {EngineCode::AllCasesFailed, MessageKind::Error,
     "The analysis ended with all load cases with no solution.\r\r"
     "Please check Output and Processor Run Notes files for details."},
    {EngineCode::SomeCasesFailed, MessageKind::Error,
     "The analysis ended with one or more load cases with no solution.\r\r"
     "Please check Output and Processor Run Notes files for details."},
    {EngineCode::LrfdMomentFailed, MessageKind::Error,
     "The LRFD analysis has ended with one or more load cases developing bending moments exceeding moment "
     "failure conditions.\r\r"
     "See the LRFD Performance by Load Case Combination section of the output report file for the listing "
     "of failing load case combinations."},
    {EngineCode::StiffnessIncomplete, MessageKind::Warning,
     "The pile-head stiffness matrix was not computed at every point requested: at a point, the pile-head "
     "deflection or rotation alone has no solution, or the largest deflection or rotation is zero. The points "
     "before it are shown.\r\r"
     "See the output report file for the point and the reason."},
    {EngineCode::BucklingLoadReduced, MessageKind::Warning,
     "The maximum compression loading specified for the pile buckling analysis exceeds the structural "
     "capacity of the pile. The maximum compression loading has been reduced to the axial compression "
     "capacity of the pile."},
    {EngineCode::CapacityAtLowStrain, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which may or may not "
     "be an input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "Computation of nonlinear bending stiffness found that moment capacity was developed at compressive "
     "strains smaller than 0.003. This usually indicates that a section is under-reinforced or the level "
     "of prestressing is too small.\r\r"
     "You should check your input data for accuracy."},
    {EngineCode::LiquefiedSandTooDeep, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "The maximum depth of a soil layer defined as liquefiable sand is greater than 6 meters or 236.22 "
     "inches. This is greater than the maximum depth recommended for this p-y curves. You should check "
     "your input data for accuracy."},
    {EngineCode::UnitWeightUncheckedInGeneralUnits, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition. \r\r"
     "Values of effective unit weight cannot be checked because general units have been selected."},
    {EngineCode::UnitWeightOutsideSiLimits, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "Values entered for effective unit weights of soil were outside the limits of 3.15 kN/m3 or 22 "
     "kN/m3. This data may be erroneous. Please check your data."},
    {EngineCode::UnitWeightOutsideUscsLimits, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following data condition.\r\r"
     "Values entered for effective unit weights of soil were outside the limits of 20 pcf or 140 pcf. "
     "This data may be erroneous. Please check your data."},
    {EngineCode::IntactRockModulusRatio, MessageKind::Warning,
     "The ratio of intact rock modulus to uniaxial compressive strength for massive rock appears to be "
     "outside the usual range of values. "},
    {EngineCode::RockMassModulusRatio, MessageKind::Warning,
     "The ratio of rock mass modulus to uniaxial compressive strength for massive rock appears to be "
     "outside the usual range of values. "},
    {EngineCode::TinySoftClayDeflection, MessageKind::Warning,
     "This analysis ended with a warning condition.\r\r"
     "This warning message is provided to alert the user to the following condition, which is likely an "
     "input error.\r\r"
     "The analysis was performed with the following condition.\r\r"
     "The pile deflection is less than 1.0E-14. Kalno used the limiting value of soil modulus when "
     "computing the p-y curve for soft clay."},
    {EngineCode::KrmAboveRange, MessageKind::Warning,
     "Warning\r\r"
     "The input value for k_rm used by the weak rock criteria is larger than 0.0005. This value is "
     "outside the recommended range of 0.00005 to 0.0005. You should check your input data for accuracy."},
    {EngineCode::KrmBelowRange, MessageKind::Warning,
     "Warning\r\r"
     "The input value for k_rm used by the weak rock criteria is smaller than 0.00005. This value is "
     "outside the recommended range of 0.00005 to 0.0005. You should check your input data for accuracy."},
    {EngineCode::VuggyLimestoneFailureDeflection, MessageKind::Warning,
     "Warning\r\r"
     "Pile deflection has exceeded the failure deflection for the vuggy limestone criteria for one or "
     "more of the loading cases analyzed. You should check the computed output for both deflection and "
     "bending moment."},
    {EngineCode::PrestressForceUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for prestressing force has been specified.\r\r"
     "See the output report file for more details."},
    {EngineCode::PrestressLossUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for loss of prestress has been specified.\r\r"
     "See the output report file for more details."},
    {EngineCode::CoverUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An input value for cover of reinforcement has been specified that may be unreasonable.\r\r"
     "See the output report file for more details."},
    {EngineCode::SteelYieldUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for yield strength of reinforcement has been specified.\r\r"
     "See the output report file for more details."},
    {EngineCode::SteelModulusUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for modulus of elasticity for steel has been specified.\r\r"
     "See the output report file for more details."},
    {EngineCode::ConcreteStrengthUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for compressive strength of concrete has been specified.\r\r"
     "See the output report file for more details."},
    {EngineCode::VuggyLimestoneStrengthOutsideTests, MessageKind::Warning,
     "Warning\r\r"
     "An input value for uniaxial compressive strength outside testing range has been specified for a "
     "layer defined using the vuggy limestone (strong rock) criteria.\r\r"
     "See the output report file for more details."},
    {EngineCode::NonlinearEIInputIrregular, MessageKind::Warning,
     "Warning\r\r"
     "The input data for nonlinear bending appears to be have been input incorrectly. The program assumes "
     "that only positive values and increasing values of bending moment are input to the program. All "
     "interpolation for nonlinear bending stiffness is based on the absolute value of computed bending "
     "moment. Thus, negative values of bending moment should not be input. "},
    {EngineCode::NegativeMomentsInEI, MessageKind::Warning,
     "Warning\r\r"
     "Warning - Negative values of bending moment were computed in nonlinear EI computations.This may "
     "indicate that the pile is too weak or is under-reinforced and that all reinforcing steel has "
     "yielded.\r\r"
     "You should examine your input data and increase the amount of steel reinforcement if necessary."},
    {EngineCode::CurvePointLimitReached, MessageKind::Warning,
     "Warning\r\r"
     "The limit on number of values for moment-curvature was encountered for one or more axial thrust "
     "levels. This may indicate that the pile is too weak or is under-reinforced, where all reinforcing "
     "steel has yielded. You should examine your input data and increase the amount of steel "
     "reinforcement if necessary.\r\r"
     "Note: This warning may be ignored if the axial thrust in the section is in tension. \r\r"
     "See the output report file for more details."},
    {EngineCode::SoftClayStrengthUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for shear strength has been specified for a soil layer defined using "
     "the soft clay criteria.\r\r"
     "See the output report file for more details."},
    {EngineCode::ApiSandFrictionUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for friction angle has been specified for a soil layer defined using "
     "the API sand criteria.\r\r"
     "See the output report file for more details."},
    {EngineCode::SandFrictionUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for friction angle has been specified for a soil layer defined using "
     "the sand criteria.\r\r"
     "See the output report file for more details."},
    {EngineCode::SubgradeKUnreasonable, MessageKind::Warning,
     "Warning\r\r"
     "An unreasonable input value for k has been specified.\r\r"
     "See the output report file for more details."},
    {EngineCode::MultipleWarnings, MessageKind::Warning,
     "Warning\r\r"
     "Multiple warning messages have been generated. \r\r"
     "See the output report file for more details."},
};

std::string ReplaceAll(std::string text, std::string_view marker, std::string_view value)
{
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

// The general message of a catalogue for a code of its band that has no text of its own.
std::string GeneralMessage(EngineCatalogue catalogue, int code)
{
    const std::string number = std::to_string(EngineMessageNumber(catalogue, code));
    switch (catalogue) {
    case EngineCatalogue::InputError:
        return "Input Data Error No. " + number +
               "\r\rThe computation engine reported an input error that has no description in this version of "
               "Kalno.\r\rSee the output report for more details.";
    case EngineCatalogue::RuntimeError:
        return "Runtime Error No. " + number +
               "\r\rThe computation engine reported a runtime error that has no description in this version of "
               "Kalno.\r\rSee the output report for more details.";
    case EngineCatalogue::Warning:
        break;
    }
    return "This analysis ended with a warning condition.\r\rWarning Message No. " + number +
           "\r\rSee the output report file for more details.";
}

EngineMessageBox CatalogueMessage(EngineCatalogue catalogue, int code)
{
    if (const EngineMessage* entry = FindEngineMessage(catalogue, code))
        return {entry->kind, std::string(entry->text)};
    return {catalogue == EngineCatalogue::Warning ? MessageKind::Warning : MessageKind::Error,
            GeneralMessage(catalogue, code)};
}

void Show(MessageService& messages, const EngineMessageBox& box)
{
    messages.Show(box.kind, box.text, MessageButtons::Ok, {});
}

} // namespace

std::span<const EngineMessage> CatalogueEntries(EngineCatalogue catalogue)
{
    switch (catalogue) {
    case EngineCatalogue::InputError:
        return InputErrorTable;
    case EngineCatalogue::RuntimeError:
        return RuntimeErrorTable;
    case EngineCatalogue::Warning:
        break;
    }
    return WarningTable;
}

const EngineMessage* FindEngineMessage(EngineCatalogue catalogue, int code)
{
    const auto entries = CatalogueEntries(catalogue);
    const auto found =
        std::find_if(entries.begin(), entries.end(), [code](const EngineMessage& entry) { return entry.code == code; });
    return found == entries.end() ? nullptr : &*found;
}

int EngineMessageNumber(EngineCatalogue catalogue, int code)
{
    switch (catalogue) {
    case EngineCatalogue::InputError:
        return code - 100;
    case EngineCatalogue::RuntimeError:
        return code - 200;
    case EngineCatalogue::Warning:
        break;
    }
    return -code;
}

std::string RuntimeError210Text(int iterationsLimit, Real convergenceTolerance, int units)
{
    const bool uscs = units == USCSUnits;
    std::string text(FindEngineMessage(EngineCatalogue::RuntimeError, EngineCode::NotConverged)->text);
    text = ReplaceAll(std::move(text), "{i}", std::to_string(iterationsLimit));
    text = ReplaceAll(std::move(text), "{t}", FormatGeneral(convergenceTolerance, 15));
    text = ReplaceAll(std::move(text), "{u}", uscs ? " inches." : " meters.");
    return ReplaceAll(std::move(text), "{r}",
                      uscs ? "1.0E-4 inches or smaller than 1.0E-6 inches."
                           : "2.5E-6 meters or smaller than 2.5E-8 meters.");
}

EngineMessageBox InputErrorMessage(int code) { return CatalogueMessage(EngineCatalogue::InputError, code); }

EngineMessageBox WarningMessage(int code) { return CatalogueMessage(EngineCatalogue::Warning, code); }

EngineMessageBox RuntimeErrorMessage(int code, const TProgramData& data)
{
    if (code == EngineCode::NotConverged)
        return {MessageKind::Error, RuntimeError210Text(data.i_IterationsLimit, data.ConvergenceTolerance, data.Units())};
    if (code == EngineCode::DiskFull)
        return {MessageKind::Error,
                ReplaceAll(std::string(FindEngineMessage(EngineCatalogue::RuntimeError, code)->text), "{f}",
                           std::filesystem::path(data.FileName).parent_path().string())};
    return CatalogueMessage(EngineCatalogue::RuntimeError, code);
}

void ShowInputErrorMessage(int code, MessageService& messages) { Show(messages, InputErrorMessage(code)); }

void ShowWarningMessage(int code, MessageService& messages) { Show(messages, WarningMessage(code)); }

void ShowRuntimeErrorMessage(int code, const TProgramData& data, MessageService& messages)
{
    Show(messages, RuntimeErrorMessage(code, data));
}
