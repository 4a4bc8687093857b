#include "section/SteelShapeSelection.h"

#include "section/SteelShapeProperties.h"

#include "components/Exceptions.h"
#include "model/InputCodes.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <string_view>

namespace {


// The section field behind each box a shape can fill.
Real& FieldOfBox(SectionRec& s, std::string_view box)
{
    if (box == "SectionTopWidthDataEdit")
        return s.SectEWidthTop;
    if (box == "TopDimDataEdit")
        return s.SectTopDim;
    if (box == "XsectCoreVoidDiamDataEdit")
        return CoreOrVoidDiameter(s);
    if (box == "XsectCoreWallThickDataEdit")
        return s.SectCoreWallThick;
    if (box == "XsectDiamDataEdit")
        return s.SectWidthDiameter;
    if (box == "XsectCasingWallThickDataEdit")
        return s.SectCasingWallThick;
    if (box == "XsectWidthDataEdit")
        return s.SectRectWidth;
    if (box == "XsectDepthDataEdit")
        return s.SectRectDepth;
    throw EAssertionFailed("No section field for " + std::string(box));
}

} // namespace

int OfferedFamilyItem(int family)
{
    const auto it = std::find(OfferedFamilies.begin(), OfferedFamilies.end(), family);
    return it == OfferedFamilies.end() ? -1 : static_cast<int>(it - OfferedFamilies.begin());
}

void ChooseSteelShape(SectionRec& section, const ShapesDatabase& database, int family, int nameIndex, int UnitsFamily,
                      bool familyChanged)
{
    const int row = database.ShapeRow(family, nameIndex);
    // Every number is read before any field changes.
    const SteelShapeProperties shape = ShapePropertiesOf(database, family, row, UnitsFamily);
    const SteelShapeBoxes boxes = SteelShapeBoxesFor(shape, family, section.i_SectionType, section.i_Geometric_Shape);
    if (familyChanged)
        section.FlangeThickness = section.WebThickness = 0;
    FieldOfBox(section, boxes.widthBox) = boxes.width;
    FieldOfBox(section, boxes.secondBox) = boxes.second;
    if (boxes.flangeThickness)
        section.FlangeThickness = *boxes.flangeThickness;
    if (boxes.webThickness)
        section.WebThickness = *boxes.webThickness;
    section.SectEAreaTop = boxes.area;
    section.SectEInertiaTop = boxes.inertia;
    section.AISCZsect = boxes.zModulus;
    section.AISCshape = true;
    section.AISCitype = family;
    section.AISCiname = nameIndex;
    section.AISCname = database.Cell(row, 1);
}

std::optional<std::string> RestoreSteelShape(SectionRec& section, const ShapesDatabase& database)
{
    const std::optional<int> index =
        OfferedFamilyItem(section.AISCitype) < 0 ? std::nullopt : database.FindShape(section.AISCitype, section.AISCname);
    if (!index)
        return "The steel shape \"" + section.AISCname +
               "\" is not in the steel shapes database. The section keeps its stored dimensions and properties.";
    section.AISCiname = *index;
    return std::nullopt;
}
