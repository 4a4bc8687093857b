#pragma once

#include "platform/Real.h"

#include <vector>

namespace kalno::engine {

// Uniaxial stress-strain laws of the section materials, in SI (Pa), compression positive for both strain
// and stress.

enum class MaterialKind { UnconfinedConcrete, ConfinedConcrete, UserConcrete, Rebar, Steel, Strand };

// Double precision: ample for a material law, and the fibre sums run several times faster in it.
struct Material {
    MaterialKind kind = MaterialKind::Steel;
    // Concrete: peak stress, strain at the peak, initial modulus, tensile strength, crushing strain.
    double peak = 0;
    double peakStrain = 0;
    double modulus = 0;
    double tensile = 0;
    double crushing = 0;
    // The concrete stress of the nominal axial capacity, 0.85 f'c, confined or not.
    double nominalPeak = 0;
    // Mander's r = Ec / (Ec − Esec).
    double manderR = 0;
    // User concrete curve: strains and stresses, compression positive, ascending strains from 0.
    std::vector<double> curveStrain, curveStress;
    // Steel: yield stress; strain hardening from εsh to εsu up to fu (fu = 0: elasto-plastic).
    double yield = 0;
    double ultimate = 0;
    double hardeningStrain = 0;
    double ultimateStrain = 0;
    // Strand: 1 = 270 ksi power formula, 0 = 250 ksi two-part formula, -1 elastic-plastic to `yield`; prestrain of the effective
    // prestress (tension positive).
    int strandGrade = 1;
    double prestrain = 0;

    double Stress(double strain) const;
};

// The concrete of a section: Hognestad's parabola to 0.85 f'c, a linear fall of 15 % to εcu = 0.0038, then
// nothing; tension linear to the modulus of rupture, then nothing. Ec = 57 000 √f'c psi.
Material HognestadConcrete(Real fc, Real tensile);
// ACI 318 modulus of rupture 7.5 √f'c psi, and Ec = 57 000 √f'c psi, both in Pa from f'c in Pa.
Real DefaultRupture(Real fc);
Real ConcreteModulus(Real fc);

// Mander, Priestley & Park (1988) confined strength for an equal lateral pressure fl on concrete of f'co.
Real ManderConfinedStrength(Real fco, Real fl);
// Confined concrete of strength f'cc from f'co, with the ultimate strain of Priestley, Seible & Calvi (1996)
// εcu = 0.004 + 1.4 ρs fyh εsu / f'cc.
Material ManderConcrete(Real fco, Real fcc, Real tensile, Real rhoS, Real fyh, Real esu);
// Effective lateral pressure of circular spirals (spiral = true) or hoops of area Asp at pitch s on a core of
// centreline diameter ds with longitudinal steel ratio ρcc: ½ ke ρs fyh.
Real CircularConfinement(Real asp, Real spacing, Real barDiameter, Real ds, Real rhoCC, Real fyh, bool spiral,
                         Real& rhoS);

// Effective lateral pressures of rectangular hoops and ties of Mander et al. (1988) on a core of bc by dc (to
// the hoop centreline) with the clear spaces w'i between the restrained longitudinal bars given as Σ w'i²:
// ke = (1 − Σ w'i² / (6 bc dc)) (1 − s'/(2 bc)) (1 − s'/(2 dc)) / (1 − ρcc), fl = ke ρ fyh in each direction,
// with ρx = Asx / (s dc) and ρy = Asy / (s bc) from the areas of the legs running in x and in y.
struct RectangularConfinementPressure {
    Real effectiveness = 0; // ke
    Real rhoX = 0;
    Real rhoY = 0;
    Real flX = 0;
    Real flY = 0;
};
RectangularConfinementPressure RectangularConfinement(Real bc, Real dc, Real spacing, Real barDiameter, Real asx,
                                                      Real asy, Real clearSpacesSquared, Real rhoCC, Real fyh);

Material ElastoPlasticSteel(Real fy, Real es);
// Reinforcing steel with the strain-hardening form of Mander (1983), exponent P = 2; fu kept beyond εsu.
Material HardeningRebar(Real fy, Real es, Real fu, Real esh, Real esu);
Material StrandSteel(int grade, Real prestrain);

} // namespace kalno::engine
