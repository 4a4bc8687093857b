#include "model/InputFileWriter.h"

#include "components/Exceptions.h"
#include "components/files/FileReplacement.h"
#include "components/WorkerPool.h"
#include "components/numbers/NumberText.h"
#include "components/StringUtils.h"
#include "components/files/TextEncoding.h"
#include "model/InputFileBlocks.h"
#include "model/InputCodes.h"
#include "model/LoadingBlock.h"
#include "model/LrfdBlocks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr int CombinationColumns = 15;
constexpr int LoadFactors = 13;

// One field of the load-combination file; a value too wide for its field still gets its blank, so the
// fields never run together.
std::string CombinationField(Real value, int width, int decimals)
{
    std::string text = FactorField(value, width, decimals);
    if (text.front() != ' ')
        text.insert(0, 1, ' ');
    return text;
}

// One piece of the file's text, written into a text of its own: a whole block, a piece of a block written in
// pieces (a section, a load case's profile), or (without a block) the file's last line. The pieces read the
// problem and change nothing, so that they can be written at once.
struct TextPiece {
    const InputFileBlock* block;
    int piece;

    bool WholeBlock() const { return !block || (!block->sections && !block->writePiece); }
};

// How long the caller writes the pieces of a file alone before it shares the rest out: waking the pool's
// threads and waiting for them costs about what a small file takes to write, more on a busy machine.
constexpr std::chrono::microseconds SharedAfter{200};

// The texts of the last file's pieces, kept for the storage of the next file's (see lastSavedText).
thread_local std::vector<std::string> pieceTexts;

std::string InputFileTextIn(std::string buffer, const TProgramData& data, const InputTables& tables,
                            const SectionsBlockCodec* sections)
{
    std::vector<TextPiece> pieces;
    for (const InputFileBlock& block : InputFileBlocks()) {
        if (!block.written(data))
            continue;
        const int n = block.sections ? (sections ? sections->WritePieces(data) : 0)
                      : block.writePiece ? block.pieces(data, tables)
                      : block.write ? 1
                                    : 0;
        for (int p = 0; p < n; ++p)
            pieces.push_back({&block, p});
    }
    pieces.push_back({nullptr, 0});
    // Named here: inside the work, the name would mean the storage of whichever thread runs it.
    std::vector<std::string>& texts = pieceTexts;
    if (texts.size() < pieces.size())
        texts.resize(pieces.size());
    // A failure is kept with its piece; the one raised is that of the first failing piece of the file, the one
    // a writer in file order would meet.
    std::vector<std::exception_ptr> failures(pieces.size());
    const auto write = [&](std::size_t i) {
        TextFileWriter out(std::move(texts[i]));
        const BlockWriteContext ctx{out, data, tables};
        try {
            if (!pieces[i].block)
                ctx.Line("END");
            else if (pieces[i].block->sections)
                sections->WritePiece(ctx, pieces[i].piece);
            else if (pieces[i].block->writePiece)
                pieces[i].block->writePiece(ctx, pieces[i].piece);
            else
                pieces[i].block->write(ctx);
        } catch (...) {
            failures[i] = std::current_exception();
        }
        texts[i] = out.TakeText();
        return !failures[i];
    };
    // The caller alone, in file order, until a piece fails or SharedAfter has passed.
    const auto start = std::chrono::steady_clock::now();
    std::size_t next = 0;
    bool failed = false;
    while (!failed && next < pieces.size() && std::chrono::steady_clock::now() - start < SharedAfter)
        failed = !write(next++);
    if (!failed && next < pieces.size()) {
        // The whole blocks are taken first: one may be longer than several pieces of the others, and the text
        // is done only when its longest piece is.
        std::vector<std::size_t> rest(pieces.size() - next);
        std::iota(rest.begin(), rest.end(), next);
        std::stable_partition(rest.begin(), rest.end(), [&](std::size_t i) { return pieces[i].WholeBlock(); });
        ForEachIndex(rest.size(), AvailableProcessors(), [&](int, std::size_t k) { write(rest[k]); });
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);

    std::size_t length = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        length += texts[i].size();
    buffer.clear();
    buffer.reserve(length);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        buffer += texts[i];
    return buffer;
}

// The text of the last save, kept for the storage of the next one: a save of a large problem would
// otherwise grow a new string of megabytes by copies and have every page of it mapped again.
thread_local std::string lastSavedText;

} // namespace

std::string InputFileText(const TProgramData& data, const InputTables& tables, const SectionsBlockCodec* sections)
{
    return InputFileTextIn({}, data, tables, sections);
}

std::vector<std::string> SaveNotices(const TProgramData& data, const InputTables& tables)
{
    if (data.i_AnalysisType != AnalysisType::Lateral)
        return {};
    if (data.b_UseLRFD)
        return LrfdFactorErrors(tables);
    const std::string notice = LoadingSaveNotice(tables);
    return notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{notice};
}

void SaveInputFile(TProgramData& data, const InputTables& tables, const std::string& graphTitleText,
                   const SectionsBlockCodec* sections, LinkHandling inputLinks)
{
    const std::filesystem::path fileName = data.FileName;
    std::string text = InputFileTextIn(std::move(lastSavedText), data, tables, sections);
    if (!IsAscii(text))
        text = Utf8ToWindows1252(text);
    const std::string titles = Utf8ToWindows1252(graphTitleText);
    std::filesystem::path titleFile = fileName;
    titleFile.replace_extension(".kn10t");
    try {
        ReplaceFiles({{fileName, text, true, inputLinks}, {titleFile, titles}});
    } catch (const EInOutError& e) {
        // A message that names only the graph-title file would leave the user believing the input saved.
        const std::string message = e.what();
        if (message.find(fileName.string()) == std::string::npos)
            throw EInOutError(message + "\r\rThe input file " + fileName.string() + " was not saved.");
        throw;
    }
    lastSavedText = std::move(text);
    data.TitleFileName = titleFile.string();
    data.FileVersion = CurrentFileVersion;
}

void SaveLRFDCombinationFile(const std::filesystem::path& fileName, const InputTables& tables)
{
    const TGridTable& combos = tables.LoadCombosGridTable;
    TextFileWriter out;
    out.WriteLine("Load and Resistance Factors for " + std::filesystem::absolute(fileName).string());
    out.WriteLine("DL  LL  EQ  IM  WN  WT  IC  Hsl Lr  Rn  Sn  Tm  Sp  RfFl RfSh Load Case Name");
    out.WriteLine(std::to_string(combos.RowCount()));
    for (int r = 0; r < combos.RowCount(); ++r) {
        std::string line;
        for (int c = 0; c < CombinationColumns; ++c)
            line += c < LoadFactors ? CombinationField(combos.GetFloatValue(c, r), 4, 1)
                                    : CombinationField(combos.GetFloatValue(c, r), 5, 2);
        out.WriteLine(line + " " + combos.GetStringValue(CombinationColumns, r));
    }
    out.SaveTo(fileName);
}

std::string ReadLRFDCombinationFile(const std::filesystem::path& fileName, InputTables& tables)
{
    struct Combination {
        std::array<Real, CombinationColumns> factors{};
        std::string name;
    };
    TLineReader reader(fileName);
    TGridTable& combos = tables.LoadCombosGridTable;
    std::string title;
    std::vector<Combination> rows;
    // The whole file is read before the table is touched, so a file that cannot be taken leaves it as it was.
    try {
        title = reader.readLine();
        reader.readLine();
        const int n = TakeCount(reader.readLineParsed()[0], RowCapacity(combos), "load combinations");
        for (int r = 0; r < n; ++r) {
            std::string line = reader.readLine();
            Combination& row = rows.emplace_back();
            std::size_t pos = 0;
            for (int c = 0; c < CombinationColumns; ++c) {
                // Blanks and line ends between the factors are skipped; the name is the rest of the line
                // that holds the last one.
                std::size_t start = line.find_first_not_of(" \t", pos);
                while (start == std::string::npos) {
                    if (reader.Eof())
                        throw EInputFileError("The file " + fileName.string() + " ends before the " +
                                              std::to_string(CombinationColumns) + " factors of combination " +
                                              std::to_string(r + 1) + " are complete.");
                    line = reader.readLine();
                    start = line.find_first_not_of(" \t");
                }
                pos = line.find_first_of(" \t", start);
                const std::string word = line.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
                row.factors[static_cast<std::size_t>(c)] = SplitToVariantArray(word)[0].AsReal();
            }
            row.name = pos == std::string::npos ? std::string() : line.substr(pos);
            if (!row.name.empty() && row.name.front() == ' ')
                row.name.erase(0, 1);
        }
    } catch (const EInputFileError&) {
        throw;
    } catch (const std::exception& e) {
        throw EInputFileError("Error in line " + std::to_string(reader.CurrentLineIndex()) + " of " +
                              fileName.string() + ":\r\r" + e.what());
    }
    combos.SetRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        for (int c = 0; c < CombinationColumns; ++c)
            combos.SetFloatValue(c, row, rows[r].factors[static_cast<std::size_t>(c)]);
        combos.SetStringValue(CombinationColumns, row, rows[r].name);
    }
    return title;
}
