#pragma once

// Internal to the framework: which installed spelling dictionary serves the
// user, chosen by the user's locale.

#include "platform/internal/internal_guard.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DictionaryFiles {
    std::filesystem::path aff;
    std::filesystem::path dic;

    bool operator==(const DictionaryFiles&) const = default;
};

// The dictionary in `folder` for `locale` (as "de_DE.UTF-8"): the locale's
// own, else one of its language, else an English one (en_US first); none
// when the folder holds none of them.
std::optional<DictionaryFiles> FindDictionary(const std::filesystem::path& folder, std::string_view locale);

// The locale of the user's messages: LC_ALL, LC_MESSAGES or LANG, the first
// one set.
std::string UsersLocale();

// The user's dictionary among the system's, unless a test has set others.
std::optional<DictionaryFiles> UsersDictionary();

}  // namespace platform
