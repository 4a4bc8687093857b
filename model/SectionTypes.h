#pragma once

#include "model/InputCodes.h"
#include "platform/Real.h"

#include <optional>
#include <span>
#include <vector>

// The section types of a pile section (`i_SectionType`), described once. Every layer reads this table: the
// SECTIONS block, the section editor's pages, captions and descriptions, its drawing, property report and
// checks, the pile's elevation in the editor and the side view, and the engine's fibre models, checks and
// report. A new type is a row here, and where its form is new, a case for the form in each layer (the
// compiler names every switch on `SectionForm` that lacks it).

// How a section of the type is made: the lines its SECTIONS block holds, the fields the editor offers,
// how it is drawn, its fibre model and its checks. Types of one form differ only in the other columns of
// their rows (the outline of a prestressed pile, the axis a steel shape bends about).
enum class SectionForm {
    Rectangular,
    DrilledShaft,
    CasedShaft,
    CasedShaftWithCore,
    SteelPipe,
    Prestressed,
    Elastic,
    ElasticPlastic,
    NonlinearEI,
    Micropile,
    SteelH,
    RolledShape,
};

// The outline of a prestressed pile; none for the other forms.
enum class PrestressOutline { None, Round, Square, Octagon };

// The field that gives a section's width in the pile's elevation (the editor's profile and the side view).
enum class ElevationWidth {
    RectangularWidth, // `SectRectWidth`
    Diameter,         // `SectWidthDiameter`
    SteelShape,       // the diameter for a shape of the pipe family, else `SectRectWidth`
    ElasticShape,     // the widths at top and bottom, as the elastic shape gives them
};

// The shear capacities a section of the type has, for the LRFD analysis.
enum class ShearCapacities { None, Top, TopAndBottom };

// What a section is made of: the material fields it reads.
struct SectionMaterials {
    bool concrete = false; // the concrete strength
    bool rebar = false;    // reinforcing bars
    bool steel = false;    // a casing, pipe or steel shape (`SectFyCasing`, `SectPileCasingModulus`)
    bool strands = false;  // prestressing strands
    bool elastic = false;  // an elastic modulus and the section's area and moment of inertia
};

// The section editor's pages that a type shows besides its type and dimensions pages.
enum class SectionPage { Concrete, Reinforcement, Prestressing, Casing, Micropile, NonlinearEI, Confinement };

// The captions of the dimension and steel boxes of the editor; none leaves the box's caption as it is.
struct SectionCaptions {
    const char* diameter = nullptr;
    const char* width = nullptr;
    const char* depth = nullptr;
    const char* casingWall = nullptr;
    const char* coreVoid = nullptr;
    const char* cover = nullptr;
    const char* coverHint = nullptr;
    const char* casingYield = nullptr;
    const char* casingModulus = nullptr;
    const char* coreYield = nullptr;
    const char* coreModulus = nullptr;
};

struct SectionTypeInfo {
    int code;
    SectionForm form;
    PrestressOutline outline = PrestressOutline::None;
    bool hollow = false;     // a prestressed pile with a void
    bool strongAxis = false; // a steel shape bent about its strong axis
    const char* name;         // the editor's section-type item and the property report's type
    int groupItem;            // the item of the editor's section-type group (the micropile's follows the offered ones)
    const char* engineName;   // the engine's report and messages: "the <name> section"
    const char* blockComment; // the comment of the type line in the SECTIONS block
    SectionMaterials materials;
    ShearCapacities shear;
    bool confinement; // transverse reinforcement (spiral or hoops)
    ElevationWidth elevationWidth;
    bool fibreModel; // the engine computes its bending from a fibre model (or, for input bending, its table)
    bool analysed;   // the engine analyses a pile of this type
    // The summary of results leaves out the moment-curvature and bending stiffness charts of a pile whose
    // sections are all of such types: the elastic types, the micropile and the steel shapes.
    bool summaryWithoutCurvature = false;
    // The editor: the pages shown, the caption of the dimensions page and the type label on it (none for
    // the micropile, which keeps those of the type before), the description beside the dimensions, and
    // the captions of its boxes.
    std::vector<SectionPage> pages;
    const char* dimensionsCaption;
    const char* typeLabel;
    const char* description;
    SectionCaptions captions;
};

// Every type, by code from `SectionType::First` to `SectionType::Last`.
std::span<const SectionTypeInfo> SectionTypes();
// The type of a code; nullptr for a code that names none.
const SectionTypeInfo* FindSectionType(int code);

// Whether a section of the code is of the form; false for a code that names no type. A rule of a form asks this,
// so that a type added in a form that exists follows it.
bool IsOfForm(int code, SectionForm form);

// Whether a section of the code holds reinforcing bars (the rectangular section and the drilled and cased
// shafts), and whether they stand in a round cage (the shafts).
bool HasRebar(int code);
bool HasRoundCage(int code);
// Whether a section of the code may carry transverse reinforcement.
bool HasConfinement(int code);

// Whether a section of the code has a steel core or insert inside its casing.
bool HasCore(int code);

struct SectionRec;
// The field that the editor's box for the core or void diameter shows: the core's diameter in the cased
// shaft with core, the void's in the other types.
Real& CoreOrVoidDiameter(SectionRec& s);
Real CoreOrVoidDiameter(const SectionRec& s);

// The width a section of the type shows in the pile's elevation, from its rectangular width or its
// diameter (a steel shape of the pipe family has the diameter); none for an elastic section, whose shape
// gives its widths.
std::optional<Real> ElevationWidthOf(const SectionTypeInfo& type, Real rectWidth, Real diameter, bool pipeFamily);
