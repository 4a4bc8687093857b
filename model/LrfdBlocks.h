#pragma once

#include "model/InputFileContext.h"

#include <optional>
#include <string>
#include <vector>

class InputTables;

// The LRFD LOADS and LRFD FACTORS AND CASES blocks: unfactored loads by type with optional distributed
// profiles, and the load and resistance factor combinations.
void WriteLRFDLoadsBlock(const BlockWriteContext& ctx);
void ReadLRFDLoadsSection(BlockReadContext& ctx);

// How a format gives an LRFD load its distributed profile: the fewest points that make a profile (a
// load with fewer has none and no point lines), and whether a profile sets
// b_Using_LRFD_Distributed_Loads.
struct LrfdProfileRule {
    int fewestPoints;
    bool marksData;
};
void ReadLRFDLoads(BlockReadContext& ctx, const LrfdProfileRule& rule);
void WriteLRFDFactorsBlock(const BlockWriteContext& ctx);
void ReadLRFDFactorsSection(BlockReadContext& ctx);

// The input error of one factor of a combination (a load factor or a resistance factor), if it has one.
std::optional<std::string> LrfdFactorError(Real factor, bool loadFactor);
// The input errors of the factor combinations, one per failing value in row and column order; the
// user sees them before saving, and the file is written all the same. A run refuses the first.
std::vector<std::string> LrfdFactorErrors(const InputTables& tables);

// A factor as the combination files write it: fixed-point with `decimals`, right-justified in `width`.
std::string FixedField(Real value, int width, int decimals);
// A factor field of the files that keeps the factor: the fixed form where it reads back as the value, else
// the value's own digits (a factor of 0.525 in a field of two decimals), so that what the table shows is
// what the run reads.
std::string FactorField(Real value, int width, int decimals);
