#pragma once

// Internal to the framework: where our objects meet their Qt widgets. Never
// included by the program.

#include "platform/qt/qt_side_guard.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QImage;
class QMainWindow;
class QWidget;

namespace platform {

class Picture;
class RectControl;
class Window;

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

// The top-level widget of a window and its content area (the area below the
// menu bar, where controls live, in content coordinates).
QMainWindow* TopLevelWidget(const Window& window);
QWidget* ContentWidget(const Window& window);
// The control's widget; null once its window is gone.
QWidget* ControlWidget(const RectControl& control);
// The window that owns a top-level widget, or none.
Window* WindowOfWidget(const QWidget* widget);

const QImage& ImageOf(const Picture& picture);

// Every place where Qt calls into the framework runs through this: an
// exception never crosses Qt; it goes to the unhandled-exception report.
void Guarded(const std::function<void()>& call);

}  // namespace platform
