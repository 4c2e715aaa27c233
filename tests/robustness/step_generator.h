#pragma once

// Random steps for a session with the calculator window. Digits, points and
// "Calculate" come often enough that most sessions reach real results; every
// other class of key, paste and window comes often enough to be mixed in.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "session_step.h"

namespace robustness {

class StepGenerator {
public:
    // mt19937_64's output is fixed by the standard, so a seed replays alike
    // everywhere.
    explicit StepGenerator(std::uint64_t seed) : random_(seed) {}

    Step Next()
    {
        using Make = Step (StepGenerator::*)();
        struct Kind {
            std::size_t weight;
            Make make;
        };
        static constexpr Kind kKinds[] = {
            {35, &StepGenerator::Typing},     {18, &StepGenerator::KeyPress},  {8, &StepGenerator::Shortcut},
            {8, &StepGenerator::Paste},       {4, &StepGenerator::FieldClick}, {12, &StepGenerator::Calculate},
            {6, &StepGenerator::Clear},       {3, &StepGenerator::HelpVisit},  {3, &StepGenerator::AboutVisit},
        };
        std::size_t total = 0;
        for (const Kind& kind : kKinds) total += kind.weight;
        std::size_t roll = Below(total);
        const Kind* kind = kKinds;
        while (roll >= kind->weight) roll -= (kind++)->weight;
        return (this->*kind->make)();
    }

    std::vector<Step> Take(std::size_t count)
    {
        std::vector<Step> steps;
        steps.reserve(count);
        while (steps.size() < count) steps.push_back(Next());
        return steps;
    }

private:
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(random_() % bound); }

    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Below(N)];
    }

    char Digit() { return static_cast<char>('0' + Below(10)); }
    char Letter()
    {
        const char letter = static_cast<char>('a' + Below(26));
        return Below(2) ? letter : static_cast<char>(letter - 'a' + 'A');
    }

    // ASCII only: QTest types nothing beyond it. Pastes bring the rest.
    Step Typing()
    {
        static constexpr const char* kOthers[] = {"-", "+", "e", "E", " ", ",", "/", "*", "=", "~", "'"};
        const std::size_t roll = Below(100);
        if (roll < 15) return TypeText{Entry(), true};
        if (roll < 25) return TypeText{Entry()};
        if (roll < 55) return TypeText{std::string(1, Digit())};
        if (roll < 67) return TypeText{"."};
        if (roll < 80) return TypeText{std::string(1, Letter())};
        return TypeText{Pick(kOthers)};
    }

    // A whole value as a user enters it: a probability like ".25" or "0.3",
    // a ratio like "12" or "2.5". Single keys alone seldom make one in range.
    std::string Entry()
    {
        std::string entry;
        switch (Below(4)) {
            case 0: entry = "."; break;
            case 1: entry = "0."; break;
            case 2: entry = std::string(1, Digit()); break;
            default: entry = std::string(1, Digit()) + "."; break;
        }
        for (std::size_t digits = 1 + Below(3); digits > 0; --digits) entry += Digit();
        return entry;
    }

    // Backspace and Tab more often than the rest, so that fields empty again
    // and the focus travels.
    Step KeyPress()
    {
        const std::size_t roll = Below(100);
        if (roll < 35) return PressKey{Key::Backspace};
        if (roll < 50) return PressKey{Key::Tab};
        return PressKey{Pick(kKeyNames).key};
    }

    // Ctrl+Q is left out: it quits, and the session would end there.
    Step Shortcut()
    {
        static constexpr const char* kShortcuts[] = {"Ctrl+A", "Ctrl+A", "Ctrl+C", "Ctrl+V",       "Ctrl+X", "Ctrl+Z",
                                                     "Ctrl+Y", "Ctrl+K", "Ctrl+B", "Ctrl+Shift+Z", "Ctrl+Left"};
        return PressShortcut{Pick(kShortcuts)};
    }

    Step Paste()
    {
        static constexpr const char* kFields[] = {"PreFld", "PreFld", "PreFld", "PreFld", "PostFld",
                                                  "LikeFld", "LikeFld", "LikeFld", "LikeFld"};
        return PasteInto{Pick(kFields), PasteText()};
    }

    // Mostly numbers, sometimes a value as a cell or a terminal line gives
    // it, or its blanks and line ends alone, sometimes any printable ASCII,
    // sometimes characters beyond it: digits of other scripts, a pair of
    // UTF-16 surrogates, a combining mark, and the control characters a
    // clipboard may hold.
    std::string PasteText()
    {
        static constexpr const char* kBeyondAscii[] = {"é", "٣", "０", "½",      "😀", "\u0301",
                                                       "€", "\t", "\n", "\u00a0", "\b"};
        static constexpr const char* kAround[] = {" ", "\t", "\n", "\r\n"};
        if (Below(5) == 0) return Pick(kAround) + (Below(4) ? Entry() : "") + Pick(kAround);
        const std::size_t length = 1 + Below(8);
        const std::size_t alphabet = Below(4);
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            if (alphabet < 2) text += Below(4) ? Digit() : '.';
            else if (alphabet == 2) text += static_cast<char>(' ' + Below(95));
            else if (Below(2)) text += Pick(kBeyondAscii);
            else text += Below(4) ? Digit() : '.';
        }
        return text;
    }

    Step FieldClick()
    {
        static constexpr const char* kFields[] = {"PreFld", "LikeFld", "PostFld"};
        return ClickOn{Pick(kFields)};
    }

    Step Calculate() { return ClickOn{"computeBtn"}; }
    Step Clear() { return ClickOn{"ClearBtn"}; }
    Step HelpVisit() { return VisitHelp{Below(2) == 0, Below(2) == 0}; }
    Step AboutVisit() { return VisitAbout{Below(2) == 0}; }

    std::mt19937_64 random_;
};

}  // namespace robustness
