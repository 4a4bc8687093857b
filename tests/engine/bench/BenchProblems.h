#pragma once

#include "model/InputCodes.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/PyModels.h"
#include "model/UnitConversion.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Input files of the benchmark of the whole engine call and of the output identity check, written by the
// program's own writer.
namespace kalno::engine::bench {

enum class Load { Typical, NearFailure };

// Scales a value given in SI (m, kN, kPa, kN/m3, mm) to the file's units.
struct FileUnits {
    bool uscs;
    Real Depth(Real m) const { return uscs ? m / 0.3048L : m; }
    Real Width(Real mm) const { return uscs ? mm / 25.4L : mm; }
    Real Force(Real kN) const { return uscs ? kN * 1000 / 4.4482216152605L : kN; }
    Real Moment(Real kNm) const { return uscs ? Force(kNm) * 1000 / 25.4L : kNm; }
    Real Stress(Real kPa) const { return uscs ? kPa / 6.894757293168L : kPa; }
    Real Cohesion(Real kPa) const { return uscs ? kPa * 1000 / 47.880258980336L : kPa; }
    Real Weight(Real kNm3) const { return uscs ? kNm3 * 1000 / 157.08746384L : kNm3; }
    Real Deflection(Real m) const { return uscs ? m / 0.0254L : m; }
};

// A 0.9 m elastic drilled pile 25 m long in soft clay over stiff clay over sand. The typical loads stay well
// within the soil's capacity; the near-failure ones push the soft clay close to its ultimate resistance, so
// that the iteration runs long.
// `adjust` changes the problem before it is written, in the file's units.
inline void WriteProblem(const std::filesystem::path& file, int units, int increments, int cases, Load load,
                         const std::function<void(TProgramData&, InputTables&, const FileUnits&)>& adjust = {})
{
    const FileUnits u{units == USCSUnits};
    auto data = std::make_unique<TProgramData>(file.string());
    auto tables = std::make_unique<InputTables>();
    SetUnits(*data, *tables, units);
    data->UnitsApplied = true;
    data->i_NumPileIncrements = increments;
    data->i_IterationsLimit = 1000;
    data->ConvergenceTolerance = u.Deflection(2.54e-7L);
    data->MaximumDeflectionLimit = u.Deflection(2.5L);

    data->i_NumSections = 1;
    SectionRec& s = (*data->SectionData)[1];
    s.i_SectionType = SectionType::Elastic;
    s.i_Geometric_Shape = 2;
    s.SectLength = u.Depth(25);
    s.ElasticSectionModulus = u.Stress(2.5e7L);
    s.SectEWidthTop = s.SectEWidthBot = u.Width(900);
    s.SectEAreaTop = s.SectEAreaBot = u.Width(u.Width(6.36e5L));
    s.SectEInertiaTop = s.SectEInertiaBot = u.Width(u.Width(u.Width(u.Width(3.22e10L))));

    struct Layer {
        int model;
        Real top, bottom, gamma, strength;
    };
    const Layer layers[] = {{1, 0, 6, 7, 25}, {4, 6, 14, 9, 120}, {7, 14, 30, 10, 36}};
    TGridTable& soil = tables->SoilLayer;
    soil.SetRowCount(3);
    for (int r = 0; r < 3; ++r) {
        const Layer& l = layers[r];
        soil.SetIntValue(0, r, l.model);
        soil.SetFloatValue(1, r, u.Depth(l.top));
        soil.SetFloatValue(2, r, u.Depth(l.bottom));
        const PyModelInfo& info = *FindPyModel(l.model);
        TGridTable& props = *soil.GetDataValue(3, r);
        for (int end = 0; end < 2; ++end) {
            props.SetFloatValue(PropertyColumn(info, PyProperty::UnitWeight), end, u.Weight(l.gamma));
            if (info.family == SoilFamily::Clay)
                props.SetFloatValue(PropertyColumn(info, PyProperty::Cohesion), end, u.Cohesion(l.strength));
            else
                props.SetFloatValue(PropertyColumn(info, PyProperty::FrictionAngle), end, l.strength);
        }
    }

    TGridTable& loads = tables->PileHeadLoadsGridTable;
    loads.SetRowCount(cases);
    for (int c = 0; c < cases; ++c) {
        const bool moment = c % 2 == 1;
        const Real shear = load == Load::NearFailure ? 1400 + 100.0L * c / cases : 100 + 300.0L * c / cases;
        loads.SetIntValue(0, c, moment ? HeadCondition::ShearMoment : HeadCondition::ShearSlope);
        loads.SetFloatValue(1, c, u.Force(shear));
        loads.SetFloatValue(2, c, moment ? u.Moment(150) : 0);
        loads.SetFloatValue(3, c, u.Force(500));
        loads.SetIntValue(4, c, 1);
    }
    if (adjust)
        adjust(*data, *tables, u);
    SaveInputFile(*data, *tables, "");
}

// Twenty elastic sections of widths from 1.2 m down in steps of 12.7 mm, 1.5 m each, in forty layers of soft clay
// and API sand 0.85 m thick with the layering correction; every case asks for the head deflection against
// the pile's length. Each width has equivalent depths of its own were they taken by the width of the node.
inline void ManyWidthsTopDeflection(TProgramData& data, InputTables& tables, const FileUnits& u)
{
    constexpr int sections = 20, layers = 40;
    constexpr Real pi = 3.14159265358979323846L;
    data.i_NumSections = sections;
    const SectionRec first = (*data.SectionData)[1];
    for (int k = 1; k <= sections; ++k) {
        SectionRec& s = (*data.SectionData)[k];
        s = first;
        const Real d = 1200 - 12.7L * (k - 1); // mm
        s.SectLength = u.Depth(1.5L);
        s.SectEWidthTop = s.SectEWidthBot = u.Width(d);
        s.SectEAreaTop = s.SectEAreaBot = u.Width(u.Width(pi * d * d / 4));
        s.SectEInertiaTop = s.SectEInertiaBot = u.Width(u.Width(u.Width(u.Width(pi * d * d * d * d / 64))));
    }
    data.b_UseLayeringCorrection = true;
    TGridTable& soil = tables.SoilLayer;
    soil.SetRowCount(layers);
    for (int r = 0; r < layers; ++r) {
        const bool clay = r % 2 == 0;
        const int model = clay ? 1 : 7;
        soil.SetIntValue(0, r, model);
        soil.SetFloatValue(1, r, u.Depth(0.85L * r));
        soil.SetFloatValue(2, r, u.Depth(0.85L * (r + 1)));
        const PyModelInfo& info = *FindPyModel(model);
        TGridTable& props = *soil.GetDataValue(3, r);
        for (int end = 0; end < 2; ++end) {
            props.SetFloatValue(PropertyColumn(info, PyProperty::UnitWeight), end, u.Weight(clay ? 8.6L : 9.4L));
            if (clay)
                props.SetFloatValue(PropertyColumn(info, PyProperty::Cohesion), end, u.Cohesion(19 + 0.5L * end + r));
            else
                props.SetFloatValue(PropertyColumn(info, PyProperty::FrictionAngle), end, 32 + 2 * end);
        }
    }
    TGridTable& loads = tables.PileHeadLoadsGridTable;
    for (int c = 0; c < loads.RowCount(); ++c) {
        loads.SetIntValue(0, c, HeadCondition::ShearMoment);
        loads.SetFloatValue(1, c, u.Force(4.45L * (c + 1)));
        loads.SetFloatValue(2, c, u.Moment(1.13L * (c % 7)));
        loads.SetFloatValue(3, c, u.Force(445));
        loads.SetIntValue(4, c, 2);
    }
}

inline std::string ProblemName(int units, int increments, int cases, Load load)
{
    return std::string(units == USCSUnits ? "Uscs" : "Si") + std::to_string(increments) + "x" +
           std::to_string(cases) + (load == Load::NearFailure ? "NearFailure" : "") + ".kn10d";
}

} // namespace kalno::engine::bench
