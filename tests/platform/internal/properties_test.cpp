/*
 * Checks the table of design properties against expectations written out here. The checks cover
 * which record keys each kind of target has, the type of each of the 83 keys, lookups that ignore
 * letter case, the four keys that records spell differently from the declared property, and how
 * SetDesignProperty fills window and control designs. kKindKeys and kKeyTypes are cross-checked
 * against each other through AllKeys and against PropertyNames, so a key added to the program has
 * to be added to both tables here. For the spellings, std::visit picks the SetsTheField overload
 * that matches each member pointer, which shows that the key writes its field.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/exceptions.h"
#include "platform/internal/design.h"
#include "support/key_type_printer.h"
#include "support/letter_case.h"
#include "support/record_value_printer.h"

namespace platform {

namespace {

using namespace std::string_literals;
using testsupport::Lowered;
using testsupport::Uppered;

// One row per kind of target; name only labels failure messages.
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

// Gathering the keys in a set removes those that several kinds share, such as Name, Width and
// Visible, and leaves each distinct key once.
std::set<std::string> AllKeys()
{
    std::set<std::string> keys;
    for (const KindKeys& kind : kKindKeys) keys.insert(kind.keys.begin(), kind.keys.end());
    return keys;
}

TEST(TargetHasProperty, EachKindHasExactlyTheKeysOfItsRecords)
{
    const std::set<std::string> all = AllKeys();
    // There are 83 distinct keys across all kinds; KeyTable.HoldsThe83KeysWithTheirTypes expects
    // the same number in kKeyTypes.
    ASSERT_EQ(all.size(), 83u);  // every key a record can hold
    for (const KindKeys& kind : kKindKeys) {
        const std::set<std::string> own(kind.keys.begin(), kind.keys.end());
        for (const std::string& key : all) {
            // Every known key is checked against every kind, so a kind that has a key it should
            // lack fails just as one that lacks a key it should have.
            EXPECT_EQ(TargetHasProperty(kind.kind, key), own.contains(key)) << kind.name << " " << key;
            // The lower-cased form must give the same answer, which shows that TargetHasProperty
            // ignores letter case.
            EXPECT_EQ(TargetHasProperty(kind.kind, Lowered(key)), own.contains(key)) << kind.name << " " << key;
        }
        // A prefix of a real key and the empty key are both refused, so a key has to match whole.
        EXPECT_FALSE(TargetHasProperty(kind.kind, "Widt")) << kind.name;
        EXPECT_FALSE(TargetHasProperty(kind.kind, "")) << kind.name;
    }
}

// The 83 record keys with their types, in the letter case that the records
// store.
const std::map<std::string, KeyType> kKeyTypes = [] {
    using enum KeyType;
    // emplace keeps the first entry for a key, so a key listed twice would leave the map short of
    // 83, which the size check then reports. The groups hold 37 Boolean, 4 Color, 30 Int32 and 12
    // String keys, 83 in all; HasMenu is Int32 and Value is Boolean.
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

TEST(KeyTable, HoldsThe83KeysWithTheirTypes)
{
    ASSERT_EQ(kKeyTypes.size(), 83u);
    // KeyTypeOf returns an optional, which compares equal to a KeyType only when it holds that
    // value.
    for (const auto& [key, type] : kKeyTypes) EXPECT_EQ(KeyTypeOf(key), type) << key;

    // One property per key and no other: the table's names are the keys, up
    // to letter case.
    std::set<std::string> names;
    for (std::string_view name : PropertyNames()) {
        // insert reports false for a name that is already there once lowered, so this catches two
        // declared names that differ only in letter case.
        EXPECT_TRUE(names.insert(Lowered(name)).second) << "twice: " << name;
    }
    std::set<std::string> keys;
    for (const auto& [key, type] : kKeyTypes) keys.insert(Lowered(key));
    // The declared names and the record keys differ only in letter case, so once both are lowered
    // the two sets must be equal.
    EXPECT_EQ(names, keys);
}

TEST(KeyTable, TheRecordsOfAllKindsTogetherHoldEveryKey)
{
    std::set<std::string> listed;
    for (const auto& [key, type] : kKeyTypes) listed.insert(key);
    // Every key that has a type is held by at least one kind, and no kind holds a key without a
    // type.
    EXPECT_EQ(AllKeys(), listed);
}

// The four keys that the records store in another letter case than their
// property's declared name, with the type, the kinds of target that have them
// and the field they set.
struct StoredSpelling {
    const char* stored;
    const char* declared;
    KeyType type;
    std::set<TargetKind> kinds;
    // The variant holds a member pointer of either shape the four rows need: an Int32 field of
    // WindowDesign or a Boolean field of ControlDesign.
    std::variant<std::int32_t WindowDesign::*, bool ControlDesign::*> field;
};

const StoredSpelling kStoredSpellings[] = {
    {"MacProcID", "MacProcId", KeyType::Int32, {TargetKind::Window}, &WindowDesign::macProcId},
    {"Multiline", "MultiLine", KeyType::Boolean, {TargetKind::Label, TargetKind::TextArea}, &ControlDesign::multiline},
    {"ScrollbarHorizontal", "ScrollBarHorizontal", KeyType::Boolean, {TargetKind::TextArea},
     &ControlDesign::scrollbarHorizontal},
    {"ScrollbarVertical", "ScrollBarVertical", KeyType::Boolean, {TargetKind::TextArea},
     &ControlDesign::scrollbarVertical},
};

// Whether setting the key on a fresh design changes the field from its default.
bool SetsTheField(std::string_view key, std::int32_t WindowDesign::*field)
{
    WindowDesign design;
    // The value written is the default plus 7; if the default were 0, the key would have to write
    // 7, which shows it reached this very field.
    SetDesignProperty(design, key, RecordValue(WindowDesign{}.*field + 7));
    return design.*field == WindowDesign{}.*field + 7;
}

bool SetsTheField(std::string_view key, bool ControlDesign::*field)
{
    ControlDesign design;
    // Writing the negated default makes any write to the field visible as a change from the
    // default.
    SetDesignProperty(design, key, RecordValue(!(ControlDesign{}.*field)));
    return design.*field != ControlDesign{}.*field;
}

TEST(KeyTable, EachStoredSpellingInAnyLetterCaseIsItsDeclaredProperty)
{
    const std::vector<std::string_view> names = PropertyNames();
    const std::set<std::string_view> declared(names.begin(), names.end());
    std::set<std::string_view> storedOtherwise;
    for (const auto& [key, type] : kKeyTypes) {
        if (!declared.contains(key)) storedOtherwise.insert(key);
    }
    std::set<std::string_view> listed;
    for (const StoredSpelling& spelling : kStoredSpellings) {
        listed.insert(spelling.stored);
        EXPECT_TRUE(declared.contains(spelling.declared)) << spelling.declared;
        // Each spelling is checked as records store it, as declared, in lower case and in upper
        // case, and all four forms must agree.
        for (const std::string& key :
             {std::string(spelling.stored), std::string(spelling.declared), Lowered(spelling.stored),
              Uppered(spelling.stored)}) {
            EXPECT_EQ(KeyTypeOf(key), spelling.type) << key;
            for (const KindKeys& kind : kKindKeys) {
                // Only the kinds named in the row have the key; every other kind must lack it
                // under every spelling.
                EXPECT_EQ(TargetHasProperty(kind.kind, key), spelling.kinds.contains(kind.kind))
                    << kind.name << " " << key;
            }
            EXPECT_TRUE(std::visit([&](auto field) { return SetsTheField(key, field); }, spelling.field)) << key;
        }
    }
    EXPECT_EQ(storedOtherwise, listed);
}

TEST(KeyTable, LooksKeysUpWithoutRegardToLetterCase)
{
    for (const auto& [key, type] : kKeyTypes) {
        EXPECT_EQ(KeyTypeOf(Lowered(key)), type) << key;
        EXPECT_EQ(KeyTypeOf(Uppered(key)), type) << key;
    }
    EXPECT_EQ(KeyTypeOf("TextSize"), std::nullopt);  // set by code, never by a record
    EXPECT_EQ(KeyTypeOf("Colour"), std::nullopt);
    EXPECT_EQ(KeyTypeOf("Widt"), std::nullopt);
    // A trailing space is not trimmed, so "Width " is an unknown key.
    EXPECT_EQ(KeyTypeOf("Width "), std::nullopt);
    EXPECT_EQ(KeyTypeOf(""), std::nullopt);
}

TEST(SetDesignProperty, SetsTheFieldTheKeyNamesInAnyLetterCase)
{
    WindowDesign window;
    // The key is lower case here, so SetDesignProperty ignores letter case just as KeyTypeOf does.
    SetDesignProperty(window, "width", RecordValue(std::int32_t{620}));
    SetDesignProperty(window, "Title", RecordValue("Info"s));
    SetDesignProperty(window, "BackColor", RecordValue(Color{0x99, 0, 0}));
    SetDesignProperty(window, "Resizeable", RecordValue(false));
    EXPECT_EQ(window.width, 620);
    EXPECT_EQ(window.title, "Info");
    EXPECT_EQ(window.backColor, (Color{0x99, 0, 0}));
    EXPECT_FALSE(window.resizeable);

    ControlDesign control;
    SetDesignProperty(control, "Width", RecordValue(std::int32_t{551}));
    SetDesignProperty(control, "DataSource", RecordValue("kept"s));
    EXPECT_EQ(control.width, 551);
    EXPECT_EQ(control.dataSource, "kept");
}

TEST(SetDesignProperty, RefusesAKeyOfTheOtherSideAnUnknownKeyAndAValueOfAnotherType)
{
    WindowDesign window;
    ControlDesign control;
    // A window refuses a key only controls have, a control refuses a window-only key and an
    // unknown key, and Width refuses a Boolean value.
    EXPECT_THROW(SetDesignProperty(window, "Left", RecordValue(std::int32_t{1})), RuntimeException);
    EXPECT_THROW(SetDesignProperty(control, "Title", RecordValue("x"s)), RuntimeException);
    EXPECT_THROW(SetDesignProperty(control, "Colour", RecordValue(Color{})), RuntimeException);
    EXPECT_THROW(SetDesignProperty(control, "Width", RecordValue(true)), RuntimeException);
    // Each refused set throws before writing, so both designs keep their defaults.
    EXPECT_EQ(window.width, WindowDesign{}.width);
    EXPECT_EQ(control.width, ControlDesign{}.width);
}

}  // namespace
}  // namespace platform
