#pragma once

#include "model/InputFileReader.h"
#include "model/SectionsLines.h"

class TProgramData;
struct SectionRec;

// The SECTIONS block of the input file: the number of sections and, for each pile section from the
// head down, its number, type, length, shear capacities, geometry and sub-blocks.
//
// Reading refuses, naming the line, what would leave the pile in a state the file does not describe:
// a count outside 1..20, a section number out of order, a type code outside 0..18 (-13 being type 13
// given as moment versus curvature), and any count or table index beyond its capacity. Writing refuses
// the same values, so that every file it writes reads back.
//
// The block is written in pieces: piece 0 the keyword and the number of sections, piece s section s. A
// number of sections out of range gives piece 0 alone, which refuses it.
int SectionsBlockPieces(const TProgramData& data);
void WriteSectionsPiece(const BlockWriteContext& ctx, int piece);
void ReadSectionsSection(BlockReadContext& ctx);

// The lines that open a section in the formats of this block: the section number, which must be the
// reader's section (else EInputFileError with the order message, whose last sentence is `expecting`
// and the expected number), the type code (-13 being type 13 given as moment versus curvature; with
// `coreFillInType`, 3 and -3 the cased section with a filled and a hollow core), the length and, with
// `shearLines`, the shear capacities: at the top for every type but 11, at the bottom for type 12.
// Returns the type. `clearsElasticOnly`: a type other than 11 clears ElasticSectionsOnly.
struct SectionHeadRules {
    bool shearLines;
    bool coreFillInType;
    bool clearsElasticOnly;
    const char* expecting;
};
extern const SectionHeadRules CurrentSectionHead;
int ReadSectionHead(SectionLineReader& in, TProgramData& data, const SectionHeadRules& rules);

// The four lines of a casing or steel pipe: diameter, wall thickness, yield stress and modulus.
void ReadCasing(SectionLineReader& in, SectionRec& s);
// The lines of a prestressed section of type 5..10: the outer size, the void of the hollow ones and
// the chamfer of the square ones.
void ReadPrestressedGeometry(SectionLineReader& in, SectionRec& s, int type);

class SectionsBlock final : public SectionsBlockCodec {
public:
    void Read(BlockReadContext& ctx) const override { ReadSectionsSection(ctx); }
    int WritePieces(const TProgramData& data) const override { return SectionsBlockPieces(data); }
    void WritePiece(const BlockWriteContext& ctx, int piece) const override { WriteSectionsPiece(ctx, piece); }
};
