#include "results/GraphTitleFile.h"

#include <charconv>
#include <fstream>
#include <iterator>

std::vector<TGraphPlot*> GraphTitlePlots(ResultPlots& p)
{
    return {&p.pltPY,           &p.pltDef,          &p.pltMom,          &p.pltShear,       &p.pltSoil,
            &p.plt_Load_Deflection, &p.pltLM,       &p.plt_Ytop_vs_L,   &p.pltMomEI,       &p.pltMomCurv,
            &p.pltInter,        &p.plt_K22vsShear,  &p.plt_K23vsShear,  &p.plt_K32vsMoment, &p.pltK33vsMoment,
            &p.pltK22vsDef,     &p.pltK23vsRota,    &p.pltK32vsDef,     &p.pltK33vsRota};
}

std::string GraphTitleFileText(ResultPlots& plots)
{
    std::string text;
    auto writeLine = [&text](const std::string& line) { text += line + "\r\n"; };
    for (TGraphPlot* plot : GraphTitlePlots(plots)) {
        writeLine(plot->UserCaption);
        writeLine(std::to_string(plot->LineCount()));
        for (int i = 0; i < plot->LineCount(); ++i)
            writeLine(plot->Lines(i).LineName());
    }
    return text;
}

namespace {

// The first fifteen records are always read; the last four only when the file goes on.
constexpr std::size_t AlwaysReadRecords = 15;

struct TitleReadFailure {
    GraphTitleReadOutcome outcome;
};

// The file as whole lines, with a current line and whether part of it has been read.
class TitleLines {
public:
    explicit TitleLines(std::string_view text)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines_.emplace_back(line);
            start = end + 1;
        }
    }

    bool AtEnd() const { return line_ >= lines_.size(); }

    void SkipRestOfLine()
    {
        if (insideLine_) {
            ++line_;
            insideLine_ = false;
        }
    }

    std::string ReadLine()
    {
        if (AtEnd())
            throw TitleReadFailure{GraphTitleReadOutcome::Missing};
        insideLine_ = false;
        return lines_[line_++];
    }

    // The first word of the current line as an integer; a line without words moves the reader to the
    // next line once.
    int ReadInteger()
    {
        std::string_view word = FirstWord();
        if (word.empty() && !AtEnd()) {
            ++line_;
            word = FirstWord();
        }
        int value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || ec != std::errc() || end != word.data() + word.size())
            throw TitleReadFailure{GraphTitleReadOutcome::BadCount};
        insideLine_ = true;
        return value;
    }

private:
    std::string_view FirstWord() const
    {
        if (AtEnd())
            return {};
        std::string_view line = lines_[line_];
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            return {};
        std::size_t end = line.find_first_of(" \t", start);
        return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    }

    std::vector<std::string> lines_;
    std::size_t line_ = 0;
    bool insideLine_ = false;
};

void ReadGraphTitle(TGraphPlot& plot, TitleLines& lines, bool setCaptionOnTop)
{
    lines.SkipRestOfLine();
    if (lines.AtEnd())
        return;
    plot.UserCaption = lines.ReadLine();
    if (setCaptionOnTop)
        plot.UserCaptionOnTop = true;
    plot.DefLineNames.clear();
    if (lines.AtEnd())
        throw TitleReadFailure{GraphTitleReadOutcome::BadCount};
    int count = lines.ReadInteger();
    lines.SkipRestOfLine();
    for (int i = 0; i < count; ++i)
        plot.DefLineNames.push_back(lines.ReadLine());
}

} // namespace

GraphTitleReadOutcome ReadGraphTitleText(std::string_view text, ResultPlots& plots)
{
    plots.InitPlotData();
    TitleLines lines(text);
    std::vector<TGraphPlot*> order = GraphTitlePlots(plots);
    try {
        for (std::size_t r = 0; r < order.size(); ++r) {
            if (r >= AlwaysReadRecords && lines.AtEnd())
                break;
            ReadGraphTitle(*order[r], lines, order[r] != &plots.pltPY);
        }
    } catch (const TitleReadFailure& failure) {
        return failure.outcome;
    }
    return GraphTitleReadOutcome::Read;
}

GraphTitleReadOutcome ReadGraphTitleFile(const std::string& path, ResultPlots& plots)
{
    std::ifstream file(path, std::ios::binary);
    std::string text;
    if (file)
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) {
        plots.InitPlotData();
        return GraphTitleReadOutcome::IoError;
    }
    return ReadGraphTitleText(text, plots);
}
