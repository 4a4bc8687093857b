#pragma once

#include "model/InputFileContext.h"

#include <string>

struct SectionRec;

// The section data lines of formats 3 to 5 for section `number` (from 1): in format 5 the type line
// first, then the material, dimension, bar and row lines and the prestress line, as the section type
// asks. Rows of bars are spread over the width into bar or strand positions. A type the formats do
// not have, a negative bar area, a row that cannot be spread and more bars than a section holds
// raise EInputFileError.
void ReadPositionalSectionData(BlockReadContext& ctx, SectionRec& section, int number, bool typeLine);

// The message of a section type line outside 0 to 8.
std::string SectionTypeErrorText(int number, int type);
