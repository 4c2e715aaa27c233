#pragma once

// Internal to the framework: the top-level widget of a window. It shows the
// window's design and hands the user's closing, keys and clicks to it.

#include "platform/qt/qt_side_guard.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <memory>

#include "platform/internal/design.h"

namespace platform {

class ContentArea;
class MenuItem;
class MenuShortcuts;
class Window;

// The content size that a design asks for: Width by Height, kept within
// the size limits.
QSize ContentSizeFor(const WindowDesign& design);

class WindowWidget : public QMainWindow {
public:
    explicit WindowWidget(Window& owner);

    // The window it shows; null once that window is closed or gone.
    Window* Owner() const { return owner_; }
    ContentArea* Content() const { return content_; }

    void ShowDesign(const WindowDesign& design);
    // Shows `bar` (or none) as this window's own menu bar.
    void ShowMenuBar(const MenuItem* bar, const WindowDesign& design);
    // Lets the shortcuts of `bar` (or none) act here, without showing it.
    void ServeShortcutsOf(std::shared_ptr<const MenuItem> bar);
    // Shows the window in front, placed as designed the first time and
    // restored where it was minimised.
    void ShowInFront(const WindowDesign& design);
    // Cuts the tie to the window and goes away once control returns to the
    // event loop: this may run inside one of the widget's own handlers.
    void Release();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowSize(const WindowDesign& design);
    void PlaceOnScreen(const WindowDesign& design);

    Window* owner_;
    ContentArea* content_;
    QPointer<MenuShortcuts> servedShortcuts_;
    Qt::WindowFlags shownFlags_;
    QSize shownSize_;
    bool placed_ = false;
};

}  // namespace platform
