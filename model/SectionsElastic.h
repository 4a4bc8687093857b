#pragma once

#include "model/SectionRec.h"
#include "model/SectionsLines.h"

// The elastic (type 11) and elastic-plastic (type 12) sections: the shape line, the modulus, the
// moment capacities of type 12 and the lines of the shape (codes 1..9).
//
// A type-11 section without a shape is written as the undefined shape -2 with the lines of a circular
// section; reading that back warns and gives a circular section of zero size. A type-12 section
// without a shape is written as shape 0 with its modulus and nothing more.
void WriteElasticSection(const SectionLineWriter& out, const SectionRec& s);
void WriteElasticPlasticSection(const SectionLineWriter& out, const SectionRec& s);

// What a format's reader does with the shape codes: the warning of an undefined type-11 shape, the
// warning of an undefined type-12 shape (null: the code is refused; else the section keeps no shape
// and no line follows its modulus) and the last code whose lines the format carries (later codes
// have none).
struct ElasticShapeRules {
    const char* undefinedShapeWarning;
    const char* undefinedPlasticShapeWarning;
    int lastShapeWithLines;
};
extern const ElasticShapeRules CurrentElasticShapes;
void ReadElasticShapeData(SectionLineReader& in, SectionRec& s, const ElasticShapeRules& rules = CurrentElasticShapes);
void ReadElasticTopBottomData(SectionLineReader& in, SectionRec& s,
                              const ElasticShapeRules& rules = CurrentElasticShapes);

inline constexpr const char* UndefinedShapeWarning =
    "Warning\r\rThe structural shape for this data file is undefined. The shape is set by Kalno as an elastic "
    "circular section with all properties equal to zero.\r\rYou must edit the structural properties for the pile "
    "and enter valid properties for the structural shape and properties. ";
