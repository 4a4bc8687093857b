/*
 * Reads a file whose lines carry no labels, so a value is known only by its place and the lines
 * must be taken in their exact order. The control line fixes the unit system and the analysis
 * type, which decide how later values are scaled and which parts follow. Section lines, soil and
 * loads are first gathered in the reader's own members, while detailed section data goes straight
 * into the problem's records. Once the last line is read, the gathered values become sections,
 * soil layers and table rows.
 */
#include "legacy/PositionalFormatReader.h"

#include "components/numbers/NumberUtils.h"
#include "legacy/DepthFunctions.h"
#include "legacy/PositionalSectionData.h"
#include "legacy/SoilProfileLayers.h"
#include "model/InputFileText.h"
#include "model/InputTableRows.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/UnitConversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Two lines describe one section, its top and its bottom, so 40 paired lines give 20 sections.
constexpr int MaxSectionLines = 40;
constexpr int MaxSoilLines = 40;
// ReadMEIData checks these three limits before it reads the lines they count.
constexpr int MaxMEISections = 10;
constexpr int MaxMEIThrusts = 10;
constexpr int MaxMEIPoints = 150;
constexpr Real InchesPerFoot = 12;
// 12 cubed, with 12 squared below: values per cubic or square inch are multiplied by them to
// become values per foot.
constexpr Real CubicInchesPerCubicFoot = 1728;
constexpr Real SquareInchesPerSquareFoot = 144;
// Both rock codes are current model codes, compared after the file's own code has been translated.
constexpr int WeakRockModel = 10;
constexpr int StrongRockModel = 11;
constexpr int ElasticType = 11;
constexpr int CircularShape = 2;
constexpr int UserNonlinearBendingType = 13;

// The range check of the control line uses the first and last of these, so the values must stay
// contiguous.
enum AnalysisType { PileOnly = 1, SectionOnly = 2, PileAndSection = 3, PileWithMEI = 4 };

// One end of a pile section, held after ReadSectionLines has converted its units.
struct SectionLine {
    Real depth;
    Real width;
    Real inertia;
    Real area;
    Real modulus;
};

struct ThrustCurve {
    Real thrust = 0;
    std::vector<std::pair<Real, Real>> points; // moment, EI
};

using MEISection = std::vector<ThrustCurve>;

std::string Count(int n) { return std::to_string(n); }

// Throws, so the code after a call runs only when the check has passed; Error and Warning below
// report and return instead.
void Refuse(const std::string& text) { throw EInputFileError(text); }

std::string TooManyMEISections(int count)
{
    return "INPUT DATA ERROR - Too Many M vs. EI Sections were specified.\r\rThe number of M vs. EI sections "
           "specified = " +
           Count(count) + "\r\rThe maximum number allowed for this version of Kalno is " + Count(MaxMEISections) +
           ".\r\rThis error cannot be corrected by Kalno and must be corrected by the user by editing the input data "
           "file.";
}

std::string TooManyThrusts(int section, int count)
{
    return "INPUT DATA ERROR - Too Many Thrust Values specified for Section " + Count(section) +
           "\r\rThe number of axial thrusts specified for Section " + Count(section) + " is " + Count(count) +
           ".\r\rThe maximum number of axial thrust values allowed per section is " + Count(MaxMEIThrusts) +
           ".\r\rThis error cannot be corrected by Kalno and must be corrected by the user by editing the input data "
           "file.";
}

std::string TooManyMEIValues(int section, int curve, int count)
{
    return "INPUT DATA ERROR - Too Many M vs. EI Values specified for Section " + Count(section) +
           ", thrust curve number " + Count(curve) + ".\r\rThe number of M vs. EI values input for this curve is " +
           Count(count) + ".\r\rThe maximum number of axial thrust values allowed per section is " +
           Count(MaxMEIPoints) +
           ".\r\rThis error cannot be corrected by Kalno and must be corrected by the user by editing the input data "
           "file.";
}

// One pass over a positional file, with the working storage that lives only for it.
class PositionalReader {
public:
    // Keeps references into the context, which must outlive the reader; in_ and d_ are short names
    // for its line reader and problem data.
    PositionalReader(BlockReadContext& ctx, bool format5) : ctx_(ctx), in_(ctx.reader), d_(ctx.data), format5_(format5)
    {
    }

    void Read()
    {
        d_.Title1 = in_.readLine();
        ReadControlLine();
        // The local keeps the file's own type for the branches below, since the field is rewritten
        // at the end.
        const int type = d_.i_AnalysisType;
        const bool pile = type != SectionOnly;
        if (pile)
            ReadPileAndSoil();
        if (type == SectionOnly || type == PileAndSection)
            ReadSectionData();
        if (type == PileWithMEI)
            ReadMEIData();
        if (pile) {
            // Must run before TakeMEIData, which relies on the section count set here and changes
            // the elastic type 11 given here to 13.
            if (type == PileOnly || type == PileWithMEI)
                MakeSectionsFromLines();
            if (type == PileWithMEI)
                TakeMEIData();
            // Needs the complete soil profile: soil, unit weight, strength and p-y curve lines all
            // add transitions to it.
            ConvertSoilProfileToLayers(soil_, ctx_.tables.SoilLayer, ctx_.messages);
            FillHeldTables();
        }
        if (type == SectionOnly || type == PileAndSection)
            TakeThrustsAndLengths();
        // Types 1, 3 and 4 all end as 3, because by now their sections are held as section
        // records.
        if (type != SectionOnly)
            d_.i_AnalysisType = PileAndSection;
    }

private:
    bool Uscs() const { return d_.Units() == USCSUnits; }
    // USCS files give depths in inches and the problem holds them in feet, so 120 becomes 10; SI
    // depths pass unchanged.
    Real Depth(const ParsedValue& word) const { return Uscs() ? word.AsReal() / InchesPerFoot : word.AsReal(); }
    void Error(const std::string& text) { ctx_.messages.Message(ReadMessageKind::Error, text); }
    void Warning(const std::string& text) { ctx_.messages.Message(ReadMessageKind::Warning, text); }

    // A count of lines that follow, each `linesPerRow` long: refused beyond `capacity` or the lines left.
    int LineCount(const ParsedValue& word, int capacity, const std::string& what, int linesPerRow = 1)
    {
        return TakeRowCount(in_, word, capacity, what, linesPerRow);
    }
    int ListCount(const ParsedValue& word, const std::string& what)
    {
        // Sets no capacity of its own, so only the lines left in the file bound the count.
        return LineCount(word, std::numeric_limits<int>::max(), what);
    }
    int TableCount(const ParsedValue& word, const TGridTable& table, const std::string& what)
    {
        return LineCount(word, RowCapacity(table), what);
    }
    std::vector<ParsedLine> ReadLines(int count)
    {
        std::vector<ParsedLine> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(in_.readLineParsed());
        return lines;
    }

    // Runs before the other numeric lines, because Depth and the scale factors ask for the units
    // set here.
    void ReadControlLine()
    {
        const ParsedLine w = in_.readLineParsed();
        const int units = w[0].AsInteger();
        if (units != USCSUnits && units != SIUnits)
            Refuse("The unit code " + Count(units) + " of the control line is neither 1 (USCS) nor 2 (SI)");
        SetUnits(d_, ctx_.tables, units);
        // The file's tolerance and deflection limit are in its own system: the window must not convert
        // them again as data without a unit system.
        d_.UnitsApplied = true;
        d_.i_AnalysisType = w[1].AsInteger();
        if (d_.i_AnalysisType < PileOnly || d_.i_AnalysisType > PileWithMEI)
            Refuse("The analysis type " + Count(d_.i_AnalysisType) + " of the control line is not one of 1 to 4");
        d_.b_GenerateNonLinearEI = w[2] == "1";
        // Kept in a member until FillHeldTables can put it into the first row of the load table.
        topDeflectionVsLength_ = w[3] == "1";
        d_.b_ComputeFoundationStiffness = w[4] == "1";
        if (format5_) {
            d_.i_NumSoilMovementPoints = w[5].AsInteger();
            d_.b_ComputeUsingOneSoilMovement = d_.i_NumSoilMovementPoints != 0;
        } else {
            // In formats 3 and 4 the sixth word is optional; a line without exactly six words
            // means no soil movement.
            d_.i_NumSoilMovementPoints = w.size() == 6 ? w[5].AsInteger() : 0;
        }
        // No word of the control line asks for these two analyses, so they are switched off rather
        // than left at an earlier value.
        d_.b_ComputePushoverAnalysis = false;
        d_.b_ComputePileBucklingAnalysis = false;
    }

    void ReadPileAndSoil()
    {
        ReadPileLine();
        ReadSectionLines();
        // Reads nothing itself, but needs both the pile length from ReadPileLine and the complete
        // list of section lines.
        CheckSectionLengths();
        ReadSoil();
        ReadLoadsAndOptions();
    }

    void ReadPileLine()
    {
        const ParsedLine w = in_.readLineParsed();
        d_.i_NumPileIncrements = w[0].AsInteger();
        // Both 40 and 300 are accepted. A value outside is reported but kept, and reading goes on.
        if (d_.i_NumPileIncrements < 40 || d_.i_NumPileIncrements > 300)
            Error("INPUT DATA ERROR - Illegal Number of Increments\r\rThe input for number of pile increments is " +
                  Count(d_.i_NumPileIncrements) +
                  ".\r\rThe input number of increments is outside of the valid range of 40 to 300 increments. \rYou "
                  "must correct the number of increment in the pile properties dialog box before analyzing this data.");
        // Remembers how many lines the file has; trimming sectionLines_ later does not change it,
        // and ReadMEIData depends on that.
        sectionLinesRead_ = LineCount(w[1], MaxSectionLines, "pile section lines");
        d_.GroundSurfaceElevation = Depth(w[2]);
        d_.XLN = Depth(w[3]);
        d_.Slope = d_.GroundSlope = w[4].AsReal();
        soil_.LayerTransitions.SetMinTransition(d_.GroundSurfaceElevation);
    }

    void ReadSectionLines()
    {
        // In SI the length factor of 1000 applies once to width, twice to area and four times to
        // inertia: a width of 0.5 becomes 500 and an area of 0.2 becomes 200000. The modulus is
        // kept as read.
        const Real f = Uscs() ? 1 : 1000;
        for (int i = 0; i < sectionLinesRead_; ++i) {
            const ParsedLine w = in_.readLineParsed();
            sectionLines_.push_back({Depth(w[0]), w[1].AsReal() * f, w[2].AsReal() * (Uscs() ? 1 : 1e12L),
                                     w[3].AsReal() * f * f, w[4].AsReal()});
        }
    }

    // The last line ends at the pile length; sections wholly below it are dropped.
    void CheckSectionLengths()
    {
        auto& lines = sectionLines_;
        // A difference of up to 0.00001 counts as equal and leaves the last depth as it was read.
        if (lines.empty() || std::fabs(d_.XLN - lines.back().depth) <= 1e-5L)
            return;
        Warning("The input values of pile length and bottom depth of the lowest pile section are not equal.\r\rThe "
                "depth of the lowest pile section was set equal to the input pile length.\r\rIf the pile section is "
                "tapered, you must edit the data for pile diameter to verify that the correct section diameters are "
                "entered.");
        lines.back().depth = d_.XLN;
        // True at equal depths as well, where the shortened last section would have no length.
        const auto deeper = [&] { return lines[lines.size() - 2].depth >= lines.back().depth; };
        // When the line above the last is not below the pile length, moving the last line was
        // enough. The size test comes first to keep the index size - 2 valid.
        if (lines.size() < 2 || !(lines[lines.size() - 2].depth > lines.back().depth))
            return;
        if (lines.size() <= 2) {
            Error("The input data for pile length and pile section lengths has errors that cannot be corrected "
                  "automatically.\r\rYou must check the section length data prior to analyzing this data file to "
                  "avoid computation errors.");
            return;
        }
        // Each pass drops two lines, that is one section, and moves the new last line to the pile
        // length. With depths 0, 10, 10, 20, 20, 30 and a length of 15, section 3 goes and 0, 10,
        // 10, 15 remain. A pass starts with more than two lines, so there is still a last line
        // after the resize.
        do {
            lines.resize(lines.size() - 2);
            lines.back().depth = d_.XLN;
            Warning("Data for pile section no. " + Count(static_cast<int>(lines.size()) / 2 + 1) +
                    " have been deleted to set the sum of section lengths to equal the input pile length.\r\rIf the "
                    "pile section is tapered, you must edit the data for pile diameter to verify that the correct "
                    "section diameters are entered.");
        } while (lines.size() > 2 && deeper());
    }

    void ReadSoil()
    {
        // The five counts stand together on one line, ahead of all the data they count.
        const ParsedLine counts = in_.readLineParsed();
        const int soilLines = LineCount(counts[0], MaxSoilLines, "soil lines");
        const int unitWeights = ListCount(counts[1], "unit weight lines");
        // The limit of two per soil line keeps the index i / 2 used below inside SoilLines.
        const int strengths = LineCount(counts[2], 2 * soilLines, "strength lines (two for each soil line)");
        const int curveSets = ListCount(counts[3], "p-y curves");
        const int multipliers = TableCount(counts[4], ctx_.tables.PYMultipliers, "p-y modifier lines");
        if (counts[4].AsInteger() > 0)
            d_.b_UsePYMod = true;

        for (int i = 0; i < soilLines; ++i)
            ReadSoilLine(i + 1);
        for (int i = 0; i < unitWeights; ++i) {
            const ParsedLine w = in_.readLineParsed();
            const Real z = Depth(w[0]);
            soil_.LayerTransitions.EnsureTransition(z);
            // A USCS weight per cubic inch becomes one per cubic foot: 0.07 times 1728 is 120.96.
            soil_.EffUnitWt.AddPoint(z, w[1].AsReal() * (Uscs() ? CubicInchesPerCubicFoot : 1));
        }
        for (int i = 0; i < strengths; ++i)
            ReadStrengthLine(soil_.SoilLines[static_cast<std::size_t>(i / 2)].modelCode);
        // The modifier lines stand before the p-y curves, although their count comes after the
        // count of curves.
        multipliers_ = ReadLines(multipliers);
        for (int i = 0; i < curveSets; ++i)
            ReadCurve();
    }

    void ReadSoilLine(int number)
    {
        const ParsedLine w = in_.readLineParsed();
        const int fileCode = w[0].AsInteger();
        const int code = PositionalSoilModelCode(fileCode);
        // Tested after translation, so the limits 1 to 17 are those of the current models, while
        // the message names the number found in the file.
        if (code < 1 || code > 17)
            Refuse("The soil code " + Count(fileCode) + " on soil line " + Count(number) + " names no soil model");
        const Real z1 = Depth(w[1]);
        const Real z2 = Depth(w[2]);
        // A depth that carries soil data is also made a transition, here and in the unit weight,
        // strength and curve lines.
        soil_.LayerTransitions.EnsureTransition(z1);
        soil_.LayerTransitions.EnsureTransition(z2);
        soil_.SoilTypes.AddPoint(z1, code);
        soil_.SoilTypes.AddPoint(z2, code);
        soil_.KValues.AddPoint(z1, w[3].AsReal());
        // With five words the fifth is the value at the bottom; otherwise the fourth serves both
        // ends and the value is constant over the soil line.
        soil_.KValues.AddPoint(z2, (w.size() == 5 ? w[4] : w[3]).AsReal());
        soil_.SoilLines.push_back({z1, z2, fileCode, code});
    }

    void ReadStrengthLine(int model)
    {
        const ParsedLine w = in_.readLineParsed();
        const Real z = Depth(w[0]);
        // Rock strengths stay as read. Other USCS strengths go from per square inch to per square
        // foot, so 5 becomes 720.
        const bool rock = model == WeakRockModel || model == StrongRockModel;
        soil_.LayerTransitions.EnsureTransition(z);
        soil_.ShearStrength.AddPoint(z, w[1].AsReal() * (Uscs() && !rock ? SquareInchesPerSquareFoot : 1));
        soil_.PhiAngle.AddPoint(z, w[2].AsReal());
        soil_.Strain.AddPoint(z, w[3].AsReal());
        // A line without a fifth word gets an RQD of 0.5.
        soil_.RQD.AddPoint(z, w.size() >= 5 ? w[4].AsReal() : 0.5L);
    }

    // The head line gives the depth and the number of points; the points themselves are stored
    // without scaling.
    void ReadCurve()
    {
        const ParsedLine head = in_.readLineParsed();
        const Real z = Depth(head[0]);
        const int points = LineCount(head[1], RowCapacity(ctx_.tables.PYCurveGraphTable), "points of a p-y curve");
        TFunction curve;
        for (int k = 0; k < points; ++k) {
            const ParsedLine w = in_.readLineParsed();
            curve.AddPoint(w[0].AsReal(), w[1].AsReal());
        }
        soil_.PYCurves.AddFunction(z, std::move(curve));
        soil_.LayerTransitions.EnsureTransition(z);
    }

    void ReadLoadsAndOptions()
    {
        const InputTables& t = ctx_.tables;
        const ParsedLine load = in_.readLineParsed();
        const int distributed = TableCount(load[0], t.DistributedLateralLoadGridTable, "distributed load lines");
        d_.b_ComputeUsingOneDistributedLoad = load[0].AsInteger() > 0;
        // Only the word 1 means static loading; any other word selects cyclic loading.
        d_.b_UseCyclicLoading = !(load[1] == "1");
        d_.i_NumCyclesOfLoading = load[2].AsInteger();
        // This and the other line lists read here stay as parsed words until FillHeldTables
        // converts them.
        distributed_ = ReadLines(distributed);
        headLoads_ = ReadLines(TableCount(in_.readLineParsed()[0], t.PileHeadLoadsGridTable, "pile-head loads"));
        const int tipLines = TableCount(in_.readLineParsed()[0], t.TipShearResistanceGridTable, "tip shear lines");
        d_.b_UseTipShearResistance = tipLines > 0;
        tipShear_ = ReadLines(tipLines);

        const ParsedLine print = in_.readLineParsed();
        d_.i_LinePrintingIncrement = print[0].AsInteger();
        // The word is inverted: 1 asks for the full output, anything else for the summary only.
        d_.b_PrintSummaryOnly = !(print[1] == "1");
        d_.b_PrintPYCurvesForVerification = print[2] == "1";
        // The count line and its depths are read only when the word was 1; otherwise this read
        // would swallow the iteration line that comes next.
        if (d_.b_PrintPYCurvesForVerification)
            pyDepths_ = ReadLines(TableCount(in_.readLineParsed()[0], t.py_Output_Depths, "depths of printed p-y curves"));

        const ParsedLine iteration = in_.readLineParsed();
        d_.i_IterationsLimit = iteration[0].AsInteger();
        d_.ConvergenceTolerance = iteration[1].AsReal();
        // Compared as read, so that a file holding the limit itself is caught.
        const double tolerance = iteration[1].AsDouble();
        d_.MaximumDeflectionLimit = iteration[2].AsReal();
        // Both tests use the same limit, as 1.0e-10 inches times 0.0254 is 2.54e-12 meters. A
        // value at or below it is reported and still kept.
        if (Uscs() && tolerance <= 1.0e-10)
            Error("INPUT DATA ERROR for Convergence Tolerance\r\rThe input value for convergence tolerance is less "
                  "than 1.0E-10 inches.\r\rThis value must be modified before an analysis is performed. The "
                  "recommended value is 0.00001 inches.");
        if (!Uscs() && tolerance <= 2.54e-12)
            Error("INPUT DATA ERROR for Convergence Tolerance\r\rThe input value for convergence tolerance is less "
                  "than 2.54E-12 meters.\r\rThis value must be modified before an analysis is performed. The "
                  "recommended value is 2.54E-7 meters (0.00001 inches).");
        // Only a value of exactly 1 on the control line means that movement lines follow.
        if (d_.i_NumSoilMovementPoints == 1)
            movements_ = ReadLines(
                TableCount(in_.readLineParsed()[0], t.SoilMovementGridChartTable, "soil movement lines"));
    }

    // In formats 3 and 4 there is one section, whose type shares a line with the thrust count.
    // Format 5 has separate lines for the section count, the thrust count and the type of each
    // section.
    void ReadSectionData()
    {
        int sections = 1;
        ParsedValue thrustCount = 0.0;
        if (format5_) {
            const int count = in_.readLineParsed()[0].AsInteger();
            // The upper bound also keeps the index s below within SectionData, whose records are
            // numbered from 1.
            if (count < 0 || count > MaxSections)
                Refuse("The number of pile sections is " + Count(count) + ", outside 0 to " + Count(MaxSections));
            d_.i_NumSections = count;
            // A count of 0 still has the lines of one section read.
            sections = std::max(count, 1);
            thrustCount = in_.readLineParsed()[0];
        } else {
            const ParsedLine w = in_.readLineParsed();
            d_.SectionData[1].i_SectionType = w[0].AsInteger();
            thrustCount = w[1];
        }
        thrusts_ = ReadLines(TableCount(thrustCount, ctx_.tables.Interaction_Diagram_AxialThrustLoadsGridTable,
                                        "axial thrust lines"));
        for (int s = 1; s <= sections; ++s)
            ReadPositionalSectionData(ctx_, d_.SectionData[s], s, format5_);
    }

    void ReadMEIData()
    {
        // Counts the lines read, not those still held: a section dropped by CheckSectionLengths
        // still has its M-EI data in the file. Six lines mean three sections.
        const int sections = sectionLinesRead_ / 2;
        if (sections > MaxMEISections)
            Refuse(TooManyMEISections(sections));
        for (int s = 0; s < sections; ++s) {
            const int curves = in_.readLineParsed()[0].AsInteger();
            if (curves > MaxMEIThrusts)
                Refuse(TooManyThrusts(s, curves));
            // This reference and the one to the curve stay valid while in use, because each vector
            // grows only at the start of its next pass.
            MEISection& section = mei_.emplace_back();
            for (int t = 0; t < curves; ++t) {
                const ParsedLine head = in_.readLineParsed();
                const int points = head[1].AsInteger();
                if (points > MaxMEIPoints)
                    Refuse(TooManyMEIValues(s, t, points));
                ThrustCurve& curve = section.emplace_back();
                curve.thrust = head[0].AsReal();
                for (int k = 0; k < points; ++k) {
                    const ParsedLine w = in_.readLineParsed();
                    curve.points.emplace_back(w[0].AsReal(), w[1].AsReal());
                }
            }
        }
    }

    // An elastic section between each two consecutive section lines at different depths.
    void MakeSectionsFromLines()
    {
        d_.i_NumSections = 0;
        // Writing the test as i + 1 avoids unsigned wraparound, so an empty list simply gives no
        // section.
        for (std::size_t i = 0; i + 1 < sectionLines_.size(); ++i) {
            const SectionLine& top = sectionLines_[i];
            const SectionLine& bottom = sectionLines_[i + 1];
            // Equal depths mark the joint between two sections, not a section: depths 0, 10, 10,
            // 25 give two sections, 10 and 15 long.
            if (top.depth == bottom.depth)
                continue;
            // Tested here as well as by the line limit, because unpaired lines at different depths
            // give nearly one section per line.
            if (d_.i_NumSections == MaxSections)
                Refuse("The pile section lines describe more than the maximum of " + Count(MaxSections) +
                       " pile sections");
            // Records are numbered from 1, so the count is raised before it is used as the index.
            SectionRec& s = d_.SectionData[++d_.i_NumSections];
            s.i_SectionType = ElasticType;
            s.SectEWidthTop = top.width;
            s.SectEWidthBot = bottom.width;
            s.SectEAreaTop = top.area;
            s.SectEAreaBot = bottom.area;
            s.SectEInertiaTop = top.inertia;
            s.SectEInertiaBot = bottom.inertia;
            s.i_Geometric_Shape = CircularShape;
            s.i_InteractionType = 0;
            // A section holds one modulus, taken from its top line; the bottom line's modulus is
            // not used for it.
            s.ElasticSectionModulus = top.modulus;
            s.SectWidthDiameter = top.width;
            s.SectLength = bottom.depth - top.depth;
        }
    }

    void TakeMEIData()
    {
        // Fewer M-EI lists than sections would let the index s - 1 run past mei_. More lists are
        // accepted, as happens after sections were dropped, and the surplus is left unused.
        if (d_.i_NumSections > static_cast<int>(mei_.size()))
            Refuse("The pile section lines describe " + Count(d_.i_NumSections) + " pile sections, but the file gives "
                   "M vs. EI data for " + Count(static_cast<int>(mei_.size())));
        for (int s = 1; s <= d_.i_NumSections; ++s) {
            SectionRec& sec = d_.SectionData[s];
            const MEISection& data = mei_[static_cast<std::size_t>(s - 1)];
            sec.i_SectionType = UserNonlinearBendingType;
            sec.b_InpNLEI_InputNonLinearEI = true;
            sec.b_InpNLEI_InputMvsEI = true;
            sec.i_InpNLEI_Num_AxialThrusts = static_cast<int>(data.size());
            // The record's arrays count thrusts and points from 1, the held vectors from 0. The
            // point comes first in the two-dimensional arrays, the thrust second.
            for (int t = 1; t <= static_cast<int>(data.size()); ++t) {
                const ThrustCurve& curve = data[static_cast<std::size_t>(t - 1)];
                sec.rd_InpNLEI_AxialThrust[t] = curve.thrust;
                sec.i_InpNLEI_NumPointsPerThrust[t] = static_cast<int>(curve.points.size());
                for (int k = 1; k <= static_cast<int>(curve.points.size()); ++k) {
                    sec.Sect_InpNLEI_Moment[k][t] = curve.points[static_cast<std::size_t>(k - 1)].first;
                    sec.Sect_InpNLEI_EI[k][t] = curve.points[static_cast<std::size_t>(k - 1)].second;
                }
            }
        }
    }

    // Rows of a table from held lines: `depthColumn` in the file's depth unit, the others as read
    // times their factor.
    void Fill(TGridTable& table, const std::vector<ParsedLine>& lines, const std::vector<Real>& factors,
              int depthColumn = -1)
    {
        table.SetRowCount(static_cast<int>(lines.size()));
        // The number of factors decides how many columns are filled. The factor at depthColumn
        // only holds the place, and the default of -1 matches no column.
        for (int r = 0; r < static_cast<int>(lines.size()); ++r)
            for (int c = 0; c < static_cast<int>(factors.size()); ++c) {
                const ParsedValue& word = lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                table.SetFloatValue(c, r, c == depthColumn ? Depth(word) : word.AsReal() * factors[static_cast<std::size_t>(c)]);
            }
    }

    // Runs after the last line has been read, so a refusal while reading leaves these rows
    // unfilled.
    void FillHeldTables()
    {
        InputTables& t = ctx_.tables;
        Fill(t.PYMultipliers, multipliers_, {1, 1, 1}, 0);
        Fill(t.DistributedLateralLoadGridTable, distributed_, {1, 1}, 0);
        TGridTable& heads = t.PileHeadLoadsGridTable;
        heads.SetRowCount(static_cast<int>(headLoads_.size()));
        for (int r = 0; r < heads.RowCount(); ++r) {
            const ParsedLine& w = headLoads_[static_cast<std::size_t>(r)];
            heads.SetIntValue(PileHeadLoadColumn::Condition, r,
                             TakeChoice(w[0], heads, PileHeadLoadColumn::Condition, "loading condition"));
            // The line gives the loads in the table's column order after the condition.
            for (int c = PileHeadLoadColumn::Load1; c <= PileHeadLoadColumn::AxialLoad; ++c)
                heads.SetFloatValue(c, r, w[static_cast<std::size_t>(c)].AsReal());
        }
        // The choice is one for the whole file, but the table keeps it in a column, so only row 0
        // receives it.
        if (topDeflectionVsLength_ && heads.RowCount() > 0)
            heads.SetIntValue(PileHeadLoadColumn::TopDeflectionVsLength, 0, static_cast<int>(NoYesChoice::Yes));
        Fill(t.TipShearResistanceGridTable, tipShear_, {1, 1});
        if (d_.b_PrintPYCurvesForVerification) {
            t.py_Output_Depths.SetRowCount(static_cast<int>(pyDepths_.size()));
            for (int r = 0; r < static_cast<int>(pyDepths_.size()); ++r)
                t.py_Output_Depths.SetFloatValue(ValueColumn, r, Depth(pyDepths_[static_cast<std::size_t>(r)][0]));
        }
        // In SI the movements are multiplied by 1000, so 0.025 becomes 25; in USCS they stay as
        // read.
        if (d_.i_NumSoilMovementPoints == 1)
            Fill(t.SoilMovementGridChartTable, movements_, {1, Uscs() ? 1.0L : 1000.0L}, 0);
    }

    void TakeThrustsAndLengths()
    {
        TGridTable& table = ctx_.tables.Interaction_Diagram_AxialThrustLoadsGridTable;
        Fill(table, thrusts_, {1});
        // A line beyond the list counts as depth 0, so a section-only analysis, which reads no
        // section lines, gets lengths of 0.
        const auto depth = [this](int i) {
            return i < static_cast<int>(sectionLines_.size()) ? sectionLines_[static_cast<std::size_t>(i)].depth : 0;
        };
        // Section s lies between entries 2s - 2 and 2s - 1: with depths 0, 10, 10, 25, section 2
        // takes entries 2 and 3 and is 15 long.
        for (int s = 1; s <= d_.i_NumSections; ++s)
            d_.SectionData[s].SectLength = depth(2 * s - 1) - depth(2 * s - 2);
    }

    BlockReadContext& ctx_;
    TLineReader& in_;
    TProgramData& d_;
    bool format5_;
    bool topDeflectionVsLength_ = false;
    int sectionLinesRead_ = 0;
    std::vector<SectionLine> sectionLines_;
    TSoilData soil_;
    // Still in the file's units; the conversion happens when the rows are filled.
    std::vector<ParsedLine> multipliers_, distributed_, headLoads_, tipShear_, pyDepths_, movements_, thrusts_;
    // Counted from 0 in file order, so entry s - 1 belongs to section record s.
    std::vector<MEISection> mei_;
};

} // namespace

void ReadVersion3to5Data(BlockReadContext& ctx, bool format5)
{
    PositionalReader(ctx, format5).Read();
}
