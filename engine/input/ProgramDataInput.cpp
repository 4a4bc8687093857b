/*
 * Copies the settings of the program's data object into the engine's input in one pass, then
 * rebuilds the list of pile sections from the section records. Most values pass through unchanged
 * and unclamped, in the units of the file, so that ValidateInput can refuse or report what was
 * really entered. Only a few are normalised on the way: the analysis type, the design code, the
 * profile choices and the shape of a section. Soil layers, load cases and profile tables are not
 * touched here.
 */
#include "engine/input/ProgramDataInput.h"

#include "model/InputCodes.h"
#include "model/SectionRec.h"
#include "model/SectionTypes.h"

namespace kalno::engine {

void MapProgramData(const TProgramData& data, EngineInput& in)
{
    // A file without a "Units" line leaves the unit system unset, which the checks refuse.
    in.units = data.UnitsApplied ? data.Units() : 0;
    in.titles = {data.Title1, data.Title2, data.Title3, data.Title4, data.Title5};
    // The older code for a lateral analysis is folded into the current one, so code that reads the
    // input has a single value to test.
    in.analysisType = data.i_AnalysisType == AnalysisType::OlderLateral ? AnalysisType::Lateral : data.i_AnalysisType;
    in.useLrfd = data.b_UseLRFD;
    in.computeStiffnessMatrix = data.b_ComputeFoundationStiffness;
    in.computePushover = data.b_ComputePushoverAnalysis;
    in.computeBuckling = data.b_ComputePileBucklingAnalysis;
    // Filled by position: the order here must follow the order of the members in the struct, as
    // for the buckling controls below.
    in.stiffness = {data.i_Kmatrix_Computation_Method, data.i_Kmatrix_Distribution_Method, data.i_Num_K_points,
                    data.Kmatrix_Max_Deflection, data.Kmatrix_Max_Rotation};
    in.pushover.head = data.i_PushoverAnalysis_BC_Type;
    in.pushover.distribution = data.i_PushoverAnalysis_Distribution_Method;
    in.pushover.steps = data.i_PushoverNumberSteps;
    in.pushover.maxDeflection = data.Pushover_Max_Deflection;
    in.pushover.minDeflection = data.Pushover_Min_Deflection;
    in.pushover.thrust = data.Pushover_Axial_Thrust;
    in.buckling = {data.i_PileBuckling_BCType, data.i_BucklingNumberSteps, data.BucklingShearForce,
                   data.BucklingMoment, data.BucklingPileheadSlope, data.BucklingRotationalStiffness,
                   data.BucklingMaxCompressionLoad};
    in.computeInteraction = data.b_ComputeAutomaticInteractionDiagram;
    in.computeShearCapacity = data.b_ComputeShearCapacity;
    in.thrustMode = data.i_AxialThrustLoads;
    in.thrustCount = data.i_NumberAxialThrustLoads;
    in.includeZeroThrust = data.b_IncludeZeroValue;
    in.thrustMin = data.MinimumValue;
    in.thrustMax = data.MaximumValue;
    in.factorMin = data.MinimumPercentValue;
    in.factorMax = data.MaximumPercentValue;
    // The index counts only with the automatic interaction diagram on and within 0 to 2: an index
    // of 2 with the diagram off gives 0, and so does an index of 3.
    in.designCode = data.b_ComputeAutomaticInteractionDiagram && data.i_LRFDRuleIndex >= 0 && data.i_LRFDRuleIndex <= 2
                        ? data.i_LRFDRuleIndex
                        : 0;
    in.cyclic = data.b_UseCyclicLoading;
    in.cycles = data.i_NumCyclesOfLoading;
    in.layeringCorrection = data.b_UseLayeringCorrection;
    in.layeringCorrectionSameType = data.b_UseinSoilsofSameType;
    in.usePyModifiers = data.b_UsePYMod;
    in.useTipShear = data.b_UseTipShearResistance;
    // When both flags are set, the multiple profiles win. The checks then expect one profile for
    // each load case, against a single one for ProfileUse::One.
    in.distributedLoads = data.b_ComputeUsingMultipleDistributedLoads ? ProfileUse::All
                          : data.b_ComputeUsingOneDistributedLoad    ? ProfileUse::One
                                                                     : ProfileUse::None;
    in.soilMovements = data.b_ComputeUsingMultipleSoilMovements ? ProfileUse::All
                       : data.b_ComputeUsingOneSoilMovement    ? ProfileUse::One
                                                               : ProfileUse::None;
    in.increments = data.i_NumPileIncrements;
    in.iterationLimit = data.i_IterationsLimit;
    in.tolerance = data.ConvergenceTolerance;
    in.deflectionLimit = data.MaximumDeflectionLimit;
    in.printPyCurves = data.b_PrintPYCurvesForVerification;
    in.printSummaryOnly = data.b_PrintSummaryOnly;
    in.linePrintingIncrement = data.i_LinePrintingIncrement;
    // Both angles stay in degrees and keep their sign; ValidateInput converts the batter itself,
    // so 20 m of pile at 10 degrees reaches a depth of about 19.7 m.
    in.batter = data.Batter;
    in.groundSlope = data.GroundSlope;

    // Emptied first, or mapping into an input already used would append to its old sections.
    in.sections.clear();
    // Every section slot the count names, even beyond the store's 20, so that the checks can refuse the count.
    int count = data.i_NumSections;
    // Records count from 1 and the list from 0, so record 1 becomes sections[0]. A count of zero
    // or less leaves the list empty, which the checks refuse.
    for (int i = 1; i <= count; ++i) {
        SectionInput s;
        if (i > MaxSections) {
            in.sections.push_back(s);
            continue;
        }
        const SectionRec& r = (*data.SectionData)[i];
        s.type = r.i_SectionType;
        // An elastic section with an undefined shape is read back by the program as a circular one with zero
        // properties; the engine sees it the same way.
        s.shape = r.i_Geometric_Shape >= 1 && r.i_Geometric_Shape <= 9 ? r.i_Geometric_Shape : 2;
        // True only if the shape was replaced above: a stored 0 became 2, while a stored 2 is kept
        // with its properties.
        bool undefined = s.shape != r.i_Geometric_Shape;
        s.length = r.SectLength;
        s.modulus = r.ElasticSectionModulus;
        s.widthTop = undefined ? 0 : r.SectEWidthTop;
        s.widthBottom = undefined ? 0 : r.SectEWidthBot;
        s.depthTop = r.SectTopDim;
        s.depthBottom = r.SectBotDim;
        s.flangeThickness = r.FlangeThickness;
        s.webThickness = r.WebThickness;
        s.areaTop = undefined ? 0 : r.SectEAreaTop;
        s.areaBottom = undefined ? 0 : r.SectEAreaBot;
        s.inertiaTop = undefined ? 0 : r.SectEInertiaTop;
        s.inertiaBottom = undefined ? 0 : r.SectEInertiaBot;
        s.drilledDiameter = r.SectWidthDiameter;
        s.shapeFamily = r.AISCitype;
        s.shapeName = r.AISCname;
        // A copy, so the input stays valid if the data object changes or goes away. Elastic
        // sections leave the pointer null, so test it before use.
        if (!IsOfForm(r.i_SectionType, SectionForm::Elastic))
            s.record = std::make_shared<SectionRec>(r);
        in.sections.push_back(std::move(s));
    }
}

} // namespace kalno::engine
