#pragma once

// What the calculator window must do, worked out from the field texts alone:
// the key filter's verdict and the outcome of pressing "Calculate".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/calculation.h"
#include "platform/text.h"

namespace robustness {

inline bool FilterAccepts(char32_t code)
{
    return (code >= '0' && code <= '9') || code == '.' || code == '\b' || code == '\t';
}

// The code points of UTF-8 text, each decoded from its lead byte and the
// continuation bytes that follow it.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit visit)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        visit(code);
        i += length;
    }
}

// How many characters of `text` the key filter swallows, each with a beep.
inline int RejectedCharacters(std::string_view text)
{
    int rejected = 0;
    ForEachCodePoint(text, [&](char32_t code) { rejected += FilterAccepts(code) ? 0 : 1; });
    return rejected;
}

// How many characters of `text` the key filter lets in as text.
inline int TypedCharacters(std::string_view text)
{
    int typed = 0;
    ForEachCodePoint(text, [&](char32_t code) { typed += FilterAccepts(code) && code >= ' ' ? 1 : 0; });
    return typed;
}

// A paste as the fields take it, without the blanks and line ends around it.
inline std::string TrimmedOfBlanksAndLineEnds(std::string_view text)
{
    constexpr std::string_view kTrimmed = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kTrimmed);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kTrimmed) - first + 1));
}

// What an input field may hold: digits and points, five at most.
inline bool IsInputText(std::string_view text)
{
    if (text.size() > 5) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.')) return false;
    }
    return true;
}

// A number as the user reads it in a field: a digit at least, a point at most.
inline bool IsNumeral(std::string_view text)
{
    const std::size_t point = text.find('.');
    const bool pointsAtMostOne = point == std::string_view::npos || text.find('.', point + 1) == std::string_view::npos;
    return pointsAtMostOne && text.find_first_of("0123456789") != std::string_view::npos;
}

struct CalculationOutcome {
    std::optional<std::string> message;  // the message box, when a check fails
    std::string focus;                   // the field that has the focus afterwards
    std::optional<std::string> result;   // the result field's text, when one is computed
};

// "Calculate" with these inputs: the checks in their order, then the result.
inline CalculationOutcome ExpectedCalculation(const std::string& pretestText, const std::string& ratioText)
{
    if (pretestText.empty()) return {calculator::kEnterPretest + platform::EndOfLine, "PreFld", std::nullopt};
    if (ratioText.empty()) return {calculator::kEnterLikelihoodRatio + platform::EndOfLine, "LikeFld", std::nullopt};
    const double pretest = platform::Val(pretestText);
    if (!IsNumeral(pretestText) || pretest < 0.00001 || pretest > 0.99999)
        return {calculator::kPretestOutOfRange, "PreFld", std::nullopt};
    if (!IsNumeral(ratioText)) return {calculator::kLikelihoodRatioNotANumber, "LikeFld", std::nullopt};
    const double result = calculator::PosttestProbability(pretest, platform::Val(ratioText));
    return {std::nullopt, "PreFld", platform::Format(result, calculator::kResultMask)};
}

}  // namespace robustness
