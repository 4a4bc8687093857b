#include "engine/report/PlotFileWriter.h"

#include "model/PlotFileLayout.h"
#include "engine/common/OutputText.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace kalno::engine {

namespace {

// About the length of a node line of the plot file: 15 numbers of up to 12 digits.
constexpr std::size_t NodeLineBytes = 15 * 17;

// The quotients of the values of a column of the node lines by its unit (positive). A division of extended reals
// costs as much as writing the number, and is skipped where its quotient is known: zero, as most piles' loads,
// soil movements and tip shears are, is its own quotient, and a value with the bits of the one before it (a
// section's stiffness) has the same quotient.
class ColumnQuotients {
public:
    explicit ColumnQuotients(Real unit) : unit_(unit) {}

    Real Of(const Real& value)
    {
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, &value, sizeof significand);
        std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof signAndExponent);
        if (significand == 0 && (signAndExponent & 0x7fff) == 0)
            return value;
        if (significand != significand_ || signAndExponent != signAndExponent_) {
            significand_ = significand;
            signAndExponent_ = signAndExponent;
            quotient_ = value / unit_;
        }
        return quotient_;
    }

private:
    Real unit_;
    Real quotient_ = 0;
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0; // with a zero significand: zero, which is never kept
};

} // namespace

void WriteMomentCurvatureBlock(OutputText& out, const AnalysisData& data, const SectionCurves& curves)
{
    const UnitScale& u = data.scale;
    // Thrusts, moments and stiffnesses in kips in USCS (kN in SI), as the reader's captions have them.
    const Real k = data.units == 1 ? 1000 : 1;
    out.Line(std::to_string(curves.sections.size()));
    for (const SectionLevels& s : curves.sections) {
        out.Line(std::to_string(s.levels.size()));
        for (const MomentCurvatureCurve& c : s.levels) {
            out.Line(std::to_string(c.points.size()) + " " + OutputText::Number(c.thrust / (k * u.force)) + " " +
                     OutputText::Number(c.capacity / (k * u.moment)));
            for (const CurvePoint& p : c.points)
                out.Words({p.moment / (k * u.moment), p.Stiffness() / (k * u.stiffnessEI), p.curvature * u.length});
        }
    }
}

void PlotCaseLines(OutputText& part, const AnalysisData& data, const CaseOutcome& outcome, std::size_t c,
                   const NodeTexts* nodes, std::vector<OutputText::WordNumber>* kept)
{
    const UnitScale& u = data.scale;
    const CaseResult& r = outcome.result;
    part.Reserve(r.x.size() * NodeLineBytes);
    part.Line(std::to_string(c + 1) + (r.ok() ? " 1" : " 0"));
    if (!r.ok()) {
        // Nothing of a case before may stand for this one's numbers.
        if (kept)
            kept->clear();
        return;
    }
    const bool made = nodes && nodes->MadeFor(r.x);
    ColumnQuotients ei(u.stiffnessEI), load(u.lineLoad), movement(u.length), tipShear(u.force);
    const Real modulusUnit = u.lineLoad / u.length;
    std::string depth, index;
    // Grown only: the numbers of a thread's cases go to the same storage one after the other.
    if (kept && kept->size() < r.x.size() * KeptNodeWords)
        kept->resize(r.x.size() * KeptNodeWords);
    for (std::size_t i = 0; i < r.x.size(); ++i) {
        if (!made) {
            depth = NodeTexts::DepthText(NodeTexts::Kind::PlotWords, r.x[i], u.length);
            index = NodeTexts::IndexText(i);
        }
        // The order of the words is that of NodeWord.
        part.Words(made ? nodes->Depth(i) : depth,
                   {r.DeflectionAt(i) / u.length, r.MomentAt(i) / u.moment, r.ShearAt(i) / u.force,
                    r.reaction[i] / u.lineLoad, ei.Of(r.ei[i]), r.SlopeAt(i), r.modulus[i] / modulusUnit,
                    load.Of(r.load[i]), movement.Of(r.movement[i]), r.curvature[i] * u.length, r.pm[i], r.ym[i],
                    tipShear.Of(r.tipShear[i])},
                   made ? nodes->Index(i) : index,
                   kept ? std::span(*kept).subspan(i * KeptNodeWords, KeptNodeWords) : std::span<OutputText::WordNumber>());
    }
    part.Line(std::to_string(outcome.topDeflectionRows.size()));
    for (const TopDeflectionRow& row : outcome.topDeflectionRows)
        part.Words({row.length / u.length, row.headDeflection / u.length, row.maxMoment / u.moment,
                    row.maxShear / u.force});
}

bool HasMomentCurvature(const SectionCurves& curves)
{
    for (const SectionLevels& s : curves.sections)
        if (!s.levels.empty())
            return true;
    return false;
}

std::string BuildPlotFile(const AnalysisData& data, const LateralResults& results, const CaseTexts* made)
{
    return PlotFileText(data, results, made).TakeText();
}

OutputText PlotFileText(const AnalysisData& data, const LateralResults& results, const CaseTexts* made)
{
    const UnitScale& u = data.scale;
    OutputText out;
    const int kind = HasMomentCurvature(results.sectionCurves) ? PlotFileKind::LateralWithCurves : PlotFileKind::Lateral;
    const bool stiffness = results.head.stiffnessComputed;
    out.Line(PlotFileHeaderLine(kind, data.units, stiffness));
    if (HoldsBlock(kind, stiffness, PlotBlock::MomentCurvature))
        WriteMomentCurvatureBlock(out, data, results.sectionCurves);

    // Block 2: one symmetric curve per output depth (direction 0), or one for each direction of loading.
    out.Line(std::to_string(results.curves.size()));
    for (const PyOutputCurve& c : results.curves) {
        out.Line(OutputText::Number(c.depth / u.length) + " " + std::to_string(c.points.size()) + " " +
                 std::to_string(c.direction));
        for (const PyPoint& p : c.points)
            out.Words({p.y / u.length, p.p / u.lineLoad});
    }

    // Block 3: every load case with its response flag; nodes of 15 words, so that the reader takes EI from the
    // sixth word at every node index.
    const std::size_t nodes = static_cast<std::size_t>(data.increments) + 1;
    out.Line(std::to_string(results.cases.size()) + " " + std::to_string(nodes));
    const auto madeLines = [&](std::size_t c) { return made ? made->PlotLines(c) : nullptr; };
    const std::optional<NodeTexts> words = NodeTextsOfUnmade(results, NodeTexts::Kind::PlotWords, u.length, madeLines);
    JoinCaseTexts(out, results.cases.size(), nodes, results.cases.size() * 5 * NodeLineBytes, madeLines,
                  [&](OutputText& part, std::size_t c) {
                      PlotCaseLines(part, data, results.cases[c], c, words ? &*words : nullptr);
                  });

    // Block 4: the head summary of every case with a response.
    for (const CaseOutcome& outcome : results.cases) {
        const CaseResult& r = outcome.result;
        if (r.ok())
            out.Words({r.headShear / u.force, r.headDeflection / u.length, r.maxMoment / u.moment,
                       r.maxShear / u.force, r.headSlope});
    }

    WriteHeadAnalysisBlocks(out, data, results.head);
    return out;
}

} // namespace kalno::engine
