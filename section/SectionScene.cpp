/*
 * Turns a section record into a list of discs, rectangles and polygons that show its
 * cross-section, without painting anything. BuildSectionView makes sure there is a bar catalogue
 * and runs a ViewBuilder once; the section's type picks a drawing method, which sets the extent
 * and appends shapes to one shared view. Shapes are stacked from the outside in, concrete first,
 * then hoops, then bars or strands, so another order would hide the smaller parts. The description
 * comes last because it needs the extent and the bar and strand counts. The free functions at the
 * end supply bar sizes, strand diameters and a default cover.
 */
#include "section/SectionScene.h"

#include "model/InputCodes.h"
#include "model/SectionTypes.h"
#include "model/RebarTables.h"
#include "model/StrandTables.h"
#include "section/ElasticShapes.h"
#include "section/SectionTypePages.h"

#include <algorithm>

namespace {

constexpr int SiUnits = 2;
constexpr Real MillimetresPerInch = 25.4L;
// The corner cut of an octagon, as a fraction of its width.
constexpr Real OctagonCut = 0.2929L;

using Kind = ScenePrimitive::Kind;

// Builds one view and gives it away by moving it out, so an instance serves for a single Build
// call. It holds the section and the context by reference, and both must outlive it.
class ViewBuilder {
public:
    ViewBuilder(const SectionRec& s, const SectionSceneContext& context)
        : s_(s), t_(FindSectionType(s.i_SectionType)), c_(context)
    {
    }

    SectionView Build()
    {
        // A type code with no entry gives an empty view. The drawing methods read t_ without
        // testing it, so this check has to stay ahead of them.
        if (!t_)
            return std::move(v_);
        switch (t_->form) {
        case SectionForm::Rectangular: Rectangular(); break;
        case SectionForm::DrilledShaft: DrilledShaft(); break;
        case SectionForm::CasedShaft:
        case SectionForm::CasedShaftWithCore: CasedShaft(); break;
        case SectionForm::SteelPipe: SteelPipe(); break;
        case SectionForm::Prestressed:
            // Octagons take the same path as squares, since SquarePrestressed builds both from
            // eight corners and varies the corner cut.
            if (t_->outline == PrestressOutline::Round)
                RoundPrestressed();
            else
                SquarePrestressed();
            break;
        case SectionForm::Elastic:
        case SectionForm::ElasticPlastic: Elastic(); break;
        case SectionForm::Micropile: Micropile(); break;
        case SectionForm::SteelH: HSection(t_->strongAxis, false, s_.SectRectWidth, s_.SectRectDepth); break;
        case SectionForm::RolledShape: RolledShape(); break;
        case SectionForm::NonlinearEI: break; // a section given by its bending has no cross-section to draw
        }
        Describe();
        return std::move(v_);
    }

private:
    SectionScene& Scene() { return v_.scene; }

    // The type drawn and the bars or strands placed in it.
    void Describe()
    {
        // A drawing without an extent keeps an empty description, even if strands were counted for
        // a section that has no width.
        if (!Scene().HasExtent())
            return;
        std::string text = "Cross-section of the " + std::string(t_->name);
        if (strandsDrawn_ > 0)
            text += " with " + std::to_string(strandsDrawn_) + (strandsDrawn_ == 1 ? " strand" : " strands");
        else if (barsDrawn_ > 0)
            text += " with " + std::to_string(barsDrawn_) + (barsDrawn_ == 1 ? " bar" : " bars");
        Scene().description = text;
    }

    void Extent(Real width, Real height)
    {
        Scene().extentWidth = width;
        Scene().extentHeight = height;
    }

    void Disc(SectionPoint centre, Real diameter, SceneColour fill, SceneColour pen = SceneColour::Black, bool hatched = false)
    {
        ScenePrimitive p;
        p.kind = Kind::Disc;
        p.centre = centre;
        p.diameter = diameter;
        p.fill = fill;
        p.pen = pen;
        p.hatched = hatched;
        Scene().items.push_back(p);
    }

    void Rectangle(SectionPoint centre, SectionPoint half, SceneColour fill)
    {
        ScenePrimitive p;
        p.kind = Kind::Rectangle;
        p.centre = centre;
        p.half = half;
        p.fill = fill;
        Scene().items.push_back(p);
    }

    void Polygon(std::vector<SectionPoint> points, SceneColour fill)
    {
        ScenePrimitive p;
        p.kind = Kind::Polygon;
        p.points = std::move(points);
        p.fill = fill;
        Scene().items.push_back(p);
    }

    // A wall of the outer colour around an inside of the inner colour; a wall of 0 is an outlined disc of
    // the inner colour, a negative wall a plain concrete disc.
    void Ring(SceneColour outer, SceneColour inner, Real wall, Real diameter)
    {
        // A diameter of 30 with a wall of 0.5 becomes a disc of 30 with a disc of 29 over it, and
        // the wall is the rim left showing.
        Disc({}, diameter, wall > 0 ? outer : SceneColour::Silver);
        if (wall >= 0)
            Disc({}, diameter - 2 * wall, inner);
    }

    void CasingRing(SceneColour inner, Real wall, Real diameter) { Ring(SceneColour::Red, inner, wall, diameter); }

    // A wall of 0 gives a solid grey disc here, whereas CasingRing with a wall of 0 would show the
    // inside colour. The general elastic shape relies on this when it passes 0.
    void Pipe(Real wall, Real diameter)
    {
        if (diameter <= 0)
            return;
        Extent(diameter, diameter);
        if (wall > 0)
            CasingRing(SceneColour::Face, wall, diameter);
        else
            Disc({}, diameter, SceneColour::Silver);
    }

    // An H shape, flanges horizontal for the strong axis. Alone it fills the drawing; as a core it takes
    // the scale of the casing around it.
    void HSection(bool strongAxis, bool asCore, Real bf, Real d)
    {
        const Real tw = s_.WebThickness;
        // The clear height between the flanges. A depth of 12 with flanges of 0.5 leaves 11, so
        // the flange faces lie 6 and 5.5 from the centre.
        const Real hw = d - 2 * s_.FlangeThickness;
        if (!asCore) {
            // The extent is a square on the larger dimension, so a shape 8 wide and 12 deep is
            // scaled by 12 whichever axis it is drawn for.
            const Real g = std::max(bf, d);
            if (g <= 0)
                return;
            Extent(g, g);
        }
        std::vector<SectionPoint> outline;
        // Twelve corners in one run around the shape from the lower left; a corner out of order
        // would make the sides cross. The weak-axis list swaps the roles of x and y, which lays
        // the web horizontal.
        if (strongAxis)
            outline = {{-bf / 2, -d / 2}, {bf / 2, -d / 2},  {bf / 2, -hw / 2}, {tw / 2, -hw / 2},
                       {tw / 2, hw / 2},  {bf / 2, hw / 2},  {bf / 2, d / 2},   {-bf / 2, d / 2},
                       {-bf / 2, hw / 2}, {-tw / 2, hw / 2}, {-tw / 2, -hw / 2}, {-bf / 2, -hw / 2}};
        else
            outline = {{-d / 2, -bf / 2}, {-hw / 2, -bf / 2}, {-hw / 2, -tw / 2}, {hw / 2, -tw / 2},
                       {hw / 2, -bf / 2}, {d / 2, -bf / 2},   {d / 2, bf / 2},    {hw / 2, bf / 2},
                       {hw / 2, tw / 2},  {-hw / 2, tw / 2},  {-hw / 2, bf / 2},  {-d / 2, bf / 2}};
        Polygon(std::move(outline), SceneColour::Red);
    }

    // The bar size chosen for automatic bars: none for the cored shaft without a chosen size.
    BarSize AutomaticBar() const
    {
        // The empty size has diameter 0. A size of exactly 0 does not stop here: it goes on to
        // ChosenBarSize, which works from the area entered.
        if (t_->form == SectionForm::CasedShaftWithCore && s_.i_SectBarSize < 0)
            return {};
        return ChosenBarSize(*c_.rebars, c_.units, s_.i_SectBarSize, s_.SectBarArea);
    }

    int Bundle() const { return s_.i_SectNumBarsInBundle; }

    // Draws the bars if the layout reports itself placed, and keeps the layout in the view either
    // way. The offset goes into the drawn centres alone, so the kept positions are still the
    // unshifted ones.
    void AutomaticBars(BarLayout layout, const BarSize& bar, Real offset)
    {
        if (layout.Placed())
            for (const SectionPoint& p : layout.positions)
                OneBar({p.x, p.y + offset}, bar.diameter, bar.innerDiameter);
        // Moved after the loop, which still reads the positions.
        v_.barLayout = std::move(layout);
    }

    void ManualBars(Real offset)
    {
        // The record's bar arrays are read from slot 1, and the clamp keeps a count taken from the
        // data within the limit for bars.
        const int n = std::clamp(s_.i_ManualNumBars, 0, MaxSectionBars);
        for (int i = 1; i <= n; ++i) {
            const int index = s_.ia_ManualSectBarNdx[i];
            // Starts from the bar's own stored diameter as a solid bar. An index above 0 replaces
            // that with the catalogue size, including the bore of a hollow bar. The area is left
            // at 0 because the drawing has no use for it.
            BarSize bar{s_.are_SectBarDiam[i], 0, 0};
            if (index > 0)
                bar = ChosenBarSize(*c_.rebars, c_.units, index, 0);
            OneBar({s_.are_SectBarXc[i], s_.are_SectBarYc[i] + offset}, bar.diameter, bar.innerDiameter);
        }
    }

    void OneBar(SectionPoint centre, Real diameter, Real innerDiameter)
    {
        ++barsDrawn_;
        Disc(centre, diameter, SceneColour::Red);
        if (innerDiameter > 0)
            Disc(centre, innerDiameter, SceneColour::Aqua);
    }

    // Hoops, spirals and tie legs, drawn under the longitudinal bars.
    void TransverseReinforcement(bool rectangular)
    {
        if (!s_.b_SectConfined || s_.i_SectConfBarnumber <= 0)
            return;
        // A size below 1 takes the diameter entered with the section, a larger one the
        // catalogue's. Either must come out above 0 for hoops to be drawn.
        const Real dt = s_.i_SectConfBarSize < 1 ? s_.SectConfBarDiam
                                                 : ChosenBarSize(*c_.rebars, c_.units, s_.i_SectConfBarSize, 0).diameter;
        if (dt <= 0)
            return;
        const Real c = s_.SectRebarCover;
        if (!rectangular) {
            // The hoop's inner face lies on the cover line. A width of 36, a cover of 3 and a hoop
            // of 0.5 give an outer diameter of 31 and an inner one of 30. The ring's grey inside
            // paints over whatever is there, which is why bars must be added later. Bars placed by
            // hand get no hoop in a round shaft.
            if (s_.b_SectRebarInCircle)
                Ring(SceneColour::Maroon, SceneColour::Silver, dt, s_.SectWidthDiameter - 2 * c + 2 * dt);
            return;
        }
        const Real w = s_.SectRectWidth, d = s_.SectRectDepth;
        if (s_.i_SectRebarPattern == CircleBarPattern) {
            Ring(SceneColour::Maroon, SceneColour::Silver, dt, std::min(w, d) - 2 * c + 2 * dt);
        } else if (s_.i_SectRebarPattern == RectangleBarPattern) {
            // The distances between the centre lines of the outer legs. A width of 24, a cover of
            // 3 and legs of 0.5 give lx = 18.5, so the outer legs are centred at 9.25 and their
            // inner faces lie at 9.
            const Real lx = w - 2 * c + dt, ly = d - 2 * c + dt;
            // The inner faces of the outer legs lie on the cover line; one leg stands on the axis.
            const auto at = [](int i, int count, Real length) { return count > 1 ? -length / 2 + i * length / (count - 1) : 0; };
            const int nx = std::clamp(s_.i_SectConfLegsX, 0, MaxSectionBars);
            const int ny = std::clamp(s_.i_SectConfLegsY, 0, MaxSectionBars);
            // Three legs over 18.5 stand at -9.25, 0 and 9.25. Their ends run dt / 2 beyond the
            // centre lines of the outer crossing legs, which closes the corners.
            for (int i = 0; i < nx; ++i)
                Rectangle({at(i, nx, lx), 0}, {dt / 2, ly / 2 + dt / 2}, SceneColour::Maroon);
            for (int j = 0; j < ny; ++j)
                Rectangle({0, at(j, ny, ly)}, {lx / 2 + dt / 2, dt / 2}, SceneColour::Maroon);
        }
    }

    Real Offset() const { return s_.b_SectRebarOffset ? s_.SectRebarOffset : 0; }

    void Rectangular()
    {
        const Real w = s_.SectRectWidth, d = s_.SectRectDepth;
        if (w > 0 && d > 0) {
            Extent(w, d);
            Rectangle({}, {w / 2, d / 2}, SceneColour::Silver);
            TransverseReinforcement(true);
            // The rectangular section shifts its bars by the offset whether or not the offset is ticked.
            const Real offset = s_.SectRebarOffset;
            const BarSize bar = AutomaticBar();
            const Real cover = s_.SectRebarCover;
            const int n = s_.i_SectNumBars;
            switch (s_.i_SectRebarPattern) {
            // A circle in a rectangle is sized by the shorter side, the same side the hoop uses.
            case CircleBarPattern: AutomaticBars(PlaceBarsInCircle(n, Bundle(), std::min(w, d), cover, bar.diameter), bar, offset); break;
            case RectangleBarPattern:
                AutomaticBars(PlaceBarsInRectangle(n, s_.i_SectRebarNumberX, s_.i_SectRebarNumberY, w, d, cover, bar.diameter, Bundle()),
                              bar, offset);
                break;
            case ManualBarPattern: ManualBars(offset); break;
            default: break;
            }
        }
        // Set outside the size check, so a section without dimensions still asks for its axis,
        // which spans the paint area and needs no extent.
        Scene().bendingAxis = true;
    }

    // The bars of a round shaft: on a circle inside the given diameter, or as the user placed them.
    void CircleOrManualBars(Real diameter)
    {
        if (s_.b_SectRebarInCircle) {
            const BarSize bar = AutomaticBar();
            AutomaticBars(PlaceBarsInCircle(s_.i_SectNumBars, Bundle(), diameter, s_.SectRebarCover, bar.diameter), bar, Offset());
        } else {
            ManualBars(Offset());
        }
    }

    void DrilledShaft()
    {
        const Real d = s_.SectWidthDiameter;
        if (d > 0) {
            Extent(d, d);
            Disc({}, d, SceneColour::Silver);
            TransverseReinforcement(false);
            CircleOrManualBars(d);
        }
        Scene().bendingAxis = true;
    }

    // Adds a core to a casing already drawn; a core type that fits neither branch adds nothing. A
    // pipe core reads the core diameter and wall, an H core the rectangular width and depth.
    void Core()
    {
        const Real dk = s_.SectCoreDiameter, wk = s_.SectCoreWallThick;
        const int core = s_.i_CoreType;
        // A rolled shape of the pipe family is drawn as a pipe, the others as the H its outline is drawn by.
        if (core == CoreType::Pipe || (CoreType::IsRolledShape(core) && c_.pipeFamily))
            Ring(SceneColour::Red, s_.b_FillCoreWithConcrete ? SceneColour::Silver : SceneColour::Face, wk, dk);
        else if (CoreType::IsSteelH(core) || CoreType::IsRolledShape(core))
            HSection(CoreType::StrongAxis(core), true, s_.SectRectWidth, s_.SectRectDepth);
    }

    void CasedShaft()
    {
        const Real d = s_.SectWidthDiameter, wall = s_.SectCasingWallThick, inside = d - 2 * wall;
        if (d > 0) {
            Extent(d, d);
            CasingRing(SceneColour::Silver, wall, d);
            // The core has to follow the casing, whose fill would cover it, and precede the bars,
            // which lie on top.
            if (t_->form == SectionForm::CasedShaftWithCore)
                Core();
            // Bars are laid out in the bore, not in the casing: a diameter of 36 with a wall of
            // 0.5 passes on 35. A wall that takes up the whole diameter leaves no room, and no
            // bars are drawn.
            if (inside > 0)
                CircleOrManualBars(inside);
        }
        Scene().bendingAxis = true;
    }

    void SteelPipe()
    {
        const Real d = s_.SectWidthDiameter;
        if (d > 0) {
            Extent(d, d);
            CasingRing(SceneColour::Face, s_.SectCasingWallThick, d);
        }
        Scene().bendingAxis = true;
    }

    // The strands of a prestressed section; false when the strand input stops the drawing.
    bool Strands(Real width, Real offset)
    {
        const int family = s_.i_StrandFamilyType;
        std::vector<std::pair<SectionPoint, Real>> strands;
        if (s_.b_AutoPositionStrands) {
            const int n = s_.i_SectNumStrands;
            // These cases end without a message, so a negative size index is silent while one past
            // the end of the family sets the problem below. Both callers take the bending axis
            // from the result, so false also leaves the axis off.
            if (s_.SectStrandCover <= 0 || n <= 0 || s_.i_StrandSizeNdxInFamily < 0 || family < 0)
                return false;
            const std::optional<Real> d = StrandDiameterOf(family, s_.i_StrandSizeNdxInFamily, c_.units);
            if (!d) {
                v_.problem = StrandIndexMessage;
                return false;
            }
            BarLayout layout;
            switch (s_.i_StrandPatternType) {
            case 0: layout = PlaceBarsInCircle(n, 1, width, s_.SectStrandCover, *d); break;
            case 1: layout = PlaceStrandsInSquare(n, width, s_.SectStrandCover, *d); break;
            case 2: layout = PlaceStrandsInWeakSquare(n, width, s_.SectStrandCover, *d); break;
            default: return false;
            }
            for (const SectionPoint& p : layout.positions)
                strands.push_back({p, *d});
            // Kept without the offset, which the drawing loop below adds for itself.
            v_.strandLayout = std::move(layout);
        } else {
            // A strand without a size of its own has the size of the strand before it.
            Real d = 0;
            const int n = std::clamp(s_.i_SectNumStrands, 0, MaxSectionBars);
            for (int j = 1; j <= n; ++j) {
                const int size = s_.ia_StrandManualSizeIndexInFamily[j];
                // A size outside the family drops the strand and leaves d unchanged. With sizes 3,
                // -1, one out of range and -1, strands 1, 2 and 4 are drawn, all with the diameter
                // of size 3. A -1 in first place gives a diameter of 0.
                if (size != -1) {
                    const std::optional<Real> own = StrandDiameterOf(family, size, c_.units);
                    if (!own) {
                        v_.problem = StrandIndexMessage;
                        continue;
                    }
                    d = *own;
                }
                strands.push_back({{s_.are_SectBarXc[j], s_.are_SectBarYc[j]}, d});
            }
        }
        for (const auto& [p, d] : strands)
            Disc({p.x, p.y + offset}, d, SceneColour::Red);
        strandsDrawn_ += static_cast<int>(strands.size());
        return true;
    }

    void RoundPrestressed()
    {
        const Real d = s_.SectWidthDiameter;
        if (d <= 0)
            return;
        Extent(d, d);
        Disc({}, d, SceneColour::Silver);
        // With a wall of 0 the ring becomes an outlined disc, so the void shows no steel rim.
        if (t_->hollow)
            CasingRing(SceneColour::Face, 0, s_.SectCoreVoidDiameter);
        // The call adds the strands to the scene as well as deciding the axis, so it is needed
        // even where the axis is of no interest.
        Scene().bendingAxis = Strands(d, Offset());
    }

    void SquarePrestressed()
    {
        const bool octagon = t_->outline == PrestressOutline::Octagon;
        const Real w = s_.SectRectWidth;
        // A square without a width is outlined at width 1; its strands use the width as it is.
        const Real outline = octagon || w > 0 ? w : 1;
        if (outline > 0) {
            // An octagon of width 20 has a cut of 5.858. Its flat sides keep 20 - 2 * 5.858 =
            // 8.284 and its slanted sides measure 5.858 * sqrt(2) = 8.284, so it is regular. A
            // square uses its own chamfer; at 0 the eight corners fall together in pairs.
            const Real c = octagon ? OctagonCut * w : s_.SectChamfer;
            const Real h = outline / 2;
            Extent(outline, outline);
            Polygon({{-h + c, -h}, {h - c, -h}, {h, -h + c}, {h, h - c}, {h - c, h}, {-h + c, h}, {-h, h - c}, {-h, -h + c}},
                    SceneColour::Silver);
            if (t_->hollow)
                Disc({}, s_.SectCoreVoidDiameter, SceneColour::Face);
        }
        // No offset is passed here, unlike the round section, which shifts its strands when the
        // offset is ticked.
        Scene().bendingAxis = Strands(w, 0);
    }

    void Elastic()
    {
        // These two fields change meaning with the shape: top is a width or a diameter, and t is a
        // depth for rectangles and H shapes but a wall thickness for pipes.
        const Real top = s_.SectEWidthTop, t = s_.SectTopDim;
        const int shape = s_.i_Geometric_Shape;
        switch (shape) {
        case RectangularShapeCode:
            if (top > 0 && t > 0) {
                Extent(top, t);
                Rectangle({}, {top / 2, t / 2}, SceneColour::Silver);
            }
            break;
        case CircularShapeCode:
            if (top > 0) {
                Extent(top, top);
                Disc({}, top, SceneColour::Silver);
            }
            break;
        case PipeShapeCode:
            if (top > 0) {
                Extent(top, top);
                CasingRing(SceneColour::Face, t, top);
            }
            break;
        case HPileStrongShapeCode:
        case HPileWeakShapeCode: HSection(shape == HPileStrongShapeCode, false, top, t); break;
        case EmbeddedPoleShapeCode:
            if (top > 0) {
                // The hole is not drawn smaller than the pole. A pole of 30 in a hole of 36 leaves
                // a hatched rim of 3; in a hole of 24 the scale is 30 and the pole covers the
                // hatching completely.
                const Real g = std::max(s_.SectWidthDiameter, top);
                Extent(g, g);
                Disc({}, g, SceneColour::Silver, SceneColour::Maroon, true);
                Disc({}, top, SceneColour::Silver);
            }
            break;
        case AiscStrongShapeCode:
        case AiscWeakShapeCode:
            // The shape code gives just the axis; whether the shape is a pipe or an H comes from
            // the family in the context.
            if (c_.pipeFamily)
                Pipe(t, top);
            else
                HSection(shape == AiscStrongShapeCode, false, top, t);
            break;
        case GeneralShapeCode: Pipe(0, top); break;
        default: break;
        }
        Scene().bendingAxis = true;
        Scene().label = {shape == EmbeddedPoleShapeCode ? " Embedded Pole " : " Elastic Section "};
        if (t_->form == SectionForm::ElasticPlastic)
            Scene().label.push_back("with specified Mult");
        // The two solid shapes are filled grey, so their label gets the same grey behind it.
        Scene().labelBackground =
            shape == RectangularShapeCode || shape == CircularShapeCode ? SceneColour::Silver : SceneColour::Face;
    }

    void Micropile()
    {
        // The pile is drawn round, with its diameter taken from the rectangular width.
        const Real w = s_.SectRectWidth;
        if (w <= 0)
            return;
        Extent(w, w);
        Disc({}, w, SceneColour::Silver);
        Scene().bendingAxis = true;
    }

    void RolledShape()
    {
        // A pipe reads the shaft diameter and casing wall, an H the rectangular width and depth.
        // Neither path turns on the bending axis.
        if (c_.pipeFamily)
            Pipe(s_.SectCasingWallThick, s_.SectWidthDiameter);
        else
            HSection(t_->strongAxis, false, s_.SectRectWidth, s_.SectRectDepth);
    }

    const SectionRec& s_;
    const SectionTypeInfo* t_;
    const SectionSceneContext& c_;
    SectionView v_;
    int barsDrawn_ = 0;
    int strandsDrawn_ = 0;
};

} // namespace

SectionView BuildSectionView(const SectionRec& s, const SectionSceneContext& context)
{
    // Puts the application's catalogue in place of a null one, so the builder can follow the
    // pointer without testing it. The copy is a named local because the builder keeps a reference
    // to it until Build returns.
    const SectionSceneContext withCatalogue{context.units, context.rebars ? context.rebars : &ApplicationRebars(),
                                            context.pipeFamily};
    return ViewBuilder(s, withCatalogue).Build();
}

std::optional<Real> FallbackRebarCover(int sectionType, int units)
{
    const bool si = units == SiUnits;
    const SectionTypeInfo* type = FindSectionType(sectionType);
    // An unknown type borrows a form that has no case below, and so gets no cover. The SI values
    // are the inch values converted: 3 inches are 76.2 and 4 inches 101.6.
    switch (type ? type->form : SectionForm::Micropile) {
    case SectionForm::Rectangular:
    case SectionForm::DrilledShaft: return si ? 76.2L : 3.0L;
    case SectionForm::CasedShaft: return si ? 4 * MillimetresPerInch : 4.0L;
    default: return std::nullopt;
    }
}

BarSize ChosenBarSize(const RebarCatalogue& rebars, int units, int index, Real userArea)
{
    BarSize bar;
    if (index > 0) {
        // The catalogue call also reports a weight, which is dropped here.
        Real weight = 0;
        rebars.GetRebarProperties(units, index, bar.diameter, bar.area, weight, bar.innerDiameter);
    } else {
        // The inner diameter stays 0, so a bar given by its area counts as solid.
        bar.area = userArea;
        bar.diameter = BarDiameterFromArea(userArea);
    }
    return bar;
}

std::optional<Real> StrandDiameterOf(int family, int sizeIndex, int units)
{
    // The order matters: the family is checked before its size is asked for, and both indices
    // before the table position is worked out from them.
    if (family < 0 || family >= NumStrandFamilies || sizeIndex < 0 || sizeIndex >= StrandFamilySize(family))
        return std::nullopt;
    // The table is in inches, so a strand of 0.5 comes back as 12.7 in SI units.
    const Real inches = StrandDiameter(StrandTableIndex(family, sizeIndex));
    return units == SiUnits ? inches * MillimetresPerInch : inches;
}
