/*
 * Checks the fixed help text in three ways: its shape as sixteen ASCII lines joined by single
 * carriage returns, the exact wording of its fixed lines, and where the program's name appears.
 * Lines splits the text and Occurrences counts a word. Every test that indexes lines first asserts
 * that there are sixteen.
 */
#include "resources/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resources {
namespace {

// Starts with one empty line and opens a new one at each carriage return. So n returns give n+1
// lines, and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

std::size_t Occurrences(const std::string& text, const std::string& word)
{
    std::size_t count = 0;
    // Searching again from one past each match also counts overlapping matches.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

TEST(HelpText, IsSixteenAsciiLinesSeparatedByOneCarriageReturnEach)
{
    const std::string& text = HelpText();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    ASSERT_FALSE(text.empty());
    // A trailing return would add a seventeenth, empty line to the count below.
    EXPECT_NE(text.back(), '\r');
    for (unsigned char c : text) EXPECT_LT(c, 0x80);
    EXPECT_EQ(Lines(text).size(), 16u);
}

TEST(HelpText, HoldsTheFixedLinesAsWritten)
{
    const std::vector<std::string> lines = Lines(HelpText());
    ASSERT_EQ(lines.size(), 16u);
    const std::string line3 =
        "Noverra is a simple calculator that takes the prevalence probability and the diagnostic liklihood odds to "
        "calculate the posttest probability (A x L = P). ";
    // Guards the literal itself: it is 154 characters including the trailing space, which the
    // stored line must also keep.
    EXPECT_EQ(line3.size(), 154u);

    EXPECT_EQ(lines[0], "Noverra");
    EXPECT_EQ(lines[2], line3);
    EXPECT_EQ(lines[3], "Descriptions can be found in:");
    EXPECT_EQ(lines[5],
              "Deeks, J. J. (2001). Systematic reviews of evaluations of diagnostic and screening tests. In M. Egger, "
              "G. Davey Smith & D. G. Altman (Eds.), Systematic Reviews in Health Care: Meta-analysis in Context (2nd "
              "ed., pp. 248-282). London: BMJ Books.");
    EXPECT_EQ(lines[7],
              "Straus, S. E., Richardson, W. S., Glasziou, P., & Haynes, R. B. (2005). Evidence-Based Medicine: How "
              "to Practice and Teach EBM (3rd ed.). Edinburgh: Elsevier Churchill Livingstone.");
    EXPECT_EQ(lines[9], std::string(91, '*'));
    // The message gives the line number counting from 1.
    for (std::size_t empty : {1, 4, 6, 8, 10, 12, 14}) EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
}

TEST(HelpText, CitesTheProgramAndNamesItOnceInTheDisclaimer)
{
    const std::vector<std::string> lines = Lines(HelpText());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_TRUE(lines[11].starts_with("Noverra may be copied"));
    EXPECT_TRUE(lines[13].ends_with(" The Noverra Team (2026). Noverra [Computer software]."));
    EXPECT_EQ(Occurrences(lines[15], "Noverra"), 1u);
    EXPECT_TRUE(lines[15].starts_with("The authors give no warranty"));
}

}  // namespace
}  // namespace resources
