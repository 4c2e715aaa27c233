#pragma once

// The layout records of the four windows, each applied by its window's
// Layout step.

#include <string>

namespace resources::records::window {

const std::string& ControlWnd();
const std::string& InvisibleWnd();
const std::string& helpWnd();
const std::string& AboutWnd();

}  // namespace resources::records::window
