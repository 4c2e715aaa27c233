/*
 * Tests SpellChecker: loading from a pair of affix and dictionary files, checking words,
 * suggesting replacements, converting between UTF-8 and a single-byte dictionary encoding, and
 * choosing the user's checker through the seams. A load that cannot go ahead returns null rather
 * than a checker. UsersSpellChecker resets the seams after each test, because
 * SetSpellingDictionaries changes state that later tests would otherwise see.
 */
#include "platform/internal/spell_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/internal/spelling_dictionary.h"
#include "platform/seams.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

const std::filesystem::path kFixture = NOVERRA_TEST_DICTIONARIES;

bool Has(const std::vector<std::string>& words, const std::string& word) { return std::ranges::count(words, word) > 0; }

DictionaryFiles Fixture() { return {kFixture / "en_US.aff", kFixture / "en_US.dic"}; }

TEST(SpellChecker, ChecksWordsAndSuggestsForAMisspeltOne)
{
    const auto checker = SpellChecker::Load(Fixture());
    ASSERT_NE(checker, nullptr);
    for (const char* word : {"quick", "The", "user's", "Noverra"}) EXPECT_TRUE(checker->Check(word)) << word;
    // A capitalised dictionary word is refused in lower case, so the check takes letter case into
    // account for it.
    for (const char* word : {"quikc", "liklihood", "noverra", "users's"}) EXPECT_FALSE(checker->Check(word)) << word;
    EXPECT_TRUE(Has(checker->Suggest("quikc"), "quick"));
    EXPECT_TRUE(Has(checker->Suggest("liklihood"), "likelihood"));
}

// Hunspell takes and gives words in the dictionary's encoding.
TEST(SpellChecker, ADictionaryInLatin1TakesAndGivesUtf8)
{
    const testsupport::TemporaryFolder folder;
    // The files hold raw bytes in the encoding that SET declares, while the checks pass UTF-8
    // strings, so the checker has to convert both ways.
    const DictionaryFiles files{folder.WriteFile("fr_FR.aff", "SET ISO8859-1\nTRY e\xe9\n"),
                                folder.WriteFile("fr_FR.dic", "2\ncaf\xe9\nna\xefve\n")};
    const auto checker = SpellChecker::Load(files);
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->Check("caf\u00e9"));
    EXPECT_TRUE(checker->Check("na\u00efve"));
    EXPECT_FALSE(checker->Check("cafe"));
    EXPECT_FALSE(checker->Check("caf\u00e8"));
    EXPECT_TRUE(Has(checker->Suggest("cafe"), "caf\u00e9"));
    // A word with a character that the dictionary's encoding cannot hold cannot be checked, and
    // the checker then counts it as correct rather than misspelt.
    EXPECT_TRUE(checker->Check("\u03c9mega")) << "Latin-1 has no omega: no telling";
}

TEST(SpellChecker, ADictionaryInAnEncodingUnknownHereIsNone)
{
    const testsupport::TemporaryFolder folder;
    const DictionaryFiles files{folder.WriteFile("xx.aff", "SET NO-SUCH-ENCODING\n"),
                                folder.WriteFile("xx.dic", "1\nword\n")};
    // An encoding that cannot be converted makes the load fail, giving null instead of a checker.
    EXPECT_EQ(SpellChecker::Load(files), nullptr);
}

class UsersSpellChecker : public testing::Test {
protected:
    void TearDown() override { seams::Reset(); }
};

TEST_F(UsersSpellChecker, IsLoadedOnceFromTheChosenDictionary)
{
    seams::SetSpellingDictionaries(kFixture.string(), "de_DE.UTF-8");
    const auto checker = SpellChecker::Users();
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->Check("posttest"));
    // The second call returns the same pointer, so the user's checker is loaded once and then
    // reused.
    EXPECT_EQ(SpellChecker::Users(), checker);
}

TEST_F(UsersSpellChecker, IsNoneWhereNoDictionaryIsInstalled)
{
    const testsupport::TemporaryFolder empty;
    seams::SetSpellingDictionaries(empty.Path().string(), "en_US.UTF-8");
    // A folder that holds no dictionary files yields no checker at all, rather than an empty one.
    EXPECT_EQ(SpellChecker::Users(), nullptr);
}

}  // namespace
}  // namespace platform
