/*
 * Decides whether the data can be run, and with which axial thrusts. The input check returns the
 * text of the first rule that fails, or nothing, and leaves showing it to the caller. For the run
 * itself, RunThrusts collects the thrusts from the table that suits the analysis and
 * SortUniqueThrusts reduces them to distinct values. If more than one is left, the sections with
 * nonlinear EI data at a single thrust level are listed, and CompleteThrustLevels gives them a
 * second level once the user has agreed. That function is the one here that changes the program
 * data.
 */
#include "app/AnalysisRunChecks.h"

#include "components/Exceptions.h"
#include "model/InputCodes.h"
#include "model/LrfdBlocks.h"
#include "model/ProgramData.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {


std::string StiffnessConditionMessage()
{
    return "Computation Option Error\r\r"
           "The program option to compute pile-head stiffness matrix components has been combined with a pile-head "
           "loading condition other than Shear and Moment with non-zero values. This is not allowed by Kalno.\r\r"
           "To correct this error, either uncheck the Compute Stiffness Matrix option in the Program Options and "
           "Settings window or change the loading condition for the first load case to shear and moment with "
           "non-zero values for both shear force and moment or select a different option for the pile-head "
           "stiffness computation option. ";
}

std::string StiffnessShearMessage()
{
    return "Input Error\r\r"
           "The program option to compute pile-head stiffness matrix components has been combined with a Shear and "
           "Moment pile-head loading condition with a zero value for shear force. \r\r"
           "This is not allowed by Kalno.\r\r"
           "To correct this error, either uncheck the Compute Stiffness Matrix option in the Program Options window "
           "or change the loading condition for the first load case to shear and moment with non-zero values for "
           "both shear and moment or select a different option for the pile-head stiffness computation option. ";
}

std::string StiffnessMomentMessage()
{
    return "Input Error\r\r"
           "The program option to Compute Pile-Head Stiffness Matrix Values has been combined with a Shear and "
           "Moment pile-head loading condition with a zero value for moment. \r\r"
           "This is not allowed by Kalno.\r\r"
           "To correct this error, either uncheck the Compute Pile-Head Stiffness Matrix Values option in the "
           "Program Options window or change the loading condition for the first load case to shear and moment "
           "with non-zero values for both shear and moment or select a different option for the pile-head "
           "stiffness computation option. ";
}

// The texts of the per-load-case profile checks, which differ only in the kind of profile.
struct ProfileTexts {
    const char* option;   // "Soil Movement Profiles"
    const char* profiles; // "soil movement profiles"
};

// Expects one point count per load case, in load case order; a list that is too short or too long
// fails before the counts are looked at. A profile needs at least two points. With three load
// cases, counts of 4 and 2 give the general message, while 4, 2 and 1 give the one that names load
// case 3, since rows count from 0 and load cases from 1.
std::optional<std::string> ProfileCheck(const ProfileTexts& texts, const std::vector<int>& profilePoints,
                                        std::size_t loadCases)
{
    const std::string option = std::string("The program option to Use Separate ") + texts.option +
                               " for Each Load Case has been selected, but the definition of " + texts.profiles +
                               " is incomplete";
    if (profilePoints.size() != loadCases)
        return "Input Error\r\r" + option + ". \r\rThis is not allowed by Kalno.\r\rTo correct this error, either "
               "uncheck the Use Separate " + texts.option + " for Each Load Case option in the Program Options "
               "window or fully define all " + texts.profiles + ".";
    for (std::size_t row = 0; row < profilePoints.size(); ++row)
        if (profilePoints[row] < 2)
            return "Input Error\r\r" + option + " for load case " + std::to_string(row + 1) +
                   ".\r\rThis is not allowed by Kalno.\r\rPlease fully define all " + texts.profiles + ".";
    return std::nullopt;
}

// The first argument names the two values that were both found zero, the second the same two as
// alternatives to enter.
std::string BucklingLateralMessage(const std::string& pair, const std::string& remedy)
{
    return "Input Error\r\r"
           "The program option to Compute Pile Buckling Analysis has been selected, but the definition of both " +
           pair + " values are equal to zero. \r\r"
           "This is not allowed by Kalno because there must be some lateral loading applied to  the pile.\r\r"
           "To correct this error, either uncheck the Compute Pile Buckling Analysis option in the Program Options "
           "window or enter a positive non-zero values for either " + remedy + ".";
}

// The compression load has to be positive whatever the head condition. After that, the head
// condition decides which two values are tested, and the check fails when both are exactly zero: a
// shear force of 0 with a moment of 50 passes, and so does a negative value.
std::optional<std::string> BucklingCheck(const TProgramData& d)
{
    if (d.BucklingMaxCompressionLoad <= 0)
        return "Input Error\r\r"
               "The program option to Compute Pile Buckling Analysis has been selected, but the definition of "
               "Maximum Compression Load is less than or equal to zero. \r\r"
               "This is not allowed by Kalno because there must be a compression load applied to the pile.\r\r"
               "To correct this error, either uncheck the Compute Pile Buckling Analysis option in the Program "
               "Options window or enter a positive value for Maximum Compression Load.";
    switch (d.i_PileBuckling_BCType) {
    case HeadConditionFromZero::ShearMoment:
        if (d.BucklingShearForce == 0 && d.BucklingMoment == 0)
            return BucklingLateralMessage("shear and moment", "shear or moment loading");
        break;
    case HeadConditionFromZero::ShearSlope:
        if (d.BucklingShearForce == 0 && d.BucklingPileheadSlope == 0)
            return BucklingLateralMessage("shear and pile-head slope", "shear or pile-head slope");
        break;
    case HeadConditionFromZero::ShearRotationalStiffness:
        if (d.BucklingShearForce == 0 && d.BucklingRotationalStiffness == 0)
            return BucklingLateralMessage("shear and rotational stiffness", "shear or rotational stiffness");
        break;
    // Other head conditions have no pair to test and pass with a positive compression load.
    default:
        break;
    }
    return std::nullopt;
}

std::string ConfinedSpacingMessage(int section)
{
    const std::string n = std::to_string(section);
    return "Input Error\r\rConcrete confined was defined for Section " + n +
           "; however, transversal spacing was defined zero or negative.\r\r"
           "This is not allowed by Kalno because it may cause numerical errors.\r\r"
           "To correct this error, either uncheck Consider Concrete Confined or enter a positive value for "
           "transversal spacing in the Trans. Reinf. Page for Section " + n + " under Pile Properties Window ";
}

// Stops a thrust that is not a finite number from reaching the thrust list. A NaN equals nothing,
// itself included, so the search for duplicates would keep each one, and std::sort needs an
// ordering that NaN does not give.
Real Finite(Real value)
{
    if (std::isnan(value))
        throw EInvalidOp("Invalid floating point operation");
    if (std::isinf(value))
        throw EOverflow("Floating point overflow");
    return value;
}

} // namespace

// The order of the checks decides which message the user sees when several rules are broken,
// because the first failure returns.
std::optional<std::string> RunInputCheckMessage(const TProgramData& d, const RunTableValues& tables)
{
    // The rule looks at the first load case alone. The test for an empty table must come before
    // front(), which is undefined on an empty vector.
    if (d.b_ComputeFoundationStiffness && d.i_Kmatrix_Computation_Method == 0 && !tables.pileHeadLoads.empty()) {
        const PileHeadLoadRow& first = tables.pileHeadLoads.front();
        // The condition is tested before the loads because load1 and load2 are taken as shear and
        // moment under this condition.
        if (first.condition != HeadCondition::ShearMoment)
            return StiffnessConditionMessage();
        if (first.load1 == 0)
            return StiffnessShearMessage();
        if (first.load2 == 0)
            return StiffnessMomentMessage();
    }
    // The number of pile-head load rows is the number of load cases that the profiles must match.
    if (d.b_ComputeUsingMultipleSoilMovements)
        if (auto message = ProfileCheck({"Soil Movement Profiles", "soil movement profiles"},
                                        tables.soilMovementProfilePoints, tables.pileHeadLoads.size()))
            return message;
    if (d.b_ComputeUsingMultipleDistributedLoads)
        if (auto message = ProfileCheck({"Distributed Load Profiles", "distributed lateral load profiles"},
                                        tables.distributedLoadProfilePoints, tables.pileHeadLoads.size()))
            return message;
    if (d.b_ComputePileBucklingAnalysis)
        if (auto message = BucklingCheck(d))
            return message;
    // Sections are numbered from 1 and index SectionData directly. The upper limit keeps the index
    // within MaxSections even if the stored count is larger; a count of zero or less checks no
    // section.
    for (int section = 1; section <= std::min(d.i_NumSections, MaxSections); ++section) {
        const SectionRec& s = d.SectionData[section];
        // A spacing of zero matters when the section type can be confined and the option is on, so
        // a value left over in another section does not stop the run.
        if (HasConfinement(s.i_SectionType) && s.b_SectConfined && s.SectConfSpacing <= 0)
            return ConfinedSpacingMessage(section);
    }
    // The file keeps factors the save warned about, but a run on them would report capacities that the
    // factors make meaningless.
    if (d.i_AnalysisType == AnalysisType::Lateral && d.b_UseLRFD)
        for (const LrfdComboRow& combo : tables.lrfdCombos) {
            // The second argument tells the two kinds of factor apart: true for load factors,
            // false for the two resistance factors below. Combinations are taken in table order,
            // load factors first.
            for (const Real factor : combo.factors)
                if (auto message = LrfdFactorError(factor, true))
                    return message;
            for (const Real factor : {combo.momentResistanceFactor, combo.shearResistanceFactor})
                if (auto message = LrfdFactorError(factor, false))
                    return message;
        }
    return std::nullopt;
}

// Duplicates are found by exact comparison, so 100 and 100.001 stay two thrusts. The values 50, 0,
// 50 and -20 come back as -20, 0 and 50. The caller relies on the size of the result: none means
// that there is no loading, more than one that nonlinear sections need at least two thrust levels.
std::vector<Real> SortUniqueThrusts(std::vector<Real> values)
{
    std::vector<Real> distinct;
    for (Real value : values)
        if (std::find(distinct.begin(), distinct.end(), value) == distinct.end())
            distinct.push_back(value);
    std::sort(distinct.begin(), distinct.end());
    return distinct;
}

// Returns one thrust for each load combination, in table order and possibly with duplicates. The
// loads are first added up by load type without factors, then every combination applies its own
// factors to these sums.
std::vector<Real> BuildLRFDThrustList(const RunTableValues& tables, Real batterDegrees)
{
    // Both arrays must start at zero, since rows are added into them and a type without rows has
    // to contribute nothing.
    std::array<Real, LrfdLoadTypeCount> horizontal{};
    std::array<Real, LrfdLoadTypeCount> vertical{};
    for (const LrfdLoadRow& load : tables.lrfdLoads) {
        // Load types count from 1 and the arrays from 0. Rows with a type outside the range are
        // left out, which also keeps the index below within the arrays.
        if (load.loadType < 1 || load.loadType > LrfdLoadTypeCount)
            continue;
        horizontal[load.loadType - 1] += load.horizontal;
        vertical[load.loadType - 1] += load.vertical;
    }
    const Real beta = batterDegrees * std::numbers::pi_v<Real> / 180;
    std::vector<Real> thrusts;
    for (const LrfdComboRow& combo : tables.lrfdCombos) {
        Real sumV = 0;
        Real sumH = 0;
        for (int t = 0; t < LrfdLoadTypeCount; ++t) {
            sumV += combo.factors[t] * vertical[t];
            sumH += combo.factors[t] * horizontal[t];
        }
        // On a battered pile the thrust is the part of the factored loads that acts along the pile
        // axis, so the horizontal sum counts as well. With a batter of 10 degrees, a vertical sum
        // of 100 and a horizontal sum of 20 give 98.48 - 3.47 = 95.01.
        if (batterDegrees != 0) {
            thrusts.push_back(Finite(std::cos(beta) * sumV - std::sin(beta) * sumH));
        } else {
            // A moment resistance factor of zero or less is replaced by the default, so the
            // division below has a positive divisor. Vertical loads of 100 and 40 with load
            // factors 1.25 and 1.75 add up to 195, and a resistance factor of 0.75 makes the
            // thrust 260.
            const Real phi = combo.momentResistanceFactor > 0 ? combo.momentResistanceFactor
                                                              : DefaultMomentResistanceFactor;
            thrusts.push_back(Finite(sumV / phi));
        }
    }
    return thrusts;
}

// The values come back as the tables hold them, unsorted and with repeats, and the list is empty
// when the chosen table has no rows; RunInInputFolder passes it through SortUniqueThrusts before
// using it.
std::vector<Real> RunThrusts(const TProgramData& d, const RunTableValues& tables)
{
    // This test comes first, so a run for section EI alone ignores the LRFD option and the
    // pile-head loads. A setting of 2 or more selects the table of loads, a lower one the table of
    // percentages.
    if (d.i_AnalysisType == AnalysisType::SectionEIOnly)
        return d.i_AxialThrustLoads >= 2 ? tables.axialThrustLoads : tables.axialThrustPercentages;
    if (d.b_UseLRFD)
        return BuildLRFDThrustList(tables, d.Batter);
    std::vector<Real> thrusts;
    for (const PileHeadLoadRow& row : tables.pileHeadLoads)
        thrusts.push_back(row.axialLoad);
    return thrusts;
}

// A single level is enough while the run has one thrust, so the caller asks for this list when
// there are several. The numbers come back in ascending order; a section with no level at all is
// not listed.
std::vector<int> SectionsWithOneThrustLevel(const TProgramData& d)
{
    std::vector<int> sections;
    for (int section = 1; section <= std::min(d.i_NumSections, MaxSections); ++section) {
        const SectionRec& s = d.SectionData[section];
        if (IsOfForm(s.i_SectionType, SectionForm::NonlinearEI) && s.i_InpNLEI_Num_AxialThrusts == 1)
            sections.push_back(section);
    }
    return sections;
}

// RunInInputFolder asks about all listed sections before it changes the first one, so a No to a
// later question leaves the earlier sections unchanged too.
std::string ThrustLevelQuestion(int section)
{
    const std::string n = std::to_string(section);
    return "There is an inconsistency problem with the data for pile section " + n +
           ".\r\rThe number of pile-head loading thrusts is more than 1 and the number of input \r"
           "axial thrust load levels for nonlinear pile section " + n + " is only 1. Kalno requires at \r"
           "least two axial thrust load levels for the input nonlinear EI data so that bending \r"
           "stiffness values for different pile-head axial thrust values can be computed by \r"
           "interpolation between axial thrust load levels input for the nonlinear EI data. \r\r"
           "Press the Yes button if you want Kalno to fix the input nonlinear bending data.\r\r"
           "Press the No button to fix the data yourself. ";
}

// Makes a second thrust level with the same curve as the first, so interpolation between the two
// gives that curve again. The caller then marks the data as changed and ends the run without
// calling the engine, so the analysis has to be started again.
void CompleteThrustLevels(TProgramData& d, int section)
{
    SectionRec& s = d.SectionData[section];
    s.i_InpNLEI_Num_AxialThrusts = 2;
    const Real first = s.rd_InpNLEI_AxialThrust[1];
    // Interpolation needs two different thrusts, and doubling zero would give the same one again:
    // 250 gets 500 as its second level, -50 gets -100, and 0 gets 100.
    s.rd_InpNLEI_AxialThrust[2] = first != 0 ? Finite(2 * first) : 100.0L;
    // With neither kind of curve entered there are no points to copy, and the new thrust is all
    // that is added.
    if (!s.b_InpNLEI_InputMvsEI && !s.b_InpNLEI_InputMvsCurv)
        return;
    // The clamp keeps the loop within the point arrays if the stored count is negative or too
    // large; the second level takes the clamped count.
    const int points = std::clamp(s.i_InpNLEI_NumPointsPerThrust[1], 0, MaxNLEIPointsPerThrust);
    s.i_InpNLEI_NumPointsPerThrust[2] = points;
    for (int p = 1; p <= points; ++p) {
        // The first index is the point, the second the thrust level, both from 1. Moments belong
        // to both kinds of curve and are copied regardless, EI and curvature as their options say.
        s.Sect_InpNLEI_Moment[p][2] = s.Sect_InpNLEI_Moment[p][1];
        if (s.b_InpNLEI_InputMvsEI)
            s.Sect_InpNLEI_EI[p][2] = s.Sect_InpNLEI_EI[p][1];
        if (s.b_InpNLEI_InputMvsCurv)
            s.Sect_InpNLEI_Curvature[p][2] = s.Sect_InpNLEI_Curvature[p][1];
    }
}
