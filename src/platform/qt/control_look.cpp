#include "platform/qt/control_look.h"

#include <QApplication>
#include <string_view>

#include "platform/qt/qt_bridge.h"

namespace platform {

namespace {

// The records' enumerated codes, one row each. A code that no row names
// shows as the kind's first row.
enum class CodeKey { Alignment, TextAlign, Bevel };

struct CodeRow {
    CodeKey key;
    std::int32_t code;
    Qt::Alignment alignment;
    BevelLook bevel;
};

constexpr BevelLook kNoBevel{0, 0};

const CodeRow kCodes[] = {
    {CodeKey::Alignment, 0, Qt::AlignLeft, kNoBevel},  // the default
    {CodeKey::Alignment, 1, Qt::AlignLeft, kNoBevel},
    {CodeKey::Alignment, 2, Qt::AlignHCenter, kNoBevel},
    {CodeKey::Alignment, 3, Qt::AlignRight, kNoBevel},
    {CodeKey::TextAlign, 0, Qt::AlignLeft, kNoBevel},
    {CodeKey::TextAlign, 1, Qt::AlignHCenter, kNoBevel},
    {CodeKey::TextAlign, 2, Qt::AlignRight, kNoBevel},
    {CodeKey::Bevel, 1, {}, {3, 1}},     // normal
    {CodeKey::Bevel, 0, {}, {2, 1}},     // small
    {CodeKey::Bevel, 2, {}, {4, 2}},     // large
    {CodeKey::Bevel, 3, {}, {8, 1}},     // rounded
    {CodeKey::Bevel, 4, {}, kNoBevel},   // none
    {CodeKey::Bevel, 5, {}, {1e6, 1}},   // round
    {CodeKey::Bevel, 6, {}, {1e6, 2}},   // large round
};

const CodeRow& RowOf(CodeKey key, std::int32_t code)
{
    const CodeRow* first = nullptr;
    for (const CodeRow& row : kCodes) {
        if (row.key != key) continue;
        if (row.code == code) return row;
        if (!first) first = &row;
    }
    return *first;
}

// The records' font names; any other name is looked up as a family.
struct FontFamily {
    std::string_view name;
    QStringList families;  // empty: the application's font
    QFont::StyleHint hint;
};

const FontFamily kFontFamilies[] = {
    {"System", {}, QFont::AnyStyle},
    {"Courier", {"DejaVu Sans Mono", "Liberation Mono"}, QFont::Monospace},
    {"Times", {"DejaVu Serif", "Liberation Serif"}, QFont::Serif},
};

void SetFamily(QFont& font, const std::string& name)
{
    for (const FontFamily& family : kFontFamilies) {
        if (family.name != name) continue;
        if (!family.families.isEmpty()) font.setFamilies(family.families);
        font.setStyleHint(family.hint);
        return;
    }
    font.setFamily(ToQString(name));
}

}  // namespace

QColor QColorOf(Color color) { return QColor(color.red, color.green, color.blue); }

QFont FontOf(const ControlDesign& design)
{
    QFont font = QApplication::font();
    SetFamily(font, design.textFont);
    // The layouts place and size controls in pixels; a text size taken as
    // pixels too keeps text fitting its controls at any screen resolution.
    if (design.textSize > 0) font.setPixelSize(qRound(design.textSize));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

Qt::Alignment FieldAlignment(std::int32_t code) { return RowOf(CodeKey::Alignment, code).alignment; }

Qt::Alignment LabelAlignment(std::int32_t code) { return RowOf(CodeKey::TextAlign, code).alignment; }

BevelLook BevelLookOf(std::int32_t code) { return RowOf(CodeKey::Bevel, code).bevel; }

}  // namespace platform
