#pragma once

#include "section/ui/SectionEditorPage.h"

// The section editor's page of the section type and shape.
class SectionTypePage : public SectionEditorPage {
public:
    explicit SectionTypePage(SectionPageTools& tools);

    void SectionGroupClick(int item);
};
