/*
 * Picks a Hunspell .aff and .dic pair for a locale name. The locale is split into language and
 * territory, then tried as language_territory, then as the bare language, then as the language's
 * other territories in sorted order; after that the same search runs for en_US. UsersDictionary
 * takes the folder and the locale from the seams when a test has set them. Otherwise it uses the
 * system folder and the first of LC_ALL, LC_MESSAGES and LANG that is non-empty.
 */
#include "platform/internal/spelling_dictionary.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/internal/seams_state.h"

namespace platform {

namespace {

constexpr const char* kSystemFolder = "/usr/share/hunspell";

struct LocaleName {
    std::string language;   // "de"; empty where the name has none ("C", "POSIX")
    std::string territory;  // "DE", or empty
};

// "de_DE.UTF-8@euro" names the language "de" of the territory "DE".
LocaleName Parse(std::string_view locale)
{
    // The codeset and modifier are cut first, so "de_DE.UTF-8@euro" becomes "de_DE", then "de" and
    // "DE". A name such as "C" fails the test for two or three lowercase letters and gives an
    // empty result.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find('_');
    const std::string_view language = locale.substr(0, separator);
    const bool isLanguage = language.size() >= 2 && language.size() <= 3 &&
                            std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
    if (!isLanguage) return {};
    const std::string_view territory = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
    return {std::string(language), std::string(territory)};
}

std::optional<DictionaryFiles> Named(const std::filesystem::path& folder, const std::string& name)
{
    DictionaryFiles files{folder / (name + ".aff"), folder / (name + ".dic")};
    std::error_code error;
    // Both files must be regular files. A filesystem error counts as absent instead of throwing.
    if (!std::filesystem::is_regular_file(files.aff, error) || !std::filesystem::is_regular_file(files.dic, error))
        return std::nullopt;
    return files;
}

// The names of the folder's dictionaries for the language in other
// territories ("de_AT", "de_CH"), in order.
std::vector<std::string> OtherTerritories(const std::filesystem::path& folder, const std::string& language)
{
    std::vector<std::string> names;
    std::error_code error;
    // A missing or unreadable folder sets error and yields no entries, so the list comes back
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().stem().string();
        // The prefix includes the underscore: for "de", "de_AT.aff" matches, while "de.aff" and
        // "dsb.aff" do not.
        if (entry.path().extension() == ".aff" && name.starts_with(language + "_")) names.push_back(name);
    }
    // Sorted so that the choice does not depend on directory order; de_AT comes before de_CH.
    std::ranges::sort(names);
    return names;
}

std::optional<DictionaryFiles> OfLanguage(const std::filesystem::path& folder, const LocaleName& locale)
{
    if (!locale.territory.empty()) {
        if (auto files = Named(folder, locale.language + "_" + locale.territory)) return files;
    }
    if (auto files = Named(folder, locale.language)) return files;
    // Named is asked again, so a name with an .aff file but no .dic file is skipped.
    for (const std::string& name : OtherTerritories(folder, locale.language)) {
        if (auto files = Named(folder, name)) return files;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DictionaryFiles> FindDictionary(const std::filesystem::path& folder, std::string_view locale)
{
    const LocaleName name = Parse(locale);
    if (!name.language.empty()) {
        if (auto files = OfLanguage(folder, name)) return files;
    }
    // The English fallback tries en_US, then bare en, then other en territories in sorted order.
    return OfLanguage(folder, {"en", "US"});
}

std::string UsersLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

std::optional<DictionaryFiles> UsersDictionary()
{
    const std::string& folder = seams::DictionaryFolder();
    const std::string& locale = seams::DictionaryLocale();
    return FindDictionary(folder.empty() ? kSystemFolder : folder, locale.empty() ? UsersLocale() : locale);
}

}  // namespace platform
