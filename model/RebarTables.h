#pragma once

#include "platform/CheckedArray.h"
#include "platform/Real.h"

#include <string>
#include <vector>

// The catalogue of reinforcing bars: 11 US bars (inches), 46 bars of other national series and
// 91 plain diameters from 3 to 90 mm (metres), and 20 user-defined bars (metres). A bar is named
// everywhere by its index 1..168 in this catalogue.
inline constexpr int NumRebarSizes = 168;
inline constexpr int LastStandardRebar = 148;
inline constexpr int FirstCustomRebar = 149;
inline constexpr int MaxCustomRebars = 20;

// One row of the user's custom bar table, in the unit system of the data (inches or metres).
struct CustomRebarSize {
    Real outerDiameter = 0;
    Real innerDiameter = 0;
    Real area = 0;
};

// The choice name of standard bar 1..148 ("US Std. #8", "CEB 10 mm", "63.5 mm (2.5 in.)"); empty
// outside that range.
std::string StandardRebarName(int index);

class RebarCatalogue {
public:
    // The standard bars filled, the custom entries empty.
    RebarCatalogue();

    // Stored values: inches and square inches for bars 1..11, metres and square metres for 12..168;
    // weights in pounds per foot for 1..11 and kilograms per metre for 12..148. Index 1..168.
    Real RebarDiameter(int index) const { return diameter_[index]; }
    Real RebarInnerDiameter(int index) const { return innerDiameter_[index]; }
    Real RebarArea(int index) const { return area_[index]; }

    // UnitsFamily 1 (USCS): inches and square inches; 2 (SI): millimetres and square millimetres;
    // any other value gives the stored units. Index 0 or less leaves the outputs as they are; an
    // index above 168 gives zeros. The unit weight is never converted, and is 0 for custom bars.
    void GetRebarProperties(int UnitsFamily, int index, Real& diameter, Real& area, Real& unitWeight,
                            Real& innerDiameter) const;
    Real GetAbar(int UnitsFamily, int index) const;

    // The first bar of the given diameter (inches in USCS, millimetres in SI): an exact pass, then a
    // pass within the reading tolerance of a stored diameter. No match leaves index as it is.
    void FindRebarIndexByDiameter(int UnitsFamily, int& index, Real diameter) const;
    // The first bar of the given area (square inches in USCS, square metres in SI) within the reading
    // tolerance. No match leaves index as it is.
    void FindRebarIndexByArea(int UnitsFamily, int& index, Real area) const;

    // Copies the user's custom bar table into entries 149..168. Only a table with rows changes
    // anything: the entries are cleared, and filled (the flag set) when the first row has a positive
    // area. Rows beyond 20 are not taken. UnitsFamily is the unit system the rows are in.
    void LoadCustomBars(int UnitsFamily, const std::vector<CustomRebarSize>& rows);
    bool CustomBarsInMemory() const { return customBarsInMemory_; }
    void ClearCustomBarsInMemory() { customBarsInMemory_ = false; }

private:
    CheckedArray<Real, NumRebarSizes> diameter_;
    CheckedArray<Real, NumRebarSizes> innerDiameter_;
    CheckedArray<Real, NumRebarSizes> area_;
    CheckedArray<Real, NumRebarSizes> unitWeight_;
    bool customBarsInMemory_ = false;
};

// The program's one catalogue. The custom bars belong to the application, not to one problem: opening a
// file leaves them alone, while a new problem (File > New) starts with them out of memory.
RebarCatalogue& ApplicationRebars();
