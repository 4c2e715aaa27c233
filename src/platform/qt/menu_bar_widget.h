#pragma once

// Internal to the framework: a window's own menu bar, built from the shared
// model. Each action's objectName is its item's name.

#include "platform/qt/qt_side_guard.h"

#include <QMenuBar>
#include <QPointer>
#include <memory>

class QMenu;

namespace platform {

class MenuItem;

class MenuBarWidget : public QMenuBar {
public:
    MenuBarWidget(const MenuItem& bar, QWidget* parent);

    // While the bar holds the keyboard (after Escape in a menu, or Alt), the
    // widget of its window that had the focus before; the bar gives it back.
    QWidget* FocusBefore() const { return focusBefore_; }

private:
    void AddItems(QMenu& menu, const MenuItem& model);
    void AddCommand(QMenu& menu, const std::shared_ptr<MenuItem>& item);

    QPointer<QWidget> focusBefore_;
};

}  // namespace platform
