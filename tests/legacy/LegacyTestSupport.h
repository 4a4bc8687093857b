#pragma once

#include "../model/InputFileTestSupport.h"
#include "legacy/EarlierFormatReader.h"

// A test folder whose loads hand the earlier formats to their readers.
class LegacyFileFolder : public InputFileFolder {
protected:
    static std::filesystem::path LegacyFixture(const std::string& name)
    {
        return std::filesystem::path(KALNO_FIXTURES) / "legacy" / name;
    }
    LoadedInput LoadOld(const std::filesystem::path& file)
    {
        InputFileServices services;
        services.messages = &messages;
        services.legacy = &EarlierFormats();
        return ReadDataFromFile(file, VersionFromExtension(file), services);
    }
    // The message of the error a file gives, or "" when it reads.
    std::string ErrorOf(const std::string& name, const std::string& text)
    {
        try {
            LoadOld(Write(name, text));
        } catch (const EInputFileError& e) {
            return e.what();
        }
        return {};
    }
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : messages.messages)
            texts.push_back(message.second);
        return texts;
    }
};
