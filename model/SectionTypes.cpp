/*
 * Holds one constant table with a row of facts for each section type and answers questions about a
 * section from it. Table() builds the rows on first use, filling repeated columns from the small
 * helpers above it, and nothing changes them afterwards. SectionTypes() hands out the whole table,
 * while FindSectionType() turns a code into a row by its position, so the order of the rows is
 * part of the contract. The Has... and IsOfForm predicates go through that lookup and answer false
 * for a code outside the range. The diameter accessors build on HasCore, and ElevationWidthOf
 * takes a row the caller already holds.
 */
#include "model/SectionTypes.h"

#include "model/SectionRec.h"

namespace {

using F = SectionForm;
using O = PrestressOutline;
using P = SectionPage;
using W = ElevationWidth;
using S = ShearCapacities;

// These captions are shared by several rows or helpers, so a change of wording here reaches every
// type that uses the constant. They are constant-initialised pointers to string literals, which
// makes them usable even when Table() runs during the start-up of another file.
constexpr const char* CasingWall = "Casing Wall Thickness";
constexpr const char* BarCover = "Concrete Cover to Edge of Bar";
// The two cased types use this caption in place of BarCover, because their cover is the concrete
// ring between the casing and the bars.
constexpr const char* AnnulusCover = "Concrete Annulus to Edge of Bar";
constexpr const char* StrandCover = "Concrete Cover to Edge of Strand";
// The default hint of Prestressed(). A row that needs another one passes it as the third argument.
constexpr const char* StrandCoverHint = "Recommended minimum of 1 inch or 25 mm";

// Members not named in these presets keep their default of false, so each preset lists just what
// the type has. Being constexpr, they are ready before any run-time initialisation and can stay
// plain objects, unlike the page lists below, whose vectors are built at run time.
constexpr SectionMaterials ReinforcedConcrete{.concrete = true, .rebar = true};
// The steel here is the casing. Both cased types use this preset, the one with a core included, so
// the materials do not tell the two apart; HasCore() looks at the form for that.
constexpr SectionMaterials CasedConcrete{.concrete = true, .rebar = true, .steel = true};
constexpr SectionMaterials Steel{.steel = true};
// Strands are kept apart from rebar. HasRebar() therefore answers false for the prestressed types,
// and HasRoundCage() with it, even for a round pile.
constexpr SectionMaterials PrestressedConcrete{.concrete = true, .strands = true};
// Shared by the elastic and elastic-plastic rows. With the concrete, rebar, steel and strand flags
// all false, a test of any one of those materials passes these types over.
constexpr SectionMaterials ElasticProperties{.elastic = true};

// Functions, not objects: the table may first be read while another file's objects are initialised (the
// editor's list of type names), before the objects of this file are constructed.
std::vector<SectionPage> ConcreteBars() { return {P::Concrete, P::Reinforcement, P::Confinement}; }
// Leaves out the Confinement page that ConcreteBars() has, in step with `.confinement = false` in
// the two cased rows. The page list and the flag are separate columns and neither is derived from
// the other, so a row that changes one needs the other changed as well.
std::vector<SectionPage> CasedPages() { return {P::Concrete, P::Reinforcement, P::Casing}; }
std::vector<SectionPage> PrestressedPages() { return {P::Concrete, P::Prestressing}; }
// Steel pipes, H sections and AISC sections have their steel on the same page as a casing, which
// is why the one page serves all five steel rows. Their captions then rename its yield stress and
// modulus boxes to suit the shape.
std::vector<SectionPage> SteelPages() { return {P::Casing}; }

// Builds the captions of the six prestressed rows from what differs between them. `round` chooses
// which size box gets a caption, `hollow` adds the one for the void, and the rest is common.
// Members not set stay null, which leaves the caption of that box alone. For example,
// Prestressed(true, true) gives "Section Diameter" and "Void Diameter" and leaves `width` null,
// while Prestressed(false, false) gives "Section Width" and leaves both `diameter` and `coreVoid`
// null.
SectionCaptions Prestressed(bool round, bool hollow, const char* coverHint = StrandCoverHint)
{
    SectionCaptions c;
    // Exactly one of the two captions is set. Octagonal piles take the width branch along with the
    // square ones, which matches their rows: both have W::RectangularWidth as the elevation width,
    // and the round piles have W::Diameter. A new outline should make the same choice in both
    // places.
    if (round)
        c.diameter = "Section Diameter";
    else
        c.width = "Section Width";
    c.casingWall = CasingWall;
    // The argument repeats the row's `.hollow` column by hand, so the two must agree: a row with
    // `.hollow = true` passes true here.
    if (hollow)
        c.coreVoid = "Void Diameter";
    c.cover = StrandCover;
    c.coverHint = coverHint;
    return c;
}

// Builds the captions of the four H and AISC rows. The strong and weak axis rows of a family get
// identical captions, since the bending axis does not change what the boxes hold; the axis shows
// in the name, label and dimensions caption of the row instead. The diameter, wall, void and core
// captions are left null.
SectionCaptions SteelShape(bool hSection)
{
    SectionCaptions c;
    c.width = "Flange Width";
    c.depth = "Section Depth";
    c.cover = BarCover;
    // The steel of the shape goes in the casing fields, so the casing captions are the ones to
    // rename. The flag affects this line and the next and nothing else.
    c.casingYield = hSection ? "Yield Stress of H Section" : "Yield Stress of AISC Section";
    c.casingModulus = hSection ? "Elastic Modulus of H Section" : "Elastic Modulus of AISC Section";
    return c;
}

// The single owner of the rows. The function-local static is built on the first call, whichever
// file makes it, and C++ guarantees that this happens once even if several threads arrive
// together. Later calls return the same vector. As it is const and never grows, pointers,
// references and spans into it stay good until static objects are destroyed at exit.
const std::vector<SectionTypeInfo>& Table()
{
    // Rows must stand in ascending order of `code`, with none missing, because FindSectionType()
    // uses the position and does not compare the code. `groupItem` is independent of that order:
    // the sixth row has item 11 and the elastic row has item 0. Initialisers must follow the order
    // in which the members are declared. A member left out takes its default, or zero if it has
    // none, so a forgotten `form` would become Rectangular without an error.
    static const std::vector<SectionTypeInfo> types = {
        {
            .code = SectionType::Rectangular,
            .form = F::Rectangular,
            .name = "Rectangular Concrete Section",
            .groupItem = 2,
            .engineName = "rectangular concrete",
            .blockComment = " = Section type =  rectangular",
            .materials = ReinforcedConcrete,
            .shear = S::Top,
            .confinement = true,
            .elevationWidth = W::RectangularWidth,
            .fibreModel = true,
            .analysed = true,
            .pages = ConcreteBars(),
            .dimensionsCaption = "Rectangular Section Dimensions",
            .typeLabel = "Rectangular Section",
            .description = "This shape is used to define the properties of a rectangular shape that may or may not be square. This shape is composed of normal (i.e. non-prestressed concrete). Reinforcing steel bars may be arranged in either a rectangular or circular pattern.",
            .captions = {.width = "Section Width", .casingWall = CasingWall, .cover = BarCover},
        },
        {
            .code = SectionType::DrilledShaft,
            .form = F::DrilledShaft,
            .name = "Round Concrete Shaft (Bored Pile)",
            .groupItem = 3,
            .engineName = "drilled shaft",
            .blockComment = " = Section type =  drilled shaft",
            .materials = ReinforcedConcrete,
            .shear = S::Top,
            .confinement = true,
            .elevationWidth = W::Diameter,
            .fibreModel = true,
            .analysed = true,
            .pages = ConcreteBars(),
            .dimensionsCaption = "Shaft Dimensions",
            .typeLabel = "Drilled Shaft",
            .description = "This shape is used to model uncased drilled shafts or bored piles. The reinforcing bars for drilled shafts are typically arranged in a circular pattern, either as single bars or as two-bar or three-bar bundles. It is strongly advised that the bar pattern be symmetrical and that no fewer than 8 bars or bundles be selected. Use of fewer than 8 bars or bundles may result in deficient moment capacity if the rebar cage is inadvertently rotated either during concrete placement or removal of temporary casing used during construction. It is recommended that the minimum cover thickness be specified as 3 inches or 75 mm for drilled shafts constructed without temporary casing and as 4 inches or 100 mm for drilled shafts constructed using temporary casing. In cases where alignment of shaft steel with column steel is critical, a rebar cover may be specified as 6 inches (150 mm) to allow alignment with column steel and to permit use of the typical horizontal construction tolerance of 3 inches (75 mm) for shaft position. If the rebar is permitted to be offset, the user should run an analysis in which the effect of offset rebar is included.",
            .captions = {.diameter = "Section Diameter", .casingWall = CasingWall, .cover = BarCover, .coverHint = "Recommended minimum of 3 inches or 75 mm"},
        },
        {
            .code = SectionType::CasedShaft,
            .form = F::CasedShaft,
            .name = "Round Concrete Shaft with Permanent Casing",
            .groupItem = 4,
            .engineName = "cased drilled shaft",
            .blockComment = " = Section type =  drilled shaft with casing",
            .materials = CasedConcrete,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::Diameter,
            .fibreModel = true,
            .analysed = true,
            .pages = CasedPages(),
            .dimensionsCaption = "Shaft Dimensions",
            .typeLabel = "Cased Drilled Shaft",
            .description = "This shape is used to model a round shaft (or bored pile) with permanent casing. The designing engineer should be aware that bond development length for smooth casing may be uncertain due to the unquantifiable effects of casing cleanliness and method of concrete placement. In addition, axial side resistance may be degraded along the outside of the permanent casing if the casing is not placed using an impact hammer (i.e. placed into pre-drilled hole or driven using vibratory hammer). ",
            .captions = {.diameter = "Casing Outside Diam.", .casingWall = CasingWall, .cover = AnnulusCover, .coverHint = "Recommended minimum is 4 inches or 100 mm for cased shafts", .casingYield = "Yield Stress of Casing", .casingModulus = "Elastic Modulus of Casing"},
        },
        {
            .code = SectionType::CasedShaftWithCore,
            .form = F::CasedShaftWithCore,
            .name = "Round Shaft with Casing and Core/Insert",
            .groupItem = 5,
            .engineName = "cased drilled shaft with core",
            .blockComment = " = Section type =  drilled shaft with casing and core",
            .materials = CasedConcrete,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::Diameter,
            .fibreModel = true,
            .analysed = true,
            .pages = CasedPages(),
            .dimensionsCaption = "Shaft Dimensions",
            .typeLabel = "Cased Shaft with Core",
            .description = "The shape is used to model a round shaft (or bored pile) with permanent casing and a structural steel section core/insert. Rebar may or may not be used with this shape. However, the use of rebar may make it difficult to place concrete without voids if the maximum aggregate size is too large. The designing engineer should be aware that bond development length for smooth casing is uncertain due to the unquantifiable effects of casing cleanliness and method of concrete placement. In addition, axial side resistance may be degraded along the permanent casing if the permanent casing is placed into a pre-drilled hole.",
            .captions = {.diameter = "Casing Outside Diam.", .casingWall = CasingWall, .coreVoid = "Core Diameter", .cover = AnnulusCover, .coverHint = "Recommended minimum cover is 4 inches or 100 mm for cased shafts", .casingYield = "Yield Stress of Casing", .casingModulus = "Elastic Modulus of Casing", .coreYield = "Yield Stress of Core/Insert", .coreModulus = "Elastic Modulus of Core/Insert"},
        },
        {
            .code = SectionType::SteelPipe,
            .form = F::SteelPipe,
            .name = "Steel Pipe Section",
            .groupItem = 6,
            .engineName = "steel pipe",
            .blockComment = " = Section type =  steel pipe",
            .materials = Steel,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::Diameter,
            .fibreModel = true,
            .analysed = true,
            .pages = SteelPages(),
            .dimensionsCaption = "Pipe Pile Dimensions",
            .typeLabel = "Steel Pipe Pile",
            .description = "This shape is used to model steel pipe piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
            .captions = {.diameter = "Pipe Outside Diameter", .casingWall = "Pipe Wall Thickness", .cover = BarCover, .casingYield = "Yield Stress of Pipe", .casingModulus = "Elastic Modulus of Pipe"},
        },
        {
            .code = SectionType::RoundPrestressed,
            .form = F::Prestressed,
            .outline = O::Round,
            .name = "Round Prestressed Concrete ",
            .groupItem = 11,
            .engineName = "prestressed concrete",
            .blockComment = " = Section type =  circular prestressed",
            .materials = PrestressedConcrete,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::Diameter,
            .fibreModel = true,
            .analysed = true,
            .pages = PrestressedPages(),
            .dimensionsCaption = "Round PS Pile Dimensions",
            .typeLabel = "Round Prestressed Pile",
            .description = "This shape is used to model circular prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. he typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier.",
            .captions = Prestressed(true, false),
        },
        {
            .code = SectionType::HollowRoundPrestressed,
            .form = F::Prestressed,
            .outline = O::Round,
            .hollow = true,
            .name = "Round Prestressed Concrete  with Void",
            .groupItem = 12,
            .engineName = "prestressed concrete",
            .blockComment = " = Section type =  hollow circular prestressed",
            .materials = PrestressedConcrete,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::Diameter,
            .fibreModel = true,
            .analysed = true,
            .pages = PrestressedPages(),
            .dimensionsCaption = "Round PS Pile Dimensions",
            .typeLabel = "Round PS Pile with Void",
            .description = "This shape is used to model extruded prestressed piles with voids that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa). The designing engineer must obtain the level of prestress from the pile supplier.",
            .captions = Prestressed(true, true),
        },
        {
            .code = SectionType::SquarePrestressed,
            .form = F::Prestressed,
            .outline = O::Square,
            .name = "Square Prestressed Concrete",
            .groupItem = 13,
            .engineName = "prestressed concrete",
            .blockComment = " = Section type =  square prestressed",
            .materials = PrestressedConcrete,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::RectangularWidth,
            .fibreModel = true,
            .analysed = true,
            .pages = PrestressedPages(),
            .dimensionsCaption = "Square PS Pile Dimensions",
            .typeLabel = "Square Prestressed Pile",
            .description = "The square prestressed pile shape is used to model prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum concrete cover thickness of 1 inch or 25 mm over the prestressing stands is recommended.",
            .captions = Prestressed(false, false),
        },
        {
            .code = SectionType::HollowSquarePrestressed,
            .form = F::Prestressed,
            .outline = O::Square,
            .hollow = true,
            .name = "Square Prestressed Concrete with Void",
            .groupItem = 14,
            .engineName = "prestressed concrete",
            .blockComment = " = Section type =  square hollow prestressed",
            .materials = PrestressedConcrete,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::RectangularWidth,
            .fibreModel = true,
            .analysed = true,
            .pages = PrestressedPages(),
            .dimensionsCaption = "Square PS Pile Dimensions",
            .typeLabel = "Square PS Pile with Void",
            .description = "The square prestressed pile with void shape is used to model extruded prestressed piles with voids that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch (25 mm) over the prestressing stands is recommended.",
            .captions = Prestressed(false, true),
        },
        {
            .code = SectionType::OctagonalPrestressed,
            .form = F::Prestressed,
            .outline = O::Octagon,
            .name = "Octagonal Prestressed Concrete ",
            .groupItem = 15,
            .engineName = "prestressed concrete",
            .blockComment = " = Section type =  octagonal prestressed",
            .materials = PrestressedConcrete,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::RectangularWidth,
            .fibreModel = true,
            .analysed = true,
            .pages = PrestressedPages(),
            .dimensionsCaption = "Octagonal PS Pile Dimensions",
            .typeLabel = "Octagonal Prestressed Pile",
            .description = "The octagonal prestressed pile shape is used to model prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch or 25 mm over the prestressing stands is recommended.",
            .captions = Prestressed(false, false),
        },
        {
            .code = SectionType::HollowOctagonalPrestressed,
            .form = F::Prestressed,
            .outline = O::Octagon,
            .hollow = true,
            .name = "Octagonal Prestressed Concrete  with Void",
            .groupItem = 16,
            .engineName = "prestressed concrete",
            .blockComment = " = Section type =  octagonal hollow prestressed",
            .materials = PrestressedConcrete,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::RectangularWidth,
            .fibreModel = true,
            .analysed = true,
            .pages = PrestressedPages(),
            .dimensionsCaption = "Octagonal PS Pile Dimensions",
            .typeLabel = "Octagonal PS Pile with Void",
            .description = "The octagonal prestressed pile with void shape is used to model extruded prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch (25 mm) over the prestressing stands is recommended. Recommended minimum of 1 inch or 25 mm.",
            .captions = Prestressed(false, true, ""),
        },
        {
            .code = SectionType::Elastic,
            .form = F::Elastic,
            .name = "Elastic Section (Non-yielding)",
            .groupItem = 0,
            .engineName = "elastic",
            .blockComment = " = Section type =  elastic section",
            .materials = ElasticProperties,
            .shear = S::None,
            .confinement = false,
            .elevationWidth = W::ElasticShape,
            .fibreModel = false,
            .analysed = true,
            .summaryWithoutCurvature = true,
            .pages = {},
            .dimensionsCaption = "Dimensions and Properties",
            .typeLabel = "Elastic Pile (non-yielding)",
            .description = "This shape is used to model an elastic section shape that is non-yielding. This shape is defined only by its width, cross-sectional area, and moment of inertia. The designing engineer must check the magnitude of moment developed in the pile does not exceed the allowable moment capacity for the pile being analyzed. For some structural shapes, the allowable moment capacity may be determined by the compact section criteria of the section.",
            .captions = {},
        },
        {
            .code = SectionType::ElasticPlastic,
            .form = F::ElasticPlastic,
            .name = "Elastic Section with Specified Moment Capacity",
            .groupItem = 1,
            .engineName = "elastic-plastic",
            .blockComment = " = Section type =  elastic-plastic section",
            .materials = ElasticProperties,
            .shear = S::TopAndBottom,
            .confinement = false,
            .elevationWidth = W::ElasticShape,
            .fibreModel = false,
            .analysed = true,
            .summaryWithoutCurvature = true,
            .pages = {},
            .dimensionsCaption = "Dimensions and Properties",
            .typeLabel = "Elastic Pile w/Mom. Cap.",
            .description = "This shape is used to model an elastic section with a specified moment capacity. This model assumes that the pile has a linear bending stiffness until a plastic hinge developes in the pile. For some structural shapes, the  moment capacity may be determined by the compact section criteria of the section.",
            .captions = {},
        },
        {
            .code = SectionType::NonlinearEI,
            .form = F::NonlinearEI,
            .name = "User Defined Non-linear Bending Section",
            .groupItem = 17,
            .engineName = "input nonlinear bending",
            .blockComment = " = Section type =  input nonlinear EI, moment vs. EI",
            .materials = {},
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::Diameter,
            .fibreModel = true,
            .analysed = true,
            .pages = {P::NonlinearEI},
            .dimensionsCaption = "Nonlinear EI Pile Dimensions",
            .typeLabel = "",
            .description = "The section with specified nonlinear moment-curvature relationship allows the user to analyze a section defined by its width and input nonlinear bending data. ",
            .captions = {},
        },
        {
            .code = SectionType::Micropile,
            .form = F::Micropile,
            .name = "Micropile",
            .groupItem = 18,
            .engineName = "micropile",
            .blockComment = " = Section type =  micropile",
            .materials = {.concrete = true},
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::RectangularWidth,
            .fibreModel = false,
            .analysed = false,
            .summaryWithoutCurvature = true,
            .pages = {P::Micropile},
            .dimensionsCaption = nullptr,
            .typeLabel = nullptr,
            .description = "",
            .captions = {},
        },
        {
            .code = SectionType::SteelHStrong,
            .form = F::SteelH,
            .strongAxis = true,
            .name = "Steel H Section Strong Axis",
            .groupItem = 7,
            .engineName = "steel H",
            .blockComment = " = Section type =  steel H section, strong axis",
            .materials = Steel,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::RectangularWidth,
            .fibreModel = true,
            .analysed = true,
            .summaryWithoutCurvature = true,
            .pages = SteelPages(),
            .dimensionsCaption = "Strong Axis H Section Dimensions",
            .typeLabel = "Steel Strong Axis H Pile",
            .description = "This shape is used to model steel strong axis H piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
            .captions = SteelShape(true),
        },
        {
            .code = SectionType::SteelHWeak,
            .form = F::SteelH,
            .name = "Steel H Section Weak Axis",
            .groupItem = 8,
            .engineName = "steel H",
            .blockComment = " = Section type =  steel H section, weak axis",
            .materials = Steel,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::RectangularWidth,
            .fibreModel = true,
            .analysed = true,
            .summaryWithoutCurvature = true,
            .pages = SteelPages(),
            .dimensionsCaption = "Weak Axis H Section Dimensions",
            .typeLabel = "Steel Weak Axis H Pile",
            .description = "This shape is used to model steel weak axis H piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
            .captions = SteelShape(true),
        },
        {
            .code = SectionType::RolledShapeStrong,
            .form = F::RolledShape,
            .strongAxis = true,
            .name = "Steel AISC Section Strong Axis",
            .groupItem = 9,
            .engineName = "rolled steel shape",
            .blockComment = " = Section type =  steel AISC section, strong axis",
            .materials = Steel,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::SteelShape,
            .fibreModel = true,
            .analysed = true,
            .summaryWithoutCurvature = true,
            .pages = SteelPages(),
            .dimensionsCaption = "Strong Axis AISC Section Dimensions",
            .typeLabel = "Steel Strong Axis AISC Section Pile",
            .description = "This shape is used to model steel strong axis AISC section piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
            .captions = SteelShape(false),
        },
        {
            .code = SectionType::RolledShapeWeak,
            .form = F::RolledShape,
            .name = "Steel AISC Section Weak Axis",
            .groupItem = 10,
            .engineName = "rolled steel shape",
            .blockComment = " = Section type =  steel AISC section, weak axis",
            .materials = Steel,
            .shear = S::Top,
            .confinement = false,
            .elevationWidth = W::SteelShape,
            .fibreModel = true,
            .analysed = true,
            .summaryWithoutCurvature = true,
            .pages = SteelPages(),
            .dimensionsCaption = "Weak Axis AISC Section Dimensions",
            .typeLabel = "Steel Weak AISC Section Pile",
            .description = "This shape is used to model weak axis steel AISC section piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
            .captions = SteelShape(false),
        },
    };
    // Returned by reference so that callers share these rows. A copy would leave the pointers from
    // FindSectionType() dangling.
    return types;
}

} // namespace

// The span views the rows without copying them and lists them in code order. A caller that wants
// the order of the editor's group has to go by `groupItem`.
std::span<const SectionTypeInfo> SectionTypes() { return Table(); }

// Finds a row by arithmetic instead of a search: the index is the code's distance from
// SectionType::First. The first code gives index 0, the rectangular row, and a code four higher
// gives index 4, the steel pipe. The pointer refers to the shared table, so the caller must not
// delete it, and it must be tested for null whenever the code may be out of range.
const SectionTypeInfo* FindSectionType(int code)
{
    const auto& types = Table();
    // The check has to come before the subtraction. A code one below First would give -1, which
    // the cast to std::size_t turns into a huge index, and operator[] on a vector does no range
    // check of its own. Both ends are inclusive, so Last itself still finds a row.
    if (code < SectionType::First || code > SectionType::Last)
        return nullptr;
    // Relies on the table having Last - First + 1 rows. If a code is added at the end and Last
    // raised, its row has to be added at the same time, or this reads past the vector.
    return &types[static_cast<std::size_t>(code - SectionType::First)];
}

// Compares the form and not the code, so one call covers a whole family. SectionForm::SteelH, for
// instance, matches both the strong and the weak axis code, and SectionForm::Prestressed matches
// all six prestressed codes.
bool IsOfForm(int code, SectionForm form)
{
    const SectionTypeInfo* type = FindSectionType(code);
    // The null test must stay on the left: && stops there for an unknown code and the row is never
    // dereferenced. The other predicates use the same pattern.
    return type && type->form == form;
}

// Reads the materials column, so a new row follows the rule through its preset with no change
// here. Micropiles answer false: their row sets concrete alone.
bool HasRebar(int code)
{
    const SectionTypeInfo* type = FindSectionType(code);
    return type && type->materials.rebar;
}

// The order of the operands matters. The result of the second lookup is dereferenced without a
// test, which is valid because HasRebar() has already returned false for a code that has no row.
// The rule is by exclusion: a type with rebar counts as having a round cage unless its form is
// Rectangular, so a new form with bars in another layout has to be excluded here too.
bool HasRoundCage(int code) { return HasRebar(code) && FindSectionType(code)->form != SectionForm::Rectangular; }

// Has a column of its own because rebar does not imply it: the cased shafts have bars but answer
// false here. Of the present rows, the rectangular section and the uncased drilled shaft answer
// true.
bool HasConfinement(int code)
{
    const SectionTypeInfo* type = FindSectionType(code);
    return type && type->confinement;
}

// Goes by the form, since no column marks a core. The `coreVoid` caption would not do as a test,
// because the hollow prestressed rows set it as well, for their void.
bool HasCore(int code)
{
    const SectionTypeInfo* type = FindSectionType(code);
    return type && type->form == SectionForm::CasedShaftWithCore;
}

// Returns a reference into the record, so an assignment through it changes `s` directly. The field
// is chosen from the section type at the moment of the call. A reference kept while
// `i_SectionType` changes goes on pointing at the earlier field, so call again after a change of
// type. The two diameters are separate fields, and switching type does not carry a value from one
// to the other. A code with no row selects the void diameter.
Real& CoreOrVoidDiameter(SectionRec& s) { return HasCore(s.i_SectionType) ? s.SectCoreDiameter : s.SectCoreVoidDiameter; }

// The read-only counterpart, chosen for a const record, returns a copy of the value. Its choice of
// field must match the overload above, or a value written through one would not be read back by
// the other.
Real CoreOrVoidDiameter(const SectionRec& s) { return HasCore(s.i_SectionType) ? s.SectCoreDiameter : s.SectCoreVoidDiameter; }

// Picks one of the caller's two sizes by the row's elevation column and does no conversion. With a
// rectangular width of 12 and a diameter of 16, a steel pipe gives 16, a square prestressed pile
// gives 12, and an AISC section gives 16 if `pipeFamily` is true and 12 if not. An elastic type
// gives an empty optional, so the caller must check before using the result. The row is taken by
// reference, so a null from FindSectionType() has to be dealt with first.
std::optional<Real> ElevationWidthOf(const SectionTypeInfo& type, Real rectWidth, Real diameter, bool pipeFamily)
{
    // There is no default case, which lets a compiler with switch warnings on point out a new
    // ElevationWidth value that is not handled here.
    switch (type.elevationWidth) {
    case ElevationWidth::RectangularWidth: return rectWidth;
    case ElevationWidth::Diameter: return diameter;
    // The one case that looks at `pipeFamily`. The AISC rows cover shapes measured either way, so
    // the type alone cannot settle which size applies and the caller has to say.
    case ElevationWidth::SteelShape: return pipeFamily ? diameter : rectWidth;
    // Empty instead of zero, so that "no single width" cannot be mistaken for a width of 0.
    case ElevationWidth::ElasticShape: return std::nullopt;
    }
    // Reached when the column holds a value outside the enumerators. It also gives the function a
    // return on every path, since a switch over an enum does not count as exhaustive in the
    // language.
    return std::nullopt;
}
