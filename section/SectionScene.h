#pragma once

#include "model/BarLayouts.h"
#include "model/SectionRec.h"

#include <optional>
#include <string>
#include <vector>

class RebarCatalogue;

// The colours of the section drawing.
enum class SceneColour { Black, Silver, Red, Maroon, Aqua, Blue, Face, White, Yellow };

// One shape of a drawing, in the drawing's world coordinates (x to the right, y upwards).
struct ScenePrimitive {
    enum class Kind { Disc, Polygon, Rectangle };
    Kind kind = Kind::Disc;
    SceneColour fill = SceneColour::Silver;
    SceneColour pen = SceneColour::Black;
    // A cross-hatched fill, as the ground around an embedded pole.
    bool hatched = false;
    // Disc: centre and diameter. Rectangle: corners `centre` - `half` and `centre` + `half`.
    SectionPoint centre;
    Real diameter = 0;
    SectionPoint half;
    // Polygon: the corners in order.
    std::vector<SectionPoint> points;
};

// A drawing made of primitives, built from the data before anything is painted. It is mapped onto a
// paint area by one scale: the smaller of (area width - 2) / extent width and (area height - 2) /
// extent height, with the world origin at the area's centre column and, for a section, its centre row
// (a profile puts the origin at the top row).
struct SectionScene {
    enum class Origin { Centre, TopCentre };
    Origin origin = Origin::Centre;
    // The world size that fills the area; no extent means nothing is scaled (an empty drawing).
    Real extentWidth = 0;
    Real extentHeight = 0;
    std::vector<ScenePrimitive> items;
    // The horizontal bending axis, drawn across the whole area through its centre.
    bool bendingAxis = false;
    // Lines of a bold label centred on the area, on this background.
    std::vector<std::string> label;
    SceneColour labelBackground = SceneColour::Face;
    // What the drawing shows, in words, by which a screen reader names it; empty for an empty drawing.
    std::string description;

    bool HasExtent() const { return extentWidth > 0 && extentHeight > 0; }
};

// What the cross-section drawing takes besides the section itself.
struct SectionSceneContext {
    int units = 1;
    const RebarCatalogue* rebars = nullptr;
    // The steel shape family chosen in the editor is the pipe family.
    bool pipeFamily = false;
};

// The cross-section view and what laying out its bars or strands found. The layouts of automatic bars
// and strands are kept so that the editor can copy them into its tables.
struct SectionView {
    SectionScene scene;
    // The generated bar or strand layout, when the section asks for automatic positions.
    std::optional<BarLayout> barLayout;
    std::optional<BarLayout> strandLayout;
    // A strand whose size is outside its family: it is skipped and this is told once.
    std::optional<std::string> problem;
};

// The drawing of one section's cross-section, by its type. Reads only the section and the context.
SectionView BuildSectionView(const SectionRec& s, const SectionSceneContext& context);

// The cover to draw with when the cover box holds no number: none for the cored shaft, whose drawing
// then stops.
std::optional<Real> FallbackRebarCover(int sectionType, int units);

// Diameter of one bar of bar-size index `index`: the catalogue's for a size above 0, else `ownDiameter`;
// the inner diameter of a hollow bar, 0 for a solid one.
struct BarSize {
    Real diameter = 0;
    Real area = 0;
    Real innerDiameter = 0;
};
BarSize ChosenBarSize(const RebarCatalogue& rebars, int units, int index, Real userArea);

// The strand diameter (inches, millimetres in SI) of size `sizeIndex` of family; none outside the family.
std::optional<Real> StrandDiameterOf(int family, int sizeIndex, int units);

inline constexpr const char* StrandIndexMessage = "An error occurred in determining the strand index number.";
