#pragma once

#include "model/SectionRec.h"
#include "model/SectionsLines.h"

// The reinforcement of a section: longitudinal rebar, confinement with the hardening model of the
// longitudinal bars, and prestressing strands.

// Rebar: "No rebar", or the circle, rectangular or manual layout. Both return whether the lines
// declared the rectangular layout, which decides whether the confinement that follows has legs lines.
bool WriteRebar(const SectionLineWriter& out, const SectionRec& s);
bool ReadRebarData(SectionLineReader& in, SectionRec& s);

void WriteConfinement(const SectionLineWriter& out, const SectionRec& s, bool rectangularRebar);
void ReadConfinementData(SectionLineReader& in, SectionRec& s, bool rectangularRebar);

void WriteStrands(const SectionLineWriter& out, const SectionRec& s);
void ReadStrandData(SectionLineReader& in, SectionRec& s);
