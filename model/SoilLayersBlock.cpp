#include "model/SoilLayersBlock.h"

#include "components/StringUtils.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <array>
#include <string>

namespace {

constexpr int UserCurvesCode = 17;
constexpr int PiedmontCode = 12;
constexpr int MassiveRockCode = 13;
constexpr int LoessCode = 14;

struct SoilModelText {
    const char* layer; // USCS; the SI text has "(m)" for every "(ft)"
    const char* topUscs;
    const char* topSi;
};

// Comments of the layer line and of the top property line, by model code 1..17.
const std::array<SoilModelText, 17> ModelTexts = {{
    {" = soil type number for soft clay, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), c (psf), epsilon_50 for soft clay",
     " = top gamma (kN/m3), c (kPa), epsilon_50 for soft clay"},
    {" = soil type number for API soft clay w/J, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), c (psf), epsilon_50 for soft clay, J factor",
     " = top gamma (kN/m3), c (kPa), epsilon_50 for soft clay, J factor"},
    {" = soil type number for stiff clay w/free water, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), c (psf), epsilon_50, k (pci) for stiff clay w/ free water",
     " = top gamma (kN/m3), c (kPa), epsilon_50, k (kN/m3) for stiff clay w/ free water"},
    {" = soil type number for stiff clay no water, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), c (psf), epsilon_50 for stiff clay w/o free water",
     " = top gamma (kN/m3), c (kPa), epsilon_50 for stiff clay w/o free water"},
    {" = soil type number for stiff clay no water w/k, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), c (psf), epsilon_50, k (pci) for stiff clay w/o free water w/ k",
     " = top gamma (kN/m3), c (kPa), epsilon_50, k (kN/m3) for stiff clay w/o free water w/ k"},
    {" = soil type number for Reese sand, Xtop (ft), Xbot(ft)", " = top gamma (pcf), phi (deg), k (pci) for sand",
     " = top gamma (kN/m3), phi (deg), k (kN/m3) for sand"},
    {" = soil type number for API sand, Xtop (ft), Xbot(ft)", " = top gamma (pcf), phi (deg), k (pci) for API sand",
     " = top gamma (kN/m3), phi (deg), k (kN/m3) for API sand"},
    {" = soil type number for liquefied sand, Xtop (ft), Xbot(ft)", " = top gamma (pcf) for liquefied sand",
     " = top gamma (kN/m3) for liquefied sand"},
    {" = soil type number for hybrid liquefied sand, Xtop (ft), Xbot (ft)",
     " = top gamma (psf),   SPT Blowcount, Residual Su (psf), epsilon_50",
     " = top gamma (kN/m3), SPT Blowcount, Residual Su (kPa), epsilon_50"},
    {" = soil type number for weak rock, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), qu (psi), EMass (psi), RQD, k_rm for weak rock",
     " = top gamma (kN/m3), qu (kPa), EMass (kPa), RQD, k_rm for weak rock"},
    {" = soil type number for vuggy limestone rock, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), qu (psi) for vuggy limestone", " = top gamma (kN/m3), qu (kPa) for vuggy limestone"},
    {" = soil type number for Piedmont residual, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), itest, SPT, qc (psi), dm (psi), pm (psi) for Piedmont",
     " = top gamma (kN/m3), itest, SPT, qc (kPa), dm (kPa), pm (kPa) for Piedmont"},
    {" = soil type number for massive rock, Xtop (ft), Xbot (ft)",
     " = top gamma (psf),   qu (psi), mi index#, Poisson's ratio, Geological Strength Index, Intact rock modulus "
     "(psi), rock mass modulus (psi)",
     " = top gamma (kN/m3), qu (kPa), mi index#, Poisson's ratio, Geological Strength Index, Intact rock modulus "
     "(kPa), rock mass modulus (kPa)"},
    {" = soil type number for loess, Xtop (ft), Xbot(ft)", " = top gamma (pcf), q_c (psi) for loess",
     " = top gamma (kN/m3), q_c (kPa) for loess"},
    {" = soil type number for cemented c-phi silt, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), c (psf) , phi (deg), epsilon_50, k (pci) for cemented silt",
     " = top gamma (kN/m3), c (kPa) , phi (deg), epsilon_50, k (kN/m3) for cemented silt"},
    {" = soil type number for elastic subgrade, Xtop (ft), Xbot(ft)",
     " = top gamma (pcf), Es (pci) for elastic subgrade", " = top gamma (kN/m3), Es (kN/m3) for elastic subgrade"},
    {" = soil type number for user-input p-y curves, Xtop (ft), Xbot(ft)", " = top gamma (pcf), # input p-y points",
     " = top gamma (kN/m3), # input p-y points"},
}};

bool KnownModel(int code) { return code >= 1 && code <= static_cast<int>(ModelTexts.size()); }

std::string LayerComment(int code, bool uscs)
{
    const std::string text = ModelTexts[static_cast<std::size_t>(code - 1)].layer;
    return uscs ? text : ReplaceAll(text, "(ft)", "(m)");
}

std::string PropertyComment(int code, bool uscs, bool top)
{
    const SoilModelText& t = ModelTexts[static_cast<std::size_t>(code - 1)];
    const std::string text = uscs ? t.topUscs : t.topSi;
    return top ? text : ReplaceAll(text, "top", "bot");
}

// One property line: the row's values in column order. The choice columns (the soil test of the
// Piedmont model, the rock type of massive rock) are integers; the rock type is written from 0.
ValueLine PropertyLine(const TGridTable& props, int row, int code)
{
    ValueLine line;
    for (int c = 0; c < props.ColCount(); ++c) {
        if (props.GetColumn(c).Kind() != ColumnKind::Float)
            line.Int(props.GetIntValue(c, row) - (code == MassiveRockCode ? 1 : 0));
        else
            line.Float(props.GetFloatValue(c, row));
    }
    return line;
}

void ReadPropertyLine(const ParsedLine& words, TGridTable& props, int row, int code)
{
    for (int c = 0; c < props.ColCount(); ++c) {
        const ParsedValue& word = words[static_cast<std::size_t>(c)];
        if (props.GetColumn(c).Kind() != ColumnKind::Float) {
            const int value = word.AsInteger() + (code == MassiveRockCode ? 1 : 0);
            const int choices = props.GetColumn(c).GetEnumCount();
            if (value < 1 || value > choices)
                throw EInputFileError("The choice " + std::to_string(value) + " of column " + std::to_string(c + 1) +
                                      " of a soil layer's properties is outside 1 to " + std::to_string(choices));
            props.SetIntValue(c, row, value);
        } else {
            props.SetFloatValue(c, row, word.AsReal());
        }
    }
}

void WriteUserCurve(const BlockWriteContext& ctx, const TGridTable& props, int row, bool uscs)
{
    const TGridTable* points = props.GetDataValue(1, row);
    const int n = points ? points->RowCount() : 0;
    ctx.Line(ValueLine().Float(props.GetFloatValue(0, row)).Int(n).Comment(PropertyComment(UserCurvesCode, uscs, row == 0)));
    for (int p = 0; p < n; ++p)
        ctx.Line(ValueLine()
                     .Float(points->GetFloatValue(0, p))
                     .Float(points->GetFloatValue(1, p))
                     .Comment(uscs ? " = input y (in), input p (lb/in)" : " = input y (m), input p (kN/m)"));
}

void ReadUserCurve(BlockReadContext& ctx, TGridTable& props, int row)
{
    const ParsedLine head = ctx.reader.readLineParsed();
    props.SetFloatValue(0, row, head[0].AsReal());
    TGridTable* points = props.GetDataValue(1, row);
    if (!points)
        throw EInputFileError("A user-input p-y curve has no point table");
    const int n = TakeCount(head[1], RowCapacity(*points), "p-y curve points");
    ReadTableLines(ctx.reader, *points, n, 2, 0);
}

} // namespace

void WriteSoilLayersBlock(const BlockWriteContext& ctx)
{
    const TGridTable& layers = ctx.tables.SoilLayer;
    const bool uscs = ctx.Uscs();
    ctx.Line("SOIL LAYERS");
    ctx.Line(ValueLine().Int(layers.RowCount()).Comment(" = number of soil layers"));
    for (int r = 0; r < layers.RowCount(); ++r) {
        const int code = layers.GetIntValue(0, r);
        ValueLine layer = ValueLine().Int(code).Float(layers.GetFloatValue(1, r)).Float(layers.GetFloatValue(2, r));
        if (KnownModel(code))
            layer.Comment(LayerComment(code, uscs));
        ctx.Line(layer);
        const TGridTable* props = layers.GetDataValue(3, r);
        if (!KnownModel(code) || !props)
            continue;
        for (int row = 0; row < 2; ++row) {
            if (code == UserCurvesCode) {
                WriteUserCurve(ctx, *props, row, uscs);
                continue;
            }
            ValueLine line = PropertyLine(*props, row, code);
            if (code == LoessCode)
                line.Comment("\t");
            ctx.Line(line.Comment(PropertyComment(code, uscs, row == 0)));
        }
    }
}

void ReadSoilLayers(BlockReadContext& ctx, const std::function<int(int number, int layer)>& modelCode)
{
    TGridTable& layers = ctx.tables.SoilLayer;
    const int n = TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(layers), "soil layers");
    layers.SetRowCount(n);
    for (int r = 0; r < n; ++r) {
        const ParsedLine words = ctx.reader.readLineParsed();
        const int code = modelCode(words[0].AsInteger(), r + 1);
        layers.SetIntValue(0, r, code);
        layers.SetFloatValue(1, r, words[1].AsReal());
        layers.SetFloatValue(2, r, words[2].AsReal());
        TGridTable* props = layers.GetDataValue(3, r);
        if (!props)
            throw EInputFileError("Soil layer " + std::to_string(r + 1) + " has no property table");
        for (int row = 0; row < 2; ++row) {
            if (code == UserCurvesCode)
                ReadUserCurve(ctx, *props, row);
            else
                ReadPropertyLine(ctx.reader.readLineParsed(), *props, row, code);
        }
    }
}

void ReadSoilLayersSection(BlockReadContext& ctx)
{
    ReadSoilLayers(ctx, [](int code, int layer) {
        if (!KnownModel(code))
            throw EInputFileError("The soil type number " + std::to_string(code) + " of layer " + std::to_string(layer) +
                                  " is outside 1 to 17");
        return code;
    });
}
