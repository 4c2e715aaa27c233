#pragma once

// Internal to the framework: our texts separate lines with CR (0x0D); Qt's
// widgets with LF.

#include "platform/qt/qt_side_guard.h"

#include <QString>
#include <string>

namespace platform {

// CR, LF and CR LF each become one LF.
QString ShownLines(const std::string& text);
// LF becomes CR.
std::string StoredLines(const QString& text);

}  // namespace platform
