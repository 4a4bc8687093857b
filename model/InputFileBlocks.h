#pragma once

#include "model/InputFileContext.h"

#include <span>

class InputTables;
class TProgramData;

// The blocks of the current input format, described once: the keyword loop reads whichever of them it
// meets, wherever it stands, and the writer writes them in this order, each when its condition holds.
// A new block is a row here with its reader, its writer and its condition.
struct InputFileBlock {
    const char* keyword;
    void (*read)(BlockReadContext&);         // nullptr: the SECTIONS block, read by the section codec
    void (*write)(const BlockWriteContext&); // nullptr: SECTIONS, a block written in pieces, or one only read
    bool (*written)(const TProgramData&);    // whether the writer writes the block for this problem
    bool sections = false;                   // the SECTIONS block, read and written by the section codec
    // A long block of parts that need nothing of one another is written in pieces, so that a writer may write
    // them apart and join them in order: `pieces` of them for the problem, piece p written by writePiece.
    int (*pieces)(const TProgramData&, const InputTables&) = nullptr;
    void (*writePiece)(const BlockWriteContext&, int piece) = nullptr;
};

// Every block, in the order the writer writes them.
std::span<const InputFileBlock> InputFileBlocks();
