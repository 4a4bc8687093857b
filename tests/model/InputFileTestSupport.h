#pragma once

#include "components/grid/GridColumn.h"
#include "model/InputFileReader.h"
#include "model/InputFileWriter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Messages the reading gives, kept in order.
class RecordedMessages : public ReadMessageSink {
public:
    void Message(ReadMessageKind kind, const std::string& text) override { messages.emplace_back(kind, text); }
    std::vector<std::pair<ReadMessageKind, std::string>> messages;
};

// A fresh folder per test for the files it writes.
class InputFileFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Unique per process, so that test runs in several worktrees at once keep to their own files.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        folder_ = std::filesystem::temp_directory_path() / ("kalno_model_" + std::to_string(getpid()) + "_" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Path(const std::string& name) const { return folder_ / name; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const
    {
        WriteTextFile(Path(name), text);
        return Path(name);
    }
    static std::filesystem::path Fixture(const std::string& name)
    {
        return std::filesystem::path(KALNO_FIXTURES) / "model" / name;
    }
    LoadedInput Load(const std::filesystem::path& file, TKalnoVersion version = TKalnoVersion::KNvKalno10)
    {
        InputFileServices services;
        services.messages = &messages;
        return ReadDataFromFile(file, version, services);
    }

    RecordedMessages messages;

private:
    std::filesystem::path folder_;
};

// Lines of a text, with the CR LF or LF line ends of the file.
inline std::vector<std::string> TextLines(const std::string& text) { return SplitTextLines(text); }

inline std::string JoinCrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The cells of two tables, nested tables included, as text for a readable difference.
inline void CompareTables(const TGridTable& a, const TGridTable& b, const std::string& where)
{
    ASSERT_EQ(a.RowCount(), b.RowCount()) << where;
    for (int c = 0; c < a.ColCount(); ++c)
        for (int r = 0; r < a.RowCount(); ++r) {
            const std::string at = where + " col " + std::to_string(c) + " row " + std::to_string(r);
            switch (a.GetColumn(c).Kind()) {
            case ColumnKind::Table:
                ASSERT_EQ(a.GetDataValue(c, r) == nullptr, b.GetDataValue(c, r) == nullptr) << at;
                if (a.GetDataValue(c, r))
                    CompareTables(*a.GetDataValue(c, r), *b.GetDataValue(c, r), at);
                break;
            case ColumnKind::Float:
                EXPECT_EQ(a.GetFloatValue(c, r), b.GetFloatValue(c, r)) << at;
                break;
            default:
                EXPECT_EQ(a.GetStringValue(c, r), b.GetStringValue(c, r)) << at;
            }
        }
}
