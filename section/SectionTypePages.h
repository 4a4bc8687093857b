#pragma once

#include "model/InputCodes.h"
#include "section/ElasticShapes.h"

#include <array>
#include <optional>
#include <string>

// The items of the section-type radio group, from the rows of the section types' table
// (model/SectionTypes.h). Type 14, the micropile, has no item: it only comes from input files.
inline constexpr int NumSectionTypes = SectionType::Last + 1;
inline constexpr int NumSectionGroupItems = 18;

// The radio group's captions, by item: the types' names.
extern const std::array<const char*, NumSectionGroupItems> SectionGroupItems;
// Type code and radio item, from the rows of the section types' table; a code or an item that no row has gives 0.
// The micropile, which only files give, has the item after the offered ones.
int SectionTypeToRadioIndex(int sectionType);
int RadioIndexToSectionType(int radioIndex);

// The items of the rebar pattern group.
enum RebarPatternItem : int { CircleBarPattern = 0, RectangleBarPattern = 1, ManualBarPattern = 2 };

struct SectionRec;
// A rectangular section places its bars by hand in the manual pattern, the round ones when the bars
// are not positioned in a circle automatically.
bool BarsPlacedByHand(const SectionRec& s);
// A section of the rectangular form with its bars on a rectangle or placed by hand (a pattern item other than the
// circle's) is confined by hoops only, never by a spiral.
bool HoopsOnly(int sectionType, int rebarPatternItem);

// What the page rules of a section type depend on besides the type.
struct SectionPageContext {
    int sectionType = 0;
    // The shown section, 1 being the top one.
    int sectionNumber = 1;
    bool autoPositionBarsInCircle = true;
    int rebarPattern = CircleBarPattern;
    // The core of a section that has one (a `CoreType`): pipe, H strong, H weak, rolled strong, rolled weak.
    int coreItem = 0;
    int elasticShapeCode = 0;
    bool useLrfd = false;
    // The user chose the type; showing a section of that type sets up the same pages without warnings.
    bool chosenByUser = false;
};

struct SectionPageRules : EditorRules {
    // A message box to show, when the type is chosen by the user.
    std::optional<std::string> warning;
    // Choosing a type other than the plain elastic one clears the data's elastic-sections-only mark.
    bool clearElasticSectionsOnly = false;
};

// The pages, captions, hints, description and enabled fields of the editor for a section type: the state
// after choosing the type, which is also the state in which a section of that type is shown.
SectionPageRules SectionTypePageRules(const SectionPageContext& context);

// The description of a section type shown beside its dimensions, as its row gives it (the micropile's is
// empty); empty for a code that no row has.
std::string SectionTypeDescription(int sectionType);
