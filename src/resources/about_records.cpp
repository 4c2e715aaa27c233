#include "resources/about_records.h"

#include "resources/control_tables.h"
#include "resources/record_table.h"

namespace resources::records::AboutWnd {

namespace {

constexpr platform::Color kNoticeColor = Rgb(0x800000);

}  // namespace

// The copyright notice's first half, above the square picture.
const std::string& StaticText2()
{
    static const std::string record = EncodeRecord(LabelTable({
        .name = "StaticText2", .bounds = {200, 135, 75, 15}, .tabIndex = 3,
        .text = "© 2026 by", .textAlign = 1, .textColor = kNoticeColor,
    }));
    return record;
}

// The wide picture across the top.
const std::string& Canvas1()
{
    static const std::string record =
        EncodeRecord(CanvasTable({.name = "Canvas1", .bounds = {21, 30, 433, 67}, .tabIndex = 4}));
    return record;
}

// The square picture, centred below the wide one.
const std::string& Canvas2()
{
    static const std::string record = EncodeRecord(CanvasTable({
        .name = "Canvas2", .bounds = {187, 152, 101, 101}, .lockRightAndBottom = true, .tabIndex = 5,
        .tabStop = false, .useFocusRing = false,
    }));
    return record;
}

// The copyright notice's second half, below the square picture.
const std::string& StaticText21()
{
    static const std::string record = EncodeRecord(LabelTable({
        .name = "StaticText21", .bounds = {187, 258, 111, 16}, .tabIndex = 6,
        .text = "The Noverra Team", .textAlign = 0, .textColor = kNoticeColor,
    }));
    return record;
}

}  // namespace resources::records::AboutWnd
