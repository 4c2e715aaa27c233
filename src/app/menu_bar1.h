#pragma once

#include <memory>

#include "platform/menu_item.h"

// The one menu bar of the run: File, Edit and "Window" menus.
class MenuBar1 : public platform::MenuBar {
public:
    // Builds the whole tree; runs no inherited constructor.
    void Constructor() override;

    void Untitled0();  // File
    void Untitled1();  // Edit
    void Untitled2();  // Window
};

namespace instance {

// The shared menu bar, built on the first call.
std::shared_ptr<::MenuBar1> MenuBar1();

}  // namespace instance

// The last module exit: forgets the shared menu bar, then releases it.
void ReleaseMenuBar1();
