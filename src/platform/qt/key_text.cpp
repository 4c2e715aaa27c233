/*
 * Turns a key press into the text a control's key handler sees: none for Control chords and lone
 * modifier keys, a one-character control string for editing and arrow keys, one shared character
 * for every function key, and otherwise the event's own text.
 */
#include "platform/qt/key_text.h"

#include <QKeyEvent>
#include <utility>

#include "platform/qt/qt_bridge.h"

namespace platform {
namespace {

constexpr std::pair<int, const char*> kControlCharacters[] = {
    {Qt::Key_Return, "\r"},   {Qt::Key_Enter, "\x03"},    {Qt::Key_Escape, "\x1b"},  {Qt::Key_Backspace, "\b"},
    {Qt::Key_Tab, "\t"},      {Qt::Key_Backtab, "\t"},    {Qt::Key_Left, "\x1c"},    {Qt::Key_Right, "\x1d"},
    {Qt::Key_Up, "\x1e"},     {Qt::Key_Down, "\x1f"},     {Qt::Key_Delete, "\x7f"},  {Qt::Key_Home, "\x01"},
    {Qt::Key_End, "\x04"},    {Qt::Key_PageUp, "\x0b"},   {Qt::Key_PageDown, "\x0c"},
};

constexpr int kModifierKeys[] = {
    Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_CapsLock, Qt::Key_NumLock,
    Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_Hyper_R,
};

bool IsFunctionKey(int key)
{
    return (key >= Qt::Key_F1 && key <= Qt::Key_F35) || key == Qt::Key_Insert || key == Qt::Key_Help;
}

}  // namespace

std::optional<std::string> KeyText(const QKeyEvent& event)
{
    const int key = event.key();
    // Checked first, so Control with any key, even Return, gives none.
    if (event.modifiers().testFlag(Qt::ControlModifier)) return std::nullopt;
    for (const int modifier : kModifierKeys) {
        if (key == modifier) return std::nullopt;
    }
    // Tab and Backtab share one character, so Shift+Tab is not told apart here.
    for (const auto& [code, text] : kControlCharacters) {
        if (key == code) return std::string(text);
    }
    if (IsFunctionKey(key)) return std::string("\x10");
    // Any other key that carries no text gives none.
    if (event.text().isEmpty()) return std::nullopt;
    return FromQString(event.text());
}

}  // namespace platform
