#pragma once

// Internal to the framework: a spelling dictionary that checks words and
// suggests others for a misspelt one. Words are UTF-8 whatever the
// dictionary's own encoding.

#include "platform/internal/internal_guard.h"

#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace platform {

struct DictionaryFiles;

class SpellChecker {
public:
    // Null when the dictionary's encoding is unknown here.
    static std::unique_ptr<SpellChecker> Load(const DictionaryFiles& files);
    // The user's dictionary, loaded on the first call that finds it and kept;
    // null when none is installed.
    static std::shared_ptr<const SpellChecker> Users();

    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // A word that the dictionary's encoding cannot hold cannot be misspelt
    // in it.
    bool Check(const std::string& word) const;
    std::vector<std::string> Suggest(const std::string& word) const;

private:
    SpellChecker(std::unique_ptr<Hunspell> hunspell, std::string encoding);

    std::unique_ptr<Hunspell> hunspell_;
    std::string encoding_;  // the dictionary's, as iconv names it
};

}  // namespace platform
