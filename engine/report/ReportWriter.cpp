/*
 * Writes the text report of a run from whichever pieces its ReportContext holds, in a fixed order
 * from the heading and input echo to the return code. ReportText is the main path, and BuildReport
 * gives the same text as one string. Results stay in SI until they are written, when each is
 * divided by its unit; LabelsFor supplies the captions, which have to agree with those divisors.
 * Input values are printed undivided, since they are in the input's units already. ReportCaseTable
 * stands apart from ReportText so that a case's table can be made beforehand and taken from the
 * context's case texts, and it can reuse numbers already written out for the plot file.
 */
#include "engine/report/ReportWriter.h"

#include "engine/analyses/LrfdAnalysis.h"
#include "engine/report/HeadAnalysesReport.h"
#include "engine/report/PlotFileWriter.h"
#include "engine/section/SectionFibers.h"
#include "engine/report/SectionReport.h"
#include "engine/input/Validation.h"

#include "engine/common/OutputText.h"
#include "engine/soil/PyLaws.h"
#include "model/InputCodes.h"
#include "model/SectionTypes.h"

#include <cmath>

namespace kalno::engine {

namespace {

// Captions for one unit system, filled by position in LabelsFor: a field added or moved here has
// to be added or moved in both lists there. Since almost all fields are strings, a swap would
// compile and put wrong units in the report.
struct Labels {
    // Kept apart from the caption of deflections because the two differ in USCS: depths are in
    // feet and deflections in inches. Depths are therefore divided by depthFactor, deflections by
    // the length of the UnitScale.
    const char* depth;     // report depths, ft / m
    const char* length;    // deflection, in / m
    const char* moment;
    const char* force;
    const char* lineLoad;
    const char* ei;
    const char* modulus;   // Es
    const char* stress;
    const char* cohesion;
    const char* weight;
    const char* subgrade;
    const char* dimension;
    const char* movement;
    Real depthFactor;      // SI metres per report depth unit
};

// Units code 1 selects USCS and any other value SI, so an unrecognised code still gets a full set
// of captions.
Labels LabelsFor(int units)
{
    // The last value turns SI depths into feet: a node at 3.048 m is printed as 3.048 / 0.3048 =
    // 10 ft.
    if (units == 1)
        return {"ft", "in", "in-lb", "lb", "lb/in", "lb-in2", "lb/in2", "psi", "psf", "pcf", "pci", "in", "in",
                0.3048L};
    return {"m", "m", "kN-m", "kN", "kN/m", "kN-m2", "kN/m2", "kPa", "kPa", "kN/m3", "kN/m3", "mm", "mm", 1};
}

// For numbers inside sentences, where no column has to line up.
std::string N(Real v) { return OutputText::Number(v, 6); }
// For numbers in columns. With the default width it makes the same call as NodeTexts::DepthText
// does for report fields, so such cells match the depth column in width and digits.
std::string F(Real v, int width = ReportFieldWidth)
{
    std::string field;
    OutputText::AppendField(field, v, width, ReportFieldDigits);
    return field;
}
std::string T(const std::string& text, int width = 13) { return OutputText::Field(text, width); }
// A value of the input, with its digits.
std::string G(Real v) { return OutputText::GivenNumber(v); }
// The same in a column of `width`, a blank before it however long it is.
std::string GF(Real v, int width)
{
    // The blank counts towards the width: at width 14 the number gets a field of 13 after it, so
    // the columns still meet their headings while neighbouring long numbers stay apart.
    std::string field(1, ' ');
    field += T(G(v), width - 1);
    return field;
}

// The input is echoed even when validation found errors in it, so a code outside the list needs a
// text too.
const char* ConditionText(int condition)
{
    switch (condition) {
    case HeadCondition::ShearMoment: return "shear and moment";
    case HeadCondition::ShearSlope: return "shear and slope";
    case HeadCondition::ShearRotationalStiffness: return "shear and rotational stiffness";
    case HeadCondition::DeflectionMoment: return "deflection and moment";
    case HeadCondition::DeflectionSlope: return "deflection and slope";
    default: return "unknown";
    }
}

// Unit of a load case's second value. The slope test comes first, the rotational stiffness is a
// moment per radian, and the remaining codes, unknown ones included, fall through to the unit of
// moment.
std::string SecondValueUnit(int condition, const Labels& l)
{
    if (HeadCondition::GivesSlope(condition))
        return "rad";
    if (condition == HeadCondition::ShearRotationalStiffness)
        return std::string(l.moment) + "/rad";
    return l.moment;
}

// A nonlinear section has no single modulus or moment of inertia: its row gives the width that meets the soil,
// and the line below it the bending stiffness of the uncracked section, both from the engine's own model.
void NonlinearSectionEcho(OutputText& out, std::size_t index, const SectionInput& s, int designCode,
                          const UnitScale& scale, const Labels& l)
{
    // The caller must have checked that s.record is set, as it is dereferenced below. The model is
    // built for this echo alone and dropped afterwards.
    SectionFibers model;
    // The type test has to come first: it keeps BuildSectionFibers from being called for a type
    // without a fibre model. A result of 0 means the model was built; otherwise its width is not
    // read and a dash is printed.
    const bool built = HasFiberModel(s.type) &&
                       BuildSectionFibers(*s.record, scale, NominalConcreteStrain(designCode), model) == 0;
    const std::string width = built ? F(model.width / scale.dimension, 14) : T("-", 14);
    // The widths repeat those of the heading in EchoInput: 7 + 6 + 7 characters for number, type
    // and shape, then six columns of 14. The one model width fills both the top and the bottom
    // column, and the values that such a section lacks are dashes.
    out.Line(T(std::to_string(index + 1), 7) + T(std::to_string(s.type), 6) + T("-", 7) + GF(s.length, 14) +
             T("-", 14) + width + width + T("-", 14) + T("-", 14));
    if (!HasFiberModel(s.type))
        return;
    std::string line = std::string("           ") + SectionTypeName(s.type) + " section, nonlinear";
    // An empty table means that the stiffness follows from the fibres, so the uncracked value can
    // be given; with a table the stiffness came from the input. If the model could not be built,
    // the line ends after "nonlinear".
    if (built && model.table.empty())
        line += ": uncracked EI " + N(model.section.InitialStiffness() / scale.stiffnessEI) + " " + l.ei +
                " of its fibre model";
    else if (built)
        line += ": bending stiffness as input";
    out.Line(line);
}

// `soil`, when the analysis was set up, adds to each layer that the layering correction acts on the
// equivalent depth of its top.
void EchoInput(OutputText& out, const EngineInput& in, const Labels& l, const SoilProfile* soil)
{
    // Needed only for the few values that come from the engine's own models in SI, such as a fibre
    // model's width. The rest of the echo is printed as it was given.
    const UnitScale scale = UnitScale::ForUnits(in.units == 1 ? 1 : 2);
    out.Line("INPUT DATA").Line("----------");
    for (const std::string& t : in.titles)
        if (!t.empty())
            out.Line("  " + t);
    // Tests the raw code rather than the one LabelsFor falls back to, so that an unrecognised code
    // is reported although the captions below are then those of SI.
    out.Line(std::string("  Units: ") + (in.units == 1 ? "USCS" : in.units == 2 ? "SI" : "unrecognised"));
    out.Line(std::string("  Loading: ") + (in.cyclic ? "cyclic, " + std::to_string(in.cycles) + " cycles" : "static"));
    out.Line("  Pile increments: " + std::to_string(in.increments) + ", iteration limit: " +
             std::to_string(in.iterationLimit) + ", convergence tolerance: " + G(in.tolerance) + " " + l.length +
             ", deflection limit: " + G(in.deflectionLimit) + " " + l.length);
    if (in.layeringCorrection) {
        out.Line(std::string("  Layering correction: yes, ") +
                 (in.layeringCorrectionSameType ? "also between layers of the same type"
                                                : "only between layers of different types") +
                 ", a type being a family of models:");
        out.Line("  the clays, the sands and the rocks are one family each; every other model is a family of its own.");
        out.Line("  The equivalent depth of a corrected layer's top equates the ultimate resistance of the layers above");
        out.Line("  with that of the layer's own soil from the ground surface down, each integrated along the pile as");
        out.Line("  it is, with the pile's width at each depth.");
    } else {
        out.Line("  Layering correction: no");
    }
    // One non-zero angle is enough to print both, since the explanation that follows covers their
    // joint effect.
    if (in.groundSlope != 0 || in.batter != 0) {
        out.Line("  Ground slope " + G(in.groundSlope) +
                 " deg, positive where the ground falls towards positive deflections;");
        out.Line("  pile batter " + G(in.batter) +
                 " deg, positive where the tip lies on the negative side of the head.");
        out.Line("  Sand and clay wedges take their sloping-ground forms and the resistance of sand (and of the friction");
        out.Line("  of silt) the battered-pile ratio of Kubo (1965), so that the p-y curves differ with the direction of");
        out.Line("  loading.");
        if (in.batter != 0) {
            out.Line("  The soil layers lie at vertical depths below the pile head, reached along the battered pile at");
            out.Line("  the vertical depth divided by cos(batter).");
        }
    }
    out.Line();
    out.Line("  Pile sections (from the head down):");
    out.Line("    No.  Type  Shape" + T(std::string("Length ") + l.depth, 14) + T(std::string("E ") + l.stress, 14) +
             T(std::string("b top ") + l.dimension, 14) + T(std::string("b bot ") + l.dimension, 14) +
             T(std::string("I top ") + l.dimension + "4", 14) + T(std::string("I bot ") + l.dimension + "4", 14));
    for (std::size_t i = 0; i < in.sections.size(); ++i) {
        const SectionInput& s = in.sections[i];
        // A section without a record is printed here whatever its type, because
        // NonlinearSectionEcho dereferences the record. Both branches number the sections by their
        // position in the input.
        if (IsOfForm(s.type, SectionForm::Elastic) || IsOfForm(s.type, SectionForm::ElasticPlastic) || !s.record) {
            out.Line(T(std::to_string(i + 1), 7) + T(std::to_string(s.type), 6) + T(std::to_string(s.shape), 7) +
                     GF(s.length, 14) + GF(s.modulus, 14) + GF(s.widthTop, 14) + GF(s.widthBottom, 14) +
                     GF(s.inertiaTop, 14) + GF(s.inertiaBottom, 14));
            continue;
        }
        NonlinearSectionEcho(out, i, s, in.designCode, scale, l);
    }
    out.Line();
    out.Line("  Soil layers (depths below the pile head; the first layer's top is the ground surface):");
    const LayerReportUnits units{scale, l.cohesion, l.subgrade, l.stress};
    for (std::size_t i = 0; i < in.layers.size(); ++i) {
        const SoilLayerInput& s = in.layers[i];
        std::string heading = "    Layer " + std::to_string(i + 1) + ": " + PyModelName(s.model) + " from " + G(s.top) +
                           " to " + G(s.bottom) + " " + l.depth;
        // The soil profile is null when the analysis was not set up, and the index is checked
        // against its own layer count before it is asked about the layer. The equivalent depth is
        // in SI metres, unlike the input depths on the same line, and so is divided by
        // depthFactor.
        if (soil && i < soil->layers().size() && soil->CorrectionApplies(static_cast<int>(i)))
            heading += ", corrected: its top at the equivalent depth " +
                    N(soil->EquivalentTopDepth(static_cast<int>(i)) / l.depthFactor) + " " + l.depth +
                    " below the ground surface";
        out.Line(heading);
        // Each layer gives its properties at its two ends, written as one line for the top and one
        // for the bottom. The last argument of LayerPropertiesText tells it which end it is
        // writing.
        for (int end = 0; end < 2; ++end) {
            const SoilProperties& p = end == 0 ? s.atTop : s.atBottom;
            std::string line = std::string(end == 0 ? "      top:    " : "      bottom: ") + "gamma' " +
                               G(p.unitWeight) + " " + l.weight;
            line += LayerPropertiesText(s.model, p, units, end == 0);
            out.Line(line);
        }
    }
    out.Line();
    out.Line(in.useLrfd ? "  Load cases (one per LRFD load combination, with its factored loads):" : "  Load cases:");
    for (std::size_t i = 0; i < in.loads.size(); ++i) {
        const LoadCaseInput& c = in.loads[i];
        // The condition decides what the first value is, a deflection or a shear, and so its unit;
        // SecondValueUnit does the same for the second value.
        bool deflection = HeadCondition::GivesDeflection(c.condition);
        out.Line("    Case " + std::to_string(i + 1) + ": " + ConditionText(c.condition) + ", " +
                 G(c.value1) + " " + (deflection ? l.length : l.force) + ", " + G(c.value2) + " " +
                 SecondValueUnit(c.condition, l) + ", axial load " + G(c.axial) + " " + l.force +
                 (c.topDeflectionVsLength ? ", top deflection against pile length" : ""));
    }
    // Shared by the distributed loads and the soil movements, which differ only in title and unit.
    // The use flag decides, not the list: with None nothing is printed even if profiles are
    // present.
    auto echoProfiles = [&](const char* title, ProfileUse use, const std::vector<std::vector<DepthValue>>& profiles,
                            const char* unit) {
        if (use == ProfileUse::None)
            return;
        out.Line(std::string("  ") + title + (use == ProfileUse::One ? " (one for all cases):" : " (one per case):"));
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            std::string line = "    " + std::to_string(i + 1) + ":";
            for (const DepthValue& v : profiles[i])
                line += " (" + G(v.depth) + " " + l.depth + ", " + G(v.value) + " " + unit + ")";
            out.Line(line);
        }
    };
    echoProfiles("Distributed lateral loads", in.distributedLoads, in.distributedProfiles, l.lineLoad);
    echoProfiles("Soil movements", in.soilMovements, in.soilMovementProfiles, l.movement);
    if (in.usePyModifiers) {
        out.Line("  p-y multipliers (depth, pm, ym):");
        for (const ModifierPoint& m : in.pyModifiers)
            out.Line("    " + G(m.depth) + " " + l.depth + ", " + G(m.pMultiplier) + ", " + G(m.yMultiplier));
    }
    if (in.useTipShear) {
        out.Line("  Tip shear resistance (displacement, shear):");
        for (const TipShearPoint& t : in.tipShear)
            out.Line("    " + G(t.displacement) + " " + l.length + ", " + G(t.shear) + " " + l.force);
    }
    out.Line();
}

// Fixed text, printed once ahead of the case tables. The signs of the results are written as the
// solver gives them, so a change of sign there has to be matched here.
void SignConvention(OutputText& out)
{
    out.Line("SIGN CONVENTION");
    out.Line("  Deflection y is positive in the direction of a positive pile-head shear. Shear and moment are");
    out.Line("  positive when each alone gives a positive pile-head deflection. The axial load is positive in");
    out.Line("  compression. The soil reaction p acts against the deflection relative to the soil movement.");
    out.Line();
}

} // namespace

// The divisor for depths in the report. Depth texts made ahead for ReportCaseTable must use this
// same value, as NodeTexts does not keep the unit it was made with.
Real ReportDepthUnit(const EngineInput& in) { return LabelsFor(in.units == 1 ? 1 : 2).depthFactor; }

// Both `nodes` and `plotNumbers` are optional shortcuts: without them the depths and numbers are
// worked out here from the case's result. Numbers handed over must be those PlotCaseLines kept for
// this same case, since only their count is checked.
void ReportCaseTable(OutputText& out, const AnalysisData& data, const EngineInput& in, const CaseOutcome& outcome,
                     std::size_t index, const NodeTexts* nodes, const std::vector<OutputText::WordNumber>* plotNumbers)
{
    const Labels l = LabelsFor(in.units == 1 ? 1 : 2);
    // An estimate for the whole table, eight columns of 13 characters per node and 1024 for the
    // lines around it: 100 increments give 101 * 104 + 1024 = 11528.
    out.Reserve(static_cast<std::size_t>(data.increments + 1) * 8 * 13 + 1024);
    const UnitScale& u = data.scale;
    const CaseResult& r = outcome.result;
    out.Line("LOAD CASE " + std::to_string(index + 1));
    out.Line(std::string("  ") + CaseFailureText(r.failure) + " after " + std::to_string(r.iterations) +
             " iterations (last change of deflection " + N(r.lastChange / u.length) + " " + l.length + ")");
    // A case without a solution ends after its status line, before its head values and node arrays
    // are read.
    if (!r.ok()) {
        out.Line();
        return;
    }
    out.Line("  Pile-head deflection " + N(r.headDeflection / u.length) + " " + l.length + ", slope " +
             N(r.headSlope) + " rad, shear " + N(r.headShear / u.force) + " " + l.force + ", moment " +
             N(r.headMoment / u.moment) + " " + l.moment);
    out.Line("  Maximum moment " + N(r.maxMoment / u.moment) + " " + l.moment + " at " +
             N(r.maxMomentDepth / l.depthFactor) + " " + l.depth + ", maximum shear " + N(r.maxShear / u.force) +
             " " + l.force);
    if (r.tipForce != 0)
        out.Line("  Shear carried by the tip " + N(r.tipForce / u.force) + " " + l.force);
    if (!in.printSummaryOnly) {
        out.Line(T(std::string("x ") + l.depth) + T(std::string("y ") + l.length) + T("slope rad") +
                 T(std::string("M ") + l.moment) + T(std::string("V ") + l.force) + T(std::string("p ") + l.lineLoad) +
                 T(std::string("Es ") + l.modulus) + T(std::string("EI ") + l.ei));
        // At least 1, because a step of 0 would keep the loop below on the same node for ever.
        // With 101 nodes and a step of 2 the rows are nodes 0, 2, 4 and so on to 100.
        std::size_t step = static_cast<std::size_t>(std::max(1, in.linePrintingIncrement));
        // MadeFor compares the depths alone, not the kind or the unit of the texts. The caller
        // must therefore pass texts of Kind::ReportFields made with the report's depth unit; plot
        // file words would be accepted and printed in the wrong form.
        const bool made = nodes && nodes->MadeFor(r.x);
        // The plot file's node lines have the same numbers, rounded there to more digits.
        const OutputText::WordNumber* words =
            plotNumbers && plotNumbers->size() >= r.x.size() * KeptNodeWords ? plotNumbers->data() : nullptr;
        // Declared outside the loop because `first` is only a view: when the texts were not made
        // ahead, it points into this string, which has to live until the row is written.
        std::string depth;
        for (std::size_t i = 0; i < r.x.size(); i += step) {
            if (!made)
                depth = NodeTexts::DepthText(NodeTexts::Kind::ReportFields, r.x[i], l.depthFactor);
            const std::string_view first = made ? nodes->Depth(i) : depth;
            // The count was tested with "at least" because PlotCaseLines only grows its storage,
            // which may still be sized for a longer case; this case's numbers are at the start.
            if (words) {
                // The numbers lie node after node, KeptNodeWords = 7 to each, in the order of the
                // plot file, whereas the report puts the slope second. For node 2 the row starts
                // at 14 and its slope is at 14 + 5 = 19, so the columns are picked by name. They
                // can be shared because both files use the same units for them; the depth, in feet
                // here and inches there in USCS, is not among them.
                const OutputText::WordNumber* w = words + i * KeptNodeWords;
                out.FieldsOfWords(first,
                                  {w[Deflection], w[Slope], w[Moment], w[Shear], w[Reaction], w[Modulus], w[Stiffness]},
                                  ReportFieldWidth, ReportFieldDigits);
                continue;
            }
            // Must give the same quantities, units and column order as the branch above, or a
            // table would depend on whether the plot file's numbers were at hand.
            out.Fields(first,
                       {r.DeflectionAt(i) / u.length, r.SlopeAt(i), r.MomentAt(i) / u.moment, r.ShearAt(i) / u.force,
                        r.reaction[i] / u.lineLoad, r.modulus[i] / (u.lineLoad / u.length), r.ei[i] / u.stiffnessEI},
                       ReportFieldWidth, ReportFieldDigits);
        }
    }
    // Printed even when only a summary was asked for. The lengths are in the unit of report depths
    // here, while the plot file has them in its unit of length.
    if (!outcome.topDeflectionRows.empty()) {
        out.Line("  Pile-head deflection against pile length:");
        out.Line(T(std::string("length ") + l.depth) + T(std::string("y top ") + l.length) +
                 T(std::string("M max ") + l.moment) + T(std::string("V max ") + l.force));
        for (const TopDeflectionRow& row : outcome.topDeflectionRows)
            out.Fields({row.length / l.depthFactor, row.headDeflection / u.length, row.maxMoment / u.moment,
                        row.maxShear / u.force},
                       ReportFieldWidth, ReportFieldDigits);
    }
    out.Line();
}

// The first match wins, so single codes are tested before the bands that contain them. Below
// IsWarningCode, the three failure codes would read "success with a warning", and so would several
// warnings.
std::string DescribeReturnCode(int code)
{
    if (code == 0)
        return "success";
    if (code == EngineCode::NotSupported)
        return "the input asks for an analysis that this engine version does not compute";
    // Three codes of the warning band stand for failures: the plot file is read, but the program shows an error.
    if (code == EngineCode::AllCasesFailed)
        return "error: all load cases ended with no solution";
    if (code == EngineCode::SomeCasesFailed)
        return "error: one or more load cases ended with no solution";
    if (code == EngineCode::LrfdMomentFailed)
        return "error: one or more load combinations develop moments beyond the factored moment capacity";
    if (code == EngineCode::MultipleWarnings)
        return "success with several warnings";
    if (IsWarningCode(code))
        return "success with a warning";
    if (IsInputErrorCode(code))
        return "input error";
    if (IsRuntimeErrorCode(code))
        return "runtime error";
    if (code == EngineCode::VersionMismatch)
        return "interface version mismatch";
    // Reached by a code that is neither named above nor in one of the bands, so that the report's
    // last line still has a text.
    return "unrecognised";
}

std::string BuildReport(const ReportContext& context) { return ReportText(context).TakeText(); }

// Every pointer in the context may be null, and a section is left out when what it needs is
// missing; a run that stopped early still gets a report of what it reached. Tables made ahead are
// joined in by JoinCaseTexts as in PlotFileText, so the context's case texts should outlive the
// returned text.
OutputText ReportText(const ReportContext& c)
{
    OutputText out;
    out.Line("Kalno 10 computation engine: lateral analysis of a single pile");
    out.Line("==============================================================");
    if (c.files) {
        out.Line("User: " + c.files->userName);
        out.Line("Company: " + c.files->company);
        out.Line("Input file: " + c.files->input);
        out.Line("Report file: " + c.files->report);
        out.Line("Plot file: " + c.files->plot);
        if (!c.files->started.empty())
            out.Line("Run date and time: " + c.files->started);
    }
    out.Line();
    const int units = c.input && c.input->units == 1 ? 1 : 2;
    Labels l = LabelsFor(units);
    if (c.input)
        EchoInput(out, *c.input, l, c.analysis ? &c.analysis->soil : nullptr);
    // Messages made for the program's boxes break their lines with a bare CR; the report gives them whole lines.
    for (const std::string& m : c.messages) {
        // Splits at each CR: "A\rB" gives the lines "A" and "B". An empty message gives one empty
        // line, and a CR at the very end gives an empty line after the text.
        std::size_t start = 0;
        while (true) {
            std::size_t end = m.find('\r', start);
            out.Line(m.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    if (c.validation && !c.validation->errors.empty()) {
        out.Line("INPUT ERRORS (no analysis was made)");
        for (const InputIssue& e : c.validation->errors)
            out.Line("  Code " + std::to_string(e.code) + ": " + e.text);
        out.Line();
    }
    // Does not depend on the results, so the section curves are reported even when no load case
    // results are there.
    if (c.analysis && c.sectionCurves && c.input)
        SectionCurvesReport(out, *c.analysis, *c.sectionCurves, c.input->computeShearCapacity);
    if (c.analysis && c.results && c.input) {
        SignConvention(out);
        const UnitScale& u = c.analysis->scale;
        const std::size_t nodes = static_cast<std::size_t>(c.analysis->increments + 1);
        // Gives the table of case i if it was made beforehand, or null, in which case the table
        // has to be written by the function passed to JoinCaseTexts.
        const auto madeTable = [&](std::size_t i) { return c.caseTexts ? c.caseTexts->ReportTable(i) : nullptr; };
        // Kind and unit must be those ReportCaseTable uses for its own depths. When this holds no
        // texts, the tables get a null pointer and write each depth themselves.
        const std::optional<NodeTexts> depths =
            NodeTextsOfUnmade(*c.results, NodeTexts::Kind::ReportFields, l.depthFactor, madeTable);
        JoinCaseTexts(out, c.results->cases.size(), nodes, 64 * 1024, madeTable,
                      [&](OutputText& table, std::size_t i) {
                          // No plot file numbers are passed on here, so a table made at this point
                          // divides its values itself.
                          ReportCaseTable(table, *c.analysis, *c.input, c.results->cases[i], i,
                                          depths ? &*depths : nullptr);
                      });
        if (!c.results->curves.empty()) {
            out.Line("P-Y CURVES AT THE OUTPUT DEPTHS");
            for (const PyOutputCurve& curve : c.results->curves) {
                // Direction 0 stands for one symmetric curve that serves both ways of loading, and
                // so gets no remark; 1 and 2 come as a pair of curves where the two ways differ.
                out.Line("  Depth " + N(curve.depth / l.depthFactor) + " " + l.depth +
                         (curve.direction == 1 ? ", loading towards positive y"
                          : curve.direction == 2 ? ", loading towards negative y"
                                                 : "") +
                         ":" + T(std::string("y ") + l.length) + T(std::string("p ") + l.lineLoad));
                for (const PyPoint& p : curve.points)
                    out.Line(T("", 14) + F(p.y / u.length) + F(p.p / u.lineLoad));
            }
            out.Line();
        }
        out.Line("SUMMARY OF LOAD CASES");
        out.Line(T("case", 6) + T("condition", 11) + T(std::string("V head ") + l.force, 15) +
                 T(std::string("y head ") + l.length, 15) + T("slope rad", 15) +
                 T(std::string("M max ") + l.moment, 15) + T(std::string("V max ") + l.force, 15));
        for (std::size_t i = 0; i < c.results->cases.size(); ++i) {
            const CaseResult& r = c.results->cases[i].result;
            // The condition is taken from the analysis by the case's index, so its loads must be
            // in the same order as the results and at least as many. It is printed as its code,
            // which the input echo spells out.
            std::string line = T(std::to_string(i + 1), 6) + T(std::to_string(c.analysis->loads[i].condition), 11);
            // A case without a solution keeps its row, with the reason in place of numbers, so
            // that the rows still count the cases. The head summary of the plot file leaves such
            // cases out.
            if (r.ok())
                line += F(r.headShear / u.force, 15) + F(r.headDeflection / u.length, 15) + F(r.headSlope, 15) +
                        F(r.maxMoment / u.moment, 15) + F(r.maxShear / u.force, 15);
            else
                line += "   no solution: " + std::string(CaseFailureText(r.failure));
            out.Line(line);
        }
        out.Line();
        if (c.lrfd)
            LrfdPerformanceReport(out, *c.input, *c.analysis, *c.lrfd);
        HeadAnalysesReport(out, *c.analysis, *c.input, c.results->head);
    }
    // A copy, as the context is const: the warnings of validation come first, those of the run
    // after them, and the heading is printed only if there is at least one of either.
    std::vector<InputIssue> warnings;
    if (c.validation)
        warnings = c.validation->warnings;
    warnings.insert(warnings.end(), c.runtimeWarnings.begin(), c.runtimeWarnings.end());
    if (!warnings.empty()) {
        out.Line("WARNINGS");
        for (const InputIssue& w : warnings)
            out.Line("  Warning " + std::to_string(w.code) + ": " + w.text);
        out.Line();
    }
    if (c.validation)
        for (const std::string& note : c.validation->notes)
            out.Line("Note: " + note);
    // Written whatever else the context holds, so that even a report with no input or results ends
    // with the outcome of the run.
    out.Line("Return code " + std::to_string(c.returnCode) + " (" + DescribeReturnCode(c.returnCode) + ")");
    return out;
}

} // namespace kalno::engine
