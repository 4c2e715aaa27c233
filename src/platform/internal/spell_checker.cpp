/*
 * Wraps a Hunspell dictionary so that callers pass and receive UTF-8 whatever the dictionary's own
 * encoding is. Load reads that encoding, adjusts its name for iconv and refuses a dictionary whose
 * encoding iconv cannot convert into UTF-8. Check and Suggest convert each word into the
 * dictionary's encoding, and Suggest converts each suggestion back. Users caches one checker
 * together with the files UsersDictionary found, and reloads only when those files change.
 */
#include "platform/internal/spell_checker.h"

#include <hunspell.hxx>
#include <iconv.h>

#include <optional>
#include <string_view>
#include <utility>

#include "platform/internal/spelling_dictionary.h"

namespace platform {

namespace {

const std::string kUtf8 = "UTF-8";

// Hunspell names the Windows code pages otherwise than iconv does.
std::string IconvName(std::string encoding)
{
    // For example "microsoft-cp1251" becomes "cp1251"; other names pass through unchanged.
    constexpr std::string_view kMicrosoft = "microsoft-";
    if (encoding.starts_with(kMicrosoft)) encoding.erase(0, kMicrosoft.size());
    return encoding;
}

bool IconvKnows(const std::string& encoding)
{
    // Only the direction into UTF-8 is opened, and Load uses this as its test of the encoding.
    const iconv_t converter = iconv_open(kUtf8.c_str(), encoding.c_str());
    if (converter == iconv_t(-1)) return false;
    iconv_close(converter);
    return true;
}

// `text` in the encoding `to`; none when it holds a character that `to` lacks.
std::optional<std::string> Recoded(const std::string& text, const std::string& from, const std::string& to)
{
    // Equal names skip iconv, so a UTF-8 dictionary costs no conversion. The names are compared
    // exactly as given.
    if (from == to) return text;
    const iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (converter == iconv_t(-1)) return std::nullopt;
    std::string result(4 * text.size(), '\0');  // room for any character in any encoding
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* out = result.data();
    std::size_t outLeft = result.size();
    // One call converts the whole input. Any failure, whether an unconvertible character, an
    // incomplete sequence or a lack of room, returns size_t(-1) and makes the result none.
    const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1);
    iconv_close(converter);
    if (!whole) return std::nullopt;
    // Trims to the bytes written. For example, "é" is 2 UTF-8 bytes; converted to ISO-8859-1 it
    // gets 8 bytes of room, leaves outLeft at 7 and ends with size 1.
    result.resize(result.size() - outLeft);
    return result;
}

}  // namespace

std::unique_ptr<SpellChecker> SpellChecker::Load(const DictionaryFiles& files)
{
    auto hunspell = std::make_unique<Hunspell>(files.aff.c_str(), files.dic.c_str());
    std::string encoding = IconvName(hunspell->get_dict_encoding());
    if (!IconvKnows(encoding)) return nullptr;
    return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(hunspell), std::move(encoding)));
}

std::shared_ptr<const SpellChecker> SpellChecker::Users()
{
    // Kept with the files it came from, so that it is loaded once however
    // often it is asked for, and again only for other files.
    static std::optional<DictionaryFiles> loadedFrom;
    static std::shared_ptr<const SpellChecker> loaded;
    const std::optional<DictionaryFiles> files = UsersDictionary();
    if (!files) return nullptr;
    if (files != loadedFrom) {
        // Load may return null for an unknown encoding. That null is cached as well, so the same
        // files are not tried again until UsersDictionary names other files.
        loaded = Load(*files);
        loadedFrom = files;
    }
    return loaded;
}

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> hunspell, std::string encoding)
    : hunspell_(std::move(hunspell)), encoding_(std::move(encoding))
{
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::Check(const std::string& word) const
{
    const std::optional<std::string> coded = Recoded(word, kUtf8, encoding_);
    return !coded || hunspell_->spell(*coded);
}

std::vector<std::string> SpellChecker::Suggest(const std::string& word) const
{
    std::vector<std::string> suggestions;
    const std::optional<std::string> coded = Recoded(word, kUtf8, encoding_);
    if (!coded) return suggestions;
    for (const std::string& suggestion : hunspell_->suggest(*coded)) {
        // A suggestion that will not convert back to UTF-8 is dropped; the rest of the list is
        // kept.
        if (auto utf8 = Recoded(suggestion, encoding_, kUtf8)) suggestions.push_back(std::move(*utf8));
    }
    return suggestions;
}

}  // namespace platform
