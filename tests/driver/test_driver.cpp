/*
 * Acts on the program's windows and controls as a user would, through Qt's QTest: keys, typed
 * text, clicks, pointer moves, pastes, menu choices, closes and resizes. It can also read back the
 * focus, on-screen bounds, menus, the clipboard and spell-check underlines. Each call maps a
 * platform Window or RectControl to its Qt widget and throws NilObjectException once that widget
 * is gone. Keyboard input first brings the window to the front, then goes to an open popup menu or
 * to the window's focus widget. StartTestApplication must run before every other call.
 */
#include "driver/test_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <ostream>

#include "platform/exceptions.h"
#include "platform/qt/control_view.h"
#include "platform/qt/qt_bridge.h"
#include "platform/rect_control.h"
#include "platform/window.h"

namespace platform::test_driver {
namespace {

// The Qt key and modifiers that one press of a Key turns into.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

KeyStroke StrokeOf(Key key)
{
    // Enter carries the keypad modifier, which tells it apart from Return. Each modifier key
    // carries its own modifier, as a real press of it reports. A value not listed yields
    // Key_unknown.
    switch (key) {
    case Key::Backspace: return {Qt::Key_Backspace, {}};
    case Key::Tab: return {Qt::Key_Tab, {}};
    case Key::Return: return {Qt::Key_Return, {}};
    case Key::Enter: return {Qt::Key_Enter, Qt::KeypadModifier};
    case Key::Escape: return {Qt::Key_Escape, {}};
    case Key::Space: return {Qt::Key_Space, {}};
    case Key::Left: return {Qt::Key_Left, {}};
    case Key::Right: return {Qt::Key_Right, {}};
    case Key::Up: return {Qt::Key_Up, {}};
    case Key::Down: return {Qt::Key_Down, {}};
    case Key::ForwardDelete: return {Qt::Key_Delete, {}};
    case Key::Home: return {Qt::Key_Home, {}};
    case Key::End: return {Qt::Key_End, {}};
    case Key::PageUp: return {Qt::Key_PageUp, {}};
    case Key::PageDown: return {Qt::Key_PageDown, {}};
    case Key::F5: return {Qt::Key_F5, {}};
    case Key::Shift: return {Qt::Key_Shift, Qt::ShiftModifier};
    case Key::Control: return {Qt::Key_Control, Qt::ControlModifier};
    case Key::Alt: return {Qt::Key_Alt, Qt::AltModifier};
    }
    return {Qt::Key_unknown, {}};
}

Qt::MouseButton QtButton(Button button)
{
    switch (button) {
    case Button::Left: return Qt::LeftButton;
    case Button::Right: return Qt::RightButton;
    case Button::Middle: return Qt::MiddleButton;
    }
    // A button not listed yields NoButton.
    return Qt::NoButton;
}

Window& OwnerOf(const RectControl& control)
{
    return Checked(control.OwnerWindow());
}

QMainWindow& CheckedTop(const Window& window)
{
    QMainWindow* top = TopLevelWidget(window);
    // A null top-level widget means the window has been closed.
    if (!top) throw NilObjectException("the window is closed");
    return *top;
}

QWidget& CheckedContent(const Window& window)
{
    QWidget* content = ContentWidget(window);
    if (!content) throw NilObjectException("the window is closed");
    return *content;
}

// The window comes to the front as the user's typing or clicking presumes,
// so that its shortcuts and its focus apply.
QMainWindow& InFront(Window& window)
{
    QMainWindow& top = CheckedTop(window);
    // The window is activated only if it is not already active.
    if (QApplication::activeWindow() != &top) QApplication::setActiveWindow(&top);
    return top;
}

// Keys go to the open menu, as the platform delivers them, or else to the
// window's focus widget.
QWidget* KeyReceiver(Window& window)
{
    // An open popup menu is checked first, so keys reach the menu just as a real keyboard's would.
    if (QWidget* menu = QApplication::activePopupWidget()) return menu;
    QMainWindow& top = InFront(window);
    QWidget* focus = top.focusWidget();
    // When nothing has the focus, the keys go to the top-level window itself.
    return focus ? focus : &top;
}

QWidget* CheckedWidget(const RectControl& control)
{
    QWidget* widget = ControlWidget(control);
    if (!widget) throw NilObjectException("the control's window is gone");
    return widget;
}

// Focus given as the window gives it back, caret and selection as they were:
// SetFocus would select the whole text, and typing would replace it.
QWidget* FocusedReceiver(RectControl& control)
{
    // QLineEdit selects all of its text only when the focus comes by Tab, Backtab or a shortcut.
    // OtherFocusReason keeps the caret and selection as they were. KeyReceiver then brings the
    // window to the front, so this widget gets the keys.
    CheckedWidget(control)->setFocus(Qt::OtherFocusReason);
    return KeyReceiver(OwnerOf(control));
}

QMenuBar* MenuBarOf(const Window& window)
{
    const QMainWindow* top = TopLevelWidget(window);
    // A menu widget that is not a QMenuBar yields null, as does a closed window.
    return top ? qobject_cast<QMenuBar*>(top->menuWidget()) : nullptr;
}

QAction* ActionOf(const Window& window, std::string_view itemName)
{
    const QMenuBar* bar = MenuBarOf(window);
    // findChild searches all descendants by object name, so items inside submenus are found as
    // well.
    return bar ? bar->findChild<QAction*>(ToQString(itemName)) : nullptr;
}

QMenu* MenuOf(const QAction& action) { return qobject_cast<QMenu*>(action.parent()); }

// Whether the action is enabled as its menu shows it: open, or opened now.
bool EnabledAsShown(QAction& action)
{
    // An item without a menu, or one whose menu is already open, is read as it is. Otherwise
    // aboutToShow is emitted so that handlers updating the item's state can run, and aboutToHide
    // is emitted afterwards to restore the closed state.
    QMenu* menu = MenuOf(action);
    if (!menu || menu->isVisible()) return action.isEnabled();
    Q_EMIT menu->aboutToShow();
    const bool enabled = action.isEnabled();
    Q_EMIT menu->aboutToHide();
    return enabled;
}

void AppendOutline(std::string& outline, const QMenu& menu, const std::string& indent)
{
    for (const QAction* action : menu.actions()) {
        // Separators are written as "-" at the current indent.
        if (action->isSeparator()) {
            outline += indent + "-\n";
            continue;
        }
        outline += indent + FromQString(action->text());
        // A shortcut follows a tab in portable text, for example "Quit\tCtrl+Q".
        if (!action->shortcut().isEmpty()) outline += "\t" + FromQString(action->shortcut().toString(QKeySequence::PortableText));
        outline += "\n";
        // Submenus are indented two spaces deeper than their parent item.
        if (const QMenu* submenu = action->menu()) AppendOutline(outline, *submenu, indent + "  ");
    }
}

// The offscreen platform cannot raise a window or grab the keyboard for a
// menu and says so every time, which would drown the tests' own output.
QtMessageHandler qtHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only these two exact messages are dropped.
    if (message == QLatin1String("This plugin does not support raise()")) return;
    if (message == QLatin1String("This plugin does not support grabbing the keyboard")) return;
    qtHandler(type, context, message);
}

}  // namespace

void StartTestApplication(int& argc, char** argv)
{
    // A platform already set in the environment is kept. Only an empty setting falls back to
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(&QuietOffscreen);
    // The static is initialised once, so a second call creates no second QApplication. The
    // application keeps argc by reference, which is why argc must outlive it.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

void TypeText(RectControl& control, std::string_view text)
{
    // keyClicks sends each character as its own press and release, so the filter judges every key
    // separately.
    QTest::keyClicks(FocusedReceiver(control), ToQString(text));
}

void PressKey(RectControl& control, Key key)
{
    const KeyStroke stroke = StrokeOf(key);
    QTest::keyClick(FocusedReceiver(control), stroke.key, stroke.modifiers);
}

void PressShortcut(Window& window, std::string_view shortcut)
{
    // Only the first combination of the sequence is used. For example, "Ctrl+Q" gives key Q with
    // ControlModifier.
    const QKeyCombination combination = QKeySequence::fromString(ToQString(shortcut), QKeySequence::PortableText)[0];
    QTest::keyClick(KeyReceiver(window), combination.key(), combination.keyboardModifiers());
}

void PressKeyIn(Window& window, Key key)
{
    const KeyStroke stroke = StrokeOf(key);
    QTest::keyClick(KeyReceiver(window), stroke.key, stroke.modifiers);
}

void TypeTextIn(Window& window, std::string_view text)
{
    QTest::keyClicks(KeyReceiver(window), ToQString(text));
}

void Click(RectControl& control, Button button)
{
    QWidget* widget = CheckedWidget(control);
    // The click lands at the centre of the control's widget.
    QTest::mouseClick(widget, QtButton(button), {}, widget->rect().center());
}

void ClickIn(Window& window, std::int32_t x, std::int32_t y, Button button)
{
    QWidget& content = CheckedContent(window);
    const QPoint point(x, y);
    // childAt picks the deepest child at the point, or the content area itself if there is none.
    // The point is then mapped into the target's own coordinates.
    QWidget* target = content.childAt(point);
    if (!target) target = &content;
    QTest::mouseClick(target, QtButton(button), {}, target->mapFrom(&content, point));
}

// Moving the pointer itself, not sending events to one widget, lets Qt
// decide which widgets and windows the pointer leaves and enters.
void MoveMouseTo(Window& window, std::int32_t x, std::int32_t y)
{
    QTest::mouseMove(&CheckedContent(window), QPoint(x, y));
}

void MoveMouseInto(RectControl& control)
{
    QWidget* widget = CheckedWidget(control);
    QTest::mouseMove(widget, widget->rect().center());
}

void Paste(RectControl& control, std::string_view text)
{
    // The clipboard is set first, then Ctrl+V goes to the focused field, so the field's own paste
    // handling decides. The text stays on the clipboard afterwards.
    QGuiApplication::clipboard()->setText(ToQString(text));
    QTest::keyClick(FocusedReceiver(control), Qt::Key_V, Qt::ControlModifier);
}

std::string ClipboardText()
{
    return FromQString(QGuiApplication::clipboard()->text());
}

bool OpenMenu(Window& window, std::string_view menuName)
{
    InFront(window);
    QMenuBar* bar = MenuBarOf(window);
    const QMenu* menu = bar ? bar->findChild<QMenu*>(ToQString(menuName)) : nullptr;
    if (!menu) return false;
    // Clicks the menu's title in the bar. The return value tells whether the menu actually opened.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return menu->isVisible();
}

bool ChooseMenuItem(Window& window, std::string_view itemName)
{
    // A missing or disabled item returns false without acting. Past this check the action is known
    // to exist.
    if (!IsMenuItemEnabled(window, itemName)) return false;
    QAction* action = ActionOf(window, itemName);
    // An open menu gets a click on the item, as the user would make. A closed menu's item is
    // triggered directly.
    if (QMenu* menu = MenuOf(*action); menu && menu->isVisible()) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    } else {
        action->trigger();
    }
    return true;
}

bool IsMenuItemEnabled(Window& window, std::string_view itemName)
{
    QAction* action = ActionOf(window, itemName);
    return action && EnabledAsShown(*action);
}

std::string MenuBarOutline(Window& window)
{
    std::string outline;
    const QMenuBar* bar = MenuBarOf(window);
    if (!bar) return outline;
    // Top-level titles are written without an indent, and their items start two spaces in.
    for (const QAction* menuAction : bar->actions()) {
        outline += FromQString(menuAction->text()) + "\n";
        if (const QMenu* menu = menuAction->menu()) AppendOutline(outline, *menu, "  ");
    }
    return outline;
}

void CloseByUser(Window& window)
{
    // This is the same close as the title bar's button. A window that is already closed is
    // ignored.
    if (QMainWindow* top = TopLevelWidget(window)) top->close();
}

void ResizeByUser(Window& window, std::int32_t width, std::int32_t height)
{
    QMainWindow& top = CheckedTop(window);
    // The requested size is for the content area, so the frame's difference is added. For example,
    // content 600x400 inside a top window of 600x420 turns a request for 800x680 into a top size
    // of 800x700. Processing the events afterwards applies the new layout.
    top.resize(top.size() - CheckedContent(window).size() + QSize(width, height));
    ProcessEvents();
}

Bounds ShownBounds(const RectControl& control)
{
    const QWidget* widget = CheckedWidget(control);
    // The position is taken relative to the content area, the same origin that ClickIn and
    // MoveMouseTo use.
    const QPoint topLeft = widget->mapTo(ContentWidget(OwnerOf(control)), QPoint());
    return {topLeft.x(), topLeft.y(), widget->width(), widget->height()};
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds)
{
    return out << bounds.width << "x" << bounds.height << " at (" << bounds.left << ", " << bounds.top << ")";
}

std::vector<std::string> UnderlinedWords(const RectControl& area)
{
    // A control whose widget is not a QTextEdit yields no words.
    const auto* edit = qobject_cast<const QTextEdit*>(CheckedWidget(area));
    if (!edit) return {};
    std::vector<std::string> words;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            // Only spell-check underlines count. Each range is cut out of its block's text by
            // start and length.
            if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline) continue;
            words.push_back(FromQString(block.text().mid(range.start, range.length)));
        }
    }
    return words;
}

std::shared_ptr<RectControl> FocusControl(Window& window)
{
    const QMainWindow* top = TopLevelWidget(window);
    // The innermost control around the focus widget: a text field's editor
    // may be a child of the control's widget.
    for (const QWidget* widget = top ? top->focusWidget() : nullptr; widget && widget != top;
         widget = widget->parentWidget()) {
        const auto* view = dynamic_cast<const ControlView*>(widget);
        // The first ancestor that is a ControlView with an attached control wins, so an editor
        // widget nested inside a field still names that field.
        if (view && view->AttachedControl()) return view->AttachedControl()->shared_from_this();
    }
    return nullptr;
}

bool SaveGrab(Window& window, const std::string& path)
{
    QMainWindow* top = TopLevelWidget(window);
    // False if the window is closed or the PNG cannot be saved.
    return top && top->grab().save(ToQString(path), "PNG");
}

void ProcessEvents()
{
    QApplication::processEvents();
    // processEvents alone leaves deferred deletions pending. Sending them here destroys the
    // objects queued with deleteLater, which is what lets a closed window really be gone
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platform::test_driver
