#include "platform/window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "platform/content_area.h"
#include "platform/key_text.h"
#include "platform/menu_bar_widget.h"
#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {
namespace {

// Frame | what the window is
// 0     | document window with a title bar
// 1     | movable dialog with a title bar
// 2     | dialog box without a title bar (about box, splash screen)
// The close, minimise and maximise boxes follow their own keys.
Qt::WindowFlags FlagsFor(const WindowDesign& design)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    switch (design.frame) {
    case 1: flags |= Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint; break;
    case 2: flags |= Qt::Dialog | Qt::FramelessWindowHint; break;
    default: flags |= Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint; break;
    }
    if (design.closeButton) flags |= Qt::WindowCloseButtonHint;
    if (design.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Placement 1 and 3 belong to the window in front; 0 and 2 to the main screen.
QScreen* ScreenFor(const WindowDesign& design)
{
    const QWidget* front = QApplication::activeWindow();
    const bool besideFront = design.placement == 1 || design.placement == 3;
    return besideFront && front ? front->screen() : QGuiApplication::primaryScreen();
}

}  // namespace

// The limits win over the size: a Width of 620 with MinWidth and MaxWidth
// of 610 gives 610.
QSize ContentSizeFor(const WindowDesign& design)
{
    return {std::min(std::max(design.width, design.minWidth), design.maxWidth),
            std::min(std::max(design.height, design.minHeight), design.maxHeight)};
}

WindowWidget::WindowWidget(Window& owner) : owner_(&owner), content_(new ContentArea(this))
{
    setCentralWidget(content_);
    // The content's limits are the window's too.
    layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
}

void WindowWidget::ShowDesign(const WindowDesign& design)
{
    setWindowTitle(ToQString(design.title));
    const Qt::WindowFlags flags = FlagsFor(design);
    if (windowFlags() != flags) {
        const bool wasVisible = isVisible();
        setWindowFlags(flags);  // hides the window
        if (wasVisible) show();
    }
    content_->SetBackColor(design.hasBackColor ? std::optional<QColor>(QColor(design.backColor.red, design.backColor.green,
                                                                             design.backColor.blue))
                                               : std::nullopt);
    ShowSize(design);
}

void WindowWidget::ShowMenuBar(const MenuItem* bar, const WindowDesign& design)
{
    setMenuBar(bar ? new MenuBarWidget(*bar, this) : nullptr);
    shownSize_ = {};
    ShowSize(design);
}

void WindowWidget::ShowSize(const WindowDesign& design)
{
    const QSize size = ContentSizeFor(design);
    if (design.resizeable) {
        content_->setMinimumSize(std::min(design.minWidth, design.maxWidth), std::min(design.minHeight, design.maxHeight));
        content_->setMaximumSize(design.maxWidth, design.maxHeight);
    } else {
        content_->setFixedSize(size);
    }
    // Only a changed design resizes: the user's own resizing stays.
    if (size == shownSize_) return;
    shownSize_ = size;
    const int menuBarHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(size.width(), size.height() + menuBarHeight);
}

void WindowWidget::ShowInFront(const WindowDesign& design)
{
    if (!placed_) PlaceOnScreen(design);
    placed_ = true;
    show();
    raise();
    activateWindow();
}

void WindowWidget::PlaceOnScreen(const WindowDesign& design)
{
    const QScreen* screen = ScreenFor(design);
    if (!screen) return;
    const QPoint centre = screen->availableGeometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void WindowWidget::Release()
{
    owner_ = nullptr;
    hide();
    deleteLater();
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    if (Window* window = owner_) {
        Guarded([window] {
            const auto keep = window->shared_from_this();
            window->CloseByUser();
        });
    }
    event->accept();
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    const auto key = KeyText(*event);
    Window* window = owner_;
    if (!window || !key) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    Guarded([&] {
        const auto keep = window->shared_from_this();
        window->RaiseKeyDown(*key);
    });
}

}  // namespace platform
