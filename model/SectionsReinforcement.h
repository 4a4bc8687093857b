#pragma once

#include "model/SectionRec.h"
#include "model/SectionsLines.h"

// The reinforcement of a section: longitudinal rebar, confinement with the hardening model of the
// longitudinal bars, and prestressing strands.

// Rebar: "No rebar", or the circle, rectangular or manual layout. Both return whether the lines
// declared the rectangular layout, which decides whether the confinement that follows has legs lines.
//
// The earlier formats know the circle and the manual list only: their circle names no bar size (the
// bar is found by its diameter later) and its area line is passed over, any other layout line opens
// the manual list without offset, and some numbered the bar table differently.
struct RebarLayoutRules {
    bool currentLayouts;
    // The bar-table row of a manual bar's index as the file writes it; null: the same.
    int (*manualBarIndex)(int written);
};
extern const RebarLayoutRules CurrentRebarLayout;
bool WriteRebar(const SectionLineWriter& out, const SectionRec& s);
bool ReadRebarData(SectionLineReader& in, SectionRec& s, const RebarLayoutRules& rules = CurrentRebarLayout);

void WriteConfinement(const SectionLineWriter& out, const SectionRec& s, bool rectangularRebar);
void ReadConfinementData(SectionLineReader& in, SectionRec& s, bool rectangularRebar);

void WriteStrands(const SectionLineWriter& out, const SectionRec& s);
void ReadStrandData(SectionLineReader& in, SectionRec& s);
