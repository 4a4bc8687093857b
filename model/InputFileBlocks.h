#pragma once

#include "model/InputFileContext.h"

#include <span>

class TProgramData;

// The blocks of the current input format, described once: the keyword loop reads whichever of them it
// meets, wherever it stands, and the writer writes them in this order, each when its condition holds.
// A new block is a row here with its reader, its writer and its condition.
struct InputFileBlock {
    const char* keyword;
    void (*read)(BlockReadContext&);         // nullptr: the SECTIONS block, read by the section codec
    void (*write)(const BlockWriteContext&); // nullptr: SECTIONS (written by the codec), or a block only read
    bool (*written)(const TProgramData&);    // whether the writer writes the block for this problem
    bool sections = false;                   // the SECTIONS block, read and written by the section codec
};

// Every block, in the order the writer writes them.
std::span<const InputFileBlock> InputFileBlocks();
