/*
 * Checks KeyText against a table of key presses. Each Case is turned into a QKeyEvent built from
 * its key code, modifiers and UTF-8 text, and KeyText must return the expected string or nullopt.
 * The table covers three groups: printable text that passes through unchanged, navigation and
 * function keys whose event text is empty but which still map to a single control character, and
 * presses that should yield no text, such as a modifier alone or a control chord.
 */
#include "platform/qt/key_text.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <optional>
#include <string>

namespace platform {
namespace {

struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    // nullopt means KeyText must report no text at all, which is different from returning an empty
    // string.
    std::optional<std::string> expected;
};

// The event text alone does not decide the result. Return and keypad Enter carry the same text but
// expect different results. Control+Return expects nullopt despite its text. Backtab with empty
// text still expects a tab.
const Case kCases[] = {
    {"Digit", Qt::Key_5, {}, "5", "5"},
    {"Point", Qt::Key_Period, {}, ".", "."},
    {"ShiftedLetter", Qt::Key_A, Qt::ShiftModifier, "A", "A"},
    {"NonAscii", Qt::Key_Eacute, {}, "\xc3\xa9", "\xc3\xa9"},
    {"Return", Qt::Key_Return, {}, "\r", "\r"},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", "\x03"},
    {"Escape", Qt::Key_Escape, {}, "\x1b", "\x1b"},
    {"Backspace", Qt::Key_Backspace, {}, "\b", "\b"},
    {"Tab", Qt::Key_Tab, {}, "\t", "\t"},
    {"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, "", "\t"},
    {"Left", Qt::Key_Left, {}, "", "\x1c"},
    {"Right", Qt::Key_Right, {}, "", "\x1d"},
    {"Up", Qt::Key_Up, {}, "", "\x1e"},
    {"Down", Qt::Key_Down, {}, "", "\x1f"},
    {"ForwardDelete", Qt::Key_Delete, {}, "\x7f", "\x7f"},
    {"Home", Qt::Key_Home, {}, "", "\x01"},
    {"End", Qt::Key_End, {}, "", "\x04"},
    {"PageUp", Qt::Key_PageUp, {}, "", "\x0b"},
    {"PageDown", Qt::Key_PageDown, {}, "", "\x0c"},
    {"F5", Qt::Key_F5, {}, "", "\x10"},
    {"ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt},
    {"ControlAlone", Qt::Key_Control, Qt::ControlModifier, "", std::nullopt},
    {"AltAlone", Qt::Key_Alt, Qt::AltModifier, "", std::nullopt},
    {"ControlC", Qt::Key_C, Qt::ControlModifier, "\x03", std::nullopt},
    {"ControlReturn", Qt::Key_Return, Qt::ControlModifier, "\r", std::nullopt},
    {"NoTextAtAll", Qt::Key_VolumeUp, {}, "", std::nullopt},
};

class KeyTextTable : public testing::TestWithParam<Case> {};

TEST_P(KeyTextTable, GivesTheFrameworksKeyText)
{
    const Case& c = GetParam();
    // fromUtf8 decodes the multi-byte NonAscii text into one character before KeyText sees it.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    EXPECT_EQ(KeyText(event), c.expected);
}

// gtest builds test names from these strings, so every case name must be unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTextTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
