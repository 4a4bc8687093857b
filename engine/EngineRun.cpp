#include "engine/EngineRun.h"

#include "components/Exceptions.h"
#include "components/files/FileReplacement.h"
#include "components/files/TextEncoding.h"
#include "components/files/TextFile.h"
#include "components/WorkerPool.h"
#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/solver/RigidBodyRestraint.h"
#include "engine/input/InputFileChecks.h"
#include "engine/input/InputTablesInput.h"
#include "engine/report/CaseTexts.h"
#include "engine/report/HeadAnalysesReport.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/analyses/LrfdAnalysis.h"
#include "engine/common/OutputText.h"
#include "engine/report/PlotFileWriter.h"
#include "engine/analyses/SectionAnalysis.h"
#include "engine/input/ProgramDataInput.h"
#include "engine/input/Validation.h"
#include "model/InputFileReader.h"
#include "model/InputCodes.h"
#include "model/InputFileText.h"
#include "model/PlotFileLayout.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <span>

namespace kalno::engine {

namespace {

// Messages of the input reader, which the program shows in boxes and reads on: a line it cannot place is an
// input error for the engine, and the rest are notes of the report.
class ReadMessages : public ReadMessageSink {
public:
    void Message(ReadMessageKind kind, const std::string& text) override
    {
        (kind == ReadMessageKind::Error ? errors : notes).push_back(text);
    }
    std::vector<std::string> errors;
    std::vector<std::string> notes;
};

// Set once the spare tables are destroyed at exit (or when the library is unloaded): later reads let their tables
// go. Trivially destructible, so that it can still be read then.
constinit std::atomic<bool> spareTablesGone{false};

// Sets of input tables kept from one read to the next, renewed: building a set costs more than the rest of the
// reading of a small input file. Runs may read on several threads at once, so the sets are shared by all.
class SpareTables {
public:
    static SpareTables& Instance()
    {
        static SpareTables spares;
        return spares;
    }
    ~SpareTables() { spareTablesGone = true; }

    std::unique_ptr<InputTables> Take()
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (!spares_.empty()) {
                std::unique_ptr<InputTables> taken = std::move(spares_.back());
                spares_.pop_back();
                return taken;
            }
        }
        return std::make_unique<InputTables>();
    }

    void Give(std::unique_ptr<InputTables> tables)
    {
        // A set that cannot be renewed goes, and a later read builds one.
        try {
            tables->Renew();
        } catch (const std::exception&) {
            return;
        }
        std::lock_guard<std::mutex> guard(lock_);
        if (spares_.size() < Most)
            spares_.push_back(std::move(tables));
    }

private:
    // As many as the reads that commonly run at once.
    static constexpr std::size_t Most = 4;

    std::mutex lock_;
    std::vector<std::unique_ptr<InputTables>> spares_;
};

// Run notes: one line per event of the run.
class RunNotes {
public:
    void Add(const std::string& line) { text_.Line(line); }
    const std::string& str() const { return text_.str(); }

private:
    OutputText text_;
};

// A message made for the program's boxes, whose lines break at a bare CR, as one line of the run notes.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

std::string CaseNote(std::size_t index, const CaseResult& r, const UnitScale& u, int units)
{
    std::string text = "Load case " + std::to_string(index + 1) + ": " + std::to_string(r.iterations) +
                       " iterations, last change of deflection " + OutputText::Number(r.lastChange / u.length, 4) +
                       (units == 1 ? " in" : " m");
    return text + ", " + CaseFailureText(r.failure) + (r.ok() ? "." : ": no solution.");
}

// What makes a pile that the soil holds too stiff for the computation: its bending stiffness, its increment and
// how far below the bending terms of the node equations the soil springs stand.
std::string TooStiffForSoilText(const AnalysisData& data)
{
    const PileModel pile(data, data.length);
    const std::vector<Real>& stiffnesses = pile.equationStiffnesses();
    const Real ei = *std::max_element(stiffnesses.begin(), stiffnesses.end());
    const bool uscs = data.units == 1;
    return "the pile is too stiff against its soil for the computation. With a bending stiffness EI of " +
           OutputText::Number(ei / data.scale.stiffnessEI, 5) + (uscs ? " lb-in2" : " kN-m2") + " and increments h of " +
           OutputText::Number(pile.step() / data.scale.length, 5) + (uscs ? " in" : " m") +
           ", the largest soil spring over an increment, Es h^4, is " +
           OutputText::Number(SpringToBendingRatio(pile), 3) +
           " of EI, below the round-off of the solution: the soil holds the pile as a rigid body, whose bending the "
           "computation cannot tell from its movement as a whole. A pile of fewer increments, or of a bending "
           "stiffness nearer that of a real pile, can be computed.";
}

// Writes a file as the program's own text writer does, by way of a temporary file that replaces the target only
// when complete: Windows-1252 where that holds the text exactly, else the UTF-8 mark and the text's own bytes, as
// the file list is written (MarkedTextBytes), so that a name the file list carries reaches the report as it is
// rather than as another file's name. The outputs can be made again by another run, so they do not wait for the
// disk; text in plain ASCII is the same in both encodings and goes as it is. A folder is searched for the
// temporaries of killed saves at the first output of this process there, not at every run. A text in parts
// goes part by part as it stands, unless it must be converted. 0 when the file is written, else the system's
// error number (EIO where it gave none).
int WriteOutput(const std::string& path, std::span<const std::string_view> utf8)
{
    try {
        const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](std::string_view part) { return IsAscii(part); });
        std::string converted;
        if (!ascii) {
            std::string joined;
            for (const std::string_view part : utf8)
                joined += part;
            converted = MarkedTextBytes(joined);
        }
        ReplaceFiles({{path, converted, false, LinkHandling::ReplaceLink, StaleTemporarySweep::OncePerProcess,
                       ascii ? utf8 : std::span<const std::string_view>()}});
        return 0;
    } catch (const EFileWriteError& e) {
        return e.Error() != 0 ? e.Error() : EIO;
    } catch (const EInOutError&) {
        return EIO;
    }
}

int WriteOutput(const std::string& path, const std::string& utf8)
{
    const std::string_view text = utf8;
    return WriteOutput(path, std::span(&text, 1));
}

int WriteOutput(const std::string& path, const OutputText& utf8) { return WriteOutput(path, utf8.Parts()); }

bool ForWantOfSpace(int error) { return error == ENOSPC || error == EDQUOT; }

// The code of an output that was not written: a disk without space is one cause whichever file meets it first;
// any other failure is the file's own.
int WriteFailureCode(int error, int fileCode) { return ForWantOfSpace(error) ? EngineCode::DiskFull : fileCode; }

// What the report and the run notes say of an output that was not written, `what` being "The report" or the like.
std::string WriteFailureText(const std::string& what, const std::string& path, int error)
{
    if (ForWantOfSpace(error))
        return what + " cannot be written in the folder " + std::filesystem::path(path).parent_path().string() + ": " +
               (error == ENOSPC ? "the disk is full" : std::strerror(error)) + ".";
    return what + " cannot be written: " + path + ": " + std::strerror(error) + ".";
}

// The report of a run that ends with the code; a value that is not a number makes it a short report of that,
// and the code NotANumber.
OutputText ReportOf(ReportContext& context, int& code)
{
    context.returnCode = code;
    try {
        return ReportText(context);
    } catch (const EMathError&) {
        code = EngineCode::NotANumber;
        OutputText fallback;
        fallback.Line("A computed value is not a number; the results cannot be reported.");
        fallback.Line("Return code " + std::to_string(code) + " (" + DescribeReturnCode(code) + ")");
        return fallback;
    }
}

void AddReturnCode(RunNotes& notes, int code)
{
    notes.Add("Return code " + std::to_string(code) + " (" + DescribeReturnCode(code) + ").");
}

// Writes an output of this run, and where it cannot be written removes the one an earlier run left at its path,
// which would otherwise stand beside this run's outputs as if it told of it.
template <class Text>
int WriteOwnOutput(const std::string& path, const Text& utf8)
{
    const int error = WriteOutput(path, utf8);
    if (error != 0)
        std::remove(path.c_str());
    return error;
}

// Writes the run notes after the report, written or not (`reportError` as WriteOwnOutput gave it): a report that
// was not written is said in them, so that they tell why, and its code or theirs takes over the run's. A report
// that was written goes when the run notes are not, since it tells of an outcome the run then did not have. A
// plot file this run wrote (`plotWritten`) goes when the run ends with an error: the program reads a plot file
// beside an input it opens, and one left behind by a run that then failed would show results of a run that
// reported an error. The run notes name it only where it stays, and end with the run's one code.
int WriteNotesAfterReport(const RunFiles& files, int reportError, RunNotes& notes, int code, bool plotWritten = false)
{
    if (reportError != 0) {
        code = WriteFailureCode(reportError, EngineCode::ReportFileName);
        notes.Add(WriteFailureText("The report", files.report, reportError));
    }
    if (plotWritten && code > 0)
        std::remove(files.plot.c_str());
    else if (plotWritten)
        notes.Add("Plot file written: " + files.plot);
    AddReturnCode(notes, code);
    const int notesError = WriteOwnOutput(files.notes, notes.str());
    if (notesError == 0)
        return code;
    if (plotWritten)
        std::remove(files.plot.c_str());
    if (reportError != 0)
        return code == EngineCode::DiskFull ? code : WriteFailureCode(notesError, code);
    std::remove(files.report.c_str());
    return WriteFailureCode(notesError, EngineCode::RunNotesFileName);
}

// Writes the report and the run notes; their own failures take over the code.
int Finish(const RunFiles& files, ReportContext& context, RunNotes& notes, int code, bool plotWritten = false)
{
    const OutputText report = ReportOf(context, code);
    return WriteNotesAfterReport(files, WriteOwnOutput(files.report, report), notes, code, plotWritten);
}

// The end of a run whose plot file could not be written: the reason stands in the report and the notes.
int PlotNotWritten(const RunFiles& files, ReportContext& context, RunNotes& notes, int error)
{
    const std::string problem = WriteFailureText("The plot file", files.plot, error);
    context.messages.push_back(problem);
    notes.Add(problem);
    return Finish(files, context, notes, WriteFailureCode(error, EngineCode::PlotFileName));
}

// Final code of a run without a runtime error: the failures of cases first, then a failed LRFD moment check,
// then the warnings, so that no warning hides a failure.
int FinalCode(std::size_t failed, std::size_t cases, std::size_t warnings, const ValidationResult& validation,
              const ReportContext& context)
{
    if (cases > 0 && failed == cases)
        return EngineCode::AllCasesFailed;
    if (failed > 0)
        return EngineCode::SomeCasesFailed;
    if (context.lrfd && context.lrfd->momentFailed)
        return EngineCode::LrfdMomentFailed;
    if (warnings > 1)
        return EngineCode::MultipleWarnings;
    if (warnings == 1)
        return validation.warnings.empty() ? context.runtimeWarnings.front().code : validation.warnings.front().code;
    return EngineCode::Success;
}

// The section-only analysis: the curves of every nonlinear section at its thrust levels, a plot file of
// kind 2 (the moment-curvature block alone) and the report.
int RunSectionOnly(const RunFiles& files, const EngineInput&, const AnalysisData& data,
                   const std::vector<std::vector<Real>>& levels, ReportContext& context, RunNotes& notes,
                   const ValidationResult& validation)
{
    SectionCurves curves = ComputeSectionCurves(data, levels);
    context.analysis = &data;
    context.sectionCurves = &curves;
    if (curves.error != 0) {
        context.messages.push_back(curves.problem);
        notes.Add(curves.problem);
        return Finish(files, context, notes, curves.error);
    }
    for (InputIssue& w : SectionCurveWarnings(curves, data))
        context.runtimeWarnings.push_back(std::move(w));
    OutputText plot;
    plot.Line(PlotFileHeaderLine(PlotFileKind::SectionsOnly, data.units, false));
    try {
        WriteMomentCurvatureBlock(plot, data, curves);
    } catch (const EMathError&) {
        context.messages.push_back("A computed value is not a number; no plot file was written.");
        return Finish(files, context, notes, EngineCode::NotANumber);
    }
    if (const int error = WriteOwnOutput(files.plot, plot.str()))
        return PlotNotWritten(files, context, notes, error);
    const int code = FinalCode(0, 0, validation.warnings.size() + context.runtimeWarnings.size(), validation, context);
    return Finish(files, context, notes, code, true);
}

// The code of a run whose cases stopped on the arithmetic, with its message in the report: the first case the
// solution found singular (a pile too stiff for its soil or one nothing restrains), else a value that is not a
// number. 0 where the cases went through.
int ArithmeticFailure(const LateralResults& results, const AnalysisData& data, ReportContext& context)
{
    if (results.singular) {
        auto singular = [](CaseFailure f) { return f == CaseFailure::Singular || f == CaseFailure::TooStiffForSoil; };
        std::size_t first = 0;
        while (first + 1 < results.cases.size() && !singular(results.cases[first].result.failure))
            ++first;
        const std::string loadCase = "The numerical solution of load case " + std::to_string(first + 1);
        if (results.cases[first].result.failure == CaseFailure::TooStiffForSoil) {
            context.messages.push_back(loadCase + " failed: " + TooStiffForSoilText(data));
            return EngineCode::PileTooStiffForSoil;
        }
        context.messages.push_back(loadCase + " failed due to a small pivot: nothing restrains the pile.");
        return EngineCode::SmallPivot;
    }
    if (results.nonFinite) {
        context.messages.push_back("A computed value is not a number; the analysis stopped.");
        return EngineCode::NotANumber;
    }
    return 0;
}

// A line of the run notes for each load case; returns the number of cases without a solution.
std::size_t AddCaseNotes(const LateralResults& results, const AnalysisData& data, RunNotes& notes)
{
    std::size_t failed = 0;
    for (std::size_t i = 0; i < results.cases.size(); ++i) {
        notes.Add(CaseNote(i, results.cases[i].result, data.scale, data.units));
        failed += results.cases[i].result.ok() ? 0 : 1;
    }
    return failed;
}

// The warnings the analyses raise of their results, after those of the validation: an incomplete stiffness
// series, a buckling load reduced to the capacity, the sections' curves, and the limits the soil laws met.
void AddRuntimeWarnings(const LateralResults& results, const AnalysisData& data, ReportContext& context, RunNotes& notes)
{
    // Points of the stiffness matrix without a solution end its series; the points before them, the load cases, the
    // pushover and the buckling are written and can be drawn.
    if (results.head.stiffnessComputed && results.head.stiffness.incomplete) {
        notes.Add(results.head.stiffness.problem);
        context.runtimeWarnings.push_back({EngineCode::StiffnessIncomplete, results.head.stiffness.problem});
    }
    if (results.head.bucklingComputed && results.head.buckling.loadReduced)
        context.runtimeWarnings.push_back(
            {EngineCode::BucklingLoadReduced,
             "The maximum compression loading specified for the pile buckling analysis exceeds the structural "
             "capacity of the pile. The maximum compression loading has been reduced to the axial compression "
             "capacity of the pile."});
    std::vector<Real> caseThrusts;
    for (const LoadCaseSi& load : data.loads)
        caseThrusts.push_back(load.axial);
    for (InputIssue& w : SectionCurveWarnings(results.sectionCurves, data, &caseThrusts))
        context.runtimeWarnings.push_back(std::move(w));
    if (results.tinyDeflectionInSoftClay)
        context.runtimeWarnings.push_back(
            {EngineCode::TinySoftClayDeflection,
             "The pile deflection is less than 1.0E-14 of the width at a node in soft clay; the limiting value of "
             "the soil modulus was used there."});
    if (results.pastRockFailure)
        context.runtimeWarnings.push_back(
            {EngineCode::VuggyLimestoneFailureDeflection, "The pile deflection has exceeded the failure deflection (0.0024 times the width) of the vuggy "
                   "limestone criterion in one or more load cases; the resistance was held at its ultimate value "
                   "there. Check the computed deflections and bending moments."});
}

// Writes the plot file and the report of a run that reached its results, ending with `code` unless an output
// fails.
int WritePlotAndReport(const RunFiles& files, ReportContext& context, RunNotes& notes, const AnalysisData& data,
                       const LateralResults& results, const CaseTexts& caseTexts, int code)
{
    // The plot file is made and written while the report of a run whose plot file is written is made and
    // written; should the plot file fail, the report of that failure replaces this one. Each of them makes the
    // cases it finds unmade on the threads the other leaves.
    OutputText plot;
    bool plotNotANumber = false;
    int plotError = 0;
    int reportCode = code;
    OutputText report;
    int reportError = 0;
    ForEachIndex(2, 2, [&](int, std::size_t task) {
        if (task == 1) {
            report = ReportOf(context, reportCode);
            reportError = WriteOwnOutput(files.report, report);
            return;
        }
        try {
            plot = PlotFileText(data, results, &caseTexts);
        } catch (const EMathError&) {
            plotNotANumber = true;
            return;
        }
        plotError = WriteOwnOutput(files.plot, plot);
    });
    if (plotNotANumber) {
        context.messages.push_back("A computed value is not a number; no plot file was written.");
        return Finish(files, context, notes, EngineCode::NotANumber);
    }
    if (plotError != 0)
        return PlotNotWritten(files, context, notes, plotError);
    return WriteNotesAfterReport(files, reportError, notes, reportCode, true);
}

} // namespace

int ReadEngineInput(const std::string& path, EngineInput& input, std::string& message)
{
    // Made once: each conversion of the name splits it into its parts again.
    const std::filesystem::path file(path);
    std::string text;
    try {
        text = ReadWholeFile(file);
    } catch (const EInOutError& e) {
        message = "The input file cannot be opened: " + path + ". " + e.what();
        return EngineCode::InputFileName;
    }
    bool blank = std::all_of(text.begin(), text.end(),
                             [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (blank) {
        message = "The input file is empty. No analysis can be performed.";
        return EngineCode::InputFileEmpty;
    }
    const InputFileFaults faults = CheckInputFileText(SplitTextLineViews(text));
    if (faults.noBlock) {
        message = "The input file holds no block of input data. No analysis can be performed.";
        return EngineCode::InputFileEmpty;
    }
    if (faults.optionCode == EngineCode::LrfdOptionUnrecognised) {
        message = "The input command to select the LRFD analysis option was not recognized.";
        return faults.optionCode;
    }
    if (faults.optionCode != 0) {
        message = "An option of the input file has a value that is not recognised. The line is: " + faults.optionLine;
        return faults.optionCode;
    }
    if (faults.sectionCount)
        if (const int code = SectionCountError(*faults.sectionCount, message))
            return code;
    // The program's own reader, so that the program and the engine never disagree about what a file says.
    ReadMessages messages;
    InputFileServices services;
    services.messages = &messages;
    LoadedInput loaded;
    try {
        loaded = ReadDataFromBytes(file, std::move(text), VersionFromExtension(file), services,
                                   spareTablesGone ? std::make_unique<InputTables>() : SpareTables::Instance().Take());
    } catch (const EInputFileError& e) {
        message = e.what();
        return EngineCode::InputLineUnrecognised;
    }
    if (!messages.errors.empty()) {
        message.clear();
        for (const std::string& error : messages.errors)
            message += (message.empty() ? "" : "\r\r") + error;
        return EngineCode::InputLineUnrecognised;
    }
    // The program ends every input file it writes with END: a file without it was cut short, and what is missing
    // (the loading, say) would silently be taken as none.
    if (!loaded.ended) {
        message = "The input file ends without the END line that closes every input file: it is cut short. No "
                  "analysis can be performed.";
        return EngineCode::InputLineUnrecognised;
    }
    MapProgramData(*loaded.data, input);
    MapInputTables(*loaded.tables, *loaded.data, input);
    input.readerNotes = std::move(messages.notes);
    if (!spareTablesGone)
        SpareTables::Instance().Give(std::move(loaded.tables));
    return 0;
}

int Run(const RunFiles& files)
{
    EngineInput input;
    std::string message;
    int code = ReadEngineInput(files.input, input, message);
    if (code != 0) {
        ReportContext context;
        context.files = &files;
        context.messages.push_back(message);
        RunNotes notes;
        notes.Add(OneLine(message));
        return Finish(files, context, notes, code);
    }
    return RunWithInput(files, input);
}

int RunWithInput(const RunFiles& files, const EngineInput& given)
{
    // An LRFD run analyses one load case per load combination.
    const bool lrfd = given.useLrfd && given.analysisType != AnalysisType::SectionEIOnly;
    EngineInput combinations;
    if (lrfd)
        combinations = LrfdCaseInput(given);
    const EngineInput& input = lrfd ? combinations : given;

    ReportContext context;
    context.files = &files;
    context.input = &input;
    RunNotes notes;
    notes.Add("Input read: " + files.input);
    for (const std::string& note : given.readerNotes) {
        context.messages.push_back(note);
        notes.Add(OneLine(note));
    }

    ValidationResult validation = ValidateInput(input);
    context.validation = &validation;
    if (int first = validation.FirstError()) {
        for (const InputIssue& e : validation.errors)
            notes.Add("Input check, code " + std::to_string(e.code) + ": " + e.text);
        return Finish(files, context, notes, first);
    }

    AnalysisData data = BuildAnalysis(input);
    if (files.tightConvergence)
        TightenConvergence(data);
    if (data.sectionError != 0) {
        context.messages.push_back(data.sectionProblem);
        notes.Add(data.sectionProblem);
        return Finish(files, context, notes, data.sectionError);
    }
    if (lrfd)
        AddLrfdDistributedLoads(input, data);
    std::vector<std::vector<Real>> levels = ThrustLevels(input, data);
    if (input.analysisType == AnalysisType::SectionEIOnly)
        return RunSectionOnly(files, input, data, levels, context, notes, validation);
    // The texts of each case are made as soon as it is solved, on the threads that the cases leave.
    CaseTexts caseTexts(data, input);
    LateralResults results =
        RunLateralAnalysis(data, &levels, [&](std::size_t c, const CaseOutcome& outcome) { caseTexts.Make(c, outcome); });
    context.sectionCurves = &results.sectionCurves;
    if (results.sectionCurves.error != 0) {
        context.messages.push_back(results.sectionCurves.problem);
        notes.Add(results.sectionCurves.problem);
        const int error = results.sectionCurves.error;
        return Finish(files, context, notes, lrfd ? LrfdThrustCode(error) : error);
    }
    context.analysis = &data;
    context.results = &results;
    context.caseTexts = &caseTexts;
    LrfdResults checks;
    if (lrfd) {
        checks = CheckLrfd(input, data, results);
        context.lrfd = &checks;
        if (checks.momentFailed)
            notes.Add("One or more load combinations develop a moment beyond the factored moment capacity: see the "
                      "LRFD Performance by Load Case Combination section of the output report.");
    }
    const std::size_t failed = AddCaseNotes(results, data, notes);
    if (const int code = ArithmeticFailure(results, data, context))
        return Finish(files, context, notes, code);
    results.head = RunHeadAnalyses(input, data, results.cases.empty() ? nullptr : &results.cases.front().result);
    std::string headProblem;
    if (int headError = results.head.Error(&headProblem)) {
        context.messages.push_back(headProblem);
        notes.Add(headProblem);
        return Finish(files, context, notes, headError);
    }
    for (const std::string& line : HeadAnalysesNotes(data, results.head))
        notes.Add(line);
    AddRuntimeWarnings(results, data, context, notes);
    const std::size_t warnings = validation.warnings.size() + context.runtimeWarnings.size();
    const int code = FinalCode(failed, results.cases.size(), warnings, validation, context);
    return WritePlotAndReport(files, context, notes, data, results, caseTexts, code);
}

} // namespace kalno::engine
