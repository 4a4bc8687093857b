#include "app/FileNames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Text(const std::string& name)
{
    std::ifstream file(std::string(KALNO_PACKAGING) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each MIME type the package defines, with the name patterns it claims.
std::map<std::string, std::set<std::string>> TypesByGlob(const std::string& xml)
{
    std::map<std::string, std::set<std::string>> types;
    const std::regex type(R"re(<mime-type\s+type="([^"]+)"[^>]*>([\s\S]*?)</mime-type>)re");
    const std::regex glob(R"re(<glob\s+pattern="([^"]+)")re");
    for (auto t = std::sregex_iterator(xml.begin(), xml.end(), type); t != std::sregex_iterator(); ++t) {
        const std::string body = (*t)[2];
        auto& globs = types[(*t)[1]];
        for (auto g = std::sregex_iterator(body.begin(), body.end(), glob); g != std::sregex_iterator(); ++g)
            globs.insert((*g)[1]);
    }
    return types;
}

std::set<std::string> Listed(const std::string& text, const std::regex& item)
{
    std::set<std::string> listed;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), item); m != std::sregex_iterator(); ++m)
        listed.insert((*m)[1]);
    return listed;
}

// The types the desktop entry opens, from its MimeType line.
std::set<std::string> DesktopEntryTypes(const std::string& entry)
{
    std::smatch line;
    if (!std::regex_search(entry, line, std::regex(R"re((?:^|\n)MimeType=([^\n]*))re")))
        return {};
    return Listed(line[1].str(), std::regex("([^;]+);?"));
}

} // namespace

// A file manager opens with the program the files of every format it reads, and shows them as its own
// rather than as plain text: each format of the open dialog has a name pattern in a type of the package's,
// which the desktop entry opens and the software centres' description names.
TEST(DesktopFileTypes, EveryFormatTheProgramOpensIsATypeTheDesktopEntryOpens)
{
    const auto types = TypesByGlob(Text("kalno-mime.xml"));
    const std::set<std::string> opened = DesktopEntryTypes(Text("kalno.desktop"));
    const std::set<std::string> described = Listed(Text("kalno.metainfo.xml"), std::regex("<mediatype>([^<]+)</mediatype>"));
    ASSERT_FALSE(types.empty());
    for (const OpenFilter& filter : OpenFilters()) {
        const std::string pattern(filter.pattern);
        SCOPED_TRACE(pattern);
        std::string typeOf;
        for (const auto& [type, globs] : types)
            if (globs.count(pattern))
                typeOf = type;
        if (typeOf.empty()) {
            ADD_FAILURE() << "no type claims the pattern";
            continue;
        }
        EXPECT_TRUE(opened.count(typeOf)) << typeOf << " is not opened by the desktop entry";
        EXPECT_TRUE(described.count(typeOf)) << typeOf << " is not in the metainfo";
    }
    for (const std::string& type : opened)
        EXPECT_TRUE(types.count(type)) << "the desktop entry opens " << type << ", which the package does not define";
}
