#pragma once

// The layout record of the help window's one control, its text area.

#include <string>

namespace resources::records::helpWnd {

const std::string& EditField1();

}  // namespace resources::records::helpWnd
