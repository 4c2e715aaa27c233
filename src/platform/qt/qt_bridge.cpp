/*
 * Helpers where framework objects meet Qt: UTF-8 conversion of strings, lookup between windows and
 * their widgets, and the exception guard for calls from Qt.
 */
#include "platform/qt/qt_bridge.h"

#include "platform/qt/content_area.h"
#include "platform/qt/window_impl.h"
#include "platform/runtime.h"

namespace platform {

QString ToQString(std::string_view text)
{
    // Decodes as UTF-8 with the explicit length, so embedded NULs and views without a terminator
    // both work.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text)
{
    return text.toStdString();
}

QMainWindow* TopLevelWidget(const Window& window)
{
    return window.impl().widget;
}

QWidget* ContentWidget(const Window& window)
{
    return ContentAreaOf(window);
}

Window* WindowOfWidget(const QWidget* widget)
{
    const auto* top = widget ? dynamic_cast<const WindowWidget*>(widget->window()) : nullptr;
    return top ? top->Owner() : nullptr;
}

void Guarded(const std::function<void()>& call)
{
    try {
        call();
    } catch (...) {
        UnhandledException(std::current_exception());
    }
}

}  // namespace platform
