#include "section/SteelShapeProperties.h"

#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "model/InputCodes.h"
#include "model/SectionTypes.h"

namespace {

constexpr int SiUnits = 2;
constexpr int AngleFamily = 6;
constexpr int DoubleAngleFamily = 10;
constexpr int WeakAxisElasticShape = 8;

// Customary field numbers of the table's cells.
enum ShapeCell { CellA = 5, CellD = 6, CellHt = 8, CellOD = 10, CellBf = 11, CellB = 13, CellLegB = 14, CellTw = 16,
                 CellTf = 19, CellT = 21, CellTdes = 23, CellIx = 38, CellZx = 39, CellIy = 42, CellZy = 43 };

Real CellNumber(const ShapesDatabase& database, int row, int cell)
{
    const std::string& text = database.Cell(row, cell);
    const std::optional<Real> value = ParseReal(text, '.');
    if (!value)
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return *value;
}

bool IsElastic(int sectionType)
{
    const SectionTypeInfo* type = FindSectionType(sectionType);
    return type && type->materials.elastic;
}

// A rolled shape bent about its weak axis takes the shape's weak-axis inertia and plastic modulus.
bool WeakAxisRolledShape(int sectionType)
{
    const SectionTypeInfo* type = FindSectionType(sectionType);
    return type && type->form == SectionForm::RolledShape && !type->strongAxis;
}

const char* FamilyCaption(int family)
{
    switch (family) {
    case 1: return "M";
    case 2: return "S";
    case 3: return "HP";
    default: return "W";
    }
}

} // namespace

SteelShapeProperties ShapePropertiesOf(const ShapesDatabase& database, int family, int row, int UnitsFamily)
{
    const int block = UnitsFamily == SiUnits ? ShapeSiBlock : 0;
    auto number = [&](int cell) { return CellNumber(database, row, block + cell); };
    SteelShapeProperties shape;
    shape.area = number(CellA);
    shape.iy = number(CellIy);
    shape.zy = number(CellZy);
    shape.ix = number(CellIx);
    shape.zx = number(CellZx);
    if (UnitsFamily == SiUnits) {
        shape.ix *= 1e6L;
        shape.iy *= 1e6L;
        shape.zx *= 1e3L;
        shape.zy *= 1e3L;
    }
    // A round HSS is told by its empty customary overall width, in either unit system.
    shape.round = family == PipeFamily || (family == HssFamily && database.Cell(row, CellB).empty());
    int widthCell = CellBf, depthCell = CellD, webCell = CellTw, flangeCell = CellTf;
    if (family == AngleFamily || family == DoubleAngleFamily) {
        widthCell = CellLegB;
        webCell = flangeCell = CellT;
    } else if (family == HssFamily || family == PipeFamily) {
        widthCell = shape.round ? CellOD : CellB;
        depthCell = shape.round ? CellOD : CellHt;
        webCell = flangeCell = CellTdes;
    }
    shape.width = number(widthCell);
    shape.depth = number(depthCell);
    shape.webThickness = number(webCell);
    shape.flangeThickness = number(flangeCell);
    return shape;
}

SteelShapeBoxes SteelShapeBoxesFor(const SteelShapeProperties& shape, int family, int sectionType,
                                   int elasticShapeCode)
{
    SteelShapeBoxes boxes;
    boxes.area = shape.area;
    boxes.inertia = shape.ix;
    boxes.zModulus = shape.zx;
    if (family == PipeFamily) {
        boxes.width = shape.width;
        boxes.second = shape.webThickness;
        if (IsElastic(sectionType)) {
            boxes.widthBox = "SectionTopWidthDataEdit";
            boxes.secondBox = "TopDimDataEdit";
            boxes.widthCaption = "Elas. Sect. Diam. ";
            boxes.secondCaption = "Wall Thickness";
        } else if (HasCore(sectionType)) {
            boxes.widthBox = "XsectCoreVoidDiamDataEdit";
            boxes.secondBox = "XsectCoreWallThickDataEdit";
        } else {
            boxes.widthBox = "XsectDiamDataEdit";
            boxes.secondBox = "XsectCasingWallThickDataEdit";
            boxes.widthCaption = "Pipe Outside Diameter";
            boxes.secondCaption = "PipeWallThickness";
        }
        if (WeakAxisRolledShape(sectionType)) {
            boxes.inertia = shape.iy;
            boxes.zModulus = shape.zy;
        }
        return boxes;
    }
    boxes.width = shape.width;
    boxes.second = shape.depth;
    if (IsElastic(sectionType)) {
        boxes.widthBox = "SectionTopWidthDataEdit";
        boxes.secondBox = "TopDimDataEdit";
        boxes.widthCaption = std::string(FamilyCaption(family)) + " Flange Wid., ";
        boxes.secondCaption = std::string(FamilyCaption(family)) + " Depth";
    } else {
        boxes.widthBox = "XsectWidthDataEdit";
        boxes.secondBox = "XsectDepthDataEdit";
        boxes.widthCaption = "Flange Width";
        boxes.secondCaption = "Section Depth";
    }
    boxes.flangeThickness = shape.flangeThickness;
    boxes.webThickness = shape.webThickness;
    if (elasticShapeCode == WeakAxisElasticShape || WeakAxisRolledShape(sectionType)) {
        boxes.inertia = shape.iy;
        boxes.zModulus = shape.zy;
    }
    return boxes;
}
