#pragma once

#include "model/InputFileReader.h"

// The SECTIONS block of the input file: the number of sections and, for each pile section from the
// head down, its number, type, length, shear capacities, geometry and sub-blocks.
//
// Reading refuses, naming the line, what would leave the pile in a state the file does not describe:
// a count outside 1..20, a section number out of order, a type code outside 0..18 (-13 being type 13
// given as moment versus curvature), and any count or table index beyond its capacity. Writing refuses
// the same values, so that every file it writes reads back.
void WriteSectionsBlock(const BlockWriteContext& ctx);
void ReadSectionsSection(BlockReadContext& ctx);

class SectionsBlock final : public SectionsBlockCodec {
public:
    void Read(BlockReadContext& ctx) const override { ReadSectionsSection(ctx); }
    void Write(const BlockWriteContext& ctx) const override { WriteSectionsBlock(ctx); }
};
