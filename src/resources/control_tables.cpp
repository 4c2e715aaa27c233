/*
 * Turns the few values in which a control differs into its full, ordered key/value record. Head
 * writes the leading keys that every kind shares, and Joined appends the kind's own keys behind
 * them, so each record's key order is fixed here. The sizes and many of the flags are constants in
 * these builders rather than values the callers pass, such as the 99 by 22 text field and the
 * bevel buttons' row at top 420.
 */
#include "resources/control_tables.h"

namespace resources {

namespace {

constexpr platform::Color kWhite = Rgb(0xFFFFFF);
constexpr platform::Color kBlack = Rgb(0x000000);

// The four lock flags, in the order Head writes them.
struct Locks {
    bool left, top, right, bottom;
};

// Sets one value for all four sides; every kind but the canvas sets its locks through it.
constexpr Locks AllLocks(bool locked) { return {locked, locked, locked, locked}; }

// How every kind of control record but the round rectangle's begins.
RecordTable Head(const std::string& name, const Bounds& bounds, const Locks& locks, std::int32_t tabIndex)
{
    // TabPanelIndex comes before TabIndex here, so a record that needs the other order, such as
    // the panel's, cannot start with Head.
    return {
        {"Name", name},
        {"Index", kNoIndex},
        {"Left", bounds.left},
        {"Top", bounds.top},
        {"Width", bounds.width},
        {"Height", bounds.height},
        {"LockLeft", locks.left},
        {"LockTop", locks.top},
        {"LockRight", locks.right},
        {"LockBottom", locks.bottom},
        {"TabPanelIndex", 0},
        {"TabIndex", tabIndex},
    };
}

// Takes the head by value and appends to that copy. Keys are not merged, so a key present in both
// tables would appear twice.
RecordTable Joined(RecordTable head, const RecordTable& rest)
{
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
}

}  // namespace

RecordTable TextFieldTable(const TextFieldValues& values)
{
    // Every text field is 99 by 22, unlocked, limited to 5 characters and parented to
    // RoundRectangle1; PreFld at left 85 therefore spans 85..184.
    return Joined(Head(values.name, {values.left, values.top, 99, 22}, AllLocks(false), values.tabIndex), {
        {"TabStop", true},
        {"Border", true},
        {"Password", false},
        {"UseFocusRing", true},
        {"TextColor", kBlack},
        {"BackColor", kWhite},
        {"Enabled", true},
        {"Format", ""},
        {"Visible", true},
        {"HelpTag", ""},
        {"AutoDeactivate", true},
        {"TextFont", "Courier"},
        {"Bold", false},
        {"Italic", false},
        {"Underline", false},
        {"CueText", ""},
        {"Text", ""},
        {"Mask", ""},
        {"ReadOnly", values.readOnly},
        {"LimitText", 5},
        {"AcceptTabs", false},
        {"Alignment", 2},
        {"AutomaticallyCheckSpelling", false},
        {"DataSource", ""},
        {"DataField", ""},
        {"InitialParent", "RoundRectangle1"},
    });
}

RecordTable LabelTable(const LabelValues& values)
{
    return Joined(Head(values.name, values.bounds, AllLocks(values.locks), values.tabIndex), {
        {"Text", values.text},
        {"TextAlign", values.textAlign},
        {"TextColor", values.textColor},
        {"Multiline", true},
        {"Enabled", true},
        {"Visible", true},
        {"Selectable", false},
        {"Transparent", false},
        {"HelpTag", ""},
        {"AutoDeactivate", true},
        {"TextFont", "System"},
        {"Bold", values.bold},
        {"Italic", false},
        {"Underline", false},
        {"DataSource", ""},
        {"DataField", ""},
        {"InitialParent", values.initialParent},
    });
}

RecordTable BevelButtonTable(const BevelButtonValues& values)
{
    // Each button sits at top 420 and is 100 by 40, so a left of 260 spans 260..360 across and
    // 420..460 down. HasBackColor stays false while BackColor still carries the value passed.
    return Joined(Head(values.name, {values.left, 420, 100, 40}, AllLocks(values.locks), values.tabIndex), {
        {"TabStop", values.tabStop},
        {"InitialParent", ""},
        {"Visible", true},
        {"HelpTag", ""},
        {"AutoDeactivate", true},
        {"Enabled", true},
        {"Caption", values.caption},
        {"CaptionAlign", 3},
        {"CaptionPlacement", 1},
        {"CaptionDelta", 0},
        {"IconAlign", 0},
        {"IconDX", 0},
        {"IconDY", 0},
        {"Bevel", 3},
        {"HasMenu", 0},
        {"HasBackColor", false},
        {"BackColor", values.backColor},
        {"TextColor", values.textColor},
        {"Value", false},
        {"MenuValue", 0},
        {"ButtonType", 0},
        {"AcceptFocus", false},
        {"TextFont", values.textFont},
        {"Bold", values.bold},
        {"Italic", false},
        {"Underline", false},
    });
}

RecordTable CanvasTable(const CanvasValues& values)
{
    // One flag locks both right and bottom; left and top are locked in every canvas record.
    const bool rightAndBottom = values.lockRightAndBottom;
    return Joined(Head(values.name, values.bounds, {true, true, rightAndBottom, rightAndBottom}, values.tabIndex), {
        {"TabStop", values.tabStop},
        {"Visible", true},
        {"HelpTag", ""},
        {"AutoDeactivate", true},
        {"Enabled", true},
        {"UseFocusRing", values.useFocusRing},
        {"AcceptFocus", false},
        {"AcceptTabs", false},
        {"DoubleBuffer", false},
        {"EraseBackground", true},
        {"InitialParent", ""},
    });
}

RecordTable TextAreaTable(const TextAreaValues& values)
{
    // Unlike the text field, the area has no text limit (LimitText 0), no parent and no horizontal
    // scrollbar, and its back colour is always white.
    return Joined(Head(values.name, values.bounds, AllLocks(values.locks), values.tabIndex), {
        {"TabStop", values.tabStop},
        {"Border", values.border},
        {"Multiline", values.multiline},
        {"ScrollbarHorizontal", false},
        {"ScrollbarVertical", values.scrollbarVertical},
        {"Styled", values.styled},
        {"UseFocusRing", values.useFocusRing},
        {"TextColor", values.textColor},
        {"BackColor", kWhite},
        {"Enabled", true},
        {"Format", ""},
        {"Visible", values.visible},
        {"HelpTag", ""},
        {"AutoDeactivate", true},
        {"HideSelection", true},
        {"TextFont", values.textFont},
        {"Bold", values.bold},
        {"Italic", false},
        {"Underline", false},
        {"Text", values.text},
        {"Mask", ""},
        {"ReadOnly", values.readOnly},
        {"LimitText", 0},
        {"AcceptTabs", false},
        {"Alignment", values.alignment},
        {"AutomaticallyCheckSpelling", values.automaticallyCheckSpelling},
        {"DataSource", ""},
        {"DataField", ""},
        {"InitialParent", ""},
    });
}

}  // namespace resources
