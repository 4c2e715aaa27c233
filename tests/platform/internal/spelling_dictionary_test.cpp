/*
 * Checks how FindDictionary picks a pair of .aff and .dic files from a folder for a locale, and
 * how UsersLocale reads the locale from the environment. Each parameterised case fills a fresh
 * temporary folder with empty files named in `installed`. It then compares the result with the
 * pair named by `chosen`, or with none when `chosen` is empty. UsersLocaleTest saves LC_ALL,
 * LC_MESSAGES and LANG before each test and puts them back after, so the cases can set and unset
 * them freely.
 */
#include "platform/internal/spelling_dictionary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace platform {
namespace {

struct Choice {
    const char* installed;  // file names, blank-separated
    const char* locale;
    const char* chosen;     // the dictionary's name; empty: none
};

// Gives each parameterised case a readable name in failure output, e.g. "de_DE.UTF-8" among
// de_DE.aff de_DE.dic en_US.aff en_US.dic.
void PrintTo(const Choice& c, std::ostream* os) { *os << '"' << c.locale << "\" among " << c.installed; }

class ChoosingTheDictionary : public testing::TestWithParam<Choice> {};

TEST_P(ChoosingTheDictionary, FollowsTheLocaleThenItsLanguageThenEnglish)
{
    const testsupport::TemporaryFolder folder;
    std::istringstream installed(GetParam().installed);
    // The files are written empty, so only their names can take part in the choice.
    for (std::string file; installed >> file;) folder.WriteFile(file, "");

    const std::optional<DictionaryFiles> found = FindDictionary(folder.Path(), GetParam().locale);

    const std::string chosen = GetParam().chosen;
    if (chosen.empty()) {
        EXPECT_EQ(found, std::nullopt);
    } else {
        // A dictionary is the pair of same-named .aff and .dic files in the folder, and `chosen`
        // names that pair without its extension.
        const DictionaryFiles expected{folder.Path() / (chosen + ".aff"), folder.Path() / (chosen + ".dic")};
        EXPECT_EQ(found, expected);
    }
}

// In turn, the cases expect these choices. First the locale with its encoding and modifier
// dropped. Next the bare language (de for de_DE). Next another country of that language (de_AT
// here, not de_CH). Then en_US, then another English such as en_GB, then none. A bare language
// locale (de) picks that language's country dictionary. C, POSIX and the empty locale go straight
// to English, taking en_US over en_GB.
const Choice kChoices[] = {
    {"de_DE.aff de_DE.dic en_US.aff en_US.dic", "de_DE.UTF-8", "de_DE"},
    {"de_DE.aff de_DE.dic en_US.aff en_US.dic", "de_DE@euro", "de_DE"},
    {"de_DE.aff de_DE.dic en_US.aff en_US.dic", "de_DE", "de_DE"},
    {"de.aff de.dic de_AT.aff de_AT.dic en_US.aff en_US.dic", "de_DE.UTF-8", "de"},
    {"de_CH.aff de_CH.dic de_AT.aff de_AT.dic en_US.aff en_US.dic", "de_DE.UTF-8", "de_AT"},
    {"de_DE.aff de_DE.dic en_US.aff en_US.dic", "de", "de_DE"},
    {"de_DE.aff de_DE.dic en_US.aff en_US.dic", "fr_FR.UTF-8", "en_US"},
    {"de_DE.aff de_DE.dic en_US.aff en_US.dic", "C.UTF-8", "en_US"},
    {"de_DE.aff de_DE.dic en_US.aff en_US.dic", "POSIX", "en_US"},
    {"de_DE.aff de_DE.dic en_US.aff en_US.dic", "", "en_US"},
    {"en_GB.aff en_GB.dic en_US.aff en_US.dic", "C", "en_US"},
    {"en_GB.aff en_GB.dic en_US.aff en_US.dic", "en_GB.UTF-8", "en_GB"},
    {"de_DE.aff de_DE.dic en_GB.aff en_GB.dic", "fr_FR", "en_GB"},
    {"de_DE.aff en_US.aff en_US.dic", "de_DE.UTF-8", "en_US"},  // half a dictionary is none
    {"de_DE.aff de_DE.dic", "fr_FR", ""},
    {"", "en_US.UTF-8", ""},
};

INSTANTIATE_TEST_SUITE_P(Installed, ChoosingTheDictionary, testing::ValuesIn(kChoices));

TEST(FindDictionary, AFolderThatIsNotThereHoldsNone)
{
    // A folder that doesn't exist must give nullopt, and the call must not throw for this to pass.
    EXPECT_EQ(FindDictionary("/nonexistent/hunspell", "en_US"), std::nullopt);
}

// The variables of the locale, restored after each test.
class UsersLocaleTest : public testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override
    {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            // An unset variable is saved as nullopt so that TearDown unsets it again rather than
            // setting it empty. saved_ follows kVariables index by index.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i]);
    }
    static void Set(const char* variable, const std::optional<std::string>& value)
    {
        // The last argument, 1, overwrites a value that is already set.
        if (value) setenv(variable, value->c_str(), 1);
        else unsetenv(variable);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(UsersLocaleTest, IsTheFirstOfLcAllLcMessagesAndLangThatIsSet)
{
    // An empty variable counts as unset. With LC_ALL and LC_MESSAGES both empty, LANG decides.
    // With all three unset, the locale is the empty string.
    const struct {
        std::optional<std::string> all, messages, lang;
        std::string locale;
    } cases[] = {
        {"de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "de_DE.UTF-8"},
        {std::nullopt, "fr_FR.UTF-8", "it_IT.UTF-8", "fr_FR.UTF-8"},
        {"", "", "it_IT.UTF-8", "it_IT.UTF-8"},
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        Set("LC_ALL", c.all);
        Set("LC_MESSAGES", c.messages);
        Set("LANG", c.lang);
        EXPECT_EQ(UsersLocale(), c.locale);
    }
}

}  // namespace
}  // namespace platform
