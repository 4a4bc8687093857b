/*
 * Turns the depth profile of an older input file into rows of the soil layer table. Two
 * neighbouring boundary depths in LayerTransitions make one layer; SoilLineOfLayer picks the soil
 * line that gives its model, and the profile functions give its numbers at both ends. User p-y
 * layers take whole curves through FillCurve, while other models take the columns that
 * ColumnsByModel lists for them. Depths grow downward, so the smaller number lies higher.
 * PositionalSoilModelCode stands apart as the lookup from file codes to model codes.
 */
#include "legacy/SoilProfileLayers.h"

#include "components/grid/GridTable.h"
#include "components/numbers/NumberText.h"
#include "components/numbers/NumberUtils.h"
#include "model/InputFileContext.h"
#include "model/InputFileText.h"
#include "model/InputTableRows.h"
#include "model/PyModels.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Soil codes 1 to 11 of the file and the models they became.
constexpr std::array<int, 11> ModelOfFileCode = {
    PyModelCode::SoftClay,      PyModelCode::StiffClayWithWater, PyModelCode::StiffClayWithoutWater,
    PyModelCode::ReeseSand,     PyModelCode::UserCurves,         PyModelCode::StrongRock,
    PyModelCode::CementedSilt,  PyModelCode::ApiSand,            PyModelCode::WeakRock,
    PyModelCode::LiquefiedSand, PyModelCode::ModStiffClayWithoutWater};

using ProfileFunction = TFunction TSoilData::*;

// The property columns after the unit weight (column 0) that a model takes from the profile.
struct ModelColumns {
    int model;
    // Entry c fills property column c + 1, so the order here is the column order of the model's
    // property table.
    std::vector<ProfileFunction> columns;
};

// The order within a list differs between models: model 3 has Strain in column 2 and KValues in
// column 3, while model 10 has KValues in column 2 and Strain in column 4. Reordering a list moves
// values into other columns without any error. A model with no entry gets nothing from this table.
const std::vector<ModelColumns>& ColumnsByModel()
{
    static const std::vector<ModelColumns> table = {
        {1, {&TSoilData::ShearStrength, &TSoilData::Strain}},
        {3, {&TSoilData::ShearStrength, &TSoilData::Strain, &TSoilData::KValues}},
        {4, {&TSoilData::ShearStrength, &TSoilData::Strain}},
        {5, {&TSoilData::ShearStrength, &TSoilData::Strain, &TSoilData::KValues}},
        {6, {&TSoilData::PhiAngle, &TSoilData::KValues}},
        {7, {&TSoilData::PhiAngle, &TSoilData::KValues}},
        {10, {&TSoilData::ShearStrength, &TSoilData::KValues, &TSoilData::RQD, &TSoilData::Strain}},
        {11, {&TSoilData::ShearStrength}},
        {15, {&TSoilData::ShearStrength, &TSoilData::PhiAngle, &TSoilData::Strain, &TSoilData::KValues}},
    };
    return table;
}

// The tolerance matters where a layer ends on the end of a soil line: a rounding difference would
// otherwise make the layer stick out of its line and be treated as lying between lines.
bool AtOrAbove(Real a, Real b) { return a < b || FloatsEqual(a, b); }

std::string Depth(Real value) { return FormatGeneral(value, 15, '.'); }

// The soil line a layer takes its model from: the first one that holds it whole; for a layer between
// soil lines the nearest one above it (a soil code is a category, never interpolated), or the first
// one below it when none lies above. `between` tells which.
const SoilLineSpan* SoilLineOfLayer(const std::vector<SoilLineSpan>& lines, Real top, Real bottom, bool& between)
{
    between = false;
    for (const SoilLineSpan& line : lines)
        if (AtOrAbove(line.top, top) && AtOrAbove(bottom, line.bottom))
            return &line;
    between = true;
    const SoilLineSpan* above = nullptr;
    const SoilLineSpan* below = nullptr;
    for (const SoilLineSpan& line : lines) {
        if (AtOrAbove(line.bottom, top)) {
            // The deepest bottom is the nearest one above; on a tie the line listed first stays.
            if (!above || line.bottom > above->bottom)
                above = &line;
        } else if (!below || line.top < below->top) {
            below = &line;
        }
    }
    // Null comes back only for an empty list, since the loop puts any line it meets on one of the
    // two sides. The result points into `lines` and lives no longer than that vector.
    return above ? above : below;
}

// Row 0 is the layer top and row 1 its bottom. The lookup directions differ because a function may
// jump at a boundary: if it goes from 18 to 20 at depth 5, the layer ending there gets 18 in row 1
// and the layer starting there gets 20 in row 0.
void FillLayerTopBottom(TGridTable& props, int column, const TFunction& f, Real top, Real bottom)
{
    props.SetFloatValue(column, 0, f.Lookup(top, TLookupDirection::ldRight));
    props.SetFloatValue(column, 1, f.Lookup(bottom, TLookupDirection::ldLeft));
}

// `row` is 0 for the curve at the layer top and 1 for the one at its bottom; `layer` counts from 1
// and serves the error text only.
void FillCurve(TGridTable& props, int layer, int row, const TFunction& curve)
{
    TGridTable* points =
        props.GetDataValue(PropertyColumn(*FindPyModel(PyModelCode::UserCurves), PyProperty::UserCurve), row);
    if (!points)
        throw EInputFileError("A user-input p-y curve has no point table");
    // A curve between two given ones has the deflections of both; the table must still hold it, or the
    // problem could be saved but not read again.
    if (curve.Count() > RowCapacity(*points))
        throw EInputFileError("The p-y curve at the " + std::string(row == 0 ? "top" : "bottom") + " of soil layer " +
                              std::to_string(layer) + " has " + std::to_string(curve.Count()) +
                              " points, more than the maximum of " + std::to_string(RowCapacity(*points)));
    // Comes after the capacity check, so a curve that is too long raises the error with the point
    // table still unchanged.
    points->SetRowCount(curve.Count());
    for (int k = 0; k < curve.Count(); ++k) {
        points->SetFloatValue(PointXColumn, k, curve.Point(k).x);
        points->SetFloatValue(PointYColumn, k, curve.Point(k).y);
    }
}

} // namespace

int PositionalSoilModelCode(int fileCode)
{
    // File codes count from 1 and the array from 0: code 1 reads entry 0 and code 11 reads entry
    // 10.
    if (fileCode < 1 || fileCode > static_cast<int>(ModelOfFileCode.size()))
        return fileCode;
    return ModelOfFileCode[static_cast<std::size_t>(fileCode - 1)];
}

// Rows are filled from the top down, so an error at one layer leaves the rows before it filled and
// their warnings already sent.
void ConvertSoilProfileToLayers(const TSoilData& soil, TGridTable& layers, ReadMessageSink& messages)
{
    const TTransitions& t = soil.LayerTransitions;
    // Boundaries enclose layers, so depths 0, 5 and 12 give two layers; fewer than two boundaries
    // give an empty table.
    const int n = t.Count() < 2 ? 0 : t.Count() - 1;
    layers.SetRowCount(n);
    bool curvesMissing = false;
    for (int i = 0; i < n; ++i) {
        const Real top = t.Transition(i);
        const Real bottom = t.Transition(i + 1);
        bool between = false;
        const SoilLineSpan* line = SoilLineOfLayer(soil.SoilLines, top, bottom, between);
        if (!line)
            throw EInputFileError("The soil layer from " + Depth(top) + " to " + Depth(bottom) +
                                  " lies in no soil line: the file gives no soil code");
        if (between)
            messages.Message(ReadMessageKind::Warning,
                             "The soil layer from " + Depth(top) + " to " + Depth(bottom) +
                                 " lies outside the soil lines of the input file.\r\rIt takes the soil type of the "
                                 "nearest soil line (soil code " +
                                 std::to_string(line->fileCode) + ", from " + Depth(line->top) + " to " +
                                 Depth(line->bottom) + "). Check the soil layers before analyzing this data.");
        // The model code drives the table, while the warning above names the file code, the number
        // found in the input file.
        const int code = line->modelCode;
        layers.SetIntValue(SoilLayerColumn::Model, i, PyModelChoiceOfCode(code));
        layers.SetFloatValue(SoilLayerColumn::Top, i, top);
        layers.SetFloatValue(SoilLayerColumn::Bottom, i, bottom);
        TGridTable* props = layers.GetDataValue(SoilLayerColumn::Properties, i);
        if (!props)
            throw EInputFileError("Soil layer " + std::to_string(i + 1) + " has no property table");
        FillLayerTopBottom(*props, 0, soil.EffUnitWt, top, bottom);
        if (code == PyModelCode::UserCurves) {
            // Both ends must yield a curve before either is written, so a layer never ends up with
            // just one of its two tables filled here.
            const std::optional<TFunction> upper = soil.PYCurves.Lookup(top, TLookupDirection::ldRight);
            const std::optional<TFunction> lower = soil.PYCurves.Lookup(bottom, TLookupDirection::ldLeft);
            if (upper && lower) {
                FillCurve(*props, i + 1, 0, *upper);
                FillCurve(*props, i + 1, 1, *lower);
            } else {
                // Only remembered here, so that many such layers lead to a single warning after
                // the loop.
                curvesMissing = true;
            }
            continue;
        }
        for (const ModelColumns& m : ColumnsByModel())
            if (m.model == code)
                for (std::size_t c = 0; c < m.columns.size(); ++c)
                    FillLayerTopBottom(*props, static_cast<int>(c) + 1, soil.*m.columns[c], top, bottom);
    }
    if (curvesMissing)
        messages.Message(ReadMessageKind::Warning,
                         "The input file has soil layers of user-input p-y curves but gives no p-y curve.\r\rYou "
                         "must enter the p-y curves of these layers before analyzing this data.");
}
