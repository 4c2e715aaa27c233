#pragma once

// One step of a random session with the calculator window, taken as a user
// takes it, and the line that shows it in a failure report.

#include <cstdio>
#include <iterator>
#include <string>
#include <variant>

#include "driver/test_driver.h"

namespace robustness {

using platform::test_driver::Key;

// Characters typed one key each into whichever control has the focus,
// after selecting all of its text with Ctrl+A when `replacing`.
struct TypeText {
    std::string text;
    bool replacing = false;
};
// A key that types no character, pressed in whichever control has the focus.
struct PressKey {
    Key key;
};
// Ctrl with another key, as "Ctrl+V", in whichever control has the focus.
struct PressShortcut {
    std::string shortcut;
};
// Text put on the clipboard and pasted into the field with Ctrl+V.
struct PasteInto {
    std::string field;
    std::string text;
};
// A click in the middle of a control of the calculator window.
struct ClickOn {
    std::string control;
};
// The help window opened from the calculator, then left for the calculator.
struct VisitHelp {
    bool fromHelpButton;  // else from the Info item
    bool byCloseBox;      // else by the help window's Control item
};
// The about window opened from its item, then left by a click or a key.
struct VisitAbout {
    bool byKey;  // Return in the about window; else a click in it
};

using Step = std::variant<TypeText, PressKey, PressShortcut, PasteInto, ClickOn, VisitHelp, VisitAbout>;

// The keys that steps press. Alt is not among them: pressed alone it hands
// the keyboard to the menu bar, as desktop menu bars do, and the keys after
// it would choose menu items instead of reaching the fields.
struct KeyName {
    Key key;
    const char* name;
};

inline constexpr KeyName kKeyNames[] = {
    {Key::Backspace, "Backspace"}, {Key::Tab, "Tab"},     {Key::Return, "Return"},
    {Key::Enter, "Enter"},         {Key::Escape, "Escape"}, {Key::Space, "Space"},
    {Key::Left, "Left"},           {Key::Right, "Right"}, {Key::Up, "Up"},
    {Key::Down, "Down"},           {Key::ForwardDelete, "ForwardDelete"}, {Key::Home, "Home"},
    {Key::End, "End"},             {Key::PageUp, "PageUp"}, {Key::PageDown, "PageDown"},
    {Key::F5, "F5"},               {Key::Shift, "Shift"}, {Key::Control, "Control"},
};

inline const char* NameOf(Key key)
{
    for (const auto& [k, name] : kKeyNames) {
        if (k == key) return name;
    }
    return "?";
}

// The text in double quotes, with control characters escaped so that the
// report shows what was sent.
inline std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

inline std::string Describe(const Step& step)
{
    return std::visit(
        Overloaded{
            [](const TypeText& s) { return (s.replacing ? "select all and type " : "type ") + Quoted(s.text); },
            [](const PressKey& s) { return std::string("press ") + NameOf(s.key); },
            [](const PressShortcut& s) { return "press " + s.shortcut; },
            [](const PasteInto& s) { return "paste " + Quoted(s.text) + " into " + s.field; },
            [](const ClickOn& s) { return "click " + s.control; },
            [](const VisitHelp& s) {
                return std::string(s.fromHelpButton ? "click helpBtn" : "choose Info") + ", then " +
                       (s.byCloseBox ? "close the help window" : "choose Control in the help window");
            },
            [](const VisitAbout& s) {
                return std::string("choose About Noverra, then ") +
                       (s.byKey ? "press Return in the about window" : "click in the about window");
            },
        },
        step);
}

}  // namespace robustness
