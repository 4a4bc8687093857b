/*
 * Copies the pile and soil input into a plain structure that later drawing code can read without
 * the tables. Layers keep the order of the soil table rows.
 */
#include "results/SoilProfileInput.h"

#include "model/InputTableRows.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

Real SoilProfileInput::Layer::Property(int row, int column) const
{
    // Callers may pass column -1 for a property the model lacks and get 0, as they do for a layer
    // without a property table.
    if (row < 0 || row > 1 || column < 0)
        return 0;
    const std::vector<Real>& values = Properties[static_cast<std::size_t>(row)];
    return column < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(column)] : 0;
}

SoilProfileInput SoilProfileInputFrom(const TProgramData& data, const InputTables& tables)
{
    SoilProfileInput input;
    input.Units = data.Units();
    input.Batter = data.Batter;
    input.GroundSlope = data.GroundSlope;
    // Section records count from 1, while the copied list counts from 0.
    for (int s = 1; s <= data.i_NumSections && s <= MaxSections; ++s) {
        const SectionRec& rec = data.SectionData[s];
        input.Sections.push_back({rec.i_SectionType, rec.i_Geometric_Shape, rec.AISCitype, rec.SectLength,
                                  rec.SectRectWidth, rec.SectWidthDiameter, rec.SectEWidthTop, rec.SectEWidthBot});
    }
    for (const SoilLayerRow& row : SoilLayerRows(tables.SoilLayer)) {
        SoilProfileInput::Layer& layer = input.Layers.emplace_back();
        layer.Code = row.model;
        layer.Top = row.top;
        layer.Bottom = row.bottom;
        const TGridTable* props = row.properties;
        if (!props)
            continue;
        // A column of another kind still pushes a 0, so positions in Properties stay equal to the
        // table's column numbers.
        for (int r = 0; r < 2 && r < props->RowCount(); ++r)
            for (int c = 0; c < props->ColCount(); ++c)
                layer.Properties[static_cast<std::size_t>(r)].push_back(
                    props->GetColumn(c).Kind() == ColumnKind::Float ? props->GetFloatValue(c, r) : 0);
    }
    return input;
}
