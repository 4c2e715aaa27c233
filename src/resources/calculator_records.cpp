/*
 * Builds the encoded layout record of each control in the calculator window. Each record sits in a
 * function-local static, so it is encoded once on the first call, and the returned reference stays
 * valid for the rest of the program. Most records come from the shared builders in control_tables.
 * The panel is spelled out key by key because its TabIndex comes before TabPanelIndex, the reverse
 * of the shared head. The fields and captions name the panel as InitialParent but keep window
 * coordinates.
 */
#include "resources/calculator_records.h"

#include "resources/control_tables.h"
#include "resources/record_table.h"

namespace resources::records::ControlWnd {

namespace {

// The three fields and the three labels lie inside it.
constexpr const char* kPanel = "RoundRectangle1";

// The three captions above the fields, two lines each.
RecordTable PanelLabel(const std::string& name, const Bounds& bounds, std::int32_t tabIndex, const std::string& text)
{
    // Every panel caption locks all four sides, is bold and black, and names the panel as its
    // parent; the CR in the text breaks the caption into its two lines.
    return LabelTable({
        .name = name, .bounds = bounds, .locks = true, .tabIndex = tabIndex,
        .text = text, .textAlign = 1, .textColor = Rgb(0x000000), .bold = true,
        .initialParent = kPanel,
    });
}

}  // namespace

// Spans 40..580 across and 185..327 down, so it holds every field and caption: PostFld, the
// rightmost field, ends at 438 + 99 = 537, and the fields' bottoms lie at 267 + 22 = 289.
const std::string& RoundRectangle1()
{
    // TextFieldTable names the parent by the literal RoundRectangle1 rather than kPanel, so
    // renaming the panel means changing both.
    static const std::string record = EncodeRecord({
        {"Name", kPanel},
        {"Index", kNoIndex},
        {"Left", 40},
        {"Top", 185},
        {"Width", 540},
        {"Height", 142},
        {"LockLeft", true},
        {"LockTop", true},
        {"LockRight", true},
        {"LockBottom", true},
        {"TabIndex", 13},
        {"TabPanelIndex", 0},
        {"Visible", true},
        {"HelpTag", ""},
        {"AutoDeactivate", true},
        {"Enabled", true},
        {"FillColor", Rgb(0xFFFFEA)},
        {"BorderWidth", 2},
        {"BorderColor", Rgb(0x990000)},
        {"OvalWidth", 16},
        {"OvalHeight", 16},
        {"InitialParent", ""},
    });
    return record;
}

// The result field comes first in tab order although the user cannot type in it.
const std::string& PostFld()
{
    static const std::string record = EncodeRecord(
        TextFieldTable({.name = "PostFld", .left = 438, .top = 267, .tabIndex = 0, .readOnly = true}));
    return record;
}

const std::string& LikeFld()
{
    // Tab order among the fields runs PostFld 0, PreFld 1, LikeFld 2, although on screen LikeFld
    // sits between the other two.
    static const std::string record =
        EncodeRecord(TextFieldTable({.name = "LikeFld", .left = 274, .top = 266, .tabIndex = 2}));
    return record;
}

const std::string& PreFld()
{
    static const std::string record =
        EncodeRecord(TextFieldTable({.name = "PreFld", .left = 85, .top = 267, .tabIndex = 1}));
    return record;
}

const std::string& PostText()
{
    // At 438, 207 and sized 101 by 36, the caption ends at 539, 243, inside the panel and above
    // PostFld's top of 267.
    static const std::string record =
        EncodeRecord(PanelLabel("PostText", {438, 207, 101, 36}, 3, "Posttest\rProbability"));
    return record;
}

const std::string& LikeText()
{
    static const std::string record =
        EncodeRecord(PanelLabel("LikeText", {274, 207, 101, 36}, 4, "Likelihood\rRatio"));
    return record;
}

const std::string& PreText()
{
    static const std::string record =
        EncodeRecord(PanelLabel("PreText", {85, 208, 101, 35}, 5, "Pretest\rProbability"));
    return record;
}

const std::string& ClearBtn()
{
    static const std::string record = EncodeRecord(BevelButtonTable({
        .name = "ClearBtn", .left = 260, .tabIndex = 4, .caption = "Clear",
    }));
    return record;
}

const std::string& helpBtn()
{
    // The only button with all four sides locked and without a tab stop; at left 480 and width 100
    // it reaches 580, the panel's right edge.
    static const std::string record = EncodeRecord(BevelButtonTable({
        .name = "helpBtn", .left = 480, .locks = true, .tabIndex = 5, .tabStop = false, .caption = "?",
        .backColor = Rgb(0xFFFFFF), .textColor = Rgb(0xA10000), .textFont = "Times", .bold = true,
    }));
    return record;
}

const std::string& computeBtn()
{
    static const std::string record = EncodeRecord(BevelButtonTable({
        .name = "computeBtn", .left = 40, .tabIndex = 6, .caption = "Calculate",
    }));
    return record;
}

// The banner picture across the top of the window.
const std::string& Canvas1()
{
    // Spans 20..600 across and 3..100 down, and its right and bottom are locked as well as its
    // left and top.
    static const std::string record = EncodeRecord(CanvasTable({
        .name = "Canvas1", .bounds = {20, 3, 580, 97}, .lockRightAndBottom = true, .tabIndex = 9,
    }));
    return record;
}

// Hidden at first; it lies across the banner's lower edge while shown.
const std::string& Copyright()
{
    static const std::string record = EncodeRecord(TextAreaTable({
        .name = "Copyright", .bounds = {45, 87, 516, 17}, .locks = true, .tabIndex = 10,
        .tabStop = false, .border = false, .multiline = false,
        .scrollbarVertical = false, .styled = false, .useFocusRing = false,
        .textColor = Rgb(0x9A0000), .visible = false, .textFont = "Times", .bold = true,
        .text = "© 2026 The Noverra Team", .readOnly = true, .alignment = 2,
    }));
    return record;
}

}  // namespace resources::records::ControlWnd
