#include "platform/Shell.h"

#include <cctype>

bool IsOpenableAddress(const std::string& address)
{
    std::string lower;
    for (char c : address.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        std::string prefix(scheme);
        if (lower.compare(0, prefix.size(), prefix) == 0 && address.size() > prefix.size())
            return address.find_first_of(" \t\r\n") == std::string::npos;
    }
    return false;
}
