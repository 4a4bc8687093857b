#pragma once

#include "engine/section/SectionMaterials.h"
#include "platform/Real.h"

#include <vector>

namespace kalno::engine {

// A plane outline of a section part: polygons and circles centred on the bending axis, each adding or
// removing area (a void). Only the area below a horizontal line matters for bending about the x axis.
struct Outline {
    struct Circle {
        Real radius = 0;
        Real sign = 1;
    };
    struct Polygon {
        std::vector<std::pair<Real, Real>> points; // x, y counter-clockwise
        Real sign = 1;
    };
    std::vector<Circle> circles;
    std::vector<Polygon> polygons;

    static Outline Rectangle(Real width, Real depth, Real yCentre = 0);
    static Outline Disc(Real diameter);
    static Outline Ring(Real diameter, Real wall);
    Outline& Add(const Outline& other, Real sign = 1);

    // Area of the outline below the line y = t.
    Real AreaBelow(Real t) const;
    Real Bottom() const;
    Real Top() const;
};

// A section cut into layers parallel to the bending axis (y = 0, compression at +y for a positive
// curvature) and point fibres for bars and strands. A point fibre that stands in concrete carries its own
// stress less that of the concrete it displaces, so that the concrete layers need not have holes.
class FiberSection {
public:
    int AddMaterial(const Material& m);
    void AddLayers(const Outline& outline, int material, int layers);
    void AddPoint(Real area, Real y, int material, int displaced = -1);

    // Axial force (compression positive) and moment about y = 0 of the strain field ε(y) = ε0 + φ y.
    void Resultants(Real eps0, Real phi, Real& axial, Real& moment) const;
    Real Axial(Real eps0, Real phi) const;

    Real Top() const { return top_; }
    Real Bottom() const { return bottom_; }
    bool HasConcrete() const { return hasConcrete_; }
    const std::vector<Material>& materials() const { return materials_; }

    // Bending stiffness of the untouched section: Σ E A y² of every fibre, the point fibres net of the
    // concrete they displace.
    Real InitialStiffness() const;
    // Nominal axial capacity 0.85 f'c (Ag − Ast) + fy Ast: concrete at 0.85 f'c (a confined core too), steel
    // at yield, strands at the strain of the concrete's peak; and the tension capacity, every steel fibre at
    // its yield in tension (negative).
    Real CompressionCapacity() const;
    Real TensionCapacity() const;

private:
    struct Fiber {
        double area;
        double y;
        int material;
        int displaced;
        double halfDepth; // of a layer, taken as of uniform width about y; 0 for a point
    };
    std::vector<Material> materials_;
    // Per material, whether it is a concrete, whose layers take the mean stress over their depth where they
    // reach into tension, and the strain at which it cracks (negative; 0 without tensile strength).
    struct TensionLaw {
        bool concrete;
        double cracking;
    };
    std::vector<TensionLaw> tensionLaws_;
    std::vector<Fiber> fibers_;
    Real top_ = 0;
    Real bottom_ = 0;
    bool hasConcrete_ = false;
    bool hasExtent_ = false;
};

} // namespace kalno::engine
