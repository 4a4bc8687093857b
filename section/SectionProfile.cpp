#include "section/SectionProfile.h"

#include "model/SectionTypes.h"
#include "section/ElasticShapes.h"

#include <algorithm>

namespace {

constexpr int UscsUnits = 1;

} // namespace

ProfileWidths ProfileSectionWidths(const SectionRec& s, bool pipeFamily)
{
    const SectionTypeInfo* type = FindSectionType(s.i_SectionType);
    if (!type)
        return {};
    if (const std::optional<Real> w = ElevationWidthOf(*type, s.SectRectWidth, s.SectWidthDiameter, pipeFamily))
        return {*w, *w};
    // An H pile keeps its top width down the section.
    const bool hPile = s.i_Geometric_Shape == HPileStrongShapeCode || s.i_Geometric_Shape == HPileWeakShapeCode;
    return {s.SectEWidthTop, hPile ? s.SectEWidthTop : s.SectEWidthBot};
}

SectionScene BuildProfileScene(const std::vector<const SectionRec*>& sections, int shown, int units, bool pipeFamily)
{
    // Widths in inches become feet, millimetres become metres: the unit of the lengths.
    const Real factor = units == UscsUnits ? 1.0L / 12 : 0.001L;
    SectionScene scene;
    scene.origin = SectionScene::Origin::TopCentre;
    Real widest = 0, total = 0;
    for (const SectionRec* s : sections) {
        const ProfileWidths w = ProfileSectionWidths(*s, pipeFamily);
        widest = std::max({widest, w.top * factor, w.bottom * factor});
        total += s->SectLength;
    }
    if (widest <= 0 || total <= 0)
        return scene;
    scene.extentWidth = widest;
    scene.extentHeight = total;
    scene.description = "Profile of the pile in " + std::to_string(sections.size()) +
                        (sections.size() == 1 ? " section" : " sections") + ", Section " + std::to_string(shown) +
                        " in red";

    Real top = 0;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const SectionRec& s = *sections[k];
        const Real bottom = top + s.SectLength;
        if (FindSectionType(s.i_SectionType)) {
            const ProfileWidths w = ProfileSectionWidths(s, pipeFamily);
            const Real wt = w.top * factor / 2, wb = w.bottom * factor / 2;
            ScenePrimitive band;
            band.kind = ScenePrimitive::Kind::Polygon;
            band.fill = static_cast<int>(k) + 1 == shown ? SceneColour::Red : SceneColour::Silver;
            band.points = {{-wt, -top}, {-wb, -bottom}, {wb, -bottom}, {wt, -top}};
            scene.items.push_back(band);
        }
        top = bottom;
    }
    return scene;
}
