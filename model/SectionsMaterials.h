#pragma once

#include "model/SectionRec.h"
#include "model/SectionsLines.h"

// The materials and steel shapes of a section: concrete, the nonlinear bending input of type 13, the
// steel H shape (types 15, 16), the rolled steel shape (types 17, 18) and the casing with its core
// (type 3).

void WriteConcrete(const SectionLineWriter& out, const SectionRec& s);
void ReadConcreteData(SectionLineReader& in, SectionRec& s);

// Type 13 carries its bending input as moment versus curvature only when that form alone is chosen;
// any other state of the two flags is moment versus EI, so that exactly one form is written.
bool NonlinearEIByCurvature(const SectionRec& s);
void WriteNonlinearEI(const SectionLineWriter& out, const SectionRec& s);
void ReadNonlinearEIData(SectionLineReader& in, SectionRec& s);

void WriteHSection(const SectionLineWriter& out, const SectionRec& s);
void ReadSteelHSectionData(SectionLineReader& in, SectionRec& s);

void WriteAISCSection(const SectionLineWriter& out, const SectionRec& s);
void ReadAISCSectionData(SectionLineReader& in, SectionRec& s);

void WriteCasingAndCore(const SectionLineWriter& out, const SectionRec& s);
void ReadCoreData(SectionLineReader& in, SectionRec& s);

// The lines every rolled steel shape opens with: family and index, the family's name and the shape's
// name. The family must be 0..12. Reading sets AISCshape.
void WriteAISCHeader(const SectionLineWriter& out, const SectionRec& s);
void ReadAISCHeader(SectionLineReader& in, SectionRec& s);
// Width, depth, flange and web of a rolled shape that is no pipe.
void WriteAISCDimensions(const SectionLineWriter& out, Real width, Real depth, Real flange, Real web);
void ReadAISCDimensions(SectionLineReader& in, Real& width, Real& depth, Real& flange, Real& web);
