#include "model/SoilLayersBlock.h"

#include "components/StringUtils.h"
#include "model/InputTableRows.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/PyModels.h"

#include <array>
#include <string>

namespace {

// A model the layer table offers, whose lines the block carries.
const PyModelInfo* KnownModel(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model && *model->tableName ? model : nullptr;
}

std::string LayerComment(int code, bool uscs)
{
    const std::string text = KnownModel(code)->layerComment;
    return uscs ? text : ReplaceAll(text, "(ft)", "(m)");
}

std::string PropertyComment(int code, bool uscs, bool top)
{
    const PyModelInfo& model = *KnownModel(code);
    const std::string text = uscs ? model.topCommentUscs : model.topCommentSi;
    return top ? text : ReplaceAll(text, "top", "bot");
}

// The model's properties hold a user-input p-y curve, whose points follow its property line.
bool HoldsUserCurve(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model && PropertyColumn(*model, PyProperty::UserCurve) >= 0;
}

// The codes of the models a layer can take, as runs: "1 to 17", or "1 to 17, 19" where codes are not offered.
std::string OfferedCodesText()
{
    std::string text;
    const auto& offered = OfferedPyModels();
    for (std::size_t i = 0; i < offered.size();) {
        std::size_t last = i;
        while (last + 1 < offered.size() && offered[last + 1]->code == offered[last]->code + 1)
            ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(offered[i]->code);
        if (last > i)
            text += " to " + std::to_string(offered[last]->code);
        i = last + 1;
    }
    return text;
}

// What the file adds to a choice's number in the table, which counts from 1.
int ChoiceOffset(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model && model->choicesFromZero ? 1 : 0;
}

// One property line: the row's values in column order. The choice columns (the soil test of the
// Piedmont model, the rock type of massive rock) are integers.
ValueLine PropertyLine(const TGridTable& props, int row, int code)
{
    ValueLine line;
    for (int c = 0; c < props.ColCount(); ++c) {
        if (props.GetColumn(c).Kind() != ColumnKind::Float)
            line.Int(props.GetIntValue(c, row) - ChoiceOffset(code));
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
            const int value = word.AsInteger() + ChoiceOffset(code);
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

// The columns of a model's property table that hold the unit weight and the points of its user-input curve.
struct UserCurveColumns {
    int unitWeight;
    int curve;
};
UserCurveColumns UserCurveColumnsOf(int code)
{
    const PyModelInfo& model = *FindPyModel(code);
    return {PropertyColumn(model, PyProperty::UnitWeight), PropertyColumn(model, PyProperty::UserCurve)};
}

void WriteUserCurve(const BlockWriteContext& ctx, const TGridTable& props, int row, int code, bool uscs)
{
    const UserCurveColumns columns = UserCurveColumnsOf(code);
    const TGridTable* points = props.GetDataValue(columns.curve, row);
    const int n = points ? points->RowCount() : 0;
    ctx.Line(ValueLine()
                 .Float(props.GetFloatValue(columns.unitWeight, row))
                 .Int(n)
                 .Comment(PropertyComment(code, uscs, row == 0)));
    for (int p = 0; p < n; ++p)
        ctx.Line(ValueLine()
                     .Float(points->GetFloatValue(PointXColumn, p))
                     .Float(points->GetFloatValue(PointYColumn, p))
                     .Comment(uscs ? " = input y (in), input p (lb/in)" : " = input y (m), input p (kN/m)"));
}

void ReadUserCurve(BlockReadContext& ctx, TGridTable& props, int row, int code)
{
    const UserCurveColumns columns = UserCurveColumnsOf(code);
    const ParsedLine head = ctx.reader.readLineParsed();
    props.SetFloatValue(columns.unitWeight, row, head[0].AsReal());
    TGridTable* points = props.GetDataValue(columns.curve, row);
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
        const int code = PyModelCodeOfChoice(layers.GetIntValue(SoilLayerColumn::Model, r));
        ValueLine layer = ValueLine()
                              .Int(code)
                              .Float(layers.GetFloatValue(SoilLayerColumn::Top, r))
                              .Float(layers.GetFloatValue(SoilLayerColumn::Bottom, r));
        if (KnownModel(code))
            layer.Comment(LayerComment(code, uscs));
        ctx.Line(layer);
        const TGridTable* props = layers.GetDataValue(SoilLayerColumn::Properties, r);
        if (!KnownModel(code) || !props)
            continue;
        for (int row = 0; row < 2; ++row) {
            if (HoldsUserCurve(code)) {
                WriteUserCurve(ctx, *props, row, code, uscs);
                continue;
            }
            ValueLine line = PropertyLine(*props, row, code);
            if (KnownModel(code)->tabBeforeComment)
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
        layers.SetIntValue(SoilLayerColumn::Model, r, PyModelChoiceOfCode(code));
        layers.SetFloatValue(SoilLayerColumn::Top, r, words[1].AsReal());
        layers.SetFloatValue(SoilLayerColumn::Bottom, r, words[2].AsReal());
        TGridTable* props = layers.GetDataValue(SoilLayerColumn::Properties, r);
        if (!props)
            throw EInputFileError("Soil layer " + std::to_string(r + 1) + " has no property table");
        for (int row = 0; row < 2; ++row) {
            if (HoldsUserCurve(code))
                ReadUserCurve(ctx, *props, row, code);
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
                                  " is outside " + OfferedCodesText());
        return code;
    });
}
