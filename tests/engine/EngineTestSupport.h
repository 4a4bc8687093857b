#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/common/EngineInput.h"
#include "engine/common/UnitScale.h"
#include "engine/section/SectionFibers.h"
#include "model/BarLayouts.h"
#include "model/SectionRec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace kalno::engine::testing {

// The US customary code of a warning that has one code per unit system, given its SI code; any other code as it is.
inline int UsWarningCode(int code)
{
    static const std::map<int, int> pairs{{-3042, -3041}, {-3092, -3091}, {-3102, -3101}, {-3112, -3111},
                                          {-3122, -3121}, {-352, -351},   {-3053, -3051}, {-3054, -3052},
                                          {-3063, -3061}, {-3064, -3062}, {-3263, -3261}, {-3264, -3262},
                                          {-3073, -3071}, {-3074, -3072}};
    auto it = pairs.find(code);
    return it == pairs.end() ? code : it->second;
}

// A section record of the type with the defaults of a new section, 10 long.
inline std::unique_ptr<SectionRec> Record(int type)
{
    auto r = std::make_unique<SectionRec>();
    r->SetDefaults();
    r->i_SectionType = type;
    r->SectLength = 10;
    return r;
}

// The fibre model of a section that must build.
inline SectionFibers Build(const SectionRec& r, int units, Real nominal = 0.003L)
{
    SectionFibers f;
    EXPECT_EQ(BuildSectionFibers(r, UnitScale::ForUnits(units), nominal, f), 0) << f.problem;
    return f;
}

// A 16 by 24 in rectangle (24 in in the direction of loading) with three bars at each face (#8 bars, 0.79 in2, unless another area is given), 2 in cover to
// the bars, f'c 4000 psi, fy 60 ksi, Es 29 000 ksi; in USCS, or the same values in SI.
inline std::unique_ptr<SectionRec> Rectangle(int units, Real barArea = 0.79L)
{
    Real len = units == 1 ? 1 : 25.4L, stress = units == 1 ? 1 : 6894.757293168361L / 1000;
    auto r = Record(0);
    r->SectRectWidth = 16 * len;
    r->SectRectDepth = 24 * len;
    r->SectFpc = 4000 * stress;
    r->b_UseDefaultConcTensileStrength = true;
    r->i_SectRebarPattern = 1;
    r->i_SectNumBars = 6;
    r->i_SectRebarNumberX = 3;
    r->i_SectRebarNumberY = 2;
    r->i_SectNumBarsInBundle = 1;
    r->SectBarDiam = (barArea == 0.79L ? 1.0L : BarDiameterFromArea(barArea)) * len;
    r->SectBarArea = barArea * len * len;
    r->SectRebarCover = 2 * len;
    r->SectRebarOffset = 0;
    r->SectFyBar = 60000 * stress;
    r->SectRebarModulus = 29e6L * stress;
    r->b_SectUseHardening = false;
    r->b_SectConfined = false;
    r->b_InputConcreteStressStrain = false;
    return r;
}

// A uniform elastic pile in SI input units (kN, kPa, mm, m) with one soil layer from the head to the tip.
inline EngineInput ElasticPileInput(Real length, Real widthMm, Real modulusKPa, Real inertiaMm4, int increments)
{
    EngineInput in;
    in.units = 2;
    in.increments = increments;
    in.iterationLimit = 1000;
    in.tolerance = 1e-12L;
    in.deflectionLimit = 10;
    SectionInput s;
    s.type = 11;
    s.shape = 2;
    s.length = length;
    s.modulus = modulusKPa;
    s.widthTop = s.widthBottom = widthMm;
    s.areaTop = s.areaBottom = 1e5L;
    s.inertiaTop = s.inertiaBottom = inertiaMm4;
    in.sections.push_back(s);
    return in;
}

// Makes section 0 a steel pipe (type 4) of diameter d and wall t (mm), yield stress fy and modulus e (kPa).
inline void MakeSteelPipe(EngineInput& in, Real d, Real t, Real fy, Real e)
{
    auto pipe = std::make_shared<SectionRec>();
    pipe->SetDefaults();
    pipe->i_SectionType = 4;
    pipe->SectLength = in.sections[0].length;
    pipe->SectWidthDiameter = d;
    pipe->SectCasingWallThick = t;
    pipe->SectFyCasing = fy;
    pipe->SectPileCasingModulus = e;
    in.sections[0].type = 4;
    in.sections[0].record = pipe;
}

// An input in SI units (of the elastic sections, layers and soils these tests build) in US customary units, by the
// engine's own factors of the two systems.
inline EngineInput InUsCustomaryUnits(EngineInput in)
{
    const UnitScale si = UnitScale::ForUnits(2), us = UnitScale::ForUnits(1);
    auto to = [&](Real& value, Real UnitScale::*unit) { value = value * (si.*unit) / (us.*unit); };
    in.units = 1;
    to(in.tolerance, &UnitScale::length);
    to(in.deflectionLimit, &UnitScale::length);
    for (SectionInput& s : in.sections) {
        to(s.length, &UnitScale::pileLength);
        to(s.modulus, &UnitScale::modulus);
        for (Real* width : {&s.widthTop, &s.widthBottom})
            to(*width, &UnitScale::dimension);
        for (Real* area : {&s.areaTop, &s.areaBottom})
            to(*area, &UnitScale::area);
        for (Real* inertia : {&s.inertiaTop, &s.inertiaBottom})
            to(*inertia, &UnitScale::inertia);
    }
    for (SoilLayerInput& l : in.layers) {
        to(l.top, &UnitScale::pileLength);
        to(l.bottom, &UnitScale::pileLength);
        for (SoilProperties* soil : {&l.atTop, &l.atBottom}) {
            to(soil->unitWeight, &UnitScale::unitWeight);
            to(soil->cohesion, &UnitScale::cohesion);
            to(soil->subgradeK, &UnitScale::subgrade);
            for (PyPoint& q : soil->curve) {
                to(q.y, &UnitScale::length);
                to(q.p, &UnitScale::lineLoad);
            }
        }
    }
    return in;
}

inline SoilLayerInput Layer(int model, Real top, Real bottom, SoilProperties atTop, SoilProperties atBottom)
{
    SoilLayerInput l;
    l.model = model;
    l.top = top;
    l.bottom = bottom;
    l.atTop = std::move(atTop);
    l.atBottom = std::move(atBottom);
    return l;
}

inline SoilProperties Clay(Real gamma, Real c, Real eps50 = 0, Real j = 0)
{
    SoilProperties p;
    p.unitWeight = gamma;
    p.cohesion = c;
    p.eps50 = eps50;
    p.jFactor = j;
    return p;
}

inline SoilProperties Sand(Real gamma, Real phi, Real k = 0)
{
    SoilProperties p;
    p.unitWeight = gamma;
    p.frictionAngle = phi;
    p.subgradeK = k;
    return p;
}

inline SoilProperties Subgrade(Real kKnPerM3)
{
    SoilProperties p;
    p.unitWeight = 10;
    p.subgradeK = kKnPerM3;
    return p;
}

// Trapezoidal integral of values over the node depths.
inline Real Trapezoid(const std::vector<Real>& x, const std::vector<Real>& f)
{
    Real sum = 0;
    for (std::size_t i = 1; i < x.size(); ++i)
        sum += 0.5L * (f[i] + f[i - 1]) * (x[i] - x[i - 1]);
    return sum;
}

// Force and moment equilibrium of a solved case: the head shear against the soil, the distributed load and
// the tip; the moments about the tip, with the axial load acting through the offset of the head.
struct Equilibrium {
    Real force;
    Real moment;
};
inline Equilibrium Residuals(const CaseResult& r, Real axial)
{
    std::vector<Real> q(r.x.size()), qArm(r.x.size());
    Real length = r.x.back();
    for (std::size_t i = 0; i < q.size(); ++i) {
        q[i] = r.reaction[i] + r.load[i];
        qArm[i] = q[i] * (length - r.x[i]);
    }
    Real force = r.headShear + Trapezoid(r.x, q) - r.tipForce;
    Real moment = r.headMoment + r.headShear * length + Trapezoid(r.x, qArm) - axial * (r.y.back() - r.y.front());
    return {force, moment};
}

} // namespace kalno::engine::testing
