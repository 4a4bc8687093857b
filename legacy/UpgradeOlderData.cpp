/*
 * Fills in section and thrust settings of the current model from values already read out of an
 * older file. It therefore has to run after the section data and the thrust list are in place. The
 * sections are handled first, with bars on a circle going through UpgradeBarsOnCircle, and the
 * thrust settings follow from the rows of the thrust table.
 */
#include "legacy/UpgradeOlderData.h"

#include "model/AnalysisControlBlocks.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/RebarTables.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr int RectangularType = 0;
constexpr int CasedWithCoreType = 3;
constexpr int ElasticType = 11;
constexpr int SteelPipeCore = 0;
constexpr int CirclePattern = 0;
constexpr int ManualPattern = 2;
constexpr int UserDefinedBar = 0;

void UpgradeBarsOnCircle(SectionRec& s, int units)
{
    const RebarCatalogue& bars = ApplicationRebars();
    s.i_SectRebarPattern = CirclePattern;
    // Starts outside the standard range, so an index left untouched by the search counts as no
    // match.
    int index = 0;
    bars.FindRebarIndexByDiameter(units, index, s.SectBarDiam);
    // The custom bars belong to this user's program, not to the file: only a standard bar is matched. A
    // diameter that names none is the file's own bar, kept with its own area; a section without a
    // diameter keeps its size.
    if (index >= 1 && index <= LastStandardRebar)
        s.i_SectBarSize = index;
    else if (s.SectBarDiam > 0)
        s.i_SectBarSize = UserDefinedBar;
    // The size must be settled first, as it decides the source of the area. A user-defined bar of
    // diameter 2 gets pi * 2 * 2 / 4, about 3.14.
    s.SectBarArea = s.i_SectBarSize == UserDefinedBar ? std::numbers::pi_v<Real> * s.SectBarDiam * s.SectBarDiam / 4
                                                      : bars.GetAbar(units, s.i_SectBarSize);
}

} // namespace

void UpgradeOlderVersionData(TProgramData& data, InputTables& tables)
{
    // Sections are numbered from 1; the clamp keeps a bad count from indexing outside SectionData.
    const int sections = std::clamp(data.i_NumSections, 0, MaxSections);
    bool elasticOnly = true;
    for (int i = 1; i <= sections; ++i) {
        SectionRec& s = data.SectionData[i];
        if (s.i_SectionType != RectangularType)
            s.SectRectWidth = s.SectWidthDiameter;
        if (s.i_SectionType == CasedWithCoreType)
            s.i_CoreType = SteelPipeCore;
        if (s.b_SectRebarInCircle)
            UpgradeBarsOnCircle(s, data.Units());
        else
            s.i_SectRebarPattern = ManualPattern;
        // A single section of another type makes this false for good; with no sections it stays
        // true.
        elasticOnly = elasticOnly && s.i_SectionType == ElasticType;
    }
    data.ElasticSectionsOnly = elasticOnly;

    const TGridTable& thrusts = tables.Interaction_Diagram_AxialThrustLoadsGridTable;
    data.i_AxialThrustLoads = 3;
    data.i_NumberAxialThrustLoads = thrusts.RowCount();
    data.b_IncludeZeroValue = false;
    // Zeroed first because TakeLimitsFromRows leaves both limits alone when the thrust list is
    // empty.
    data.MaximumValue = 0;
    data.MinimumValue = 0;
    TakeLimitsFromRows(thrusts, data.MinimumValue, data.MaximumValue);
    data.MaximumPercentValue = 0.9L;
    data.MinimumPercentValue = -0.9L;
}
