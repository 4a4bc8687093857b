#include "model/SectionTypes.h"

#include "model/SectionRec.h"

namespace {

using F = SectionForm;
using O = PrestressOutline;
using P = SectionPage;
using W = ElevationWidth;
using S = ShearCapacities;

constexpr const char* CasingWall = "Casing Wall Thickness";
constexpr const char* BarCover = "Concrete Cover to Edge of Bar";
constexpr const char* AnnulusCover = "Concrete Annulus to Edge of Bar";
constexpr const char* StrandCover = "Concrete Cover to Edge of Strand";
constexpr const char* StrandCoverHint = "Recommended minimum of 1 inch or 25 mm";

constexpr SectionMaterials ReinforcedConcrete{.concrete = true, .rebar = true};
constexpr SectionMaterials CasedConcrete{.concrete = true, .rebar = true, .steel = true};
constexpr SectionMaterials Steel{.steel = true};
constexpr SectionMaterials PrestressedConcrete{.concrete = true, .strands = true};
constexpr SectionMaterials ElasticProperties{.elastic = true};

// Functions, not objects: the table may first be read while another file's objects are initialised (the
// editor's list of type names), before the objects of this file are constructed.
std::vector<SectionPage> ConcreteBars() { return {P::Concrete, P::Reinforcement, P::Confinement}; }
std::vector<SectionPage> CasedPages() { return {P::Concrete, P::Reinforcement, P::Casing}; }
std::vector<SectionPage> PrestressedPages() { return {P::Concrete, P::Prestressing}; }
std::vector<SectionPage> SteelPages() { return {P::Casing}; }

SectionCaptions Prestressed(bool round, bool hollow, const char* coverHint = StrandCoverHint)
{
    SectionCaptions c;
    if (round)
        c.diameter = "Section Diameter";
    else
        c.width = "Section Width";
    c.casingWall = CasingWall;
    if (hollow)
        c.coreVoid = "Void Diameter";
    c.cover = StrandCover;
    c.coverHint = coverHint;
    return c;
}

SectionCaptions SteelShape(bool hSection)
{
    SectionCaptions c;
    c.width = "Flange Width";
    c.depth = "Section Depth";
    c.cover = BarCover;
    c.casingYield = hSection ? "Yield Stress of H Section" : "Yield Stress of AISC Section";
    c.casingModulus = hSection ? "Elastic Modulus of H Section" : "Elastic Modulus of AISC Section";
    return c;
}

const std::vector<SectionTypeInfo>& Table()
{
    static const std::vector<SectionTypeInfo> types = {
        {SectionType::Rectangular, F::Rectangular, O::None, false, false, "Rectangular Concrete Section", 2,
         "rectangular concrete", " = Section type =  rectangular", ReinforcedConcrete, S::Top, true,
         W::RectangularWidth, true, true, ConcreteBars(), "Rectangular Section Dimensions", "Rectangular Section",
         "This shape is used to define the properties of a rectangular shape that may or may not be square. This shape is composed of normal (i.e. non-prestressed concrete). Reinforcing steel bars may be arranged in either a rectangular or circular pattern.",
         {.width = "Section Width", .casingWall = CasingWall, .cover = BarCover}},
        {SectionType::DrilledShaft, F::DrilledShaft, O::None, false, false, "Round Concrete Shaft (Bored Pile)", 3,
         "drilled shaft", " = Section type =  drilled shaft", ReinforcedConcrete, S::Top, true, W::Diameter, true, true,
         ConcreteBars(), "Shaft Dimensions", "Drilled Shaft",
         "This shape is used to model uncased drilled shafts or bored piles. The reinforcing bars for drilled shafts are typically arranged in a circular pattern, either as single bars or as two-bar or three-bar bundles. It is strongly advised that the bar pattern be symmetrical and that no fewer than 8 bars or bundles be selected. Use of fewer than 8 bars or bundles may result in deficient moment capacity if the rebar cage is inadvertently rotated either during concrete placement or removal of temporary casing used during construction. It is recommended that the minimum cover thickness be specified as 3 inches or 75 mm for drilled shafts constructed without temporary casing and as 4 inches or 100 mm for drilled shafts constructed using temporary casing. In cases where alignment of shaft steel with column steel is critical, a rebar cover may be specified as 6 inches (150 mm) to allow alignment with column steel and to permit use of the typical horizontal construction tolerance of 3 inches (75 mm) for shaft position. If the rebar is permitted to be offset, the user should run an analysis in which the effect of offset rebar is included.",
         {.diameter = "Section Diameter", .casingWall = CasingWall, .cover = BarCover,
          .coverHint = "Recommended minimum of 3 inches or 75 mm"}},
        {SectionType::CasedShaft, F::CasedShaft, O::None, false, false, "Round Concrete Shaft with Permanent Casing", 4,
         "cased drilled shaft", " = Section type =  drilled shaft with casing", CasedConcrete, S::Top, false,
         W::Diameter, true, true, CasedPages(), "Shaft Dimensions", "Cased Drilled Shaft",
         "This shape is used to model a round shaft (or bored pile) with permanent casing. The designing engineer should be aware that bond development length for smooth casing may be uncertain due to the unquantifiable effects of casing cleanliness and method of concrete placement. In addition, axial side resistance may be degraded along the outside of the permanent casing if the casing is not placed using an impact hammer (i.e. placed into pre-drilled hole or driven using vibratory hammer). ",
         {.diameter = "Casing Outside Diam.", .casingWall = CasingWall, .cover = AnnulusCover,
          .coverHint = "Recommended minimum is 4 inches or 100 mm for cased shafts",
          .casingYield = "Yield Stress of Casing", .casingModulus = "Elastic Modulus of Casing"}},
        {SectionType::CasedShaftWithCore, F::CasedShaftWithCore, O::None, false, false,
         "Round Shaft with Casing and Core/Insert", 5, "cased drilled shaft with core",
         " = Section type =  drilled shaft with casing and core", CasedConcrete, S::Top, false, W::Diameter, true, true,
         CasedPages(), "Shaft Dimensions", "Cased Shaft with Core",
         "The shape is used to model a round shaft (or bored pile) with permanent casing and a structural steel section core/insert. Rebar may or may not be used with this shape. However, the use of rebar may make it difficult to place concrete without voids if the maximum aggregate size is too large. The designing engineer should be aware that bond development length for smooth casing is uncertain due to the unquantifiable effects of casing cleanliness and method of concrete placement. In addition, axial side resistance may be degraded along the permanent casing if the permanent casing is placed into a pre-drilled hole.",
         {.diameter = "Casing Outside Diam.", .casingWall = CasingWall, .coreVoid = "Core Diameter",
          .cover = AnnulusCover, .coverHint = "Recommended minimum cover is 4 inches or 100 mm for cased shafts",
          .casingYield = "Yield Stress of Casing", .casingModulus = "Elastic Modulus of Casing",
          .coreYield = "Yield Stress of Core/Insert", .coreModulus = "Elastic Modulus of Core/Insert"}},
        {SectionType::SteelPipe, F::SteelPipe, O::None, false, false, "Steel Pipe Section", 6, "steel pipe",
         " = Section type =  steel pipe", Steel, S::Top, false, W::Diameter, true, true, SteelPages(),
         "Pipe Pile Dimensions", "Steel Pipe Pile",
         "This shape is used to model steel pipe piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
         {.diameter = "Pipe Outside Diameter", .casingWall = "Pipe Wall Thickness", .cover = BarCover,
          .casingYield = "Yield Stress of Pipe", .casingModulus = "Elastic Modulus of Pipe"}},
        {SectionType::RoundPrestressed, F::Prestressed, O::Round, false, false, "Round Prestressed Concrete ", 11,
         "prestressed concrete", " = Section type =  circular prestressed", PrestressedConcrete, S::Top, false,
         W::Diameter, true, true, PrestressedPages(), "Round PS Pile Dimensions", "Round Prestressed Pile",
         "This shape is used to model circular prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. he typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier.",
         Prestressed(true, false)},
        {SectionType::HollowRoundPrestressed, F::Prestressed, O::Round, true, false,
         "Round Prestressed Concrete  with Void", 12, "prestressed concrete",
         " = Section type =  hollow circular prestressed", PrestressedConcrete, S::Top, false, W::Diameter, true, true,
         PrestressedPages(), "Round PS Pile Dimensions", "Round PS Pile with Void",
         "This shape is used to model extruded prestressed piles with voids that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa). The designing engineer must obtain the level of prestress from the pile supplier.",
         Prestressed(true, true)},
        {SectionType::SquarePrestressed, F::Prestressed, O::Square, false, false, "Square Prestressed Concrete", 13,
         "prestressed concrete", " = Section type =  square prestressed", PrestressedConcrete, S::Top, false,
         W::RectangularWidth, true, true, PrestressedPages(), "Square PS Pile Dimensions", "Square Prestressed Pile",
         "The square prestressed pile shape is used to model prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum concrete cover thickness of 1 inch or 25 mm over the prestressing stands is recommended.",
         Prestressed(false, false)},
        {SectionType::HollowSquarePrestressed, F::Prestressed, O::Square, true, false,
         "Square Prestressed Concrete with Void", 14, "prestressed concrete",
         " = Section type =  square hollow prestressed", PrestressedConcrete, S::Top, false, W::RectangularWidth, true,
         true, PrestressedPages(), "Square PS Pile Dimensions", "Square PS Pile with Void",
         "The square prestressed pile with void shape is used to model extruded prestressed piles with voids that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch (25 mm) over the prestressing stands is recommended.",
         Prestressed(false, true)},
        {SectionType::OctagonalPrestressed, F::Prestressed, O::Octagon, false, false, "Octagonal Prestressed Concrete ",
         15, "prestressed concrete", " = Section type =  octagonal prestressed", PrestressedConcrete, S::Top, false,
         W::RectangularWidth, true, true, PrestressedPages(), "Octagonal PS Pile Dimensions", "Octagonal Prestressed Pile",
         "The octagonal prestressed pile shape is used to model prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch or 25 mm over the prestressing stands is recommended.",
         Prestressed(false, false)},
        {SectionType::HollowOctagonalPrestressed, F::Prestressed, O::Octagon, true, false,
         "Octagonal Prestressed Concrete  with Void", 16, "prestressed concrete",
         " = Section type =  octagonal hollow prestressed", PrestressedConcrete, S::Top, false, W::RectangularWidth,
         true, true, PrestressedPages(), "Octagonal PS Pile Dimensions", "Octagonal PS Pile with Void",
         "The octagonal prestressed pile with void shape is used to model extruded prestressed piles that undergo nonlinear bending. The prestressing force before losses typically ranges from 70% to 80% of the yield capacity of the reinforcement. The level of prestress specified may have a noticeable effect on pile response. The typical level of prestress after losses varies from 600 to 1,200 psi (4,140 to 8,270 kPa) and the designing engineer must obtain the level of prestress from the pile supplier. A minimum cover of 1 inch (25 mm) over the prestressing stands is recommended. Recommended minimum of 1 inch or 25 mm.",
         Prestressed(false, true, "")},
        {SectionType::Elastic, F::Elastic, O::None, false, false, "Elastic Section (Non-yielding)", 0, "elastic",
         " = Section type =  elastic section", ElasticProperties, S::None, false, W::ElasticShape, false, true, {},
         "Dimensions and Properties", "Elastic Pile (non-yielding)",
         "This shape is used to model an elastic section shape that is non-yielding. This shape is defined only by its width, cross-sectional area, and moment of inertia. The designing engineer must check the magnitude of moment developed in the pile does not exceed the allowable moment capacity for the pile being analyzed. For some structural shapes, the allowable moment capacity may be determined by the compact section criteria of the section.",
         {}},
        {SectionType::ElasticPlastic, F::ElasticPlastic, O::None, false, false,
         "Elastic Section with Specified Moment Capacity", 1, "elastic-plastic",
         " = Section type =  elastic-plastic section", ElasticProperties, S::TopAndBottom, false, W::ElasticShape,
         false, true, {}, "Dimensions and Properties", "Elastic Pile w/Mom. Cap.",
         "This shape is used to model an elastic section with a specified moment capacity. This model assumes that the pile has a linear bending stiffness until a plastic hinge developes in the pile. For some structural shapes, the  moment capacity may be determined by the compact section criteria of the section.",
         {}},
        {SectionType::NonlinearEI, F::NonlinearEI, O::None, false, false, "User Defined Non-linear Bending Section", 17,
         "input nonlinear bending", " = Section type =  input nonlinear EI, moment vs. EI", {}, S::Top, false,
         W::Diameter, true, true, {P::NonlinearEI}, "Nonlinear EI Pile Dimensions", "",
         "The section with specified nonlinear moment-curvature relationship allows the user to analyze a section defined by its width and input nonlinear bending data. ",
         {}},
        {SectionType::Micropile, F::Micropile, O::None, false, false, "Micropile", 18, "micropile",
         " = Section type =  micropile", {.concrete = true}, S::Top, false, W::RectangularWidth, false, false,
         {P::Micropile}, nullptr, nullptr, "", {}},
        {SectionType::SteelHStrong, F::SteelH, O::None, false, true, "Steel H Section Strong Axis", 7, "steel H",
         " = Section type =  steel H section, strong axis", Steel, S::Top, false, W::RectangularWidth, true, true,
         SteelPages(), "Strong Axis H Section Dimensions", "Steel Strong Axis H Pile",
         "This shape is used to model steel strong axis H piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
         SteelShape(true)},
        {SectionType::SteelHWeak, F::SteelH, O::None, false, false, "Steel H Section Weak Axis", 8, "steel H",
         " = Section type =  steel H section, weak axis", Steel, S::Top, false, W::RectangularWidth, true, true,
         SteelPages(), "Weak Axis H Section Dimensions", "Steel Weak Axis H Pile",
         "This shape is used to model steel weak axis H piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
         SteelShape(true)},
        {SectionType::RolledShapeStrong, F::RolledShape, O::None, false, true, "Steel AISC Section Strong Axis", 9,
         "rolled steel shape", " = Section type =  steel AISC section, strong axis", Steel, S::Top, false,
         W::SteelShape, true, true, SteelPages(), "Strong Axis AISC Section Dimensions",
         "Steel Strong Axis AISC Section Pile",
         "This shape is used to model steel strong axis AISC section piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
         SteelShape(false)},
        {SectionType::RolledShapeWeak, F::RolledShape, O::None, false, false, "Steel AISC Section Weak Axis", 10,
         "rolled steel shape", " = Section type =  steel AISC section, weak axis", Steel, S::Top, false,
         W::SteelShape, true, true, SteelPages(), "Weak Axis AISC Section Dimensions", "Steel Weak AISC Section Pile",
         "This shape is used to model weak axis steel AISC section piles. This model for steel pipe pile includes the effects of nonlinear bending and the pile may develop a plastic hinge during loading. ",
         SteelShape(false)},
    };
    return types;
}

} // namespace

std::span<const SectionTypeInfo> SectionTypes() { return Table(); }

const SectionTypeInfo* FindSectionType(int code)
{
    const auto& types = Table();
    if (code < SectionType::First || code > SectionType::Last)
        return nullptr;
    return &types[static_cast<std::size_t>(code - SectionType::First)];
}

bool HasRebar(int code)
{
    const SectionTypeInfo* type = FindSectionType(code);
    return type && type->materials.rebar;
}

bool HasRoundCage(int code) { return HasRebar(code) && FindSectionType(code)->form != SectionForm::Rectangular; }

bool HasConfinement(int code)
{
    const SectionTypeInfo* type = FindSectionType(code);
    return type && type->confinement;
}

bool HasCore(int code)
{
    const SectionTypeInfo* type = FindSectionType(code);
    return type && type->form == SectionForm::CasedShaftWithCore;
}

Real& CoreOrVoidDiameter(SectionRec& s) { return HasCore(s.i_SectionType) ? s.SectCoreDiameter : s.SectCoreVoidDiameter; }

Real CoreOrVoidDiameter(const SectionRec& s) { return HasCore(s.i_SectionType) ? s.SectCoreDiameter : s.SectCoreVoidDiameter; }

std::optional<Real> ElevationWidthOf(const SectionTypeInfo& type, Real rectWidth, Real diameter, bool pipeFamily)
{
    switch (type.elevationWidth) {
    case ElevationWidth::RectangularWidth: return rectWidth;
    case ElevationWidth::Diameter: return diameter;
    case ElevationWidth::SteelShape: return pipeFamily ? diameter : rectWidth;
    case ElevationWidth::ElasticShape: return std::nullopt;
    }
    return std::nullopt;
}
