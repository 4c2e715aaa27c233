#pragma once

// The layout records of the about window's controls, in the order the window
// creates them.

#include <string>

namespace resources::records::AboutWnd {

const std::string& StaticText2();
const std::string& Canvas1();
const std::string& Canvas2();
const std::string& StaticText21();

}  // namespace resources::records::AboutWnd
