/*
 * Builds the help window's text once from a fixed table of lines and hands out that same string on
 * every call. Joined glues the lines together with a carriage return between each, and HelpText
 * keeps the result in a function-local static, so the join runs only on the first call.
 */
#include "resources/help_text.h"

#include <span>
#include <string_view>

namespace resources {

namespace {

// The help text as designed, byte for byte: "liklihood" and the blank that
// ends the description belong to it. The reader sees it so, "liklihood"
// underlined by the help window's spell checking.
constexpr std::string_view kLines[] = {
    "Noverra",
    "",
    "Noverra is a simple calculator that takes the prevalence probability and the diagnostic "
    "liklihood odds to calculate the posttest probability (A x L = P). ",
    "Descriptions can be found in:",
    "",
    "Deeks, J. J. (2001). Systematic reviews of evaluations of diagnostic and screening tests. "
    "In M. Egger, G. Davey Smith & D. G. Altman (Eds.), Systematic Reviews in Health Care: "
    "Meta-analysis in Context (2nd ed., pp. 248-282). London: BMJ Books.",
    "",
    "Straus, S. E., Richardson, W. S., Glasziou, P., & Haynes, R. B. (2005). Evidence-Based "
    "Medicine: How to Practice and Teach EBM (3rd ed.). Edinburgh: Elsevier Churchill Livingstone.",
    "",
    "*******************************************************************************************",
    "",
    "Noverra may be copied and passed on to others free of charge, provided that it is passed on "
    "unchanged and whole: all of its files together, with nothing added, removed or altered, and "
    "always accompanied by this notice.",
    "",
    "To cite this program in a publication, please use: The Noverra Team (2026). Noverra "
    "[Computer software].",
    "",
    "The authors give no warranty, express or implied, for Noverra, including without limitation "
    "the warranties of merchantability and of fitness for a particular purpose. The software is to "
    "be used with care, and its results are to be applied together with professional judgement in "
    "deciding whether they are appropriate. The user is expected to have the professional "
    "qualifications and skills needed to use the software properly. The user takes complete "
    "responsibility for any decisions made or reports written on the basis of information obtained "
    "from the software. The authors accept no liability to the user or to any third party for the "
    "user's activities or application of the software, nor for any damages arising from a "
    "miscalculation or misuse of the software by the user.",
};

// Starts from the first line and puts '\r' before each later line, so separators fall only between
// lines: the 16 lines give 15 carriage returns and none at the end. An empty line still gets its
// separator, so a blank line shows up as two '\r' in a row.
std::string Joined()
{
    std::string text(kLines[0]);
    // subspan(1) skips the first line, which already seeded the string.
    for (std::string_view line : std::span(kLines).subspan(1)) {
        text += '\r';
        text += line;
    }
    return text;
}

}  // namespace

const std::string& HelpText()
{
    // The language initialises a function-local static once, on the first call, even under
    // concurrent calls; the reference returned stays valid for the rest of the run.
    static const std::string text = Joined();
    return text;
}

}  // namespace resources
