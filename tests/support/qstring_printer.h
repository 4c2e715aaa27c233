#pragma once

// Shows a QString in a failure message as its text, quoted and escaped as
// GoogleTest shows a std::string, instead of its UTF-16 units as bytes.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

// A string literal compared with a QString shows as text too, as it does
// beside a std::string; GoogleTest shows other character pointers as
// addresses.
template <>
class testing::internal::FormatForComparison<const char*, QString> {
public:
    static std::string Format(const char* text) { return testing::PrintToString(text); }
};
