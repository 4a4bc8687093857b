/*
 * Builds stress-strain laws from design properties in SI and evaluates them at a given strain. The
 * builders fill in the fields that one material kind reads, and the stress function picks the law
 * by that kind; it keeps no load history. Confined concrete needs its steps in order: hoop
 * pressure and steel ratio first, then the confined strength, then the material that uses both.
 */
#include "engine/section/SectionMaterials.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalno::engine {

namespace {

constexpr Real Psi = 6894.757293168361L; // Pa
constexpr Real Ksi = 1000 * Psi;
constexpr Real StrandModulusKsi = 28500;

// The cut-off tests the stress: at exactly the tensile strength the concrete still carries it,
// just past it nothing.
double ConcreteTension(const Material& m, double strain)
{
    double stress = m.modulus * strain; // strain < 0
    return -stress > m.tensile ? 0 : stress;
}

double SteelStress(const Material& m, double strain)
{
    double e = std::fabs(strain);
    double ey = m.yield / m.modulus;
    double f;
    if (e <= ey)
        f = m.modulus * e;
    else if (m.ultimate <= m.yield || e <= m.hardeningStrain)
        f = m.yield;
    else if (e >= m.ultimateStrain)
        f = m.ultimate;
    else {
        // t runs from 1 where hardening starts to 0 at the ultimate strain, so the curve leaves at
        // yield and arrives flat at ultimate. Yield 420, ultimate 620, hardening from 0.01 to
        // 0.09: strain 0.05 gives t = 0.5 and 620 - 200 * 0.25 = 570.
        double t = (m.ultimateStrain - e) / (m.ultimateStrain - m.hardeningStrain);
        f = m.ultimate + (m.yield - m.ultimate) * t * t;
    }
    return strain < 0 ? -f : f;
}

// Tension stress of a strand (ksi) at tensile strain e ≥ 0.
double StrandKsi(int grade, double e)
{
    // The two parts nearly meet at 0.0076: 216.6 ksi from the line, 216.7 from the hyperbola.
    if (grade == 0)
        return e <= 0.0076 ? double(StrandModulusKsi) * e : 250 - 0.04 / (e - 0.0064);
    // The initial slope is 887 + 27613 = 28500, the strand modulus. The 887 term keeps rising with
    // strain, hence the cap.
    double f = e * (887 + 27613 / std::pow(1 + std::pow(112.4 * e, 7.36), 1 / 7.36));
    return std::min(f, 270.0);
}

} // namespace

double Material::Stress(double strain) const
{
    switch (kind) {
    case MaterialKind::UnconfinedConcrete: {
        if (strain <= 0)
            return ConcreteTension(*this, strain);
        if (strain > crushing)
            return 0;
        if (strain <= peakStrain) {
            double r = strain / peakStrain;
            return peak * (2 * r - r * r);
        }
        return peak * (1 - 0.15L * (strain - peakStrain) / (crushing - peakStrain));
    }
    case MaterialKind::ConfinedConcrete: {
        if (strain <= 0)
            return ConcreteTension(*this, strain);
        if (strain > crushing)
            return 0;
        double x = strain / peakStrain;
        return peak * x * manderR / (manderR - 1 + std::pow(x, manderR));
    }
    case MaterialKind::UserConcrete: {
        // A strain that is not a number fails both tests below and would be taken as lying on the curve's end.
        if (!std::isfinite(strain))
            return std::numeric_limits<double>::quiet_NaN();
        if (strain <= 0)
            return ConcreteTension(*this, strain);
        if (curveStrain.empty() || strain > curveStrain.back())
            return 0;
        // Index 0 is the segment from the origin to the first point. A strain equal to the last
        // one gives i = size; both ends then become the last point and s1 is returned.
        auto it = std::upper_bound(curveStrain.begin(), curveStrain.end(), strain);
        std::size_t i = std::size_t(it - curveStrain.begin());
        double e0 = i == 0 ? 0 : curveStrain[i - 1];
        double s0 = i == 0 ? 0 : curveStress[i - 1];
        double e1 = curveStrain[std::min(i, curveStrain.size() - 1)];
        double s1 = curveStress[std::min(i, curveStress.size() - 1)];
        return e1 > e0 ? s0 + (s1 - s0) * (strain - e0) / (e1 - e0) : s1;
    }
    case MaterialKind::Rebar:
    case MaterialKind::Steel: return SteelStress(*this, strain);
    case MaterialKind::Strand: {
        // Compression of the section relieves the strand: prestrain 0.006 at section strain 0.001
        // leaves a tension of 0.005.
        double tension = prestrain - strain;
        double f = strandGrade < 0 ? std::min(std::fabs(tension) * modulus, yield)
                                   : StrandKsi(strandGrade, std::fabs(tension)) * double(Ksi);
        return tension >= 0 ? -f : f;
    }
    }
    return 0;
}

Real ConcreteModulus(Real fc)
{
    return 57000 * std::sqrt(fc / Psi) * Psi;
}

Real DefaultRupture(Real fc)
{
    return 7.5L * std::sqrt(fc / Psi) * Psi;
}

Material HognestadConcrete(Real fc, Real tensile)
{
    Material m;
    m.kind = MaterialKind::UnconfinedConcrete;
    m.peak = 0.85L * fc;
    m.modulus = ConcreteModulus(fc);
    // Makes the parabola's initial slope, 2 * peak / peakStrain, equal the modulus, so compression
    // and tension join at zero strain without a kink.
    m.peakStrain = 2 * m.peak / m.modulus;
    m.tensile = tensile;
    m.crushing = 0.0038L;
    m.nominalPeak = m.peak;
    return m;
}

Real ManderConfinedStrength(Real fco, Real fl)
{
    // Without pressure the bracket is 1 and fco comes back; fl / fco = 0.1 gives about 1.565 fco.
    return fco * (-1.254L + 2.254L * std::sqrt(1 + 7.94L * fl / fco) - 2 * fl / fco);
}

Real CircularConfinement(Real asp, Real spacing, Real barDiameter, Real ds, Real rhoCC, Real fyh, bool spiral,
                         Real& rhoS)
{
    rhoS = 4 * asp / (ds * spacing);
    Real clear = std::max(Real(0), spacing - barDiameter);
    // Clamped before the squaring below, which would turn a negative value at wide spacing into a
    // positive confinement.
    Real a = std::max(Real(0), 1 - clear / (2 * ds));
    Real ke = (spiral ? a : a * a) / (1 - rhoCC);
    return 0.5L * ke * rhoS * fyh;
}

RectangularConfinementPressure RectangularConfinement(Real bc, Real dc, Real spacing, Real barDiameter, Real asx,
                                                      Real asy, Real clearSpacesSquared, Real rhoCC, Real fyh)
{
    RectangularConfinementPressure p;
    Real clear = std::max(Real(0), spacing - barDiameter);
    Real ke = (1 - clearSpacesSquared / (6 * bc * dc)) * (1 - clear / (2 * bc)) * (1 - clear / (2 * dc)) / (1 - rhoCC);
    p.effectiveness = std::max(Real(0), ke);
    p.rhoX = asx / (spacing * dc);
    p.rhoY = asy / (spacing * bc);
    p.flX = p.effectiveness * p.rhoX * fyh;
    p.flY = p.effectiveness * p.rhoY * fyh;
    return p;
}

Material ManderConcrete(Real fco, Real fcc, Real tensile, Real rhoS, Real fyh, Real esu)
{
    Material m;
    m.kind = MaterialKind::ConfinedConcrete;
    m.peak = fcc;
    m.modulus = ConcreteModulus(fco);
    m.peakStrain = 0.002L * (1 + 5 * (fcc / fco - 1));
    Real secant = fcc / m.peakStrain;
    // The modulus must exceed the secant: equal values divide by zero.
    m.manderR = m.modulus / (m.modulus - secant);
    m.tensile = tensile;
    m.crushing = 0.004L + 1.4L * rhoS * fyh * esu / fcc;
    m.nominalPeak = 0.85L * fco;
    return m;
}

Material ElastoPlasticSteel(Real fy, Real es)
{
    Material m;
    m.kind = MaterialKind::Steel;
    m.yield = fy;
    m.modulus = es;
    return m;
}

Material HardeningRebar(Real fy, Real es, Real fu, Real esh, Real esu)
{
    Material m = ElastoPlasticSteel(fy, es);
    m.kind = MaterialKind::Rebar;
    // Hardening is taken over as a consistent set or not at all. Otherwise ultimate stays 0 and
    // SteelStress holds the yield stress at any larger strain.
    if (fu > fy && esu > esh && esh >= fy / es) {
        m.ultimate = fu;
        m.hardeningStrain = esh;
        m.ultimateStrain = esu;
    }
    return m;
}

// A negative grade also needs yield set by the caller; left at 0, it caps the stress at 0.
Material StrandSteel(int grade, Real prestrain)
{
    Material m;
    m.kind = MaterialKind::Strand;
    m.strandGrade = grade;
    m.modulus = StrandModulusKsi * Ksi;
    m.prestrain = prestrain;
    return m;
}

} // namespace kalno::engine
