/*
 * Maps record keys, matched in any letter case, onto the fields of a window design or a control
 * design through one constant table. Each row lists the targets that have the property as a
 * bitmask over TargetKind and holds a pointer to member for each side; the key's record type is
 * read off that member's C++ type. Compile-time checks hold the table to one type per key and to
 * names that are distinct in any letter case. Lookups go through Find's linear scan.
 * SetDesignProperty picks the window or the control side and writes the value only when its
 * alternative matches the field's type; otherwise it throws RuntimeException.
 */
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/exceptions.h"
#include "platform/internal/design.h"

namespace platform {

namespace {

using Kinds = unsigned;

// One bit per kind, so a set of kinds is an OR of bits; for example kTextEdits is Bit(TextField) |
// Bit(TextArea). This works while each TargetKind's value is less than the number of bits in
// unsigned.
constexpr Kinds Bit(TargetKind kind) { return 1u << static_cast<unsigned>(kind); }

constexpr Kinds kWindow = Bit(TargetKind::Window);
constexpr Kinds kRoundRectangle = Bit(TargetKind::RoundRectangle);
constexpr Kinds kTextField = Bit(TargetKind::TextField);
constexpr Kinds kLabel = Bit(TargetKind::Label);
constexpr Kinds kBevelButton = Bit(TargetKind::BevelButton);
constexpr Kinds kCanvas = Bit(TargetKind::Canvas);
constexpr Kinds kTextArea = Bit(TargetKind::TextArea);
// Every kind except Window; properties shared by all controls use it.
constexpr Kinds kControls = kRoundRectangle | kTextField | kLabel | kBevelButton | kCanvas | kTextArea;
constexpr Kinds kTextEdits = kTextField | kTextArea;
constexpr Kinds kTextShowing = kTextEdits | kLabel | kBevelButton;
constexpr Kinds kFocusable = kTextEdits | kBevelButton | kCanvas;

// The design field a property sets on one side; none where that side lacks it.
// The field's C++ type is the key's type in a record: bool Boolean, Color
// Color, std::int32_t Int32, std::string String.
template <class Design>
using Field = std::variant<std::monostate, bool Design::*, std::int32_t Design::*, Color Design::*,
                           std::string Design::*>;

// One table row. TargetHasProperty reads only kinds, while SetDesignProperty reads only the side's
// field, so a row must give both.
struct Property {
    std::string_view name;  // as declared; keys match it in any letter case
    Kinds kinds;            // the targets that have it
    Field<WindowDesign> window;
    Field<ControlDesign> control;
};

using W = WindowDesign;
using C = ControlDesign;

// The one table of the record keys: every property a record can set, on which
// targets, and the field it sets, which gives the key's type. Several have no
// effect on this desktop; they are kept all the same. A key names its property
// in any letter case: the records store MacProcId as "MacProcID", MultiLine as
// "Multiline" and ScrollBarHorizontal and ScrollBarVertical as
// "ScrollbarHorizontal" and "ScrollbarVertical".
constexpr Property kProperties[] = {
    {"Placement", kWindow, &W::placement, {}},
    {"Width", kWindow | kControls, &W::width, &C::width},
    {"Height", kWindow | kControls, &W::height, &C::height},
    {"MinWidth", kWindow, &W::minWidth, {}},
    {"MinHeight", kWindow, &W::minHeight, {}},
    {"MaxWidth", kWindow, &W::maxWidth, {}},
    {"MaxHeight", kWindow, &W::maxHeight, {}},
    {"Frame", kWindow, &W::frame, {}},
    {"Composite", kWindow, &W::composite, {}},
    {"HasBackColor", kWindow | kBevelButton, &W::hasBackColor, &C::hasBackColor},
    {"BackColor", kWindow | kTextEdits | kBevelButton, &W::backColor, &C::backColor},
    {"Title", kWindow, &W::title, {}},
    {"Visible", kWindow | kControls, &W::visible, &C::visible},
    {"FullScreen", kWindow, &W::fullScreen, {}},
    {"MenuBarVisible", kWindow, &W::menuBarVisible, {}},
    {"CloseButton", kWindow, &W::closeButton, {}},
    {"Resizeable", kWindow, &W::resizeable, {}},
    {"LiveResize", kWindow, &W::liveResize, {}},
    {"MaximizeButton", kWindow, &W::maximizeButton, {}},
    {"MinimizeButton", kWindow, &W::minimizeButton, {}},
    {"MacProcId", kWindow, &W::macProcId, {}},

    {"Name", kControls, {}, &C::name},
    {"Index", kControls, {}, &C::index},
    {"Left", kControls, {}, &C::left},
    {"Top", kControls, {}, &C::top},
    {"LockLeft", kControls, {}, &C::lockLeft},
    {"LockTop", kControls, {}, &C::lockTop},
    {"LockRight", kControls, {}, &C::lockRight},
    {"LockBottom", kControls, {}, &C::lockBottom},
    {"TabPanelIndex", kControls, {}, &C::tabPanelIndex},
    {"TabIndex", kControls, {}, &C::tabIndex},
    {"HelpTag", kControls, {}, &C::helpTag},
    {"AutoDeactivate", kControls, {}, &C::autoDeactivate},
    {"Enabled", kControls, {}, &C::enabled},
    {"InitialParent", kControls, {}, &C::initialParent},
    {"TabStop", kFocusable, {}, &C::tabStop},
    {"AcceptFocus", kBevelButton | kCanvas, {}, &C::acceptFocus},
    {"AcceptTabs", kTextEdits | kCanvas, {}, &C::acceptTabs},
    {"UseFocusRing", kTextEdits | kCanvas, {}, &C::useFocusRing},

    {"Text", kTextEdits | kLabel, {}, &C::text},
    {"TextFont", kTextShowing, {}, &C::textFont},
    {"Bold", kTextShowing, {}, &C::bold},
    {"Italic", kTextShowing, {}, &C::italic},
    {"Underline", kTextShowing, {}, &C::underline},
    {"TextColor", kTextShowing, {}, &C::textColor},
    {"Alignment", kTextEdits, {}, &C::alignment},
    {"TextAlign", kLabel, {}, &C::textAlign},
    {"Border", kTextEdits, {}, &C::border},
    {"Password", kTextField, {}, &C::password},
    {"ReadOnly", kTextEdits, {}, &C::readOnly},
    {"LimitText", kTextEdits, {}, &C::limitText},
    {"CueText", kTextField, {}, &C::cueText},
    {"Format", kTextEdits, {}, &C::format},
    {"Mask", kTextEdits, {}, &C::mask},
    {"MultiLine", kLabel | kTextArea, {}, &C::multiline},
    {"Styled", kTextArea, {}, &C::styled},
    {"ScrollBarHorizontal", kTextArea, {}, &C::scrollbarHorizontal},
    {"ScrollBarVertical", kTextArea, {}, &C::scrollbarVertical},
    {"HideSelection", kTextArea, {}, &C::hideSelection},
    {"Selectable", kLabel, {}, &C::selectable},
    {"Transparent", kLabel, {}, &C::transparent},
    {"AutomaticallyCheckSpelling", kTextEdits, {}, &C::automaticallyCheckSpelling},
    {"DataSource", kTextEdits | kLabel, {}, &C::dataSource},
    {"DataField", kTextEdits | kLabel, {}, &C::dataField},

    {"Caption", kBevelButton, {}, &C::caption},
    {"CaptionAlign", kBevelButton, {}, &C::captionAlign},
    {"CaptionPlacement", kBevelButton, {}, &C::captionPlacement},
    {"CaptionDelta", kBevelButton, {}, &C::captionDelta},
    {"IconAlign", kBevelButton, {}, &C::iconAlign},
    {"IconDX", kBevelButton, {}, &C::iconDX},
    {"IconDY", kBevelButton, {}, &C::iconDY},
    {"Bevel", kBevelButton, {}, &C::bevel},
    {"HasMenu", kBevelButton, {}, &C::hasMenu},
    {"MenuValue", kBevelButton, {}, &C::menuValue},
    {"ButtonType", kBevelButton, {}, &C::buttonType},
    {"Value", kBevelButton, {}, &C::value},

    {"DoubleBuffer", kCanvas, {}, &C::doubleBuffer},
    {"EraseBackground", kCanvas, {}, &C::eraseBackground},

    {"FillColor", kRoundRectangle, {}, &C::fillColor},
    {"BorderWidth", kRoundRectangle, {}, &C::borderWidth},
    {"BorderColor", kRoundRectangle, {}, &C::borderColor},
    {"OvalWidth", kRoundRectangle, {}, &C::ovalWidth},
    {"OvalHeight", kRoundRectangle, {}, &C::ovalHeight},
};

// Strips the class from a pointer-to-member type, so MemberType<bool W::*>::type is bool. The
// primary template is only declared, so any other type fails to compile.
template <class Member>
struct MemberType;
template <class Design, class Type>
struct MemberType<Type Design::*> {
    using type = Type;
};

// The record type of a field; none for a side that lacks the property.
template <class Design>
constexpr std::optional<KeyType> TypeOf(const Field<Design>& field)
{
    // Each alternative is decided at compile time. The final else covers std::string, the only
    // type left in Field.
    return std::visit(
        [](auto member) -> std::optional<KeyType> {
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                return std::nullopt;
            } else {
                using Type = typename MemberType<decltype(member)>::type;
                if constexpr (std::is_same_v<Type, bool>) return KeyType::Boolean;
                else if constexpr (std::is_same_v<Type, Color>) return KeyType::Color;
                else if constexpr (std::is_same_v<Type, std::int32_t>) return KeyType::Int32;
                else return KeyType::String;
            }
        },
        field);
}

// A property's type: that of its field on whichever side has it.
constexpr std::optional<KeyType> TypeOf(const Property& property)
{
    // The window side is asked first. EveryPropertyHasOneType guarantees that both sides agree
    // wherever both exist, so this order never changes the answer.
    const std::optional<KeyType> window = TypeOf(property.window);
    return window ? window : TypeOf(property.control);
}

// ASCII only: bytes outside A to Z, UTF-8 multibyte bytes included, compare unchanged.
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length check comes first, so "Title" and "Titles" differ without a scan; names of equal
// length are compared byte by byte after lowering.
constexpr bool EqualIgnoringCase(std::string_view left, std::string_view right)
{
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (Lower(left[i]) != Lower(right[i])) return false;
    }
    return true;
}

// A key has one type whichever target it is applied to.
constexpr bool EveryPropertyHasOneType()
{
    // Rejects at compile time a row with no field on either side, and a row whose two fields
    // differ in type, such as bool on the window and std::string on the control.
    for (const Property& property : kProperties) {
        const std::optional<KeyType> window = TypeOf(property.window);
        const std::optional<KeyType> control = TypeOf(property.control);
        if (!window && !control) return false;
        if (window && control && *window != *control) return false;
    }
    return true;
}
static_assert(EveryPropertyHasOneType(), "a property sets no field, or fields of two types");

// Keys ignore letter case, so no two names may differ in letter case alone.
constexpr bool EveryNameOnce()
{
    // Compares every pair of rows at compile time. It also catches exact duplicates, since names
    // that are equal are also equal in any letter case.
    for (std::size_t i = 0; i < std::size(kProperties); ++i) {
        for (std::size_t j = i + 1; j < std::size(kProperties); ++j) {
            if (EqualIgnoringCase(kProperties[i].name, kProperties[j].name)) return false;
        }
    }
    return true;
}
static_assert(EveryNameOnce(), "two property names differ in letter case alone, or not at all");

// Scans in table order. The static_assert above allows at most one matching row, so "macprocid",
// "MacProcID" and "MacProcId" all find the same row; an unknown key yields null.
const Property* Find(std::string_view key)
{
    for (const Property& property : kProperties) {
        if (EqualIgnoringCase(property.name, key)) return &property;
    }
    return nullptr;
}

// The message quotes the key as the caller gave it, not the table's spelling, for example:
// property "Foo" is not one of this target.
[[noreturn]] void Fail(std::string_view key, std::string_view problem)
{
    throw RuntimeException("property \"" + std::string(key) + "\" " + std::string(problem));
}

// Writes through the member pointer only when the value's active alternative is exactly the
// field's type. No conversion is made, so an Int32 field given a bool throws.
template <class Design>
void Set(Design& design, const Field<Design>& field, std::string_view key, const RecordValue& value)
{
    std::visit(
        [&](auto member) {
            // Reached for a key this side lacks, such as Title on a control, and for an unknown
            // key, which SetField turns into an empty Field.
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                Fail(key, "is not one of this target");
            } else {
                using Type = std::remove_reference_t<decltype(design.*member)>;
                // std::get_if returns null instead of throwing std::bad_variant_access, so a type
                // mismatch is reported through Fail along with the key.
                const Type* typed = std::get_if<Type>(&value);
                if (!typed) Fail(key, "is given a value of another type");
                design.*member = *typed;
            }
        },
        field);
}

// side is &Property::window or &Property::control, which lets one function serve both
// SetDesignProperty overloads.
template <class Design>
void SetField(Field<Design> Property::*side, Design& design, std::string_view key, const RecordValue& value)
{
    const Property* property = Find(key);
    // An unknown key becomes a default Field, whose monostate leads to the same "is not one of
    // this target" failure as a key this side lacks.
    Set(design, property ? property->*side : Field<Design>{}, key, value);
}

}  // namespace

// Null only for an unknown key: the static_assert gives every row a field, so a key that is found
// always has a type.
std::optional<KeyType> KeyTypeOf(std::string_view key)
{
    const Property* property = Find(key);
    if (!property) return std::nullopt;
    return TypeOf(*property);
}

// Returns a fresh vector, in table order and with the table's spelling, for example "MacProcId"
// rather than the records' "MacProcID".
std::vector<std::string_view> PropertyNames()
{
    std::vector<std::string_view> names;
    for (const Property& property : kProperties) names.push_back(property.name);
    return names;
}

// False for an unknown key. TargetHasProperty(TargetKind::Label, "password") is false, since
// Password lists only kTextField.
bool TargetHasProperty(TargetKind kind, std::string_view key)
{
    const Property* property = Find(key);
    return property && (property->kinds & Bit(kind)) != 0;
}

// Throws RuntimeException for a key that windows lack, such as Name, or for a value of the wrong
// type. Both checks come before the write, so the design is then left unchanged.
void SetDesignProperty(WindowDesign& design, std::string_view key, const RecordValue& value)
{
    SetField(&Property::window, design, key, value);
}

void SetDesignProperty(ControlDesign& design, std::string_view key, const RecordValue& value)
{
    SetField(&Property::control, design, key, value);
}

}  // namespace platform
