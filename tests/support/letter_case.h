#pragma once

// A key in another letter case, for the tests of what ignores letter case.

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

template <class Convert>
std::string EachCharacter(std::string_view text, Convert convert)
{
    std::string converted(text);
    for (char& c : converted) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return converted;
}

inline std::string Lowered(std::string_view text)
{
    return EachCharacter(text, [](unsigned char c) { return std::tolower(c); });
}

inline std::string Uppered(std::string_view text)
{
    return EachCharacter(text, [](unsigned char c) { return std::toupper(c); });
}

}  // namespace testsupport
