#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exceptions.h"
#include "platform/internal/design.h"
#include "support/key_type_printer.h"

namespace platform {

namespace {

using namespace std::string_literals;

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

std::set<std::string> AllKeys()
{
    std::set<std::string> keys;
    for (const KindKeys& kind : kKindKeys) keys.insert(kind.keys.begin(), kind.keys.end());
    return keys;
}

TEST(TargetHasProperty, EachKindHasExactlyTheKeysOfItsRecords)
{
    const std::set<std::string> all = AllKeys();
    ASSERT_EQ(all.size(), 83u);  // every key a record can hold
    for (const KindKeys& kind : kKindKeys) {
        const std::set<std::string> own(kind.keys.begin(), kind.keys.end());
        for (const std::string& key : all) {
            EXPECT_EQ(TargetHasProperty(kind.kind, key), own.contains(key)) << kind.name << " " << key;
        }
    }
}

// The 83 record keys with their types, in the letter case that the records
// store.
const std::map<std::string, KeyType> kKeyTypes = [] {
    using enum KeyType;
    std::map<std::string, KeyType> types;
    for (const char* key :
         {"AcceptFocus", "AcceptTabs", "AutoDeactivate", "AutomaticallyCheckSpelling", "Bold", "Border", "CloseButton",
          "Composite", "DoubleBuffer", "Enabled", "EraseBackground", "FullScreen", "HasBackColor", "HideSelection",
          "Italic", "LiveResize", "LockBottom", "LockLeft", "LockRight", "LockTop", "MaximizeButton", "MenuBarVisible",
          "MinimizeButton", "Multiline", "Password", "ReadOnly", "Resizeable", "ScrollbarHorizontal",
          "ScrollbarVertical", "Selectable", "Styled", "TabStop", "Transparent", "Underline", "UseFocusRing", "Value",
          "Visible"}) {
        types.emplace(key, Boolean);
    }
    for (const char* key : {"BackColor", "BorderColor", "FillColor", "TextColor"}) types.emplace(key, Color);
    for (const char* key :
         {"Alignment", "Bevel", "BorderWidth", "ButtonType", "CaptionAlign", "CaptionDelta", "CaptionPlacement", "Frame",
          "HasMenu", "Height", "IconAlign", "IconDX", "IconDY", "Index", "Left", "LimitText", "MacProcID", "MaxHeight",
          "MaxWidth", "MenuValue", "MinHeight", "MinWidth", "OvalHeight", "OvalWidth", "Placement", "TabIndex",
          "TabPanelIndex", "TextAlign", "Top", "Width"}) {
        types.emplace(key, Int32);
    }
    for (const char* key : {"Caption", "CueText", "DataField", "DataSource", "Format", "HelpTag", "InitialParent",
                            "Mask", "Name", "Text", "TextFont", "Title"}) {
        types.emplace(key, String);
    }
    return types;
}();

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

TEST(KeyTable, HoldsThe83KeysWithTheirTypes)
{
    ASSERT_EQ(kKeyTypes.size(), 83u);
    for (const auto& [key, type] : kKeyTypes) EXPECT_EQ(KeyTypeOf(key), type) << key;

    // One property per key and no other: the table's names are the keys, up
    // to letter case.
    std::set<std::string> names;
    for (std::string_view name : PropertyNames()) {
        EXPECT_TRUE(names.insert(Lowered(name)).second) << "twice: " << name;
    }
    std::set<std::string> keys;
    for (const auto& [key, type] : kKeyTypes) keys.insert(Lowered(key));
    EXPECT_EQ(names, keys);
}

TEST(KeyTable, TheRecordsOfAllKindsTogetherHoldEveryKey)
{
    std::set<std::string> listed;
    for (const auto& [key, type] : kKeyTypes) listed.insert(key);
    EXPECT_EQ(AllKeys(), listed);
}

// The four keys that the records store in another letter case than their
// property's declared name.
TEST(KeyTable, TheFourKeysStoredInAnotherLetterCaseSetTheirProperties)
{
    const std::vector<std::string_view> names = PropertyNames();
    const std::set<std::string_view> declared(names.begin(), names.end());
    for (const char* name : {"MacProcId", "MultiLine", "ScrollBarHorizontal", "ScrollBarVertical"}) {
        EXPECT_TRUE(declared.contains(name)) << name;
    }
    EXPECT_EQ(KeyTypeOf("MacProcID"), KeyType::Int32);
    EXPECT_EQ(KeyTypeOf("Multiline"), KeyType::Boolean);
    EXPECT_EQ(KeyTypeOf("ScrollbarHorizontal"), KeyType::Boolean);
    EXPECT_EQ(KeyTypeOf("ScrollbarVertical"), KeyType::Boolean);

    EXPECT_TRUE(TargetHasProperty(TargetKind::Window, "MacProcID"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::Label, "Multiline"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::TextArea, "Multiline"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::TextArea, "ScrollbarHorizontal"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::TextArea, "ScrollbarVertical"));

    WindowDesign window;
    SetDesignProperty(window, "MacProcID", RecordValue(std::int32_t{5}));
    EXPECT_EQ(window.macProcId, 5);
    ControlDesign control;
    SetDesignProperty(control, "Multiline", RecordValue(true));
    SetDesignProperty(control, "ScrollbarHorizontal", RecordValue(true));
    SetDesignProperty(control, "ScrollbarVertical", RecordValue(true));
    EXPECT_TRUE(control.multiline);
    EXPECT_TRUE(control.scrollbarHorizontal);
    EXPECT_TRUE(control.scrollbarVertical);
}

TEST(KeyTable, LooksKeysUpWithoutRegardToLetterCase)
{
    for (const auto& [key, type] : kKeyTypes) {
        std::string upper(key);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(KeyTypeOf(Lowered(key)), type) << key;
        EXPECT_EQ(KeyTypeOf(upper), type) << key;
    }
    EXPECT_EQ(KeyTypeOf("MacProcId"), KeyType::Int32);
    EXPECT_EQ(KeyTypeOf("MultiLine"), KeyType::Boolean);
    EXPECT_EQ(KeyTypeOf("ScrollBarHorizontal"), KeyType::Boolean);
    EXPECT_EQ(KeyTypeOf("ScrollBarVertical"), KeyType::Boolean);
    EXPECT_EQ(KeyTypeOf("Widt"), std::nullopt);
    EXPECT_EQ(KeyTypeOf("Width "), std::nullopt);
    EXPECT_EQ(KeyTypeOf(""), std::nullopt);
}

TEST(TargetHasProperty, IgnoresLetterCase)
{
    EXPECT_TRUE(TargetHasProperty(TargetKind::Window, "MacProcID"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::Window, "MacProcId"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::Window, "macprocid"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::TextArea, "ScrollBarVertical"));
    EXPECT_TRUE(TargetHasProperty(TargetKind::Label, "MULTILINE"));
    EXPECT_FALSE(TargetHasProperty(TargetKind::TextField, "Multiline"));
    EXPECT_FALSE(TargetHasProperty(TargetKind::Window, "Widt"));
    EXPECT_FALSE(TargetHasProperty(TargetKind::Window, ""));
}

TEST(SetDesignProperty, SetsTheFieldTheKeyNamesInAnyLetterCase)
{
    WindowDesign window;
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
    EXPECT_THROW(SetDesignProperty(control, "Width", RecordValue(true)), RuntimeException);
    EXPECT_EQ(window.width, WindowDesign{}.width);
    EXPECT_EQ(control.width, ControlDesign{}.width);
}

}  // namespace
}  // namespace platform
