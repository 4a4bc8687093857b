#include "section/SectionEditSession.h"

#include "components/Exceptions.h"

#include <memory>

namespace {

std::string LimitMessage(const char* ending)
{
    return "Kalno cannot add another section because the maximum number of sections have been defined.\r\r"
           "Maximum number of sections is limited to " +
           std::to_string(MaxSections) + ending;
}

// A section slot of a new problem, in the unit system of the data.
SectionRec DefaultSection(int units)
{
    const auto fresh = std::make_unique<TProgramData>();
    fresh->ConvertScalarsAndSections(units);
    return fresh->SectionData[2];
}

} // namespace

SectionEditSession::SectionEditSession(TProgramData& data) : data_(data), numSections_(data.i_NumSections)
{
    if (numSections_ < 1 || numSections_ > MaxSections)
        throw EListError("List index out of bounds (" + std::to_string(numSections_) + ")");
    for (int k = 1; k <= numSections_; ++k)
        data_.EditSection[k] = data_.SectionData[k];
    Show(1);
}

int SectionEditSession::CheckedSection(int section) const
{
    if (section < 1 || section > numSections_)
        throw EListError("List index out of bounds (" + std::to_string(section) + ")");
    return section;
}

void SectionEditSession::Show(int section)
{
    shown_ = section;
    data_.i_section = section;
    *data_.SectionBuffer = data_.EditSection[section];
}

void SectionEditSession::StoreBuffer()
{
    data_.EditSection[shown_] = *data_.SectionBuffer;
}

void SectionEditSession::SwitchTo(int section)
{
    CheckedSection(section);
    StoreBuffer();
    Show(section);
}

std::optional<std::string> SectionEditSession::Add(bool copyShown)
{
    if (!CanAdd())
        return LimitMessage(" sections.");
    StoreBuffer();
    ++numSections_;
    data_.EditSection[numSections_] = copyShown ? *data_.SectionBuffer : DefaultSection(data_.Units());
    Show(numSections_);
    return std::nullopt;
}

std::optional<std::string> SectionEditSession::Insert()
{
    StoreBuffer();
    if (!CanAdd())
        return LimitMessage("");
    for (int j = numSections_; j >= shown_; --j)
        data_.EditSection[j + 1] = data_.EditSection[j];
    ++numSections_;
    return std::nullopt;
}

void SectionEditSession::Delete(int section)
{
    CheckedSection(section);
    StoreBuffer();
    if (numSections_ > 1) {
        for (int j = section; j < numSections_; ++j)
            data_.EditSection[j] = data_.EditSection[j + 1];
        --numSections_;
    }
    Show(numSections_);
}

void SectionEditSession::Commit()
{
    StoreBuffer();
    for (int k = 1; k <= numSections_; ++k)
        data_.SectionData[k] = data_.EditSection[k];
    data_.i_NumSections = numSections_;
}

bool SectionEditSession::HasChanges() const
{
    if (numSections_ != data_.i_NumSections)
        return true;
    for (int k = 1; k <= numSections_; ++k)
        if (!(k == shown_ ? *data_.SectionBuffer == data_.SectionData[k] : data_.EditSection[k] == data_.SectionData[k]))
            return true;
    return false;
}

std::vector<std::string> SectionEditSession::SelectorItems() const
{
    std::vector<std::string> items{"Section 1, Top"};
    for (int k = 2; k <= numSections_; ++k)
        items.push_back("Section " + std::to_string(k));
    return items;
}

std::string SectionEditSession::NumberLabel() const
{
    return "Number of Defined Sections = " + std::to_string(numSections_);
}

bool SectionEditSession::TypeChangeDiscards(const SectionRec& before, const SectionRec& after) const
{
    auto kept = std::make_unique<SectionRec>(before);
    kept->i_SectionType = after.i_SectionType;
    if (*kept == after)
        return false;
    auto fresh = std::make_unique<SectionRec>(DefaultSection(data_.Units()));
    fresh->i_SectionType = before.i_SectionType;
    return !(*fresh == before);
}
