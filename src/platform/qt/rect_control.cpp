#include "platform/rect_control.h"

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/qt/content_area.h"
#include "platform/qt/rect_control_impl.h"
#include "platform/window.h"

namespace platform {

namespace {

// Every control alive, in the order they were made: ties in TabIndex keep it.
std::vector<RectControl::Impl*>& LiveControls()
{
    static std::vector<RectControl::Impl*> controls;
    return controls;
}

bool SameOwner(const std::weak_ptr<Window>& a, const std::weak_ptr<Window>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

Qt::FocusPolicy FocusPolicyOf(const ControlDesign& design, const ControlView* view)
{
    if (!view || !view->TakesFocus() || !design.acceptFocus) return Qt::NoFocus;
    return design.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

struct Span {
    std::int64_t start, length;
};

// Along one axis, by how much the content area has grown past its design:
// locked to both edges the control stretches, to the far edge only it
// moves with it, else it stays.
Span Anchored(std::int64_t start, std::int64_t length, bool lockNear, bool lockFar, std::int64_t growth)
{
    if (lockNear && lockFar) return {start, length + growth};
    if (lockFar) return {start + growth, length};
    return {start, length};
}

// Far beyond any screen, and safe from overflow in Qt's geometry.
int Coordinate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

int Length(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, QWIDGETSIZE_MAX));
}

// The control's rectangle in content coordinates now.
QRect AnchoredRect(const ControlDesign& design, const ContentArea& content)
{
    const QSize now = content.LayoutSize();
    const QSize designed = content.DesignedSize();
    const Span across = Anchored(design.left, design.width, design.lockLeft, design.lockRight,
                                 std::int64_t{now.width()} - designed.width());
    const Span down = Anchored(design.top, design.height, design.lockTop, design.lockBottom,
                               std::int64_t{now.height()} - designed.height());
    return {Coordinate(across.start), Coordinate(down.start), Length(across.length), Length(down.length)};
}

}  // namespace

RectControl::Impl::Impl(Window& owner, TargetKind kind, QWidget* widget)
    : owner(owner.weak_from_this()), kind(kind), widget(widget)
{
    LiveControls().push_back(this);
}

RectControl::Impl::~Impl()
{
    std::erase(LiveControls(), this);
    if (!widget) return;
    if (auto* view = View<ControlView>()) view->Detach();
    // The control may go while its widget is still delivering an event.
    widget->hide();
    widget->deleteLater();
}

void RectControl::Impl::ShowDesignIfShownBefore()
{
    if (designShown) ShowDesign();
}

void RectControl::Impl::ShowDesign()
{
    if (!widget) return;
    designShown = true;
    Place();
    widget->setVisible(design.visible);
    widget->setEnabled(design.enabled);
    widget->setToolTip(ToQString(design.helpTag));
    auto* view = View<ControlView>();
    widget->setFocusPolicy(FocusPolicyOf(design, view));
    if (view) view->ShowDesign(design);
    OrderFocusChain();
}

// In creation order, so that an enclosing control is in place before the
// controls it encloses are placed in it.
void RectControl::Impl::LayOut(const Window& window)
{
    for (Impl* control : LiveControls()) {
        if (control->designShown && control->widget && control->owner.lock().get() == &window) control->Place();
    }
}

// In the enclosing control's widget when InitialParent names one, so that it
// draws above it; the design's position stays in window coordinates.
void RectControl::Impl::Place()
{
    const auto window = owner.lock();
    ContentArea* content = window ? ContentAreaOf(*window) : nullptr;
    if (!content) return;
    QWidget* parent = content;
    if (!design.initialParent.empty()) {
        const auto enclosing = window->ControlByName(design.initialParent);
        QWidget* enclosingWidget = enclosing ? enclosing->impl().widget.data() : nullptr;
        if (enclosingWidget && enclosingWidget != widget && !widget->isAncestorOf(enclosingWidget))
            parent = enclosingWidget;
    }
    if (widget->parentWidget() != parent) {
        widget->setParent(parent);  // hides the widget
        widget->setVisible(design.visible);
    }
    const QPoint origin = parent == content ? QPoint() : parent->mapTo(content, QPoint());
    widget->setGeometry(AnchoredRect(design, *content).translated(-origin));
}

// Tab goes through the window's controls that take focus by TabIndex.
void RectControl::Impl::OrderFocusChain() const
{
    std::vector<const Impl*> members;
    for (const Impl* control : LiveControls()) {
        if (SameOwner(control->owner, owner) && control->widget && (control->widget->focusPolicy() & Qt::TabFocus))
            members.push_back(control);
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const Impl* a, const Impl* b) { return a->design.tabIndex < b->design.tabIndex; });
    for (std::size_t i = 1; i < members.size(); ++i)
        QWidget::setTabOrder(members[i - 1]->widget, members[i]->widget);
}

RectControl::RectControl(Window& /*owner*/, std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
    if (auto* view = impl_->View<ControlView>()) view->Attach(*this);
}

RectControl::~RectControl() = default;

void RectControl::Constructor() { impl_->ShowDesignIfShownBefore(); }

std::shared_ptr<Window> RectControl::OwnerWindow() const { return impl_->owner.lock(); }

const std::string& RectControl::Name() const { return impl_->design.name; }

void RectControl::SetFocus()
{
    QWidget* widget = ControlWidget(*this);
    if (!widget) return;
    widget->setFocus(Qt::OtherFocusReason);
    auto* view = impl_->View<ControlView>();
    if (view && HasFocus()) view->ShowFocusGivenByCode();
}

// The window's own focus, also while another window is in front.
bool RectControl::HasFocus() const
{
    QWidget* widget = ControlWidget(*this);
    return widget && widget->window()->focusWidget() == widget;
}

bool RectControl::Visible() const { return impl_->design.visible; }

void RectControl::SetVisible(bool visible)
{
    impl_->design.visible = visible;
    if (QWidget* widget = ControlWidget(*this)) widget->setVisible(visible);
}

std::int32_t RectControl::Left() const { return impl_->design.left; }
std::int32_t RectControl::Top() const { return impl_->design.top; }
std::int32_t RectControl::Width() const { return impl_->design.width; }
std::int32_t RectControl::Height() const { return impl_->design.height; }

bool RectControl::HasProperty(std::string_view key) const { return TargetHasProperty(impl_->kind, key); }

void RectControl::StoreProperty(std::string_view key, const RecordValue& value)
{
    SetDesignProperty(impl_->design, key, value);
}

void RectControl::ShowProperties() { impl_->ShowDesign(); }

void TextControl::SetTextSize(float size)
{
    impl().design.textSize = size;
    impl().ShowDesignIfShownBefore();
}

void TextControl::SetTextUnit(std::int32_t unit)
{
    impl().design.textUnit = unit;
    impl().ShowDesignIfShownBefore();
}

float TextControl::TextSize() const { return impl().design.textSize; }
std::int32_t TextControl::TextUnit() const { return impl().design.textUnit; }

QWidget* ControlWidget(const RectControl& control)
{
    return control.impl().owner.expired() ? nullptr : control.impl().widget.data();
}

}  // namespace platform
