#include "model/SectionsBlock.h"

#include "model/InputCodes.h"
#include "model/ProgramData.h"
#include "model/SectionsElastic.h"
#include "model/SectionsMaterials.h"
#include "model/SectionsReinforcement.h"
#include "model/SectionTypes.h"

#include <string>

namespace {


const char* const CurvatureTypeComment = " = Section type =  input nonlinear EI, moment vs. curvature";

int RequireSectionCount(int count)
{
    if (count < 1 || count > MaxSections)
        throw EInputFileError("The number of sections is " + std::to_string(count) + ", outside 1 to " +
                              std::to_string(MaxSections));
    return count;
}

// Geometry lines of the prestressed types: the outer size, read into both the width and the diameter,
// then the inner diameter of the hollow ones and the chamfer of the square ones. The octagon's lines name
// no unit.
void WritePrestressedGeometry(const SectionLineWriter& out, const SectionRec& s, const SectionTypeInfo& type)
{
    const bool round = type.outline == PrestressOutline::Round;
    const std::string shape = round ? "Circular" : type.outline == PrestressOutline::Square ? "Square" : "Octagonal";
    const std::string unit = type.outline == PrestressOutline::Octagon ? "" : " (in)";
    const Real outer = round ? s.SectWidthDiameter : s.SectRectWidth;
    if (type.hollow) {
        out.RealLine(outer, " = Hollow " + shape + " PS pile outer diameter" + unit);
        out.RealLine(s.SectCoreVoidDiameter, " = Hollow " + shape + " PS pile inner diameter" + unit);
    } else {
        out.RealLine(outer, " = " + shape + " PS pile diameter" + unit);
    }
    if (type.outline == PrestressOutline::Square)
        out.RealLine(s.SectChamfer, " = Chamfer (in)");
}


void WriteCasing(const SectionLineWriter& out, const SectionRec& s, bool pipe)
{
    out.RealLine(s.SectWidthDiameter, pipe ? " = Pipe pile diameter (in)" : " = Shaft diameter (in)");
    out.RealLine(s.SectCasingWallThick, pipe ? " = Pipe wall thickness (in)" : " = Casing wall thickness (in)");
    out.RealLine(s.SectFyCasing, pipe ? " = yield stress of pipe (psi)" : " = yield stress of casing (psi)");
    out.RealLine(s.SectPileCasingModulus, pipe ? " = modulus of pipe (psi)" : " = modulus of casing (psi)");
}


void WriteSection(const SectionLineWriter& out, const SectionRec& s)
{
    const int type = RequireInRange(s.i_SectionType, SectionType::First, SectionType::Last, out.Section(), "section type");
    const SectionTypeInfo& info = *FindSectionType(type);
    out.IntLine(out.Section(), " = Section Number");
    if (info.form == SectionForm::NonlinearEI && NonlinearEIByCurvature(s))
        out.IntLine(-type, CurvatureTypeComment);
    else
        out.IntLine(type, info.blockComment);
    out.RealLine(s.SectLength, " = Section length (ft)");
    if (info.shear != ShearCapacities::None)
        out.RealLine(s.SectTopShearCapacity, " = Shear capacity at top of section (lbs)");
    if (info.shear == ShearCapacities::TopAndBottom)
        out.RealLine(s.SectBotShearCapacity, " = Shear capacity at bottom of section (lbs)");

    switch (info.form) {
    case SectionForm::Rectangular:
    case SectionForm::DrilledShaft:
        if (info.form == SectionForm::Rectangular) {
            out.RealLine(s.SectRectDepth, " = Rectangular section depth (in)");
            out.RealLine(s.SectRectWidth, " = Rectangular section width (in)");
        } else {
            out.RealLine(s.SectWidthDiameter, " = Shaft diameter (in)");
        }
        WriteConcrete(out, s);
        WriteConfinement(out, s, WriteRebar(out, s));
        break;
    case SectionForm::CasedShaft:
        WriteCasing(out, s, false);
        WriteConcrete(out, s);
        WriteRebar(out, s);
        break;
    case SectionForm::CasedShaftWithCore:
        WriteCasingAndCore(out, s);
        WriteConcrete(out, s);
        WriteRebar(out, s);
        break;
    case SectionForm::SteelPipe: WriteCasing(out, s, true); break;
    case SectionForm::Elastic: WriteElasticSection(out, s); break;
    case SectionForm::ElasticPlastic: WriteElasticPlasticSection(out, s); break;
    case SectionForm::NonlinearEI: WriteNonlinearEI(out, s); break;
    case SectionForm::Micropile: WriteConcrete(out, s); break;
    case SectionForm::SteelH: WriteHSection(out, s); break;
    case SectionForm::RolledShape: WriteAISCSection(out, s); break;
    case SectionForm::Prestressed:
        WritePrestressedGeometry(out, s, info);
        WriteConcrete(out, s);
        WriteStrands(out, s);
        break;
    }
}

void ReadSection(SectionLineReader& in, TProgramData& data)
{
    SectionRec& s = data.SectionData[in.Section()];
    const SectionTypeInfo& info = *FindSectionType(ReadSectionHead(in, data, CurrentSectionHead));

    switch (info.form) {
    case SectionForm::Rectangular:
    case SectionForm::DrilledShaft:
        if (info.form == SectionForm::Rectangular) {
            s.SectRectDepth = in.RealValue();
            s.SectRectWidth = in.RealValue();
        } else {
            s.SectWidthDiameter = in.RealValue();
        }
        ReadConcreteData(in, s);
        ReadConfinementData(in, s, ReadRebarData(in, s));
        break;
    case SectionForm::CasedShaft:
        ReadCasing(in, s);
        ReadConcreteData(in, s);
        ReadRebarData(in, s);
        break;
    case SectionForm::CasedShaftWithCore:
        ReadCoreData(in, s);
        ReadConcreteData(in, s);
        ReadRebarData(in, s);
        break;
    case SectionForm::SteelPipe: ReadCasing(in, s); break;
    case SectionForm::Elastic: ReadElasticShapeData(in, s); break;
    case SectionForm::ElasticPlastic: ReadElasticTopBottomData(in, s); break;
    case SectionForm::NonlinearEI: ReadNonlinearEIData(in, s); break;
    case SectionForm::Micropile: ReadConcreteData(in, s); break;
    case SectionForm::SteelH: ReadSteelHSectionData(in, s); break;
    case SectionForm::RolledShape: ReadAISCSectionData(in, s); break;
    case SectionForm::Prestressed:
        ReadPrestressedGeometry(in, s, info.code);
        ReadConcreteData(in, s);
        ReadStrandData(in, s);
        break;
    }
}

} // namespace

const SectionHeadRules CurrentSectionHead = {true, false, true, "Kalno is expecting to read the data for section "};

int ReadSectionHead(SectionLineReader& in, TProgramData& data, const SectionHeadRules& rules)
{
    const int number = in.IntValue();
    if (number != in.Section())
        throw EInputFileError("There is an error in reading the data for section number " + std::to_string(number) +
                              "\r\rThe input data appears to be out-of-order.\r\r" + rules.expecting +
                              std::to_string(in.Section()));
    SectionRec& s = data.SectionData[in.Section()];
    const int written = in.IntValue();
    int type = written;
    if (type == -SectionType::NonlinearEI) {
        type = SectionType::NonlinearEI;
        s.b_InpNLEI_InputMvsCurv = true;
        s.b_InpNLEI_InputMvsEI = false;
    } else if (type == SectionType::NonlinearEI) {
        s.b_InpNLEI_InputMvsEI = true;
        s.b_InpNLEI_InputMvsCurv = false;
    }
    if (rules.coreFillInType && (type == SectionType::CasedShaftWithCore || type == -SectionType::CasedShaftWithCore)) {
        s.b_FillCoreWithConcrete = type == SectionType::CasedShaftWithCore;
        type = SectionType::CasedShaftWithCore;
    }
    s.i_SectionType = RequireInRange(type, SectionType::First, SectionType::Last, in.Section(), "section type");
    if (rules.clearsElasticOnly && written != SectionType::Elastic)
        data.ElasticSectionsOnly = false;
    s.SectLength = in.RealValue();
    const ShearCapacities shear = FindSectionType(type)->shear;
    if (rules.shearLines && shear != ShearCapacities::None)
        s.SectTopShearCapacity = in.RealValue();
    if (rules.shearLines && shear == ShearCapacities::TopAndBottom)
        s.SectBotShearCapacity = in.RealValue();
    return type;
}

void ReadCasing(SectionLineReader& in, SectionRec& s)
{
    s.SectWidthDiameter = in.RealValue();
    s.SectCasingWallThick = in.RealValue();
    s.SectFyCasing = in.RealValue();
    s.SectPileCasingModulus = in.RealValue();
}

void ReadPrestressedGeometry(SectionLineReader& in, SectionRec& s, int type)
{
    const SectionTypeInfo& info = *FindSectionType(type);
    // A solid round pile has no width: its diameter alone is its size.
    if (info.outline == PrestressOutline::Round && !info.hollow) {
        s.SectWidthDiameter = in.RealValue();
        return;
    }
    s.SectRectWidth = s.SectWidthDiameter = in.RealValue();
    if (info.hollow)
        s.SectCoreVoidDiameter = in.RealValue();
    if (info.outline == PrestressOutline::Square)
        s.SectChamfer = in.RealValue();
}

int SectionsBlockPieces(const TProgramData& data)
{
    const int count = data.i_NumSections;
    return count >= 1 && count <= MaxSections ? 1 + count : 1;
}

void WriteSectionsPiece(const BlockWriteContext& ctx, int piece)
{
    if (piece > 0) {
        WriteSection(SectionLineWriter(ctx, piece), ctx.data.SectionData[piece]);
        return;
    }
    const int count = RequireSectionCount(ctx.data.i_NumSections);
    ctx.Line("SECTIONS");
    ctx.Line(ValueLine().Int(count).Comment(" = Total Number of Sections"));
}

void ReadSectionsSection(BlockReadContext& ctx)
{
    TProgramData& data = ctx.data;
    data.ResetSectionsToDefaults();
    data.i_NumSections = RequireSectionCount(ctx.reader.readLineParsed()[0].AsInteger());
    for (int s = 1; s <= data.i_NumSections; ++s) {
        data.i_section = s;
        SectionLineReader in(ctx, s);
        ReadSection(in, data);
    }
}

const SectionsBlockCodec& CurrentSectionsBlock()
{
    static const SectionsBlock block;
    return block;
}
