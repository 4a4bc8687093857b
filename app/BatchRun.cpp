#include "app/BatchRun.h"

#include "components/numbers/NumberText.h"
#include "components/files/TextFile.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <chrono>
#include <cmath>

namespace {

// BatchRunActive set for one file's run, and cleared however the run ends.
class ActiveRun {
public:
    explicit ActiveRun(BatchRunState& batch) : batch_(batch) { batch_.BatchRunActive = true; }
    ~ActiveRun() { batch_.BatchRunActive = false; }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

private:
    BatchRunState& batch_;
};

// The boxes shown while a file is opened: each still appears to the user, and its text is kept, since the
// log line of a file that could not be opened says why in the words of its box.
class KeptMessages : public MessageService {
public:
    KeptMessages() : shown_(&Services::Messages()) { Services::SetMessages(this); }
    ~KeptMessages() override { Services::SetMessages(shown_); }
    KeptMessages(const KeptMessages&) = delete;
    KeptMessages& operator=(const KeptMessages&) = delete;

    MessageAnswer Show(MessageKind kind, const std::string& text, MessageButtons buttons,
                       const std::string& caption) override
    {
        if (kind == MessageKind::Error)
            errors_ += (errors_.empty() ? "" : " ") + LogLineText(text);
        return shown_->Show(kind, text, buttons, caption);
    }
    const std::string& Errors() const { return errors_; }

private:
    MessageService* shown_;
    std::string errors_;
};

bool OpenKeepingErrors(BatchRunHost& host, const std::string& file, std::string& errors)
{
    const KeptMessages kept;
    const bool opened = host.OpenForBatch(file);
    errors = kept.Errors();
    return opened;
}

} // namespace

int BatchFileList::Add(const std::vector<std::string>& names)
{
    int left = 0;
    for (const std::string& name : names) {
        if (BatchFileCount() < MaxBatchFiles)
            files_.push_back(name);
        else
            ++left;
    }
    return left;
}

std::optional<std::string> BatchFileList::DeleteFileNo(Real number)
{
    const long long n = std::llrint(number); // the default rounding: to the nearest, halves to even
    if (n > BatchFileCount() || n < 1)
        return "The file number to delete must be " + std::to_string(BatchFileCount()) + " or less.";
    files_.erase(files_.begin() + (n - 1));
    return std::nullopt;
}

int BatchFileList::ReadListFile(const std::filesystem::path& fileName)
{
    const std::string text = ReadTextFile(fileName);
    files_.clear();
    return text.empty() ? 0 : Add(SplitTextLines(text));
}

void BatchFileList::SaveListFile(const std::filesystem::path& fileName) const
{
    std::string text;
    for (const std::string& file : files_)
        text += file + "\r\n";
    WriteTextFile(fileName, text);
}

std::vector<std::string> BatchFileList::DisplayLines() const
{
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < files_.size(); ++n)
        lines.push_back("File " + std::to_string(n + 1) + " : " + files_[n]);
    return lines;
}

std::string BatchFileList::CountLabel() const { return "Number of files = " + std::to_string(BatchFileCount()); }

BatchRun::BatchRun(const BatchFileList& list, BatchRunState& batch, BatchRunHost& host)
    : list_(list), batch_(batch), host_(host)
{
    batch_.RunMessagesMemo.clear();
    const int count = list_.BatchFileCount();
    if (count > 0 && count <= MaxBatchFiles)
        count_ = count;
    start_ = Services::Clock().Now();
}

bool BatchRun::RunNextFile()
{
    if (done_ == count_)
        return false;
    const int n = ++done_;
    batch_.BatchFileNumber = n;
    const std::string& file = list_.Files()[static_cast<std::size_t>(n - 1)];
    const std::string prefix = "File " + std::to_string(n);
    bool processed = false;
    try {
        std::string errors;
        if (OpenKeepingErrors(host_, file, errors)) {
            const ActiveRun active(batch_);
            host_.RunAnalysis();
            processed = true;
        } else {
            batch_.RunMessagesMemo.push_back(prefix + ": " + (errors.empty() ? file + " could not be opened." : errors));
        }
    } catch (const std::exception& e) {
        batch_.RunMessagesMemo.push_back(prefix + ": " + LogLineText(e.what()));
        Services::Messages().Error(e.what());
    }
    if (!processed)
        notProcessed_.push_back(prefix + " : " + file);
    return true;
}

std::string BatchRun::Finish()
{
    if (count_ == 0)
        return {};
    const auto seconds = std::chrono::duration<Real>(Services::Clock().Now() - start_).count();
    const int processed = count_ - static_cast<int>(notProcessed_.size());
    const std::string counted = notProcessed_.empty() ? std::to_string(count_)
                                                      : std::to_string(processed) + " of " + std::to_string(count_);
    batch_.RunMessagesMemo.push_back(counted + " data files have been processed in " +
                                     FormatFixed(std::fabs(seconds), 3, DecimalSeparator()) + " seconds.");
    batch_.BatchFileNumber = 0;
    if (notProcessed_.empty())
        return "All " + std::to_string(count_) + " data files have been processed.";
    std::string text = counted + " data files have been processed.\r\rThese files were not processed:";
    for (const std::string& line : notProcessed_)
        text += "\r" + line;
    return text;
}

std::string LogLineText(const std::string& text)
{
    std::string line;
    for (char c : text) {
        const bool lineBreak = c == '\r' || c == '\n';
        if (!lineBreak)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}
