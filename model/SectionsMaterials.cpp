#include "model/SectionsMaterials.h"

#include "model/InputCodes.h"

#include <array>
#include <string>

namespace {

const char* const DefaultTensile = "Use default concrete tensile strength";
const char* const OverrideTensile = "Override concrete tensile strength";
const char* const InternalCurve = "Use internal stress-strain curve for concrete";
const char* const InputCurve = "Input stress-strain curve for concrete";
const char* const FilledCore = "Core filled with concrete";
const char* const HollowCore = "Hollow Core";

// The header keyword of each core type 0..4.
const std::array<const char*, 5> CoreHeaders = {"Steel Pipe Section Core", "Steel H Strong Axis Section Core",
                                                "Steel H Weak Axis Section Core", "Steel AISC Strong Axis Section Core",
                                                "Steel AISC Weak Axis Section Core"};
constexpr int PipeCore = CoreType::Pipe;
constexpr int FirstAISCCore = CoreType::RolledShapeStrong;

void WriteHDimensions(const SectionLineWriter& out, const SectionRec& s)
{
    out.RealLine(s.SectRectWidth, " = H Section width (in)");
    out.RealLine(s.SectRectDepth, " = H Section depth (in)");
    out.RealLine(s.FlangeThickness, " = H Section flange thickness (in)");
    out.RealLine(s.WebThickness, " = H Section web thickness (in)");
}

void ReadHDimensions(SectionLineReader& in, SectionRec& s)
{
    s.SectRectWidth = in.RealValue();
    s.SectRectDepth = in.RealValue();
    s.FlangeThickness = in.RealValue();
    s.WebThickness = in.RealValue();
}

void WriteAISCProperties(const SectionLineWriter& out, const SectionRec& s)
{
    out.RealLine(s.SectEAreaTop, " = AISC Section area (sq in)");
    out.RealLine(s.SectEInertiaTop, " = AISC Section MOI (in^4)");
    out.RealLine(s.AISCZsect, " = AISC Section Z (in^3)");
}

void ReadAISCProperties(SectionLineReader& in, SectionRec& s)
{
    s.SectEAreaTop = in.RealValue();
    s.SectEInertiaTop = in.RealValue();
    s.AISCZsect = in.RealValue();
}

} // namespace

void WriteConcrete(const SectionLineWriter& out, const SectionRec& s)
{
    out.RealLine(s.SectFpc, " = Concrete Compressive Strength (psi)");
    out.RealLine(s.SectMaxAggSize, " = maximum aggregate size (in)");
    if (s.b_UseDefaultConcTensileStrength) {
        out.Keyword(DefaultTensile);
    } else {
        out.Keyword(OverrideTensile);
        out.RealLine(s.SectConcTensStrength, " = Concrete tensile strength (psi)");
    }
    if (!s.b_InputConcreteStressStrain) {
        out.Keyword(InternalCurve);
        return;
    }
    out.Keyword(InputCurve);
    const int n = RequireCount(s.i_SectConcSSpnts, MaxConcretePoints, out.Section(), "concrete stress-strain points");
    out.IntLine(n, " = Number of points on concrete stress-strain curve");
    const std::string comment = out.Comment(" Point No, Concrete strain, Concrete Stress (psi)");
    for (int j = 1; j <= n; ++j)
        out.Line(ValueLine().Int(j).Float(s.SectConcStrain[j]).Float(s.SectConcStress[j]).Comment(comment));
}

void ReadConcreteData(SectionLineReader& in, SectionRec& s)
{
    s.SectFpc = in.RealValue();
    s.SectMaxAggSize = in.RealValue();
    s.b_UseDefaultConcTensileStrength = in.Line() == DefaultTensile;
    if (!s.b_UseDefaultConcTensileStrength)
        s.SectConcTensStrength = in.RealValue();
    s.b_InputConcreteStressStrain = in.Line() != InternalCurve;
    if (!s.b_InputConcreteStressStrain)
        return;
    s.i_SectConcSSpnts = in.Count(MaxConcretePoints, "concrete stress-strain points");
    for (int j = 1; j <= s.i_SectConcSSpnts; ++j) {
        const LineWords w = in.Values();
        s.SectConcStrain[j] = w.RealAt(1);
        s.SectConcStress[j] = w.RealAt(2);
    }
}

bool NonlinearEIByCurvature(const SectionRec& s) { return s.b_InpNLEI_InputMvsCurv && !s.b_InpNLEI_InputMvsEI; }

void WriteNonlinearEI(const SectionLineWriter& out, const SectionRec& s)
{
    const std::string section = std::to_string(out.Section());
    const bool curvature = NonlinearEIByCurvature(s);
    out.RealLine(s.SectWidthDiameter, " = Section width (in)");
    const int thrusts = RequireCount(s.i_InpNLEI_Num_AxialThrusts, MaxNLEIThrusts, out.Section(), "axial thrusts");
    out.IntLine(thrusts, " = number of axial thrusts for Section " + section);
    const std::string pointTail = ", Section " + section;
    for (int t = 1; t <= thrusts; ++t) {
        out.Line(ValueLine()
                     .Float(s.rd_InpNLEI_AxialThrust[t])
                     .Comment(out.Comment(" = Axial Thrust (lbs), thrust# ") + std::to_string(t) + " for Section " +
                              section));
        const int points = RequireCount(s.i_InpNLEI_NumPointsPerThrust[t], MaxNLEIPointsPerThrust, out.Section(),
                                        "points of thrust level " + std::to_string(t));
        out.IntLine(points, (curvature ? " = number of input M-vs-Curvature values for Section "
                                       : " = number of input EI-vs-M values for Section ") +
                                section);
        const std::string moment = curvature ? out.Comment(" = Moment (in-lbs),    Point# ", " = Moment (kN-m),     Point# ")
                                             : out.Comment(" = Moment (in-lbs), Point# ");
        const std::string second =
            curvature ? out.Comment(" = Curvature (rad/in), Point# ") : out.Comment(" = EI (lbs-in^2),   Point# ");
        for (int p = 1; p <= points; ++p) {
            const std::string point = std::to_string(p);
            out.Line(ValueLine().Float(s.Sect_InpNLEI_Moment[p][t]).Comment(moment).Comment(point).Comment(pointTail));
            out.Line(ValueLine()
                         .Float(curvature ? s.Sect_InpNLEI_Curvature[p][t] : s.Sect_InpNLEI_EI[p][t])
                         .Comment(second)
                         .Comment(point)
                         .Comment(pointTail));
        }
    }
}

void ReadNonlinearEIData(SectionLineReader& in, SectionRec& s)
{
    const bool curvature = NonlinearEIByCurvature(s);
    s.SectWidthDiameter = in.RealValue();
    s.i_InpNLEI_Num_AxialThrusts = in.Count(MaxNLEIThrusts, "axial thrusts");
    for (int t = 1; t <= s.i_InpNLEI_Num_AxialThrusts; ++t) {
        s.rd_InpNLEI_AxialThrust[t] = in.RealValue();
        const int points = in.Count(MaxNLEIPointsPerThrust, "points of thrust level " + std::to_string(t));
        s.i_InpNLEI_NumPointsPerThrust[t] = points;
        for (int p = 1; p <= points; ++p) {
            s.Sect_InpNLEI_Moment[p][t] = in.RealValue();
            (curvature ? s.Sect_InpNLEI_Curvature : s.Sect_InpNLEI_EI)[p][t] = in.RealValue();
        }
    }
}

void WriteHSection(const SectionLineWriter& out, const SectionRec& s)
{
    WriteHDimensions(out, s);
    out.RealLine(s.SectFyCasing, " = yield stress of H section (psi)");
    out.RealLine(s.SectPileCasingModulus, " = modulus of H section (psi)");
}

void ReadSteelHSectionData(SectionLineReader& in, SectionRec& s)
{
    ReadHDimensions(in, s);
    s.SectFyCasing = in.RealValue();
    s.SectPileCasingModulus = in.RealValue();
}

void WriteAISCHeader(const SectionLineWriter& out, const SectionRec& s)
{
    const int family = RequireInRange(s.AISCitype, 0, NumAISCFamilies - 1, out.Section(), "steel shape family");
    if (s.AISCname.find_first_of("\r\n") != std::string::npos)
        throw EInputFileError("The steel shape name of section " + std::to_string(out.Section()) +
                              " holds a line break");
    out.IntLine(family, " = AISC Section Type");
    out.IntLine(s.AISCiname, " = AISC Section index");
    out.Text(AISCFamilyNames[static_cast<std::size_t>(family)]);
    out.Text(s.AISCname);
}

void ReadAISCHeader(SectionLineReader& in, SectionRec& s)
{
    s.AISCshape = true;
    s.AISCitype = RequireInRange(in.IntValue(), 0, NumAISCFamilies - 1, in.Section(), "steel shape family");
    s.AISCiname = in.IntValue();
    in.Line();
    s.AISCname = in.Line();
}

void WriteAISCDimensions(const SectionLineWriter& out, Real width, Real depth, Real flange, Real web)
{
    out.RealLine(width, " = AISC Section width (in)");
    out.RealLine(depth, " = AISC Section depth (in)");
    out.RealLine(flange, " = AISC Section flange thickness (in)");
    out.RealLine(web, " = AISC Section web thickness (in)");
}

void ReadAISCDimensions(SectionLineReader& in, Real& width, Real& depth, Real& flange, Real& web)
{
    width = in.RealValue();
    depth = in.RealValue();
    flange = in.RealValue();
    web = in.RealValue();
}

void WriteAISCSection(const SectionLineWriter& out, const SectionRec& s)
{
    WriteAISCHeader(out, s);
    if (s.AISCitype == AISCPipeFamily) {
        out.RealLine(s.SectWidthDiameter, " = AISC Section pipe diameter (in)");
        out.RealLine(s.SectCasingWallThick, " = AISC Section wall thickness (in)");
    } else {
        WriteAISCDimensions(out, s.SectRectWidth, s.SectRectDepth, s.FlangeThickness, s.WebThickness);
    }
    WriteAISCProperties(out, s);
    out.RealLine(s.SectFyCasing, " = yield stress of AISC section (psi)");
    out.RealLine(s.SectPileCasingModulus, " = modulus of AISC section (psi)");
}

void ReadAISCSectionData(SectionLineReader& in, SectionRec& s)
{
    ReadAISCHeader(in, s);
    if (s.AISCitype == AISCPipeFamily) {
        s.SectWidthDiameter = in.RealValue();
        s.SectCasingWallThick = in.RealValue();
    } else {
        ReadAISCDimensions(in, s.SectRectWidth, s.SectRectDepth, s.FlangeThickness, s.WebThickness);
    }
    ReadAISCProperties(in, s);
    s.SectFyCasing = in.RealValue();
    s.SectPileCasingModulus = in.RealValue();
}

void WriteCasingAndCore(const SectionLineWriter& out, const SectionRec& s)
{
    const int core = RequireInRange(s.i_CoreType, 0, static_cast<int>(CoreHeaders.size()) - 1, out.Section(),
                                    "core type");
    out.RealLine(s.SectWidthDiameter, " = Shaft diameter (in)");
    out.RealLine(s.SectCasingWallThick, " = Casing wall thickness (in)");
    out.RealLine(s.SectFyCasing, " = Yield stress of casing (psi)");
    out.RealLine(s.SectPileCasingModulus, " = Modulus of casing( psi)", " = Modulus of casing (kPa)");
    out.Keyword(CoreHeaders[static_cast<std::size_t>(core)]);
    bool pipe = core == PipeCore;
    if (pipe) {
        out.RealLine(s.SectCoreDiameter, " = Core diameter (in)");
        out.RealLine(s.SectCoreWallThick, " = Core wall thickness (in)");
    } else if (core < FirstAISCCore) {
        WriteHDimensions(out, s);
    } else {
        WriteAISCHeader(out, s);
        pipe = s.AISCitype == AISCPipeFamily;
        if (pipe) {
            out.RealLine(s.SectCoreDiameter, " = AISC Core diameter (in)");
            out.RealLine(s.SectCoreWallThick, " = AISC Core wall thickness (in)");
        } else {
            WriteAISCDimensions(out, s.SectRectWidth, s.SectRectDepth, s.FlangeThickness, s.WebThickness);
        }
        WriteAISCProperties(out, s);
    }
    out.RealLine(s.SectFyCore, " = Yield stress of core (psi)");
    out.RealLine(s.SectEmodCore, " = Modulus of core (psi)");
    if (pipe)
        out.Keyword(s.b_FillCoreWithConcrete ? FilledCore : HollowCore);
}

void ReadCoreData(SectionLineReader& in, SectionRec& s)
{
    s.SectWidthDiameter = in.RealValue();
    s.SectCasingWallThick = in.RealValue();
    s.SectFyCasing = in.RealValue();
    s.SectPileCasingModulus = in.RealValue();
    const std::string header = in.Line();
    int core = -1;
    for (std::size_t i = 0; i < CoreHeaders.size(); ++i)
        if (header == CoreHeaders[i])
            core = static_cast<int>(i);
    bool pipe = false;
    if (core >= 0)
        s.i_CoreType = core;
    if (core == PipeCore) {
        s.SectCoreDiameter = in.RealValue();
        s.SectCoreWallThick = in.RealValue();
        pipe = true;
    } else if (core > PipeCore && core < FirstAISCCore) {
        ReadHDimensions(in, s);
    } else if (core >= FirstAISCCore) {
        ReadAISCHeader(in, s);
        pipe = s.AISCitype == AISCPipeFamily;
        if (pipe) {
            s.SectCoreDiameter = in.RealValue();
            s.SectCoreWallThick = in.RealValue();
        } else {
            ReadAISCDimensions(in, s.SectRectWidth, s.SectRectDepth, s.FlangeThickness, s.WebThickness);
        }
        ReadAISCProperties(in, s);
    }
    s.SectFyCore = in.RealValue();
    s.SectEmodCore = in.RealValue();
    s.b_FillCoreWithConcrete = pipe && in.Line() == FilledCore;
}
