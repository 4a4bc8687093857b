#pragma once

#include "platform/Real.h"
#include "section/ShapesDatabase.h"

#include <optional>
#include <string>

// The properties of one database shape in the data's unit system: inches, square inches, in^4 and
// in^3 for USCS; millimetres, square millimetres, mm^4 and mm^3 for SI.
struct SteelShapeProperties {
    Real area = 0;
    Real ix = 0;
    Real iy = 0;
    Real zx = 0;
    Real zy = 0;
    Real width = 0;
    Real depth = 0;
    Real webThickness = 0;
    Real flangeThickness = 0;
    bool round = false;
};

// Reads the shape at row of the family. UnitsFamily 2 takes the SI block. An empty or non-numeric cell
// that the family needs raises EConvertError.
SteelShapeProperties ShapePropertiesOf(const ShapesDatabase& database, int family, int row, int UnitsFamily);

// Where a chosen shape goes in the section editor, by the names of its boxes.
struct SteelShapeBoxes {
    std::string widthBox;
    std::string secondBox;
    // Empty where the boxes keep their captions.
    std::string widthCaption;
    std::string secondCaption;
    Real width = 0;
    Real second = 0;
    // Set for rolled shapes; a pipe leaves the thickness boxes as they are.
    std::optional<Real> flangeThickness;
    std::optional<Real> webThickness;
    Real area = 0;
    Real inertia = 0;
    Real zModulus = 0;
};

// The boxes a shape fills for a section type and elastic shape code; weak-axis values for type 18 and
// for the elastic shape "AISC Weak Axis" (code 8).
SteelShapeBoxes SteelShapeBoxesFor(const SteelShapeProperties& shape, int family, int sectionType,
                                   int elasticShapeCode);
