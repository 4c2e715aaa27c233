#pragma once

// The layout records of the calculator window's controls, in the order the
// window creates them.

#include <string>

namespace resources::records::ControlWnd {

const std::string& RoundRectangle1();
const std::string& PostFld();
const std::string& LikeFld();
const std::string& PreFld();
const std::string& PostText();
const std::string& LikeText();
const std::string& PreText();
const std::string& ClearBtn();
const std::string& helpBtn();
const std::string& computeBtn();
const std::string& Canvas1();
const std::string& Copyright();

}  // namespace resources::records::ControlWnd
