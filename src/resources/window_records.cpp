#include "resources/window_records.h"

#include <cstdint>

#include "resources/record_table.h"

namespace resources::records::window {

namespace {

// Placement and Frame are the framework's codes: Placement 0 default position,
// 3 the parent window's screen; Frame 0 document, 1 movable dialog, 2 dialog
// box without a title bar.
struct WindowValues {
    std::int32_t placement = 0;
    std::int32_t width = 0, height = 0;
    std::int32_t minWidth = 64, minHeight = 64;
    std::int32_t maxWidth = 32000, maxHeight = 32000;
    std::int32_t frame = 0;
    bool hasBackColor = false;
    std::string title{};
    bool visible = true;
    bool closeButton = true;
    bool resizeable = true;
    bool liveResize = true;
    bool maximizeButton = true;
    bool minimizeButton = true;
};

RecordTable WindowTable(const WindowValues& values)
{
    return {
        {"Placement", values.placement},
        {"Width", values.width},
        {"Height", values.height},
        {"MinWidth", values.minWidth},
        {"MinHeight", values.minHeight},
        {"MaxWidth", values.maxWidth},
        {"MaxHeight", values.maxHeight},
        {"Frame", values.frame},
        {"Composite", false},
        {"HasBackColor", values.hasBackColor},
        {"BackColor", Rgb(0xFFFFFF)},
        {"Title", values.title},
        {"Visible", values.visible},
        {"FullScreen", false},
        {"MenuBarVisible", true},
        {"CloseButton", values.closeButton},
        {"Resizeable", values.resizeable},
        {"LiveResize", values.liveResize},
        {"MaximizeButton", values.maximizeButton},
        {"MinimizeButton", values.minimizeButton},
        {"MacProcID", 0},
    };
}

}  // namespace

// Width 620 stands above MinWidth and MaxWidth 610 as designed; the window
// keeps it within its limits.
const std::string& ControlWnd()
{
    static const std::string record = EncodeRecord(WindowTable({
        .width = 620, .height = 480,
        .minWidth = 610, .maxWidth = 610,
        .hasBackColor = true,
        .title = "Noverra",
        .maximizeButton = false,
    }));
    return record;
}

// The launcher is never shown: its size and buttons are never seen.
const std::string& InvisibleWnd()
{
    static const std::string record = EncodeRecord(WindowTable({
        .width = 213, .height = 114,
        .maxWidth = 200, .maxHeight = 200,
        .frame = 1,
        .title = "Untitled",
        .visible = false,
        .closeButton = false,
        .resizeable = false,
        .liveResize = false,
        .maximizeButton = false,
    }));
    return record;
}

// Fixed size: its limits equal its 550 by 480.
const std::string& helpWnd()
{
    static const std::string record = EncodeRecord(WindowTable({
        .placement = 3,
        .width = 550, .height = 480,
        .minWidth = 550, .minHeight = 480,
        .maxWidth = 550, .maxHeight = 480,
        .title = "Info",
        .resizeable = false,
        .liveResize = false,
        .maximizeButton = false,
        .minimizeButton = false,
    }));
    return record;
}

const std::string& AboutWnd()
{
    static const std::string record = EncodeRecord(WindowTable({
        .width = 473, .height = 303,
        .frame = 2,
        .hasBackColor = true,
        .liveResize = false,
    }));
    return record;
}

}  // namespace resources::records::window
