#include "model/SectionsLines.h"

#include "components/StringUtils.h"

const std::array<const char*, NumAISCFamilies> AISCFamilyNames = {"W",  "M",  "S",  "HP", "C",   "MC",  "L",
                                                                  "WT", "MT", "ST", "2L", "HSS", "PIPE"};

std::string SiComment(std::string_view uscs)
{
    static const std::pair<const char*, const char*> units[] = {
        {"(psi)", "(kPa)"},       {"(in)", "(mm)"},         {"(sq in)", "(sq mm)"},     {"(sqin)", "(sq mm)"},
        {"(in^4)", "(mm^4)"},     {"(in^3)", "(mm^3)"},     {"(in-lb)", "(kN-m)"},      {"(in-lbs)", "(kN-m)"},
        {"(lbs-in^2)", "(kN-m^2)"}, {"(rad/in)", "(rad/m)"}, {"(ft)", "(m)"},            {"(lbs)", "(kN)"},
        {"(lb)", "(kN)"},
    };
    std::string text(uscs);
    for (const auto& [from, to] : units)
        text = ReplaceAll(text, from, to);
    return text;
}

int RequireInRange(int value, int lo, int hi, int section, std::string_view what)
{
    if (value < lo || value > hi)
        throw EInputFileError("The " + std::string(what) + " of section " + std::to_string(section) + " is " +
                              std::to_string(value) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi));
    return value;
}

int RequireCount(int value, int capacity, int section, std::string_view what)
{
    return TakeCount(ParsedValue(static_cast<double>(value)), capacity,
                     std::string(what) + " of section " + std::to_string(section));
}

std::string SectionLineWriter::Comment(std::string_view uscs) const
{
    return Uscs() ? std::string(uscs) : SiComment(uscs);
}

std::string SectionLineWriter::Comment(std::string_view uscs, std::string_view si) const
{
    return std::string(Uscs() ? uscs : si);
}

void SectionLineWriter::IntLine(long long value, std::string_view comment) const
{
    Line(ValueLine().Int(value).Comment(comment));
}

void SectionLineWriter::RealLine(Real value, std::string_view uscs) const
{
    Line(ValueLine().Float(value).Comment(Comment(uscs)));
}

void SectionLineWriter::RealLine(Real value, std::string_view uscs, std::string_view si) const
{
    Line(ValueLine().Float(value).Comment(Comment(uscs, si)));
}

int SectionLineReader::Count(int capacity, std::string_view what)
{
    return TakeCount(Words()[0], capacity, std::string(what) + " of section " + std::to_string(section_));
}
