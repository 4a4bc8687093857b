#include "engine/section/SectionFibers.h"

#include "engine/section/SteelShapeOutline.h"

#include "model/BarLayouts.h"
#include "model/EngineInterface.h"
#include "model/InputCodes.h"
#include "model/SectionRec.h"
#include "model/SectionTypes.h"
#include "model/SectionsLines.h"
#include "model/StrandTables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalno::engine {

namespace {

constexpr int ConcreteLayers = 80;
constexpr int SteelLayers = 200;
constexpr Real DefaultUltimateSteelStrain = 0.09L;
// A steel section's curve runs to 20 times the yield strain, where the moment lies within a few tenths of a
// percent of the plastic moment.
constexpr Real SteelStrainMultiple = 20;
constexpr Real RolledShapeTolerance = 0.05L;

// The plot file holds at most this many points of a curve.
constexpr int MaxCurvePoints = 151;

// A table of EI against M whose first point gives the stiffness at zero moment: the curve leaves the origin with
// that stiffness and reaches the table's first moment with EI linear in M on the way, through points at
// halving fractions of that moment down to a thousandth, which takes the origin's stiffness for every smaller
// moment, and at its eighths, within the room the plot file leaves. Without them the straight piece from the origin to
// the first moment would carry that moment's stiffness all the way down.
void StartAtOrigin(MomentCurvatureCurve& c, Real originStiffness)
{
    const CurvePoint first = c.points.front();
    const Real firstStiffness = first.Stiffness();
    // In the order they are kept when room is short: the origin's stiffness first, then the coarser points.
    std::vector<Real> fractions{1.0L / 1024, 0.5L, 0.25L, 0.75L, 0.125L, 0.375L, 0.625L, 0.875L};
    for (Real f = 1.0L / 16; f > 1.0L / 1024; f /= 2)
        fractions.push_back(f);
    const std::size_t room = static_cast<std::size_t>(std::max(0, MaxCurvePoints - static_cast<int>(c.points.size())));
    fractions.resize(std::min(fractions.size(), room));
    std::sort(fractions.begin(), fractions.end());
    std::vector<CurvePoint> start;
    for (Real f : fractions) {
        const Real m = f * first.moment;
        const Real ei = f == fractions.front() ? originStiffness : originStiffness + f * (firstStiffness - originStiffness);
        start.push_back({m, m / ei});
    }
    c.points.insert(c.points.begin(), start.begin(), start.end());
}

struct Builder {
    const SectionRec& r;
    const UnitScale& u;
    SectionFibers& out;
    int concrete = -1;
    int bars = -1;
    int placementCode = EngineCode::BarDiameterExceedsPile;

    Real Dim(Real v) const { return v * u.dimension; }
    Real Stress(Real v) const { return v * u.modulus; }

    int Concrete()
    {
        Real fc = Stress(r.SectFpc);
        Real ft = r.b_UseDefaultConcTensileStrength || r.SectConcTensStrength <= 0 ? DefaultRupture(fc)
                                                                                  : Stress(r.SectConcTensStrength);
        Material m = HognestadConcrete(fc, ft);
        if (r.b_InputConcreteStressStrain && r.i_SectConcSSpnts > 1) {
            m.kind = MaterialKind::UserConcrete;
            for (int i = 1; i <= std::min(r.i_SectConcSSpnts, MaxConcretePoints); ++i) {
                m.curveStrain.push_back(r.SectConcStrain[i]);
                m.curveStress.push_back(Stress(r.SectConcStress[i]));
            }
            m.crushing = m.curveStrain.back();
        }
        concrete = out.section.AddMaterial(m);
        return concrete;
    }

    Material BarMaterial() const
    {
        Real fy = Stress(r.SectFyBar), es = Stress(r.SectRebarModulus);
        if (r.b_SectUseHardening)
            return HardeningRebar(fy, es, fy * r.SectConfFuFyBar, r.SectConfEshBar, r.SectConfEsuBar);
        return ElastoPlasticSteel(fy, es);
    }

    struct Bar {
        Real area;
        Real y;
    };

    // Longitudinal bars on a circle inside the section, on the rectangle's grid, or as placed by hand (m2, m);
    // false when they cannot be placed.
    bool PlaceBars(Real width, Real depth, bool round, Real offset, std::vector<Bar>& placed)
    {
        int pattern = round ? (r.b_SectRebarInCircle ? 0 : 2) : r.i_SectRebarPattern;
        if (pattern == 2) {
            int n = std::clamp(r.i_ManualNumBars, 0, MaxSectionBars);
            for (int i = 1; i <= n; ++i)
                placed.push_back({r.are_SectBarArea[i] * u.area, Dim(r.are_SectBarYc[i] + offset)});
            return true;
        }
        // The reason a layout fails, in the order of the placement checks.
        const Real size = std::min(width, depth);
        const int bundle = r.i_SectNumBarsInBundle;
        placementCode = r.SectBarDiam > size ? EngineCode::BarDiameterExceedsPile
                        : size < 0 ? EngineCode::PileDiameterNegative
                        : r.SectRebarCover < 0 ? EngineCode::CoverNegative
                        : r.i_SectNumBars < 0 || r.i_SectNumBars > MaxSectionBars ? EngineCode::BundleCountOutOfRange
                        : bundle < 0 || bundle > 3 ? EngineCode::BarsPerBundleOutOfRange
                        : size - 2 * r.SectRebarCover - r.SectBarDiam < 0 ? EngineCode::BarCircleNegative
                                                                           : EngineCode::BarDiameterExceedsPile;
        BarLayout layout = pattern == 0
                               ? PlaceBarsInCircle(r.i_SectNumBars, r.i_SectNumBarsInBundle, std::min(width, depth),
                                                   r.SectRebarCover, r.SectBarDiam)
                               : PlaceBarsInRectangle(r.i_SectNumBars, r.i_SectRebarNumberX, r.i_SectRebarNumberY,
                                                      width, depth, r.SectRebarCover, r.SectBarDiam,
                                                      r.i_SectNumBarsInBundle);
        if (!layout.Placed()) {
            out.problem = "The bars of the section cannot be placed with its cover.";
            return false;
        }
        for (const SectionPoint& p : layout.positions)
            placed.push_back({r.SectBarArea * u.area, Dim(p.y + offset)});
        return true;
    }

    static Real TotalArea(const std::vector<Bar>& placed)
    {
        Real a = 0;
        for (const Bar& bar : placed)
            a += bar.area;
        return a;
    }

    void AddBars(const std::vector<Bar>& placed)
    {
        bars = out.section.AddMaterial(BarMaterial());
        for (const Bar& bar : placed)
            out.section.AddPoint(bar.area, bar.y, bars, concrete);
    }

    // Concrete of a round section: confined inside the spiral or hoops when the section has them.
    void RoundConcrete(Real diameter, Real barArea)
    {
        Real d = Dim(diameter);
        Real dt = Dim(r.SectConfBarDiam);
        Real ds = d - 2 * Dim(r.SectRebarCover) + dt;
        if (!r.b_SectConfined || r.SectConfSpacing <= 0 || r.SectConfBarArea <= 0 || !(ds > 0 && ds < d)) {
            out.section.AddLayers(Outline::Disc(d), concrete, ConcreteLayers);
            return;
        }
        const Material& cover = out.section.materials()[std::size_t(concrete)];
        Real fco = cover.peak / 0.85L, fyh = Stress(r.SectConfFyBar);
        Real coreArea = 3.14159265358979323846L * ds * ds / 4;
        Real rhoS = 0;
        Real fl = CircularConfinement(r.SectConfBarArea * u.area, Dim(r.SectConfSpacing), dt, ds, barArea / coreArea,
                                      fyh, r.i_SectConfRebarType != 2, rhoS);
        Real esu = r.SectConfEsuBar > 0 ? r.SectConfEsuBar : DefaultUltimateSteelStrain;
        int core = out.section.AddMaterial(
            ManderConcrete(fco, ManderConfinedStrength(fco, fl), cover.tensile, rhoS, fyh, esu));
        out.section.AddLayers(Outline::Ring(d, (d - ds) / 2), concrete, ConcreteLayers);
        out.section.AddLayers(Outline::Disc(ds), core, ConcreteLayers);
        concrete = core; // bars stand in the core
    }

    // Concrete of a rectangular section: confined inside the hoops when the section has them. The clear spaces
    // between the restrained bars are those of the bar grid; bars placed by hand count as restrained at the
    // corners only.
    void RectangularConcrete(Real width, Real depth, Real barArea)
    {
        Real w = Dim(width), d = Dim(depth), dt = Dim(r.SectConfBarDiam), cover = Dim(r.SectRebarCover);
        Real bc = w - 2 * cover + dt, dc = d - 2 * cover + dt;
        const bool grid = r.i_SectRebarPattern == 1;
        const int nx = r.i_SectRebarNumberX, ny = r.i_SectRebarNumberY;
        if (!r.b_SectConfined || r.SectConfSpacing <= 0 || r.SectConfBarArea <= 0 || !(bc > 0 && bc < w) ||
            !(dc > 0 && dc < d) || (grid && (nx < 2 || ny < 2))) {
            out.section.AddLayers(Outline::Rectangle(w, d), concrete, ConcreteLayers);
            return;
        }
        Real db = Dim(r.SectBarDiam);
        Real clearSquares = 0;
        if (grid) {
            const int bundle = std::clamp(r.i_SectNumBarsInBundle, 1, 3);
            Real hx = w / 2 - cover - db / 2 - (bundle >= 2 ? db : 0);
            Real hy = d / 2 - cover - db / 2 - (bundle == 3 ? 2 * std::sqrt(Real(3)) * db / 3 : 0);
            Real across = bundle >= 2 ? 2 * db : db;
            Real gx = std::max(Real(0), 2 * hx / (nx - 1) - across), gy = std::max(Real(0), 2 * hy / (ny - 1) - across);
            clearSquares = 2 * (nx - 1) * gx * gx + 2 * (ny - 1) * gy * gy;
        } else {
            Real gx = std::max(Real(0), bc - dt - db), gy = std::max(Real(0), dc - dt - db);
            clearSquares = 2 * gx * gx + 2 * gy * gy;
        }
        const Material& unconfined = out.section.materials()[std::size_t(concrete)];
        Real fco = unconfined.peak / 0.85L, fyh = Stress(r.SectConfFyBar), bar = r.SectConfBarArea * u.area;
        // The legs of the ties: the x count stands across the width, so its legs run in y.
        RectangularConfinementPressure p =
            RectangularConfinement(bc, dc, Dim(r.SectConfSpacing), dt, std::max(2, r.i_SectConfLegsY) * bar,
                                   std::max(2, r.i_SectConfLegsX) * bar, clearSquares, barArea / (bc * dc), fyh);
        Real fl = std::min(p.flX, p.flY);
        if (p.flX != p.flY)
            out.notes.push_back("The hoops confine the core unequally in the two directions: the confined strength is "
                                "that of the smaller lateral pressure on all sides (Mander's equal-confinement "
                                "formula, on the safe side of his chart).");
        Real esu = r.SectConfEsuBar > 0 ? r.SectConfEsuBar : DefaultUltimateSteelStrain;
        int core = out.section.AddMaterial(ManderConcrete(fco, ManderConfinedStrength(fco, fl), unconfined.tensile,
                                                          p.rhoX + p.rhoY, fyh, esu));
        Outline shell = Outline::Rectangle(w, d);
        shell.Add(Outline::Rectangle(bc, dc), -1);
        out.section.AddLayers(shell, concrete, ConcreteLayers);
        out.section.AddLayers(Outline::Rectangle(bc, dc), core, ConcreteLayers);
        concrete = core;
    }

    // The steel core of a cased shaft: a pipe, an H or a rolled shape at the centre, the concrete it takes up
    // removed from the shaft's concrete. False when the core has no dimensions to build it from.
    bool Core(Outline& taken)
    {
        Real fy = Stress(r.SectFyCore), es = Stress(r.SectEmodCore);
        int steel = out.section.AddMaterial(ElastoPlasticSteel(fy, es));
        const int type = r.i_CoreType;
        const bool pipe = type == CoreType::Pipe || (CoreType::IsRolledShape(type) && r.AISCitype == AISCPipeFamily);
        if (pipe) {
            Real dk = Dim(r.SectCoreDiameter), wk = Dim(r.SectCoreWallThick);
            if (!(dk > 0 && wk > 0))
                return false;
            out.section.AddLayers(Outline::Ring(dk, wk), steel, SteelLayers);
            taken = r.b_FillCoreWithConcrete ? Outline::Ring(dk, wk) : Outline::Disc(dk);
            return true;
        }
        RolledShape shape;
        const int family = CoreType::IsSteelH(type) ? 0 : r.AISCitype;
        if (!RolledShapeOutline(family, r.AISCname, Dim(r.SectRectWidth), Dim(r.SectRectDepth), Dim(r.FlangeThickness),
                                Dim(r.WebThickness), CoreType::StrongAxis(type), shape))
            return false;
        out.section.AddLayers(shape.outline, steel, SteelLayers);
        taken = shape.outline;
        return true;
    }

    // The strands of a prestressed section, placed as the section draws them, each with the prestrain of an
    // equal share of the effective prestress P (1 − loss). 250 and 270 ksi strands follow the PCI formulas;
    // the bars and wires of the other families are taken elastic-perfectly plastic at their tabulated strength.
    int Strands(Real width)
    {
        const int family = r.i_StrandFamilyType;
        std::vector<std::pair<Real, int>> placed; // y (section unit), table index
        auto index = [&](int size) {
            try {
                return StrandTableIndex(family, size);
            } catch (...) {
                return -1;
            }
        };
        if (r.b_AutoPositionStrands) {
            const int i = index(r.i_StrandSizeNdxInFamily);
            if (i < 0) {
                out.problem = "The strand size of the section is not in the strand table.";
                return EngineCode::PrestrainConcreteArea;
            }
            const Real dia = StrandDiameter(i) * 0.0254L / u.dimension; // the section's own length unit
            const int n = r.i_SectNumStrands;
            BarLayout layout = r.i_StrandPatternType == 0 ? PlaceBarsInCircle(n, 1, width, r.SectStrandCover, dia)
                               : r.i_StrandPatternType == 2 ? PlaceStrandsInWeakSquare(n, width, r.SectStrandCover, dia)
                                                            : PlaceStrandsInSquare(n, width, r.SectStrandCover, dia);
            if (!layout.Placed()) {
                out.problem = "The strands of the section cannot be placed with its cover.";
                return EngineCode::PrestrainSteelArea;
            }
            for (const SectionPoint& p : layout.positions)
                placed.push_back({p.y, i});
        } else {
            // A strand without a size of its own has the size of the strand before it.
            int i = -1;
            for (int j = 1; j <= std::clamp(r.i_SectNumStrands, 0, MaxSectionBars); ++j) {
                if (r.ia_StrandManualSizeIndexInFamily[j] != -1)
                    i = index(r.ia_StrandManualSizeIndexInFamily[j]);
                if (i < 0) {
                    out.problem = "A strand size of the section is not in the strand table.";
                    return EngineCode::PrestrainConcreteArea;
                }
                placed.push_back({r.are_SectBarYc[j], i});
            }
        }
        if (placed.empty()) {
            out.problem = "The section has no strands.";
            return EngineCode::PrestrainSteelArea;
        }
        const Real sqin = 0.0254L * 0.0254L;
        Real total = 0, modulus = 0;
        Material steel = StrandSteel(family == 0 ? 0 : 1, 0);
        if (family >= 2) {
            const int i = placed.front().second;
            steel = ElastoPlasticSteel(StrandBreakingForce(i) / StrandArea(i) * 6894.757293168361L, 29e6L * 6894.757293168361L);
        }
        modulus = steel.modulus;
        for (const auto& strand : placed)
            total += StrandArea(strand.second) * sqin;
        const Real force = r.SectPrestressForce * u.force * (1 - r.SectPrestressLoss);
        const Real prestrain = force / (total * modulus);
        if (family >= 2) {
            // An elastic-plastic bar carries its prestrain as a shift of the strain origin.
            steel.kind = MaterialKind::Strand;
            steel.strandGrade = -1;
        }
        steel.prestrain = prestrain;
        int material = out.section.AddMaterial(steel);
        for (const auto& strand : placed)
            out.section.AddPoint(StrandArea(strand.second) * sqin, Dim(strand.first), material, concrete);
        return 0;
    }

    // ACI 318 nominal shear capacity: Vc = 2 √f'c bw d (psi), Vs = Av fyt d / s with two legs of the spiral or
    // hoop (of each tie leg across the section for a rectangle); bw = D and d = 0.8 D for a round section.
    void ShearCapacity(Real bw, Real d, int legs)
    {
        constexpr Real Psi = 6894.757293168361L;
        Real fc = Stress(r.SectFpc);
        Real vc = 2 * std::sqrt(fc / Psi) * Psi * bw * d;
        Real vs = 0;
        if (r.b_SectConfined && r.SectConfSpacing > 0)
            vs = legs * r.SectConfBarArea * u.area * Stress(r.SectConfFyBar) * d / Dim(r.SectConfSpacing);
        out.shearCapacity = vc + vs;
    }

    // The curve of a steel section ends where its nearer extreme fibre reaches the strain multiple: a shape
    // whose centroid lies near one face (a channel about its weak axis, a tee) needs the larger strain on its far
    // face to come as close to the plastic moment as a symmetric one.
    void SteelLimits(Real fy, Real es)
    {
        const FiberSection& s = out.section;
        Real reach = s.Bottom() < 0 && s.Top() > 0 ? std::max(Real(1), s.Top() / -s.Bottom()) : 1;
        out.limits.ultimateStrain = SteelStrainMultiple * reach * fy / es;
        out.limits.nominalStrain = 0;
    }
};

} // namespace

bool HasFiberModel(int sectionType)
{
    const SectionTypeInfo* type = FindSectionType(sectionType);
    return type && type->fibreModel;
}

namespace {

Real TableStiffness(const MomentCurvatureCurve& c, Real m)
{
    const auto& p = c.points;
    if (!std::isfinite(m))
        return std::numeric_limits<Real>::quiet_NaN();
    if (m <= p.front().moment)
        return p.front().Stiffness();
    for (std::size_t i = 1; i < p.size(); ++i)
        if (m <= p[i].moment) {
            Real t = (m - p[i - 1].moment) / (p[i].moment - p[i - 1].moment);
            return p[i - 1].Stiffness() + t * (p[i].Stiffness() - p[i - 1].Stiffness());
        }
    return p.back().Stiffness();
}

} // namespace

MomentCurvatureCurve InterpolateTable(const std::vector<MomentCurvatureCurve>& table, Real thrust)
{
    // A thrust that is not a number passes every level as below it: no level stands for it.
    if (!std::isfinite(thrust)) {
        MomentCurvatureCurve none;
        none.status = CurveStatus::NoEquilibrium;
        none.thrust = thrust;
        return none;
    }
    std::size_t hi = 0;
    while (hi < table.size() && table[hi].thrust < thrust)
        ++hi;
    std::size_t lo = hi == 0 ? 0 : hi - 1;
    hi = std::min(hi, table.size() - 1);
    const MomentCurvatureCurve& a = table[lo];
    const MomentCurvatureCurve& b = table[hi];
    Real t = hi == lo || b.thrust == a.thrust ? 0 : std::clamp((thrust - a.thrust) / (b.thrust - a.thrust), Real(0), Real(1));
    if (lo == hi || t == 0 || t == 1) {
        MomentCurvatureCurve c = t == 1 ? b : a;
        c.thrust = thrust;
        return c;
    }
    // Every moment of either level up to the smaller of their last moments.
    Real top = std::min(a.points.back().moment, b.points.back().moment);
    std::vector<Real> moments;
    for (const auto* level : {&a, &b})
        for (const CurvePoint& p : level->points)
            if (p.moment <= top)
                moments.push_back(p.moment);
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    MomentCurvatureCurve c;
    c.thrust = thrust;
    for (Real m : moments) {
        Real ei = (1 - t) * TableStiffness(a, m) + t * TableStiffness(b, m);
        c.points.push_back({m, m / ei});
    }
    c.capacity = c.PeakMoment();
    return c;
}

Outline PrestressedOutline(PrestressOutline shape, Real w, Real chamfer)
{
    if (shape == PrestressOutline::Round)
        return Outline::Disc(w);
    Real h = w / 2;
    // Corners cut by the chamfer; a regular octagon has its corners cut at (√2 − 1) w / 2 from each flat.
    Real c = shape == PrestressOutline::Octagon ? (1 - (std::sqrt(Real(2)) - 1)) * h : std::clamp(chamfer, Real(0), h);
    if (c <= 0)
        return Outline::Rectangle(w, w);
    Outline o;
    o.polygons.push_back({{{-h + c, -h}, {h - c, -h}, {h, -h + c}, {h, h - c}, {h - c, h}, {-h + c, h}, {-h, h - c}, {-h, -h + c}}, 1});
    return o;
}

Real NominalConcreteStrain(int designCode)
{
    return designCode == 2 ? 0.0035L : 0.003L;
}

int BuildSectionFibers(const SectionRec& r, const UnitScale& u, Real nominalStrain, SectionFibers& out)
{
    out = SectionFibers{};
    out.limits.nominalStrain = nominalStrain;
    Builder b{r, u, out};
    const SectionTypeInfo* type = FindSectionType(r.i_SectionType);
    if (!type || !type->fibreModel) {
        out.problem = "This section type has no fibre model.";
        return EngineCode::NotSupported;
    }
    switch (type->form) {
    case SectionForm::Rectangular: {
        Real w = r.SectRectWidth, d = r.SectRectDepth;
        out.width = b.Dim(w);
        b.Concrete();
        // The rectangular section shifts its bars by the offset whether or not the offset is ticked.
        std::vector<Builder::Bar> placed;
        if (!b.PlaceBars(w, d, false, r.SectRebarOffset, placed))
            return b.placementCode;
        b.RectangularConcrete(w, d, Builder::TotalArea(placed));
        b.AddBars(placed);
        b.ShearCapacity(b.Dim(w), b.Dim(d - r.SectRebarCover - r.SectBarDiam / 2), std::max(2, r.i_SectConfLegsX));
        break;
    }
    case SectionForm::SteelH:
    case SectionForm::RolledShape: {
        const bool hSection = type->form == SectionForm::SteelH;
        Real fy = b.Stress(r.SectFyCasing), es = b.Stress(r.SectPileCasingModulus);
        int steel = out.section.AddMaterial(ElastoPlasticSteel(fy, es));
        if (!hSection && r.AISCitype == AISCPipeFamily) {
            out.width = b.Dim(r.SectWidthDiameter);
            out.section.AddLayers(Outline::Ring(out.width, b.Dim(r.SectCasingWallThick)), steel, SteelLayers);
        } else {
            RolledShape shape;
            if (!RolledShapeOutline(hSection ? 0 : r.AISCitype, r.AISCname, b.Dim(r.SectRectWidth),
                                    b.Dim(r.SectRectDepth), b.Dim(r.FlangeThickness), b.Dim(r.WebThickness),
                                    type->strongAxis, shape)) {
                out.problem = "The steel shape of the section has no dimensions, or its family has no model.";
                return EngineCode::SectionDimensionsZero;
            }
            out.width = shape.face;
            out.section.AddLayers(shape.outline, steel, SteelLayers);
            // The tabulated area and moment of inertia include the fillets the plates leave out: a large
            // difference points to dimensions that do not belong to the shape.
            Real area = r.SectEAreaTop * u.area, inertia = r.SectEInertiaTop * u.inertia;
            Real modelInertia = es > 0 ? out.section.InitialStiffness() / es : 0;
            if ((area > 0 && std::fabs(shape.area / area - 1) > RolledShapeTolerance) ||
                (inertia > 0 && std::fabs(modelInertia / inertia - 1) > RolledShapeTolerance))
                out.notes.push_back("The plates of the steel shape differ by more than 5 percent from its given area "
                                    "or moment of inertia: check its dimensions.");
        }
        b.SteelLimits(fy, es);
        break;
    }
    case SectionForm::DrilledShaft:
    case SectionForm::CasedShaft:
    case SectionForm::CasedShaftWithCore:
    case SectionForm::SteelPipe: {
        // Drilled shaft, cased shaft and steel pipe: a steel casing around concrete with bars, or either alone;
        // a steel core at the centre takes up concrete.
        const SectionForm form = type->form;
        Real d = r.SectWidthDiameter, t = form == SectionForm::DrilledShaft ? 0 : r.SectCasingWallThick, inside = d - 2 * t;
        out.width = b.Dim(d);
        if (form != SectionForm::DrilledShaft) {
            Real fy = b.Stress(r.SectFyCasing), es = b.Stress(r.SectPileCasingModulus);
            int casing = out.section.AddMaterial(ElastoPlasticSteel(fy, es));
            out.section.AddLayers(Outline::Ring(b.Dim(d), b.Dim(t)), casing, SteelLayers);
            if (form == SectionForm::SteelPipe) {
                b.SteelLimits(fy, es);
                break;
            }
        }
        Outline fill = Outline::Disc(b.Dim(inside)), taken;
        if (form == SectionForm::CasedShaftWithCore) {
            if (!b.Core(taken)) {
                out.problem = "The steel core of the section has no dimensions.";
                return EngineCode::SectionDimensionsZero;
            }
            fill.Add(taken, -1);
        }
        b.Concrete();
        std::vector<Builder::Bar> placed;
        if (!b.PlaceBars(inside, inside, true, r.b_SectRebarOffset ? r.SectRebarOffset : 0, placed))
            return b.placementCode;
        if (form == SectionForm::DrilledShaft)
            b.RoundConcrete(d, Builder::TotalArea(placed));
        else
            out.section.AddLayers(fill, b.concrete, ConcreteLayers);
        b.AddBars(placed);
        b.ShearCapacity(b.Dim(inside), 0.8L * b.Dim(inside), 2);
        break;
    }
    case SectionForm::NonlinearEI: {
        out.width = b.Dim(r.SectWidthDiameter);
        const bool byCurvature = r.b_InpNLEI_InputMvsCurv && !r.b_InpNLEI_InputMvsEI;
        for (int t = 1; t <= std::min(r.i_InpNLEI_Num_AxialThrusts, MaxNLEIThrusts); ++t) {
            MomentCurvatureCurve c;
            c.thrust = r.rd_InpNLEI_AxialThrust[t] * u.force;
            Real originStiffness = 0;
            for (int p = 1; p <= std::min(r.i_InpNLEI_NumPointsPerThrust[t], MaxNLEIPointsPerThrust); ++p) {
                Real m = r.Sect_InpNLEI_Moment[p][t] * u.moment;
                if (!byCurvature && m == 0) {
                    const Real ei = r.Sect_InpNLEI_EI[p][t] * u.stiffnessEI;
                    if (ei > 0 && std::isfinite(ei))
                        originStiffness = ei;
                    continue;
                }
                Real phi = byCurvature ? r.Sect_InpNLEI_Curvature[p][t] / u.length
                                       : m / (r.Sect_InpNLEI_EI[p][t] * u.stiffnessEI);
                if (m > 0 && phi > 0 && std::isfinite(phi))
                    c.points.push_back({m, phi});
            }
            if (c.points.empty()) {
                out.problem = "A thrust level of the given bending stiffness has no point with a positive moment.";
                return EngineCode::SectionDimensionsZero;
            }
            if (originStiffness > 0)
                StartAtOrigin(c, originStiffness);
            c.capacity = c.PeakMoment();
            out.table.push_back(std::move(c));
        }
        if (out.table.empty()) {
            out.problem = "The given bending stiffness has no thrust level.";
            return EngineCode::SectionDimensionsZero;
        }
        std::sort(out.table.begin(), out.table.end(),
                  [](const MomentCurvatureCurve& a, const MomentCurvatureCurve& b) { return a.thrust < b.thrust; });
        break;
    }
    case SectionForm::Prestressed: {
        // Prestressed piles: the outline less its void, strands with the strains of the effective prestress.
        Real w = r.SectWidthDiameter;
        out.width = b.Dim(w);
        b.Concrete();
        Outline outline = PrestressedOutline(type->outline, b.Dim(w), b.Dim(r.SectChamfer));
        if (type->hollow && r.SectCoreVoidDiameter > 0)
            outline.Add(Outline::Disc(b.Dim(r.SectCoreVoidDiameter)), -1);
        out.section.AddLayers(outline, b.concrete, ConcreteLayers);
        if (int code = b.Strands(w); code != 0)
            return code;
        break;
    }
    case SectionForm::Elastic:
    case SectionForm::ElasticPlastic:
    case SectionForm::Micropile: break; // no fibre model, refused above
    }
    return 0;
}

} // namespace kalno::engine
