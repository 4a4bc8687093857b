/*
 * Reads the lines of one section in a fixed order: strengths, dimensions, bars or strands, and
 * prestress. The section type is settled first, because it decides which lines exist, what their
 * words mean and which fields receive them. The strengths select the strand family and the
 * dimensions give the width, and the bar step relies on both. Rows of bars are turned into single
 * positions, while sections without rows get their steel on a circle or by automatic placing.
 */
#include "legacy/PositionalSectionData.h"

#include "components/numbers/NumberText.h"
#include "components/numbers/NumberUtils.h"
#include "model/InputFileText.h"
#include "model/ProgramData.h"
#include "model/RebarTables.h"
#include "model/StrandTables.h"
#include "model/UnitSystem.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The types run without gaps: 0 to 3 are cast in place, 4 is the steel pipe and 5 to 8 are
// prestressed. The range tests below depend on this order.
constexpr int RectangularType = 0;
constexpr int LastCastInPlaceType = 3;
constexpr int SteelPipeType = 4;
constexpr int FirstPrestressedType = 5;
constexpr int LastPositionalType = 8;
constexpr int UserDefinedBar = 0;
constexpr Real Strand250 = 250000;
constexpr Real Strand270 = 270000;
// The share of the width over which the bars of one row are spread.
constexpr Real RowSpread = 0.8L;

bool CastInPlace(int type) { return type >= RectangularType && type <= LastCastInPlaceType; }
bool Prestressed(int type) { return type >= FirstPrestressedType && type <= LastPositionalType; }

std::string Number(Real value) { return FormatGeneral(value, 15, '.'); }

// Solves area = pi d² / 4 for d, so an area of 0.785 gives about 1.0. ReadBars refuses a negative
// area before it gets here.
Real DiameterOfArea(Real area) { return 2 * std::sqrt(area / std::numbers::pi_v<Real>); }

// The offset y is signed and counts from the middle of the section, as the test against half the
// dimension in ReadBars shows.
struct BarRow {
    Real area;
    Real y;
};

void ReadMaterials(BlockReadContext& ctx, SectionRec& s)
{
    const ParsedLine w = ctx.reader.readLineParsed();
    s.SectFpc = w[0].AsReal();
    // Up to type 4 the next words are the bar yield, the casing yield and one modulus shared by
    // casing and bars. For prestressed types the second word is the strand strength instead.
    if (s.i_SectionType <= SteelPipeType) {
        s.SectFyBar = w[1].AsReal();
        s.SectFyCasing = w[2].AsReal();
        s.SectPileCasingModulus = s.SectRebarModulus = w[3].AsReal();
        return;
    }
    const Real strength = w[1].AsReal();
    // Only these two exact strengths select a family; any other value leaves the family and strand
    // type as they were.
    if (strength == Strand250) {
        s.i_StrandFamilyType = 0;
        s.e_StrandType = TPrestressStrandType::ps250;
    } else if (strength == Strand270) {
        s.i_StrandFamilyType = 1;
        s.e_StrandType = TPrestressStrandType::ps270;
    }
}

void ReadDimensions(BlockReadContext& ctx, SectionRec& s)
{
    const ParsedLine w = ctx.reader.readLineParsed();
    // SI dimensions are multiplied by 1000, so 0.6 becomes 600; USCS ones stay as read.
    const Real f = ctx.data.Units() == SIUnits ? 1000 : 1;
    s.SectRectWidth = w[0].AsReal() * f;
    s.SectWidthDiameter = w[1].AsReal() * f;
    s.SectCoreDiameter = w[2].AsReal() * f;
    s.SectCasingWallThick = w[3].AsReal() * f;
    s.SectCoreWallThick = w[4].AsReal() * f;
    // A rectangle of these formats has its width and, in the place of a round section's diameter, its
    // depth in the direction of loading (its rows of bars lie within it); the current model keeps the
    // depth in a field of its own.
    if (s.i_SectionType == RectangularType)
        s.SectRectDepth = s.SectWidthDiameter;
}

void TakeStrandSize(BlockReadContext& ctx, SectionRec& s, Real area)
{
    // The match is made within the family chosen by ReadMaterials, which must therefore have run
    // first.
    const StrandMatch match =
        MatchStrandSizeByArea(ctx.data.Units(), s.i_StrandFamilyType, s.i_StrandSizeNdxInFamily, area);
    for (const StrandNotice& notice : match.notices)
        ctx.messages.Message(notice.kind == StrandNotice::Kind::Error ? ReadMessageKind::Error
                                                                      : ReadMessageKind::Information,
                             notice.text);
}

// The standard or custom bar of the area, or the user-defined size when none has it.
int BarOfArea(int units, Real area)
{
    int index = UserDefinedBar;
    ApplicationRebars().FindRebarIndexByArea(units, index, area);
    return index;
}

// Bars on a circle: their size from the bar table, or a bar of the file's own area and diameter when
// no size has that area (the table's default bar would replace the file's steel).
void TakeCircleBars(BlockReadContext& ctx, SectionRec& s, int number, Real area)
{
    s.b_SectRebarInCircle = true;
    const int units = ctx.data.Units();
    const int index = BarOfArea(units, area);
    // The area and the equivalent diameter that ReadBars has already stored stay in the section.
    if (index == UserDefinedBar) {
        s.i_SectBarSize = UserDefinedBar;
        ctx.messages.Message(ReadMessageKind::Warning,
                             "The bar area " + Number(area) + " of pile section " + std::to_string(number) +
                                 " is the area of no bar size.\r\rThe bars are kept as user-defined bars of that "
                                 "area and a diameter of " +
                                 Number(s.SectBarDiam) + ".");
        return;
    }
    s.i_SectBarSize = index;
    Real inner = 0;
    // The table's diameter replaces the one computed from the area. The last value is required by
    // the call but not kept.
    ApplicationRebars().GetRebarProperties(units, index, s.SectBarDiam, s.SectBarArea, s.SectBarWt, inner);
}

// Spreads each row's bars evenly over 0.8 of the width, as many as the row's area holds bars of area A.
// Type 0 gets manual bars of that area; prestressed types strand positions of the section's size.
void SpreadRows(BlockReadContext& ctx, SectionRec& s, int number, Real barArea, const std::vector<BarRow>& rows)
{
    const bool prestressed = Prestressed(s.i_SectionType);
    if (prestressed)
        TakeStrandSize(ctx, s, barArea);
    // Must come before the division by the bar area below.
    if (barArea == 0)
        throw EInputFileError("The rows of bars of pile section " + std::to_string(number) +
                              " cannot be placed: the bar area is 0");
    std::vector<std::int64_t> perRow;
    std::int64_t total = 0;
    for (const BarRow& row : rows) {
        // A row area of 3.16 with bars of 0.79 gives 4 bars. A row too small for one bar still
        // gets one.
        const std::int64_t k = std::max<std::int64_t>(1, FloatRound(row.area / barArea));
        total += k;
        // Checked before any position is written, so the placing loop below cannot go past
        // MaxSectionBars.
        if (total > MaxSectionBars)
            throw EInputFileError("The rows of bars of pile section " + std::to_string(number) +
                                  " give more bars than the maximum of " + std::to_string(MaxSectionBars));
        perRow.push_back(k);
    }
    const int barIndex = prestressed ? 0 : BarOfArea(ctx.data.Units(), barArea);
    // A rectangle's rows run across its width; its other dimension is the depth that the rows lie within.
    const Real width = s.i_SectionType == RectangularType ? s.SectRectWidth : s.SectWidthDiameter;
    int position = 0;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const std::int64_t k = perRow[j];
        // Four bars over a width of 20 start at -8 and step by 16 / 3, ending at 8. A single bar
        // sits at 0, which also avoids dividing by k - 1 = 0.
        Real x = k == 1 ? 0 : -RowSpread * width / 2;
        const Real step = k == 1 ? 0 : RowSpread * width / static_cast<Real>(k - 1);
        for (std::int64_t b = 0; b < k; ++b) {
            // Positions are numbered from 1, so entry 0 of the arrays is not written here.
            ++position;
            s.ia_StrandManualSizeIndexInFamily[position] = s.i_StrandSizeNdxInFamily;
            s.are_SectBarYc[position] = rows[j].y;
            s.are_SectBarXc[position] = x;
            if (!prestressed) {
                s.are_SectBarArea[position] = barArea;
                s.are_SectBarDiam[position] = DiameterOfArea(barArea);
                s.ia_ManualSectBarNdx[position] = barIndex;
            }
            x += step;
        }
    }
    // Manual bars take their number from the placing. Strands keep the count given in the file,
    // and a difference is only reported.
    if (!prestressed)
        s.i_ManualNumBars = position;
    else if (position != s.i_SectNumStrands)
        ctx.messages.Message(ReadMessageKind::Warning,
                             "The rows of strands of pile section " + std::to_string(number) + " place " +
                                 std::to_string(position) + " strands, but the section has " +
                                 std::to_string(s.i_SectNumStrands) +
                                 " strands.\r\rCheck the strand positions before analyzing this data.");
}

void ReadBars(BlockReadContext& ctx, SectionRec& s, int number)
{
    const ParsedLine w = ctx.reader.readLineParsed();
    const Real area = w[0].AsReal();
    const int count = w[1].AsInteger();
    const int rowCount = TakeRowCount(ctx.reader, w[2], MaxSectionBars, "rows of bars of pile section " + std::to_string(number));
    const Real cover = w[3].AsReal();
    // Tested before DiameterOfArea takes the square root of the area.
    if (area < 0)
        throw EInputFileError("The bar area " + Number(area) + " of pile section " + std::to_string(number) +
                              " is negative");
    const int type = s.i_SectionType;
    const bool si = ctx.data.Units() == SIUnits;
    s.SectBarArea = area;
    s.SectBarDiam = DiameterOfArea(area);
    if (CastInPlace(type)) {
        s.i_SectNumBars = count;
        // In USCS half the bar diameter is taken off the file's value: 3 with a bar of diameter 1
        // leaves a cover of 2.5. In SI the value is only scaled.
        s.SectRebarCover = si ? cover * 1000 : cover - s.SectBarDiam / 2;
    } else {
        s.i_SectNumStrands = count;
        s.SectStrandCover = si ? cover * 1000 : cover - s.SectBarDiam / 2;
    }

    // Round shafts have no row lines: their bars stay on the circle whatever the row count says.
    const bool rowsRead = type == RectangularType || Prestressed(type);
    // Catches types 1 to 3 with any row count, and a rectangle without rows.
    if (CastInPlace(type) && (rowCount == 0 || !rowsRead)) {
        if (rowCount != 0)
            ctx.messages.Message(ReadMessageKind::Warning,
                                 "The bar line of pile section " + std::to_string(number) + " gives " +
                                     std::to_string(rowCount) +
                                     " rows of bars, which a round section does not use.\r\rIts bars are placed "
                                     "on a circle.");
        TakeCircleBars(ctx, s, number, area);
    } else if (CastInPlace(type)) {
        s.b_SectRebarInCircle = false;
    } else if (rowCount == 0) {
        // Without row lines the strands are positioned automatically, so only their size has to be
        // found here.
        s.b_AutoPositionStrands = true;
        s.b_UsingInputPrestressingForce = false;
        s.i_StrandPatternType = 0;
        TakeStrandSize(ctx, s, area);
    } else {
        s.b_AutoPositionStrands = false;
        s.b_UsingInputPrestressingForce = false;
    }
    // Types 1 to 3 stop here, so that no following line is taken for a row.
    if (!rowsRead)
        return;

    // A separate copy is needed because SpreadRows writes single bars into the same section arrays
    // that receive the rows below, and would overwrite rows it has yet to place.
    std::vector<BarRow> rows;
    bool outside = false;
    for (int j = 1; j <= rowCount; ++j) {
        const ParsedLine r = ctx.reader.readLineParsed();
        // A rectangle's row gives the area first and then y; a prestressed row gives y first.
        const BarRow row = type == RectangularType ? BarRow{r[0].AsReal(), r[1].AsReal()}
                                                   : BarRow{r[1].AsReal(), r[0].AsReal()};
        // Stored by row number at first. When a prestressed section has as many rows as strands,
        // SpreadRows is not called and these entries stand; 8 strands in 3 rows are spread.
        s.are_SectBarArea[j] = row.area;
        s.are_SectBarYc[j] = row.y;
        rows.push_back(row);
        // For a rectangle this field holds the depth, so y is compared with half the depth. The
        // flag lets all rows be read before one message is given.
        outside = outside || std::fabs(row.y) > s.SectWidthDiameter / 2;
    }
    if (outside)
        ctx.messages.Message(
            ReadMessageKind::Error,
            type == RectangularType
                ? "INPUT ERROR for Bar Positions\r\rThere is a modelling error in which the input y-coordinates for "
                  "the reinforcing bars are larger than one-half of the pile width or diameter. It is not possible "
                  "for Kalno to correct this modelling error. The user must re-enter the pile reinforcement size and "
                  "position data."
                : "INPUT ERROR for PS Strand Positions\r\rThere is a modelling error in which the input y-coordinates "
                  "for the prestressing strands are larger than one-half of the pile width or diameter. It is not "
                  "possible for Kalno to correct this modelling error. The user must re-enter the pile reinforcement "
                  "size and position data.");
    // Rows of a rectangular section are always placed: left unspread they would be lost with the pattern.
    if (rowCount > 0 && (type == RectangularType || s.i_SectNumStrands != rowCount))
        SpreadRows(ctx, s, number, area, rows);
}

} // namespace

std::string SectionTypeErrorText(int number, int type)
{
    return "INPUT DATA ERROR for Section Type\r\rData for Section Type for section " + std::to_string(number) +
           " does not conform to the input format for this version of Kalno.\r\rThe Section Type number was read as " +
           std::to_string(type) +
           "\r\rThis error cannot be internally corrected.\r\rYou must re-enter all input data using using Kalno.";
}

void ReadPositionalSectionData(BlockReadContext& ctx, SectionRec& section, int number, bool typeLine)
{
    // Format 5 numbers the types from 1, so 6 in the file becomes 5, the first prestressed type.
    // Without a type line the caller must have set the type already.
    if (typeLine)
        section.i_SectionType = ctx.reader.readLineParsed()[0].AsInteger() - 1;
    // Refused before any further line is read, since the layout of those lines depends on the
    // type.
    if (section.i_SectionType < RectangularType || section.i_SectionType > LastPositionalType)
        throw EInputFileError(SectionTypeErrorText(number, section.i_SectionType));
    ReadMaterials(ctx, section);
    ReadDimensions(ctx, section);
    // A steel pipe has no bar line, so trying to read one would take a line that belongs to what
    // follows.
    if (section.i_SectionType != SteelPipeType)
        ReadBars(ctx, section, number);
    // Only prestressed types have this closing line.
    if (section.i_SectionType > SteelPipeType) {
        const ParsedLine w = ctx.reader.readLineParsed();
        section.SectPrestressForce = w[0].AsReal();
        section.SectPrestressLoss = w[1].AsReal();
        section.SectChamfer = w[2].AsReal();
    }
}
