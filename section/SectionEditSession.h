#pragma once

#include "model/ProgramData.h"

#include <optional>
#include <string>
#include <vector>

// One editing pass of the section editor over the working copies of the sections. The pass begins when
// the editor opens: the committed sections are copied into the working slots and section 1 into the
// buffer that the controls show. Adding, inserting and deleting sections change the working slots and
// a working count only; the committed sections and their count change on Commit alone, so a pass that
// is discarded leaves the data as it was.
class SectionEditSession {
public:
    explicit SectionEditSession(TProgramData& data);

    int NumSections() const { return numSections_; }
    // The shown section, 1 being the top one.
    int ShownSection() const { return shown_; }
    // The shown section's record, which the controls read and write.
    SectionRec& Buffer() { return *data_.SectionBuffer; }
    const SectionRec& Working(int section) const { return data_.EditSection[CheckedSection(section)]; }

    // Keeps the buffer in the shown section's working slot.
    void StoreBuffer();
    // Stores the shown section and shows section k.
    void SwitchTo(int section);
    // Appends a section after the last one and shows it: a copy of the shown section, or a new default
    // section in the data's unit system. At the limit nothing changes and the message is returned.
    std::optional<std::string> Add(bool copyShown);
    // Doubles the shown section: it stands in its own slot and the one below, and stays shown as the
    // upper one. At the limit nothing changes and the message is returned.
    std::optional<std::string> Insert();
    // Removes section k (when there is more than one) and shows the last section.
    void Delete(int section);
    // Writes the working sections and their count into the committed ones.
    void Commit();

    // Whether committing would change the data: the count, or a section, differs from the committed one.
    bool HasChanges() const;
    // Whether a new type chosen for the shown section, which took it from `before` to `after`, lost values
    // entered in it: the choice changed more than the type, and the section held more than a new one's.
    bool TypeChangeDiscards(const SectionRec& before, const SectionRec& after) const;

    bool CanAdd() const { return numSections_ < MaxSections; }
    bool CanDelete() const { return numSections_ > 1; }
    // The section selector's items ("Section 1, Top", "Section 2", ...) and the count label.
    std::vector<std::string> SelectorItems() const;
    std::string NumberLabel() const;

private:
    int CheckedSection(int section) const;
    void Show(int section);

    TProgramData& data_;
    int numSections_;
    int shown_ = 1;
};
