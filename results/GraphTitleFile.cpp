#include "results/GraphTitleFile.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"
#include "components/files/WordReader.h"

std::vector<TGraphPlot*> GraphTitlePlots(ResultPlots& p)
{
    return {&p.pltPY,           &p.pltDef,          &p.pltMom,          &p.pltShear,       &p.pltSoil,
            &p.plt_Load_Deflection, &p.pltLM,       &p.plt_Ytop_vs_L,   &p.pltMomEI,       &p.pltMomCurv,
            &p.pltInter,        &p.plt_K22vsShear,  &p.plt_K23vsShear,  &p.plt_K32vsMoment, &p.pltK33vsMoment,
            &p.pltK22vsDef,     &p.pltK23vsRota,    &p.pltK32vsDef,     &p.pltK33vsRota};
}

namespace {

// Each caption and line name takes exactly one line of the file: a line break inside one would shift
// every record after it, so breaks are written as blanks.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

std::string GraphTitleFileText(ResultPlots& plots)
{
    TextFileWriter file;
    for (TGraphPlot* plot : GraphTitlePlots(plots)) {
        file.WriteLine(OneLine(plot->UserCaption));
        file.WriteLine(std::to_string(plot->LineCount()));
        for (int i = 0; i < plot->LineCount(); ++i)
            file.WriteLine(OneLine(plot->Lines(i).LineName()));
    }
    return file.Text();
}

namespace {

// The first fifteen records are always read; the last four only when the file goes on.
constexpr std::size_t AlwaysReadRecords = 15;

struct TitleReadFailure {
    GraphTitleReadOutcome outcome;
};

void SkipRestOfLine(TWordReader& reader)
{
    if (!reader.AtStartOfLine())
        reader.ReadLine();
}

void ReadGraphTitle(TGraphPlot& plot, TWordReader& reader, bool setCaptionOnTop)
{
    SkipRestOfLine(reader);
    if (reader.Eof())
        return;
    plot.UserCaption = reader.ReadLine();
    if (setCaptionOnTop)
        plot.UserCaptionOnTop = true;
    plot.DefLineNames.clear();
    int count = 0;
    try {
        count = reader.ReadInteger();
    } catch (const EInOutError&) {
        throw TitleReadFailure{GraphTitleReadOutcome::BadCount};
    }
    SkipRestOfLine(reader);
    for (int i = 0; i < count; ++i) {
        if (reader.Eof())
            throw TitleReadFailure{GraphTitleReadOutcome::Missing};
        plot.DefLineNames.push_back(reader.ReadLine());
    }
}

} // namespace

GraphTitleReadOutcome ReadGraphTitleText(std::string_view text, ResultPlots& plots)
{
    plots.InitPlotData();
    // The names read here were saved from the plot file beside them, whose next fill gives their base.
    for (TGraphPlot* plot : GraphTitlePlots(plots))
        plot->TitleFileFillNames.clear();
    TWordReader reader(text.empty() ? std::vector<std::string>{} : SplitTextLines(text));
    std::vector<TGraphPlot*> order = GraphTitlePlots(plots);
    try {
        for (std::size_t r = 0; r < order.size(); ++r) {
            if (r >= AlwaysReadRecords && reader.Eof())
                break;
            ReadGraphTitle(*order[r], reader, order[r] != &plots.pltPY);
        }
    } catch (const TitleReadFailure& failure) {
        return failure.outcome;
    }
    return GraphTitleReadOutcome::Read;
}

GraphTitleReadOutcome ReadGraphTitleFile(const std::string& path, ResultPlots& plots)
{
    std::string text;
    try {
        text = ReadTextFile(path);
    } catch (const EInOutError&) {
        plots.InitPlotData();
        return GraphTitleReadOutcome::IoError;
    }
    return ReadGraphTitleText(text, plots);
}
