#pragma once

#include "platform/Real.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One graph of the results: named lines of (x, y) points in four line sets (main lines, soil layer
// lines, graph 2, graph 3), a title, axis titles with unit templates, and the display settings the
// plot window reads. The plot window itself lives in the ui library; this is the model it shows.

struct TFloatPoint {
    Real x = 0;
    Real y = 0;
};

// A rectangle in data coordinates, shared with the plot window.
struct TFloatRect {
    Real Left = 0;
    Real Right = 0;
    Real Top = 0;
    Real Bottom = 0;
};

class TGraphPlot;

class TLine {
public:
    explicit TLine(const TGraphPlot& owner);

    int Count() const { return static_cast<int>(points_.size()); }
    // A negative count counts as 0; surplus points go from the end, missing ones are zero points.
    void SetCount(int count);

    TFloatPoint& Data(int j);
    const TFloatPoint& Data(int j) const;

    // The explicit name, else the owner's default name at this main-line position, else the
    // owner's curve name followed by `value`.
    std::string LineName() const;
    void SetLineName(std::string name) { name_ = std::move(name); }
    const std::string& ExplicitName() const { return name_; }

    Real value = 0;
    bool Visible = true;
    bool Active = true;

private:
    const TGraphPlot* owner_;
    std::vector<TFloatPoint> points_;
    std::string name_;
};

// Called for each active main line while a legend is built; may replace the shown text.
using TGetCaptionEvent = std::function<void(int index, std::string& value)>;

class TGraphPlot {
public:
    using LineList = std::vector<std::unique_ptr<TLine>>;

    TGraphPlot() = default;
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // Line counts of the four sets. A negative value counts as 0; surplus lines go from the end and
    // new lines take their point count and `value` from the main lines, whatever set they join.
    int LineCount() const { return static_cast<int>(fData_.size()); }
    void SetLineCount(int count) { Resize(fData_, count); }
    int LayerLineCount() const { return static_cast<int>(gData_.size()); }
    void SetLayerLineCount(int count) { Resize(gData_, count); }
    int LineCount2() const { return static_cast<int>(hData_.size()); }
    void SetLineCount2(int count) { Resize(hData_, count); }
    int LineCount3() const { return static_cast<int>(jData_.size()); }
    void SetLineCount3(int count) { Resize(jData_, count); }

    // Point count of line 0 of a set (0 without lines); the setters give every line of the set that count.
    int Count() const { return FirstCount(fData_); }
    void SetCount(int count) { SetAllCounts(fData_, count); }
    void SetLayerCount(int count) { SetAllCounts(gData_, count); }
    void SetCount2(int count) { SetAllCounts(hData_, count); }
    void SetCount3(int count) { SetAllCounts(jData_, count); }

    TLine& Lines(int i) { return At(fData_, i); }
    const TLine& Lines(int i) const { return At(fData_, i); }
    TLine& LayerLines(int i) { return At(gData_, i); }
    const TLine& LayerLines(int i) const { return At(gData_, i); }
    TLine& Lines2(int i) { return At(hData_, i); }
    const TLine& Lines2(int i) const { return At(hData_, i); }
    TLine& Lines3(int i) { return At(jData_, i); }
    const TLine& Lines3(int i) const { return At(jData_, i); }

    TFloatPoint& Data(int i, int j) { return Lines(i).Data(j); }
    const TFloatPoint& Data(int i, int j) const { return Lines(i).Data(j); }
    TFloatPoint& LayerData(int i, int j) { return LayerLines(i).Data(j); }
    TFloatPoint& Data2(int i, int j) { return Lines2(i).Data(j); }
    TFloatPoint& Data3(int i, int j) { return Lines3(i).Data(j); }

    // Adds one main line (as growing LineCount by one does) and returns it.
    TLine& AddLine();

    // Position of `line` among the main lines, or -1.
    int MainLineIndex(const TLine& line) const;

    bool HasSomethingToDraw() const { return LineCount() > 0; }

    int Units() const { return units_; }
    void SetUnits(int units) { units_ = units < 1 ? 1 : (units > 3 ? 3 : units); }

    std::string Name; // the plot's own name on the main window, such as "pltDef"

    std::string Caption, XCaption, YCaption, XUnits, YUnits;
    std::string XCaption2, YCaption2, XUnits2, YUnits2;
    std::string XCaption3, YCaption3, XUnits3, YUnits3;
    std::string CurveName = "Curve #";
    bool XOnTop = true;
    // When set and the plot has more than 20 main lines, the plot window makes only the first 20 active.
    bool LimitActive = true;
    bool ShowFontWidth = true;
    bool ShowLegend = true;
    bool ShowLayers = false;
    bool ShowWall = false;
    int WallLineCount = 0;
    bool ShowThree = false;
    int SizeFont = 10;
    int LegendFont = 11;
    int WidthLine = 1;
    int Markers = 1;
    TGetCaptionEvent onGetCaption;
    std::vector<std::string> DefLineNames;
    // The names the first fill after the graph-title file was read gave the main lines: a name of
    // the file that is one of these is the program's own, which a later run names anew.
    std::vector<std::string> TitleFileFillNames;
    Real LayersTop = 0;
    std::string UserCaption;
    bool UserCaptionOnTop = false;

private:
    void Resize(LineList& list, int count);
    static int FirstCount(const LineList& list) { return list.empty() ? 0 : list.front()->Count(); }
    static void SetAllCounts(LineList& list, int count);
    static TLine& At(const LineList& list, int i);

    LineList fData_, gData_, hData_, jData_;
    int units_ = 1;
};

// The unit template with its force and length tokens replaced for unit system 1 or 2; any other
// system gives the template unchanged. Only one of F2, F1, F and one of L2, L1, L is replaced.
std::string ExpandPlotUnits(const std::string& unitTemplate, int system);

// An axis title as the plot window shows it: the caption, then " (unit)" when the template is not empty.
std::string AxisTitle(const std::string& caption, const std::string& unitTemplate, int system);

// The ceiling of x above 0, else its floor.
long long RoundAwayFromZero(Real x);
