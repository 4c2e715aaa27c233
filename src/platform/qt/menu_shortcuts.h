#pragma once

// Internal to the framework: the shortcuts of a menu bar at work in a window
// that shows no bar of its own, as the application's bar serves such windows.

#include "platform/qt/qt_side_guard.h"

#include <QObject>
#include <memory>

class QWidget;

namespace platform {

class MenuItem;

// Holds one action a shortcut of the bar; each is gone with this object.
class MenuShortcuts : public QObject {
public:
    MenuShortcuts(std::shared_ptr<const MenuItem> bar, QWidget& window);

    const MenuItem* Bar() const { return bar_.get(); }

private:
    void Add(const std::shared_ptr<MenuItem>& item, QWidget& window);

    std::shared_ptr<const MenuItem> bar_;
};

}  // namespace platform
