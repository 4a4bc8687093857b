/*
 * Checks the texts shown for the engine's error and warning codes. The catalogues are first
 * compared code by code with lists kept here, then their wording is checked for headings, line
 * breaks and openings. Later tests cover what is built at run time: texts with values filled in,
 * the general message for a code without a text, and the boxes that the Show functions put up
 * through a recording message service.
 */
#include "app/EngineMessages.h"

#include "model/ProgramData.h"
#include "platform/DecimalSeparator.h"
#include "platform/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Both ends of a range belong to it, and the lower one comes first, for negative codes too:
// {-3264, -3261} gives four codes, while the reverse would give none. A single code is written as
// a range from itself to itself.
std::set<int> Codes(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<int> codes;
    for (auto [from, to] : ranges)
        for (int code = from; code <= to; ++code)
            codes.insert(code);
    return codes;
}

struct CatalogueCase {
    EngineCatalogue catalogue;
    // The first and last code that are looked up one by one; the band includes codes that must
    // have no text.
    int bandFrom;
    int bandTo;
    std::set<int> listed;
};

std::vector<CatalogueCase> Catalogues()
{
    // The gaps between ranges matter as much as the ranges: input error 123, for instance, must
    // have no text of its own.
    return {
        {EngineCatalogue::InputError, 100, 199, Codes({{101, 122}, {124, 189}, {193, 197}, {199, 199}})},
        {EngineCatalogue::RuntimeError, 200, 299, Codes({{201, 218}, {222, 236}, {239, 251}})},
        {EngineCatalogue::Warning, -4000, -300,
         Codes({{-3264, -3261}, {-3122, -3121}, {-3112, -3111}, {-3102, -3101}, {-3092, -3091}, {-3074, -3071},
                {-3064, -3061}, {-3054, -3051}, {-3042, -3041}, {-3030, -3030}, {-3020, -3020}, {-501, -500},
                {-400, -400}, {-357, -351}, {-331, -330}, {-318, -300}})},
    };
}

// Tests both ways: the entries must be exactly the listed codes, each once, and the lookup must
// find a text for a listed code and null for any other code in the band.
TEST(EngineMessages, EachBandHasTextsForExactlyTheListedCodes)
{
    for (const CatalogueCase& c : Catalogues()) {
        std::set<int> found;
        for (const EngineMessage& entry : CatalogueEntries(c.catalogue))
            EXPECT_TRUE(found.insert(entry.code).second) << "code twice: " << entry.code;
        EXPECT_EQ(found, c.listed);
        for (int code = c.bandFrom; code <= c.bandTo; ++code)
            EXPECT_EQ(FindEngineMessage(c.catalogue, code) != nullptr, c.listed.count(code) == 1) << code;
    }
    // The sizes are stated apart from the ranges: for input errors 22 + 66 + 5 + 1 = 94. An entry
    // dropped from the catalogue and from the list alike still fails here.
    EXPECT_EQ(CatalogueEntries(EngineCatalogue::InputError).size(), 94u);
    EXPECT_EQ(CatalogueEntries(EngineCatalogue::RuntimeError).size(), 46u);
    EXPECT_EQ(CatalogueEntries(EngineCatalogue::Warning).size(), 59u);
    // These codes have no text of their own; they get the general message, as the case with 1500
    // further down shows.
    for (int code = 1000; code <= 1999; ++code)
        EXPECT_EQ(FindEngineMessage(EngineCatalogue::InputError, code), nullptr) << code;
}

TEST(EngineMessages, HeadingsNumberTheCodeWithinItsBand)
{
    for (const EngineMessage& entry : CatalogueEntries(EngineCatalogue::InputError)) {
        // The user sees the number within the band: code 124 is headed No. 24.
        const std::string heading = "Input Data Error No. " + std::to_string(entry.code - 100);
        EXPECT_EQ(std::string(entry.text.substr(0, heading.size())), heading) << entry.code;
        // The character after the number must end it, or the heading No. 1 would also match a text
        // headed No. 10. The size is compared first, so that the index stays within the text.
        EXPECT_TRUE(entry.text.size() > heading.size() && (entry.text[heading.size()] == ' ' ||
                                                           entry.text[heading.size()] == '\r'))
            << entry.code;
    }
    for (const EngineMessage& entry : CatalogueEntries(EngineCatalogue::RuntimeError)) {
        // Here the heading must be followed by a space and two carriage returns, while input
        // errors may carry a remark such as (NON-FATAL) first.
        const std::string heading = "Runtime Error No. " + std::to_string(entry.code - 200) + " \r\r";
        EXPECT_EQ(std::string(entry.text.substr(0, heading.size())), heading) << entry.code;
    }
}

TEST(EngineMessages, TextsAreCompleteAndBreakLinesWithCarriageReturns)
{
    for (const CatalogueCase& c : Catalogues())
        for (const EngineMessage& entry : CatalogueEntries(c.catalogue)) {
            const std::string text(entry.text);
            EXPECT_EQ(text.find('\n'), std::string::npos) << entry.code;
            EXPECT_EQ(text.find("(\xE2\x80\xA6)"), std::string::npos) << entry.code;
            // Two carriage returns make one blank line; three in a row would leave a wider gap.
            EXPECT_EQ(text.find("\r\r\r"), std::string::npos) << entry.code;
            // These two texts hold places in braces that are filled in when the message is built,
            // so a brace is allowed only in them.
            if (entry.code != 210 && entry.code != 249) {
                EXPECT_EQ(text.find('{'), std::string::npos) << entry.code;
            }
        }
    // Every input error states its problem, and one that was left open ends with what to do about it.
    EXPECT_NE(std::string(FindEngineMessage(EngineCatalogue::InputError, 150)->text).find("\r\rSOLUTION:  "),
              std::string::npos);
    EXPECT_EQ(std::string(FindEngineMessage(EngineCatalogue::InputError, 124)->text),
              "Input Data Error No. 24 (NON-FATAL) \r\rPROBLEM:  p-y curves cannot be internally generated in "
              "layers where p-y curves are input as user-defined curves.");
    EXPECT_EQ(std::string(FindEngineMessage(EngineCatalogue::InputError, 155)->text),
              "Input Data Error No. 55 \r\rPROBLEM:  The specified number of pile increments is less than 40.\r\r"
              "SOLUTION: Increase the number of pile increments to be 40 or more, preferably more than 80 "
              "increments. Use of too few increments may cause \rinaccurate or erroneous results.");
}

TEST(EngineMessages, WarningKindsAndOpenings)
{
    // The opening shared by many of the warnings, compared to the letter.
    const std::string openingA = "This analysis ended with a warning condition.\r\rThis warning message is provided to "
                                 "alert the user to the following condition, which is likely an input error.\r\rThe "
                                 "analysis was performed with the following data condition.\r\r";
    int withOpening = 0;
    for (const EngineMessage& entry : CatalogueEntries(EngineCatalogue::Warning)) {
        // Three codes in the warning band are shown as errors, so the kind of box comes from the
        // entry and not from the band.
        const bool errorBox = entry.code == -400 || entry.code == -500 || entry.code == -501;
        EXPECT_EQ(entry.kind, errorBox ? MessageKind::Error : MessageKind::Warning) << entry.code;
        if (entry.text.starts_with(openingA))
            ++withOpening;
    }
    // Pins how many of the 59 warnings begin this way, so an opening that was changed or mistyped
    // in one entry shows up.
    EXPECT_EQ(withOpening, 29);
    EXPECT_EQ(std::string(FindEngineMessage(EngineCatalogue::Warning, -3030)->text),
              "Warning\r\rAn internal default value for k is estimated by the program for a soil layer defined using "
              "the API sand criteria. But the input value for friction angle is outside the range of data "
              "available.\r\rSee the output report file for more details.");
    EXPECT_EQ(std::string(FindEngineMessage(EngineCatalogue::Warning, -354)->text),
              openingA + "The maximum depth of a soil layer defined as liquefiable sand is greater than 6 meters or "
                         "236.22 inches. This is greater than the maximum depth recommended for this p-y curves. You "
                         "should check your input data for accuracy.");
    for (const EngineMessage& entry : CatalogueEntries(EngineCatalogue::InputError))
        EXPECT_EQ(entry.kind, MessageKind::Error);
    for (const EngineMessage& entry : CatalogueEntries(EngineCatalogue::RuntimeError))
        EXPECT_EQ(entry.kind, MessageKind::Error);
}

TEST(EngineMessages, IterationLimitTextNamesTheDataInItsUnits)
{
    // The separator is a setting shared by the whole program, so the test sets it before each text
    // instead of relying on what another test left.
    SetDecimalSeparator('.');
    // The last argument selects the units, 1 for inches and 2 for meters. The limits are ten times
    // and a tenth of the tolerance: 1.0E-5 gives 1.0E-4 and 1.0E-6.
    const std::string uscs = RuntimeError210Text(500, 1.0e-5L, 1);
    EXPECT_NE(uscs.find("The current limit on iterations is 500 iterations and the specified covergence tolerance "
                        "is 0.00001 inches.\r\r"),
              std::string::npos);
    EXPECT_NE(uscs.find("not be larger than 1.0E-4 inches or smaller than 1.0E-6 inches.\r\r"), std::string::npos);

    SetDecimalSeparator(',');
    // The comma appears only in the tolerance, 2,5E-7; the limits derived from it, 2.5E-6 and
    // 2.5E-8, keep the point.
    const std::string si = RuntimeError210Text(750, 2.5e-7L, 2);
    // Put back at once, so that the tests that follow do not get a comma.
    SetDecimalSeparator('.');
    EXPECT_NE(si.find("is 750 iterations and the specified covergence tolerance is 2,5E-7 meters.\r\r"),
              std::string::npos);
    EXPECT_NE(si.find("not be larger than 2.5E-6 meters or smaller than 2.5E-8 meters.\r\r"), std::string::npos);
    EXPECT_EQ(si.find('{'), std::string::npos);

    TProgramData data;
    // Only the limit is set; the tolerance and the units stay at the defaults of TProgramData,
    // which gives the text in inches.
    data.i_IterationsLimit = 120;
    EXPECT_EQ(RuntimeErrorMessage(210, data).text, RuntimeError210Text(120, data.ConvergenceTolerance, 1));
}

// A disk without space is named by the folder the outputs go to, the input file's.
TEST(EngineMessages, FullDiskTextNamesTheInputsFolder)
{
    TProgramData data;
    // The space in the folder's name shows that the path is put in whole; only the file's own name
    // is cut off.
    data.FileName = "/data/piles 2026/Pier 4.kn10d";
    const std::string text = RuntimeErrorMessage(249, data).text;
    EXPECT_TRUE(text.starts_with("Runtime Error No. 49 \r\r")) << text;
    EXPECT_NE(text.find("in the folder /data/piles 2026: the disk is full."), std::string::npos) << text;
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
}

// The number in the heading is worked out as for known codes: 123 becomes 23 and 1500 becomes
// 1400, while a warning only loses its minus sign. The kind still follows the band, and the text
// refers the user to the output report.
TEST(EngineMessages, CodesWithoutTextGetTheBandsGeneralMessage)
{
    TProgramData data;
    struct Case {
        EngineMessageBox box;
        MessageKind kind;
        std::string heading;
    };
    const std::vector<Case> cases = {
        {InputErrorMessage(123), MessageKind::Error, "Input Data Error No. 23\r\r"},
        {InputErrorMessage(1500), MessageKind::Error, "Input Data Error No. 1400\r\r"},
        {RuntimeErrorMessage(220, data), MessageKind::Error, "Runtime Error No. 20\r\r"},
        {WarningMessage(-350), MessageKind::Warning,
         "This analysis ended with a warning condition.\r\rWarning Message No. 350\r\r"},
        {WarningMessage(-3000), MessageKind::Warning,
         "This analysis ended with a warning condition.\r\rWarning Message No. 3000\r\r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.box.kind, c.kind) << c.heading;
        EXPECT_TRUE(c.box.text.starts_with(c.heading)) << c.box.text;
        EXPECT_NE(c.box.text.find("See the output report"), std::string::npos) << c.heading;
    }
}

// The messages are recorded in the order of the calls. The first two are both warning codes, but
// -400 must come up as an error and -305 as a warning.
TEST(EngineMessages, ShowingUsesTheEntrysBox)
{
    TProgramData data;
    ScriptedMessages messages;
    ShowWarningMessage(-400, messages);
    ShowWarningMessage(-305, messages);
    ShowInputErrorMessage(199, messages);
    ShowRuntimeErrorMessage(205, data, messages);
    // Ends the test on a wrong count, before the messages are read by position.
    ASSERT_EQ(messages.Messages().size(), 4u);
    EXPECT_EQ(messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.Messages()[1].kind, MessageKind::Warning);
    EXPECT_EQ(messages.Messages()[2].text, "Input Data Error No. 99\r\rAn input line was unrecognized. See the output "
                                           "report for further details.");
    // This text has no places to fill in, so it must arrive exactly as the catalogue holds it.
    EXPECT_EQ(messages.Messages()[3].text, std::string(FindEngineMessage(EngineCatalogue::RuntimeError, 205)->text));
    // The messages only inform, so none may offer a choice of buttons.
    for (const RecordedMessage& m : messages.Messages())
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

} // namespace
