#pragma once

#include "section/ui/SectionEditorPage.h"

// The section editor's page of the steel of the casing and the core.
class CasingPage : public SectionEditorPage {
public:
    explicit CasingPage(SectionPageTools& tools);
};
