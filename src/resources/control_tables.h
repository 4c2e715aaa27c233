#pragma once

// The key order of each kind of control record that the program uses more
// than once, filled in from the few values in which its records differ. Every
// kind begins Name, Index, Left, Top, Width, Height, the four locks,
// TabPanelIndex and TabIndex.

#include <cstdint>
#include <string>

#include "resources/record_table.h"

namespace resources {

// Window content coordinates, also for a control inside another.
struct Bounds {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
};

struct TextFieldValues {
    std::string name{};
    std::int32_t left = 0, top = 0;
    std::int32_t tabIndex = 0;
    bool readOnly = false;
};
RecordTable TextFieldTable(const TextFieldValues& values);

struct LabelValues {
    std::string name{};
    Bounds bounds;
    bool locks = false;  // all four
    std::int32_t tabIndex = 0;
    std::string text{};
    std::int32_t textAlign = 0;
    platform::Color textColor;
    bool bold = false;
    std::string initialParent{};
};
RecordTable LabelTable(const LabelValues& values);

struct BevelButtonValues {
    std::string name{};
    std::int32_t left = 0;
    bool locks = false;  // all four
    std::int32_t tabIndex = 0;
    bool tabStop = true;
    std::string caption{};
    platform::Color backColor = Rgb(0x000000), textColor = Rgb(0x000000);
    std::string textFont = "System";
    bool bold = false;
};
RecordTable BevelButtonTable(const BevelButtonValues& values);

struct CanvasValues {
    std::string name{};
    Bounds bounds;
    bool lockRightAndBottom = false;  // left and top are always locked
    std::int32_t tabIndex = 0;
    bool tabStop = true;
    bool useFocusRing = true;
};
RecordTable CanvasTable(const CanvasValues& values);

struct TextAreaValues {
    std::string name{};
    Bounds bounds;
    bool locks = false;  // all four
    std::int32_t tabIndex = 0;
    bool tabStop = true, border = true, multiline = true;
    bool scrollbarVertical = true, styled = true, useFocusRing = true;
    platform::Color textColor;
    bool visible = true;
    std::string textFont{};
    bool bold = false;
    std::string text{};
    bool readOnly = false;
    std::int32_t alignment = 0;
    bool automaticallyCheckSpelling = false;
};
RecordTable TextAreaTable(const TextAreaValues& values);

}  // namespace resources
