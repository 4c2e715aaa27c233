#include "platform/qt/window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "platform/qt/content_area.h"
#include "platform/qt/key_text.h"
#include "platform/qt/menu_bar_widget.h"
#include "platform/qt/menu_shortcuts.h"
#include "platform/qt/qt_bridge.h"
#include "platform/window.h"

namespace platform {
namespace {

// Frame | what the window is                                | Qt
// 0     | document window with a title bar (any other code) | Qt::Window
// 1     | movable dialog with a title bar                   | Qt::Dialog
// 2     | dialog box without a title bar (about, splash)    | Qt::Dialog, frameless
// The close, minimise and maximise boxes follow their own keys where there
// is a title bar to hold them.
Qt::WindowFlags FlagsFor(const WindowDesign& design)
{
    if (design.frame == 2) return Qt::Dialog | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags |= design.frame == 1 ? Qt::Dialog : Qt::Window;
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

std::optional<QColor> BackColorOf(const WindowDesign& design)
{
    if (!design.hasBackColor) return std::nullopt;
    return QColor(design.backColor.red, design.backColor.green, design.backColor.blue);
}

// Within what a widget can be.
QSize WidgetSize(QSize size)
{
    return size.expandedTo(QSize(0, 0)).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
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
}

void WindowWidget::ShowDesign(const WindowDesign& design)
{
    // An untitled window is named after the application where a title shows.
    setWindowTitle(design.title.empty() ? QCoreApplication::applicationName() : ToQString(design.title));
    const Qt::WindowFlags flags = FlagsFor(design);
    if (shownFlags_ != flags) {
        shownFlags_ = flags;
        const bool wasVisible = isVisible();
        setWindowFlags(flags);  // hides the window
        if (wasVisible) show();
    }
    content_->SetBackColor(BackColorOf(design));
    ShowSize(design);
}

void WindowWidget::ShowMenuBar(const MenuItem* bar, const WindowDesign& design)
{
    setMenuBar(bar ? new MenuBarWidget(*bar, this) : nullptr);
    shownSize_ = {};
    ShowSize(design);
}

void WindowWidget::ServeShortcutsOf(std::shared_ptr<const MenuItem> bar)
{
    if (bar.get() == (servedShortcuts_ ? servedShortcuts_->Bar() : nullptr)) return;
    delete servedShortcuts_;
    if (bar) servedShortcuts_ = new MenuShortcuts(std::move(bar), *this);
}

void WindowWidget::ShowSize(const WindowDesign& design)
{
    const QSize size = ContentSizeFor(design);
    content_->SetDesignedSize(size);
    const QSize menuBar(0, menuWidget() ? menuWidget()->sizeHint().height() : 0);
    // The window's limits are the content's, with the menu bar above it.
    if (design.resizeable) {
        const QSize maximum(design.maxWidth, design.maxHeight);
        setMinimumSize(WidgetSize(QSize(design.minWidth, design.minHeight).boundedTo(maximum) + menuBar));
        setMaximumSize(WidgetSize(maximum + menuBar));
    } else {
        setFixedSize(WidgetSize(size + menuBar));
    }
    // Only a changed design resizes: the user's own resizing stays.
    if (size == shownSize_) return;
    shownSize_ = size;
    resize(size + menuBar);
}

void WindowWidget::ShowInFront(const WindowDesign& design)
{
    if (!placed_) PlaceOnScreen(design);
    placed_ = true;
    // A minimised window is not on the screen: showing it restores it.
    setWindowState(windowState() & ~Qt::WindowMinimized);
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
