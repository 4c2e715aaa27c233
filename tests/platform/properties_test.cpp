/*
 * Checks which property keys each kind of design target accepts, and how SetDesignProperty stores
 * a record value into a window or control design. kKindKeys lists, for each kind, the keys its
 * records hold. AllKeys merges these into one set, and each kind must accept exactly its own keys
 * from that set and refuse the rest. Key matching ignores letter case. A key of the other side
 * (window or control), an unknown key, or a value of the wrong type raises RuntimeException and
 * leaves the design unchanged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/design.h"
#include "platform/exceptions.h"

namespace platform {
namespace {

using namespace std::string_literals;

// One kind of target, its name for failure messages, and the keys its records hold. The tests
// compare these as sets, so order and repeats within a list do not affect them.
struct KindKeys {
    TargetKind kind;
    const char* name;
    std::vector<std::string> keys;  // as records store them, in record order
};

// The keys each kind of record holds: exactly the properties the kind has.
const std::vector<KindKeys> kKindKeys = {
    {TargetKind::Window, "Window",
     {"Placement", "Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight", "Frame", "Composite",
      "HasBackColor", "BackColor", "Title", "Visible", "FullScreen", "MenuBarVisible", "CloseButton", "Resizeable",
      "LiveResize", "MaximizeButton", "MinimizeButton", "MacProcID"}},
    {TargetKind::RoundRectangle, "RoundRectangle",
     {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabIndex",
      "TabPanelIndex", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "FillColor", "BorderWidth", "BorderColor",
      "OvalWidth", "OvalHeight", "InitialParent"}},
    {TargetKind::TextField, "TextField",
     {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
      "TabPanelIndex", "TabIndex", "TabStop", "Border", "Password", "UseFocusRing", "TextColor", "BackColor", "Enabled",
      "Format", "Visible", "HelpTag", "AutoDeactivate", "TextFont", "Bold", "Italic", "Underline", "CueText", "Text",
      "Mask", "ReadOnly", "LimitText", "AcceptTabs", "Alignment", "AutomaticallyCheckSpelling", "DataSource",
      "DataField", "InitialParent"}},
    {TargetKind::Label, "Label",
     {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
      "TabPanelIndex", "TabIndex", "Text", "TextAlign", "TextColor", "Multiline", "Enabled", "Visible", "Selectable",
      "Transparent", "HelpTag", "AutoDeactivate", "TextFont", "Bold", "Italic", "Underline", "DataSource",
      "DataField", "InitialParent"}},
    {TargetKind::BevelButton, "BevelButton",
     {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
      "TabPanelIndex", "TabIndex", "TabStop", "InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled",
      "Caption", "CaptionAlign", "CaptionPlacement", "CaptionDelta", "IconAlign", "IconDX", "IconDY", "Bevel",
      "HasMenu", "HasBackColor", "BackColor", "TextColor", "Value", "MenuValue", "ButtonType", "AcceptFocus",
      "TextFont", "Bold", "Italic", "Underline"}},
    {TargetKind::Canvas, "Canvas",
     {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
      "TabPanelIndex", "TabIndex", "TabStop", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "UseFocusRing",
      "AcceptFocus", "AcceptTabs", "DoubleBuffer", "EraseBackground", "InitialParent"}},
    {TargetKind::TextArea, "TextArea",
     {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom",
      "TabPanelIndex", "TabIndex", "TabStop", "Border", "Multiline", "ScrollbarHorizontal", "ScrollbarVertical",
      "Styled", "UseFocusRing", "TextColor", "BackColor", "Enabled", "Format", "Visible", "HelpTag", "AutoDeactivate",
      "HideSelection", "TextFont", "Bold", "Italic", "Underline", "Text", "Mask", "ReadOnly", "LimitText", "AcceptTabs",
      "Alignment", "AutomaticallyCheckSpelling", "DataSource", "DataField", "InitialParent"}},
};

// The union of every kind's keys. A key shared by several kinds, such as Name or Width, appears in
// it once.
std::set<std::string> AllKeys()
{
    std::set<std::string> keys;
    for (const KindKeys& kind : kKindKeys) keys.insert(kind.keys.begin(), kind.keys.end());
    return keys;
}

TEST(TargetHasProperty, EachKindHasExactlyTheKeysOfItsRecords)
{
    const std::set<std::string> all = AllKeys();
    // Pins the size of the union, so adding or renaming a key in kKindKeys means updating this
    // count too.
    ASSERT_EQ(all.size(), 83u);  // every key a record can hold
    for (const KindKeys& kind : kKindKeys) {
        const std::set<std::string> own(kind.keys.begin(), kind.keys.end());
        // Only keys some kind holds are tried here. Keys no kind holds, such as "Widt", are
        // checked in IgnoresLetterCase.
        for (const std::string& key : all) {
            // The streamed kind and key name the failing pair.
            EXPECT_EQ(TargetHasProperty(kind.kind, key), own.contains(key)) << kind.name << " " << key;
        }
    }
}

TEST(TargetHasProperty, EveryKeyHasAType)
{
    // Every key in the union must have a known value type.
    for (const std::string& key : AllKeys()) EXPECT_TRUE(KeyTypeOf(key).has_value()) << key;
}

TEST(TargetHasProperty, IgnoresLetterCase)
{
    EXPECT_TRUE(TargetHasProperty(TargetKind::Window, "MacProcID"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::Window, "MacProcId"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::Window, "macprocid"));
    // Only the case of the B differs from the table's ScrollbarVertical.
    EXPECT_TRUE(TargetHasProperty(TargetKind::TextArea, "ScrollBarVertical"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::Label, "MULTILINE"));
    // Multiline belongs to Label and TextArea but not to TextField, so a real key is still refused
    // for a kind that lacks it.
    EXPECT_FALSE(TargetHasProperty(TargetKind::TextField, "Multiline"));
    // Neither a prefix of a key nor the empty string matches anything.
    EXPECT_FALSE(TargetHasProperty(TargetKind::Window, "Widt"));
    EXPECT_FALSE(TargetHasProperty(TargetKind::Window, ""));
}

TEST(SetDesignProperty, SetsTheFieldTheKeyNamesInAnyLetterCase)
{
    WindowDesign window;
    // MacProcID lands in macProcId and "width" lands in width: the field follows the key whatever
    // its case.
    SetDesignProperty(window, "MacProcID", RecordValue(std::int32_t{7}));
    SetDesignProperty(window, "width", RecordValue(std::int32_t{620}));
    SetDesignProperty(window, "Title", RecordValue("Info"s));
    SetDesignProperty(window, "BackColor", RecordValue(Color{0x99, 0, 0}));
    SetDesignProperty(window, "Resizeable", RecordValue(false));
    EXPECT_EQ(window.macProcId, 7);
    EXPECT_EQ(window.width, 620);
    EXPECT_EQ(window.title, "Info");
    EXPECT_EQ(window.backColor, (Color{0x99, 0, 0}));
    EXPECT_FALSE(window.resizeable);

    // Keys from different control kinds (Multiline, ScrollbarVertical, DataSource) all land on the
    // one ControlDesign.
    ControlDesign control;
    SetDesignProperty(control, "Multiline", RecordValue(true));
    SetDesignProperty(control, "ScrollbarVertical", RecordValue(true));
    SetDesignProperty(control, "Width", RecordValue(std::int32_t{551}));
    SetDesignProperty(control, "DataSource", RecordValue("kept"s));
    EXPECT_TRUE(control.multiline);
    EXPECT_TRUE(control.scrollbarVertical);
    EXPECT_EQ(control.width, 551);
    EXPECT_EQ(control.dataSource, "kept");
}

TEST(SetDesignProperty, RefusesAKeyOfTheOtherSideAnUnknownKeyAndAValueOfAnotherType)
{
    WindowDesign window;
    ControlDesign control;
    EXPECT_THROW(SetDesignProperty(window, "Left", RecordValue(std::int32_t{1})), RuntimeException);
    EXPECT_THROW(SetDesignProperty(control, "Title", RecordValue("x"s)), RuntimeException);
    EXPECT_THROW(SetDesignProperty(control, "Colour", RecordValue(Color{})), RuntimeException);
    // Width takes an int32, so a bool is refused even though the key is known.
    EXPECT_THROW(SetDesignProperty(control, "Width", RecordValue(true)), RuntimeException);
    // Each refused set must leave width at the value a default-constructed design has.
    EXPECT_EQ(window.width, WindowDesign{}.width);
    EXPECT_EQ(control.width, ControlDesign{}.width);
}

}  // namespace
}  // namespace platform
