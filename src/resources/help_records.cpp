#include "resources/help_records.h"

#include "resources/control_tables.h"
#include "resources/help_text.h"
#include "resources/record_table.h"

namespace resources::records::helpWnd {

// Covers the window but for the bottom row, reaching one pixel past its left
// and top edges.
const std::string& EditField1()
{
    static const std::string record = EncodeRecord(TextAreaTable({
        .name = "EditField1", .bounds = {-1, -1, 551, 480}, .tabIndex = 0,
        .textColor = Rgb(0x000000), .textFont = "System",
        .text = HelpText(), .alignment = 0, .automaticallyCheckSpelling = true,
    }));
    return record;
}

}  // namespace resources::records::helpWnd
