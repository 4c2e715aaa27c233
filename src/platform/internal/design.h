#pragma once

// Internal to the framework: the designed properties of a window or a control,
// as its layout record (and code) set them. properties.cpp maps every record
// key onto these fields; the Qt side of each window and control shows them.

#include "platform/internal/internal_guard.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record.h"

namespace platform {

struct WindowDesign {
    std::int32_t placement = 0;  // 0 default position, 1 parent window, 2 main screen, 3 parent window's screen
    std::int32_t width = 300;
    std::int32_t height = 300;
    std::int32_t minWidth = 64;
    std::int32_t minHeight = 64;
    std::int32_t maxWidth = 32000;
    std::int32_t maxHeight = 32000;
    std::int32_t frame = 0;      // 0 document, 1 movable dialog, 2 dialog box without title bar
    bool composite = false;
    bool hasBackColor = false;
    Color backColor{255, 255, 255};
    std::string title;
    bool visible = true;         // shown once built
    bool fullScreen = false;
    bool menuBarVisible = true;
    bool closeButton = true;
    bool resizeable = true;
    bool liveResize = true;
    bool maximizeButton = true;
    bool minimizeButton = true;
    std::int32_t macProcId = 0;
};

struct ControlDesign {
    std::string name;
    std::int32_t index = 0;
    std::int32_t left = 0, top = 0, width = 80, height = 22;  // window content coordinates
    bool lockLeft = false, lockTop = false, lockRight = false, lockBottom = false;
    std::int32_t tabPanelIndex = 0;
    std::int32_t tabIndex = 0;
    bool tabStop = true;
    bool acceptFocus = true;
    bool acceptTabs = false;
    bool useFocusRing = true;
    bool enabled = true;
    bool visible = true;
    bool autoDeactivate = true;
    std::string helpTag;         // tooltip
    std::string initialParent;   // name of the enclosing control, or empty

    // Text
    std::string text;
    std::string textFont = "System";
    float textSize = 0;          // 0: the font's default size
    std::int32_t textUnit = 0;   // 0: points
    bool bold = false, italic = false, underline = false;
    Color textColor{0, 0, 0};
    bool hasBackColor = true;
    Color backColor{255, 255, 255};
    std::int32_t alignment = 0;  // text fields and areas: 0 default (left), 1 left, 2 centre, 3 right
    std::int32_t textAlign = 0;  // labels: 0 left, 1 centre, 2 right
    bool border = true;
    bool password = false;
    bool readOnly = false;
    std::int32_t limitText = 0;  // characters the user can type; 0 no limit
    std::string cueText;         // placeholder
    std::string format, mask;
    bool multiline = false;
    bool styled = false;
    bool scrollbarHorizontal = false, scrollbarVertical = false;
    bool hideSelection = true;
    bool selectable = false;
    bool transparent = false;
    bool automaticallyCheckSpelling = false;

    // Bevel buttons
    std::string caption;
    std::int32_t captionAlign = 3, captionPlacement = 1, captionDelta = 0;
    std::int32_t iconAlign = 0, iconDX = 0, iconDY = 0;
    std::int32_t bevel = 0, hasMenu = 0, menuValue = 0, buttonType = 0;
    bool value = false;

    // Canvases
    bool doubleBuffer = false, eraseBackground = true;

    // Round rectangles
    Color fillColor{255, 255, 255};
    std::int32_t borderWidth = 1;
    Color borderColor{0, 0, 0};
    std::int32_t ovalWidth = 8, ovalHeight = 8;

    // Keys accepted and kept, with no effect on this desktop.
    std::string dataSource, dataField;
};

enum class TargetKind { Window, RoundRectangle, TextField, Label, BevelButton, Canvas, TextArea };

// The declared name of every property a record can set, one per record key.
std::vector<std::string_view> PropertyNames();

// Whether a target of that kind has the property the key names (letter case
// ignored).
bool TargetHasProperty(TargetKind kind, std::string_view key);
// Sets the field that the key names; the key must be one the kind has.
void SetDesignProperty(WindowDesign& design, std::string_view key, const RecordValue& value);
void SetDesignProperty(ControlDesign& design, std::string_view key, const RecordValue& value);

}  // namespace platform
