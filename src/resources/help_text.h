#pragma once

#include <string>

namespace resources {

// The help window's text: 16 lines of ASCII separated by a carriage return
// each, with none after the last.
const std::string& HelpText();

}  // namespace resources
