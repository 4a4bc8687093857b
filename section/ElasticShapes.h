#pragma once

#include "model/InputCodes.h"
#include "platform/Real.h"
#include "section/ControlState.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// The items of the shape list that show the elastic shapes (`ElasticShapeCode`, model/InputCodes.h).
inline constexpr int NumElasticShapes = 10;

// The items of the shape list, in list order.
extern const std::array<const char*, NumElasticShapes> ShapeComboItems;
// Shape code and list item; an unknown value gives 0 ("Select Shape").
int ShapeCodeToComboIndex(int shapeCode);
int ComboIndexToShapeCode(int comboIndex);

// What a rule of the editor decides beyond the controls: whether the section is drawn, and whether the
// shape chosen in the steel-shape lists is taken into the section (the shape's boxes then follow).
struct EditorRules {
    ControlState controls;
    bool drawingEnabled = true;
    bool steelShapeInUse = false;
    bool takeSteelShape = false;
};

// Captions, enabled boxes, zeroed bottom values and the description of an elastic shape for section
// type 11 or 12, applied on top of the rules so far.
void ApplyElasticShapeLabels(EditorRules& rules, int shapeCode, int sectionType);
EditorRules ElasticShapeLabels(int shapeCode, int sectionType);

// The reminder shown when the user picks a real shape (list item 2 or above).
std::optional<std::string> ShapeChangeWarning(int comboIndex);

// The top and bottom boxes copied by "Copy Top Properties to Bottom", in order: (from, to).
extern const std::array<std::pair<const char*, const char*>, 6> CopyTopToBottomBoxes;

class EElasticShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The two dimension boxes of one end of the section: width (or diameter) and the second dimension.
struct ElasticDimensions {
    Real width = 0;
    Real second = 0;
};

struct ElasticComputation {
    Real topArea = 0;
    Real bottomArea = 0;
    Real topInertia = 0;
    Real bottomInertia = 0;
    // H-piles have one set of values: their top dimensions are copied to the bottom boxes.
    std::optional<ElasticDimensions> bottomDimensions;
};

// Area and moment of inertia from the dimensions. A shape without formulas raises "Please select a
// structural shape."; dimensions that describe no section (negative, a wall thicker than half the pipe,
// flanges deeper than the H, a web wider than its flanges) raise EElasticShapeError too.
ElasticComputation ComputeElasticProperties(int shapeCode, ElasticDimensions top, ElasticDimensions bottom,
                                            Real flangeThickness, Real webThickness);
