#include "results/PlotFileReader.h"

#include "model/PlotFileLayout.h"
#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "components/files/TextFile.h"
#include "components/files/WordReader.h"

#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// The words of one line: views into the text of the file, which outlives the reading.
using Words = std::span<const std::string_view>;

// The places where the file may end too early, each with the part of the results it leaves missing.
enum class Place { McLevel, PyCount, PyCurve, PyPoint, CaseCount, Node, YtopCount, Summary, Stiffness, Pushover, Buckling };

const char* const EndOfFileSentence = "An End-of-File marker was encountered when reading the plot output file.";
const char* const InErrorSentence = "The results of the last analysis may be in error.";
const char* const CauseSentence = "This problem was caused by an execution error when the last analysis was performed.";

std::string Paragraphs(std::initializer_list<const char*> parts)
{
    std::string text;
    for (const char* part : parts) {
        if (!text.empty())
            text += "\r\r";
        text += part;
    }
    return text;
}

std::string EndOfFileMessage(Place place)
{
    const char* heading = "Error in Reading Plot Output File";
    switch (place) {
    case Place::McLevel:
        return Paragraphs({heading, EndOfFileSentence, "The plotting output for moment-curvature behavior is missing.",
                           "This problem was caused by an execution error when the last analysis was performed. ",
                           InErrorSentence});
    case Place::PyCount:
        return Paragraphs({heading, EndOfFileSentence, "The plot output for computed p-y curve data is missing.",
                           "This problem was caused by an execution error during the last analysis.", InErrorSentence});
    case Place::PyCurve:
        return Paragraphs({heading, EndOfFileSentence, "The plot output for generated p-y curve depths is missing.",
                           CauseSentence, InErrorSentence});
    case Place::PyPoint:
        return Paragraphs({heading, EndOfFileSentence, "The plot output for computed p-y values is missing.",
                           CauseSentence, InErrorSentence});
    case Place::CaseCount:
        return Paragraphs({"Error in Reading Plot File", EndOfFileSentence,
                           "The plot output for number of load cases is missing.", CauseSentence, InErrorSentence});
    case Place::Node:
        return Paragraphs({heading, EndOfFileSentence, "The plot output for pile response is missing.", CauseSentence,
                           InErrorSentence});
    case Place::YtopCount:
        return Paragraphs({heading, EndOfFileSentence, "The plot output for top deflection versus depth is missing.",
                           CauseSentence, InErrorSentence});
    case Place::Summary:
        return Paragraphs({heading, EndOfFileSentence,
                           "The plot output for load-deflection and maximum moment is missing.", CauseSentence,
                           InErrorSentence});
    case Place::Stiffness:
        return Paragraphs({"An error occurred when reading the plot output file", EndOfFileSentence,
                           "The plot output results for pile-head stiffness components is missing.",
                           "This problem was most likely caused by an execution error during the stiffness computations.",
                           "The error may be due to pile failure or non-convergence of the pile-head stiffness solution.",
                           InErrorSentence});
    case Place::Pushover:
        return Paragraphs({heading, EndOfFileSentence, "The plot output for the pushover analysis is missing.",
                           CauseSentence, InErrorSentence});
    case Place::Buckling:
        return Paragraphs({heading, EndOfFileSentence, "The plot output for the pile buckling analysis is missing.",
                           CauseSentence, InErrorSentence});
    }
    return {};
}

const char* const DefectiveFileMessage =
    "An error occurred when reading the graphics output file.\r\r"
    "If this error occurred when reading an existing data file, a prior analysis may have produced a defective "
    "plot output file. If this is the case, delete the old graphics output file (with file extension kn10p) and "
    "re-run the analysis to generate an error-free graphics output file.";

struct EndOfPlotFile {
    Place place;
};

struct BadPlotRecord {
    int line;
};

// One line of the file, with checked access to its words.
class Record {
public:
    Record(Words words, int lineNumber) : words_(words), line_(lineNumber) {}

    int WordCount() const { return static_cast<int>(words_.size()); }
    int LineNumber() const { return line_; }

    Real Number(int w) const
    {
        if (w >= WordCount())
            throw BadPlotRecord{line_};
        auto value = ParseReal(words_[static_cast<std::size_t>(w)], '.');
        if (!value)
            throw BadPlotRecord{line_};
        return *value;
    }

    // A count, rounded to the nearest whole number; a negative count is 0; one above the capacity is
    // outside what the store holds.
    int Count(int w, int capacity) const
    {
        Real rounded = std::nearbyint(Number(w));
        if (rounded > capacity)
            throw BadPlotRecord{line_};
        return rounded < 0 ? 0 : static_cast<int>(rounded);
    }

    int Code(int w) const
    {
        Real rounded = std::nearbyint(Number(w));
        if (std::fabs(rounded) > 1e9L)
            throw BadPlotRecord{line_};
        return static_cast<int>(rounded);
    }

private:
    Words words_;
    int line_;
};

class PlotLines {
public:
    explicit PlotLines(std::string_view text)
    {
        // A number and its blank take six characters or more: room for the words at once, so that the list
        // is never moved while it grows.
        words_.reserve(text.size() / 6);
        if (!text.empty())
            for (std::string_view line : SplitTextLineViews(text)) {
                const std::size_t first = words_.size();
                TWordReader::AppendWords(line, words_);
                lines_.push_back({first, words_.size() - first});
            }
        // Blank lines at the very end hold nothing; blank lines inside the file are records without words.
        while (!lines_.empty() && lines_.back().count == 0)
            lines_.pop_back();
    }

    std::size_t LineCount() const { return lines_.size(); }
    bool AtEnd() const { return next_ >= lines_.size(); }

    Record Next(Place place)
    {
        if (AtEnd())
            throw EndOfPlotFile{place};
        ++next_;
        const LineWords& line = lines_[next_ - 1];
        return Record(Words(words_).subspan(line.first, line.count), static_cast<int>(next_));
    }

private:
    // Where the words of a line are in words_.
    struct LineWords {
        std::size_t first;
        std::size_t count;
    };
    std::vector<std::string_view> words_;
    std::vector<LineWords> lines_;
    std::size_t next_ = 0;
};

void ReadMomentCurvature(PlotLines& lines, ResultStore& store)
{
    int sections = lines.Next(Place::McLevel).Count(0, ResultStore::MaxSections);
    for (int s = 0; s < sections; ++s) {
        ResultStore::McSection& section = store.Mc.emplace_back();
        int levels = lines.Next(Place::McLevel).Count(0, ResultStore::MaxThrustLevels);
        for (int t = 0; t < levels; ++t) {
            Record levelLine = lines.Next(Place::McLevel);
            ResultStore::McLevel& level = section.Levels.emplace_back();
            int points = levelLine.Count(0, ResultStore::MaxCurvePoints);
            level.Thrust = levelLine.Number(1);
            level.MomentCapacity = levelLine.Number(2);
            for (int p = 0; p < points; ++p) {
                Record pointLine = lines.Next(Place::McLevel);
                level.Points.push_back({pointLine.Number(0), pointLine.Number(1), pointLine.Number(2)});
            }
            if (level.MomentCapacity == 0)
                for (const auto& point : level.Points)
                    if (point.Moment > level.MomentCapacity)
                        level.MomentCapacity = point.Moment;
        }
    }
}

void ReadPyCurves(PlotLines& lines, ResultStore& store)
{
    int curves = lines.Next(Place::PyCount).Count(0, ResultStore::MaxPyCurves);
    for (int c = 0; c < curves; ++c) {
        Record curveLine = lines.Next(Place::PyCurve);
        ResultStore::PyCurve& curve = store.Py.emplace_back();
        curve.Depth = curveLine.Number(0);
        int points = curveLine.Count(1, ResultStore::MaxPyPoints);
        curve.Direction = curveLine.Code(2);
        for (int p = 0; p < points; ++p) {
            Record pointLine = lines.Next(Place::PyPoint);
            curve.Points.push_back({pointLine.Number(0), pointLine.Number(1)});
        }
    }
}

void ReadResponse(PlotLines& lines, ResultStore& store, bool us)
{
    Record countLine = lines.Next(Place::CaseCount);
    int cases = countLine.Count(0, ResultStore::MaxLoadCases);
    store.NumNodes = countLine.Count(1, ResultStore::MaxNodes);
    const Real lengthFactor = us ? 12 : 1;
    const Real forceFactor = us ? 1000 : 1;
    for (int n = 0; n < cases; ++n) {
        ResultStore::LoadCase& loadCase = store.LoadCases.emplace_back();
        loadCase.Nodes.resize(static_cast<std::size_t>(store.NumNodes));
        Record caseLine = lines.Next(Place::Node);
        caseLine.Number(0);
        if (caseLine.Number(1) == 0)
            continue;
        loadCase.HasResponse = true;
        store.ResultCaseIndex.push_back(n);
        for (int i = 0; i < store.NumNodes; ++i) {
            Record nodeLine = lines.Next(Place::Node);
            ResultStore::Node& node = loadCase.Nodes[static_cast<std::size_t>(i)];
            node.Depth = nodeLine.Number(0) / lengthFactor;
            node.Deflection = nodeLine.Number(1);
            node.Moment = nodeLine.Number(2) / forceFactor;
            node.Shear = nodeLine.Number(3) / forceFactor;
            node.SoilReaction = nodeLine.Number(4);
            if (nodeLine.WordCount() > (i < 100 ? 14 : 13)) {
                node.EI = nodeLine.Number(5);
                node.SoilModulus = nodeLine.Number(7);
            }
        }
        int rows = lines.Next(Place::YtopCount).Count(0, ResultStore::MaxYtopRows);
        loadCase.YtopVsLPresent = rows > 0;
        for (int r = 0; r < rows; ++r) {
            Record rowLine = lines.Next(Place::YtopCount);
            Real length = rowLine.Number(0) / lengthFactor;
            Real deflection = rowLine.Number(1);
            bool counted = r == 0 || deflection * loadCase.YtopRows.back().Deflection > 0;
            loadCase.YtopRows.push_back(counted ? ResultStore::YtopRow{length, deflection} : ResultStore::YtopRow{});
            if (counted)
                ++loadCase.YtopVsLCount;
        }
    }
}

void ReadLoadSummary(PlotLines& lines, ResultStore& store, bool us)
{
    const Real forceFactor = us ? 1000 : 1;
    for (int k = 0; k < store.NumResultCases(); ++k) {
        Record line = lines.Next(Place::Summary);
        ResultStore::LoadSummary& summary = store.LoadSummaries.emplace_back();
        summary.Load = line.Number(0) / forceFactor;
        summary.TopDeflection = line.Number(1);
        summary.MaxMoment = line.Number(2) / forceFactor;
        line.Number(3);
    }
}

void ReadStiffness(PlotLines& lines, ResultStore& store)
{
    int rows = lines.Next(Place::Stiffness).Count(0, ResultStore::MaxStiffnessRows);
    for (int j = 0; j < rows; ++j) {
        Record line = lines.Next(Place::Stiffness);
        store.Stiffness.push_back({line.Number(0), line.Number(1), line.Number(2), line.Number(3), line.Number(4),
                                   line.Number(5), line.Number(6), line.Number(7)});
    }
}

void ReadPushover(PlotLines& lines, ResultStore& store)
{
    Record countLine = lines.Next(Place::Pushover);
    store.PushoverPinnedCount = countLine.Count(0, ResultStore::MaxPushoverRows);
    store.PushoverFixedCount = countLine.Count(1, ResultStore::MaxPushoverRows);
    if (store.PushoverPinnedCount + store.PushoverFixedCount > ResultStore::MaxPushoverRows)
        throw BadPlotRecord{countLine.LineNumber()};
    if (store.PushoverPinnedCount + store.PushoverFixedCount <= 0)
        return;
    store.PushoverHeadMode = countLine.Code(2);
    int rows = 0;
    switch (store.PushoverHeadMode) {
    case 0: rows = store.PushoverPinnedCount; break;
    case 1: rows = store.PushoverFixedCount; break;
    case 2: rows = store.PushoverPinnedCount + store.PushoverFixedCount; break;
    default: break;
    }
    for (int j = 0; j < rows; ++j) {
        Record line = lines.Next(Place::Pushover);
        line.Number(1);
        store.Pushover.push_back({line.Number(2), line.Number(3), std::fabs(line.Number(4))});
    }
}

void ReadBuckling(PlotLines& lines, ResultStore& store)
{
    Record countLine = lines.Next(Place::Buckling);
    int rows = countLine.Count(0, ResultStore::MaxBucklingRows);
    if (rows <= 0)
        return;
    store.BucklingCapacity = countLine.Number(1);
    store.BucklingFitA = countLine.Number(2);
    store.BucklingFitB = countLine.Number(3);
    for (int j = 0; j < rows; ++j) {
        Record line = lines.Next(Place::Buckling);
        store.Buckling.push_back({line.Number(0), line.Number(1)});
    }
}

} // namespace

PlotReadStatus ReadPlotFileText(std::string_view text, ResultStore& store)
{
    store.Clear();
    PlotReadStatus status;
    PlotLines lines(text);
    if (lines.LineCount() <= 1) {
        status.Outcome = PlotReadOutcome::NoData;
        return status;
    }
    try {
        Record header = lines.Next(Place::McLevel);
        status.Header = {header.Code(0), header.Code(1), header.Number(2) != 0};
        bool us = status.Header.Units == 1;
        for (const PlotBlock block : PlotBlocksOf(status.Header.Kind, status.Header.Stiffness)) {
            switch (block) {
            case PlotBlock::MomentCurvature: ReadMomentCurvature(lines, store); break;
            case PlotBlock::PyCurves: ReadPyCurves(lines, store); break;
            case PlotBlock::PileResponse: ReadResponse(lines, store, us); break;
            case PlotBlock::HeadSummary: ReadLoadSummary(lines, store, us); break;
            case PlotBlock::HeadStiffness: ReadStiffness(lines, store); break;
            case PlotBlock::Pushover: ReadPushover(lines, store); break;
            case PlotBlock::Buckling: ReadBuckling(lines, store); break;
            }
        }
    } catch (const EndOfPlotFile& end) {
        status.Outcome = PlotReadOutcome::Truncated;
        status.Line = static_cast<int>(lines.LineCount()) + 1;
        status.Message = EndOfFileMessage(end.place);
    } catch (const BadPlotRecord& bad) {
        status.Outcome = PlotReadOutcome::FormatError;
        status.Line = bad.line;
        status.Message = DefectiveFileMessage;
    }
    return status;
}

PlotReadStatus ReadPlotFile(const std::string& path, ResultStore& store)
{
    std::string text;
    try {
        text = ReadTextFile(path);
    } catch (const EInOutError& e) {
        store.Clear();
        PlotReadStatus status;
        status.Outcome = PlotReadOutcome::IoError;
        status.Message = std::string(DefectiveFileMessage) + "\r\r" + e.what();
        return status;
    }
    return ReadPlotFileText(text, store);
}

int PlotFileUnits(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!std::getline(in, line))
        return 0;
    std::istringstream words(line);
    Real kind = 0, units = 0;
    if (!(words >> kind >> units))
        return 0;
    return units == 1 || units == 2 || units == 3 ? static_cast<int>(units) : 0;
}
