#pragma once

#include <string_view>

namespace calculator {

// Whether an input field takes the key: a digit, backspace, tab or the point,
// judged by the key text's first character alone.
bool IsAcceptedKey(std::string_view key);

}  // namespace calculator
