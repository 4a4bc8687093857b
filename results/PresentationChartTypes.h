#pragma once

#include "results/ResultChartBuilders.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The chart types of the presentation window: the text of each list entry, when it is listed, when it
// can be built (or the message that refuses it), its chart code and its template file.

struct PresentationChartType {
    std::string_view Text;
    int Code;                     // 0 to 30; codes 8 and 9 share the EI entry
    std::string_view TemplateStem; // the template file name without extension; empty for none
};

std::span<const PresentationChartType> PresentationChartTypes();

inline constexpr std::string_view LeftListHeads[2] = {"Select Left Chart Type", "None - Left Chart Not Visible"};
inline constexpr std::string_view RightListHeads[2] = {"Select Right Chart Type", "None - Right Chart Not Visible"};

// The entries whose data exist, in table order (without the list heads).
std::vector<std::string> ListedChartTypes(const ResultStore& store, const ResultInputs& inputs);

// The check made at every build of an entry.
struct ChartBuildCheck {
    bool Known = false;  // the text names a chart type (the list heads do not)
    int Code = 0;        // the code to build; 0 with no message: nothing is shown or built
    std::string Message; // the refusal when the data are missing
    bool Builds() const { return Known && Code != 0 && Message.empty(); }
};
ChartBuildCheck CheckChartType(std::string_view text, const ResultStore& store, const ResultInputs& inputs);

// Section charts take a section (0 all sections, k section k) from the section selector.
bool IsSectionChart(int code);
// Whether a section chart of this code must ask which section: always for the input EI, and for the
// computed curves when more than one section has results.
bool SectionChartAsks(int code, const ResultStore& store);

// Builds the chart of a code; codes without a chart give an empty description.
ChartDescription BuildPresentationChart(int code, const ChartSources& sources, int section);

// What the presentation window keeps for the program between its openings.
struct PresentationState {
    int LeftCode = 0;  // chart code of the left chart; 0 until a type has been built
    int RightCode = 0;
    int LineWidth = 3; // 1 to 20
    bool ShowPoints = false;
    bool WindowOpen = false;
};
inline constexpr int MinPresentationLineWidth = 1;
inline constexpr int MaxPresentationLineWidth = 20;

// The template file of a code ("Y_vs_Z.chartstyle"); empty for codes without one (0 and 15).
std::string TemplateFileName(int code);
// The type text a template of this code is applied with.
std::string TemplateTypeText(int code);
