#include "model/SectionsBlock.h"

#include "model/InputCodes.h"
#include "model/ProgramData.h"
#include "model/SectionsElastic.h"
#include "model/SectionsMaterials.h"
#include "model/SectionsReinforcement.h"

#include <array>
#include <string>

namespace {


const std::array<const char*, SectionType::Last + 1> TypeComments = {
    " = Section type =  rectangular",
    " = Section type =  drilled shaft",
    " = Section type =  drilled shaft with casing",
    " = Section type =  drilled shaft with casing and core",
    " = Section type =  steel pipe",
    " = Section type =  circular prestressed",
    " = Section type =  hollow circular prestressed",
    " = Section type =  square prestressed",
    " = Section type =  square hollow prestressed",
    " = Section type =  octagonal prestressed",
    " = Section type =  octagonal hollow prestressed",
    " = Section type =  elastic section",
    " = Section type =  elastic-plastic section",
    " = Section type =  input nonlinear EI, moment vs. EI",
    " = Section type =  micropile",
    " = Section type =  steel H section, strong axis",
    " = Section type =  steel H section, weak axis",
    " = Section type =  steel AISC section, strong axis",
    " = Section type =  steel AISC section, weak axis",
};
const char* const CurvatureTypeComment = " = Section type =  input nonlinear EI, moment vs. curvature";

int RequireSectionCount(int count)
{
    if (count < 1 || count > MaxSections)
        throw EInputFileError("The number of sections is " + std::to_string(count) + ", outside 1 to " +
                              std::to_string(MaxSections));
    return count;
}

// Geometry lines of the prestressed types: the outer size, read into both the width and the diameter,
// then the inner diameter of the hollow ones and the chamfer of the square ones.
void WritePrestressedGeometry(const SectionLineWriter& out, const SectionRec& s, int type)
{
    switch (type) {
    case SectionType::RoundPrestressed: out.RealLine(s.SectWidthDiameter, " = Circular PS pile diameter (in)"); break;
    case SectionType::HollowRoundPrestressed:
        out.RealLine(s.SectWidthDiameter, " = Hollow Circular PS pile outer diameter (in)");
        out.RealLine(s.SectCoreVoidDiameter, " = Hollow Circular PS pile inner diameter (in)");
        break;
    case SectionType::SquarePrestressed:
        out.RealLine(s.SectRectWidth, " = Square PS pile diameter (in)");
        out.RealLine(s.SectChamfer, " = Chamfer (in)");
        break;
    case SectionType::HollowSquarePrestressed:
        out.RealLine(s.SectRectWidth, " = Hollow Square PS pile outer diameter (in)");
        out.RealLine(s.SectCoreVoidDiameter, " = Hollow Square PS pile inner diameter (in)");
        out.RealLine(s.SectChamfer, " = Chamfer (in)");
        break;
    case SectionType::OctagonalPrestressed: out.RealLine(s.SectRectWidth, " = Octagonal PS pile diameter"); break;
    case SectionType::HollowOctagonalPrestressed:
        out.RealLine(s.SectRectWidth, " = Hollow Octagonal PS pile outer diameter");
        out.RealLine(s.SectCoreVoidDiameter, " = Hollow Octagonal PS pile inner diameter");
        break;
    default: break;
    }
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
    out.IntLine(out.Section(), " = Section Number");
    if (type == SectionType::NonlinearEI && NonlinearEIByCurvature(s))
        out.IntLine(-SectionType::NonlinearEI, CurvatureTypeComment);
    else
        out.IntLine(type, TypeComments[static_cast<std::size_t>(type)]);
    out.RealLine(s.SectLength, " = Section length (ft)");
    if (type != SectionType::Elastic)
        out.RealLine(s.SectTopShearCapacity, " = Shear capacity at top of section (lbs)");
    if (type == SectionType::ElasticPlastic)
        out.RealLine(s.SectBotShearCapacity, " = Shear capacity at bottom of section (lbs)");

    switch (type) {
    case SectionType::Rectangular:
    case SectionType::DrilledShaft:
        if (type == SectionType::Rectangular) {
            out.RealLine(s.SectRectDepth, " = Rectangular section depth (in)");
            out.RealLine(s.SectRectWidth, " = Rectangular section width (in)");
        } else {
            out.RealLine(s.SectWidthDiameter, " = Shaft diameter (in)");
        }
        WriteConcrete(out, s);
        WriteConfinement(out, s, WriteRebar(out, s));
        break;
    case SectionType::CasedShaft:
        WriteCasing(out, s, false);
        WriteConcrete(out, s);
        WriteRebar(out, s);
        break;
    case SectionType::CasedShaftWithCore:
        WriteCasingAndCore(out, s);
        WriteConcrete(out, s);
        WriteRebar(out, s);
        break;
    case SectionType::SteelPipe: WriteCasing(out, s, true); break;
    case SectionType::Elastic: WriteElasticSection(out, s); break;
    case SectionType::ElasticPlastic: WriteElasticPlasticSection(out, s); break;
    case SectionType::NonlinearEI: WriteNonlinearEI(out, s); break;
    case SectionType::Micropile: WriteConcrete(out, s); break;
    case SectionType::SteelHStrong:
    case SectionType::SteelHWeak: WriteHSection(out, s); break;
    case SectionType::RolledShapeStrong:
    case SectionType::RolledShapeWeak: WriteAISCSection(out, s); break;
    default:
        WritePrestressedGeometry(out, s, type);
        WriteConcrete(out, s);
        WriteStrands(out, s);
        break;
    }
}

void ReadSection(SectionLineReader& in, TProgramData& data)
{
    SectionRec& s = data.SectionData[in.Section()];
    const int type = ReadSectionHead(in, data, CurrentSectionHead);

    switch (type) {
    case SectionType::Rectangular:
    case SectionType::DrilledShaft:
        if (type == SectionType::Rectangular) {
            s.SectRectDepth = in.RealValue();
            s.SectRectWidth = in.RealValue();
        } else {
            s.SectWidthDiameter = in.RealValue();
        }
        ReadConcreteData(in, s);
        ReadConfinementData(in, s, ReadRebarData(in, s));
        break;
    case SectionType::CasedShaft:
        ReadCasing(in, s);
        ReadConcreteData(in, s);
        ReadRebarData(in, s);
        break;
    case SectionType::CasedShaftWithCore:
        ReadCoreData(in, s);
        ReadConcreteData(in, s);
        ReadRebarData(in, s);
        break;
    case SectionType::SteelPipe: ReadCasing(in, s); break;
    case SectionType::Elastic: ReadElasticShapeData(in, s); break;
    case SectionType::ElasticPlastic: ReadElasticTopBottomData(in, s); break;
    case SectionType::NonlinearEI: ReadNonlinearEIData(in, s); break;
    case SectionType::Micropile: ReadConcreteData(in, s); break;
    case SectionType::SteelHStrong:
    case SectionType::SteelHWeak: ReadSteelHSectionData(in, s); break;
    case SectionType::RolledShapeStrong:
    case SectionType::RolledShapeWeak: ReadAISCSectionData(in, s); break;
    default:
        ReadPrestressedGeometry(in, s, type);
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
    if (rules.shearLines && type != SectionType::Elastic)
        s.SectTopShearCapacity = in.RealValue();
    if (rules.shearLines && type == SectionType::ElasticPlastic)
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
    if (type == SectionType::RoundPrestressed) {
        s.SectWidthDiameter = in.RealValue();
        return;
    }
    s.SectRectWidth = s.SectWidthDiameter = in.RealValue();
    if (SectionType::IsHollowPrestressed(type))
        s.SectCoreVoidDiameter = in.RealValue();
    if (type == SectionType::SquarePrestressed || type == SectionType::HollowSquarePrestressed)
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
