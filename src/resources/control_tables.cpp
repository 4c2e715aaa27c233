#include "resources/control_tables.h"

namespace resources {

namespace {

constexpr platform::Color kWhite = Rgb(0xFFFFFF);
constexpr platform::Color kBlack = Rgb(0x000000);

}  // namespace

RecordTable TextFieldTable(const TextFieldValues& values)
{
    return {
        {"Name", values.name},
        {"Index", kNoIndex},
        {"Left", values.left},
        {"Top", values.top},
        {"Width", 99},
        {"Height", 22},
        {"LockLeft", false},
        {"LockTop", false},
        {"LockRight", false},
        {"LockBottom", false},
        {"TabPanelIndex", 0},
        {"TabIndex", values.tabIndex},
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
    };
}

RecordTable LabelTable(const LabelValues& values)
{
    return {
        {"Name", values.name},
        {"Index", kNoIndex},
        {"Left", values.bounds.left},
        {"Top", values.bounds.top},
        {"Width", values.bounds.width},
        {"Height", values.bounds.height},
        {"LockLeft", values.locks},
        {"LockTop", values.locks},
        {"LockRight", values.locks},
        {"LockBottom", values.locks},
        {"TabPanelIndex", 0},
        {"TabIndex", values.tabIndex},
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
    };
}

RecordTable BevelButtonTable(const BevelButtonValues& values)
{
    return {
        {"Name", values.name},
        {"Index", kNoIndex},
        {"Left", values.left},
        {"Top", 420},
        {"Width", 100},
        {"Height", 40},
        {"LockLeft", values.locks},
        {"LockTop", values.locks},
        {"LockRight", values.locks},
        {"LockBottom", values.locks},
        {"TabPanelIndex", 0},
        {"TabIndex", values.tabIndex},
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
    };
}

RecordTable CanvasTable(const CanvasValues& values)
{
    return {
        {"Name", values.name},
        {"Index", kNoIndex},
        {"Left", values.bounds.left},
        {"Top", values.bounds.top},
        {"Width", values.bounds.width},
        {"Height", values.bounds.height},
        {"LockLeft", true},
        {"LockTop", true},
        {"LockRight", values.lockRightAndBottom},
        {"LockBottom", values.lockRightAndBottom},
        {"TabPanelIndex", 0},
        {"TabIndex", values.tabIndex},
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
    };
}

RecordTable TextAreaTable(const TextAreaValues& values)
{
    return {
        {"Name", values.name},
        {"Index", kNoIndex},
        {"Left", values.bounds.left},
        {"Top", values.bounds.top},
        {"Width", values.bounds.width},
        {"Height", values.bounds.height},
        {"LockLeft", values.locks},
        {"LockTop", values.locks},
        {"LockRight", values.locks},
        {"LockBottom", values.locks},
        {"TabPanelIndex", 0},
        {"TabIndex", values.tabIndex},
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
    };
}

}  // namespace resources
