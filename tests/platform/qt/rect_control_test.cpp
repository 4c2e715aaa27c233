/*
 * Checks how RectControl properties from a design record show on the Qt widgets of a control
 * window. The cases cover tab order, focus given before the window shows, placement inside an
 * enclosing control, how the four locks move and stretch controls when the window is resized,
 * visibility, fonts, colours and field options. Coordinates are always the control's position in
 * the window, even when its widget is a child of another control. Resizes go through
 * driver::ResizeByUser, and bounds are read back with driver::ShownBounds.
 */
#include "platform/rect_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "control_window_fixture.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/label.h"
#include "platform/round_rectangle.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "support/qstring_printer.h"

namespace platform {
namespace {

namespace driver = test_driver;

using RectControlTest = ControlWindowFixture;

// The traced order starts from B (index 0). The next index is 1: NoFocusBtn and Cnv refuse focus,
// the label takes none and NoTabArea is not a tab stop, so E then F, in creation order. After that
// come C (2), A (3), and then the order wraps back to B.
TEST_F(RectControlTest, TabFollowsTabIndexWithTiesInCreationOrderAndSkipsControlsThatTakeNoFocus)
{
    Create<TextField>("A", {{"TabIndex", 3}});
    Create<TextField>("B", {{"TabIndex", 0}});
    Create<TextField>("C", {{"TabIndex", 2}});
    Create<BevelButton>("NoFocusBtn", {{"TabIndex", 1}, {"AcceptFocus", false}});
    Create<Label>("Lbl", {{"TabIndex", 1}});
    Create<Canvas>("Cnv", {{"TabIndex", 1}, {"AcceptFocus", false}});
    Create<TextArea>("NoTabArea", {{"TabIndex", 1}, {"TabStop", false}});
    Create<TextField>("E", {{"TabIndex", 1}});
    Create<TextField>("F", {{"TabIndex", 1}});
    ShowWindow();

    window().ControlByName("B")->SetFocus();
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        driver::PressKeyIn(window(), driver::Key::Tab);
        order.push_back(Checked(driver::FocusControl(window())).Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"E", "F", "C", "A", "B"}));
}

// Focus set while the window is hidden is reported at once and is handed to the widget when the
// window appears.
TEST_F(RectControlTest, FocusGivenBeforeTheWindowShowsIsThereWhenItAppears)
{
    Create<TextField>("First", {{"TabIndex", 0}});
    TextField& second = Create<TextField>("Second", {{"TabIndex", 1}});
    second.SetFocus();
    EXPECT_TRUE(second.HasFocus());
    ShowWindow();
    EXPECT_TRUE(second.HasFocus());
    EXPECT_EQ(QApplication::focusWidget(), &WidgetOf(second));
}

// The field's widget is a child of the frame. Its position there is the window position minus the
// frame's: 85-40=45 and 267-185=82. Left and Top still report 85 and 267.
TEST_F(RectControlTest, AnEnclosedControlDrawsInItsEnclosureAtItsWindowPosition)
{
    RoundRectangle& frame = Create<RoundRectangle>("Frame", {{"Left", 40}, {"Top", 185}, {"Width", 540}, {"Height", 142}});
    TextField& field = Create<TextField>(
        "Inside", {{"Left", 85}, {"Top", 267}, {"Width", 99}, {"Height", 22}, {"InitialParent", std::string("Frame")}});
    // An empty InitialParent puts the control directly in the content widget.
    Label& outside = Create<Label>("Outside", {{"Left", 85}, {"Top", 20}, {"InitialParent", std::string("")}});

    EXPECT_EQ(WidgetOf(field).parentWidget(), &WidgetOf(frame));
    EXPECT_EQ(WidgetOf(field).pos(), QPoint(45, 82));
    EXPECT_EQ(WidgetOf(field).mapTo(ContentWidget(window()), QPoint()), QPoint(85, 267));
    EXPECT_EQ(WidgetOf(outside).parentWidget(), ContentWidget(window()));
    EXPECT_EQ(field.Left(), 85);
    EXPECT_EQ(field.Top(), 267);
    EXPECT_EQ(WidgetOf(field).size(), QSize(99, 22));
}

// Each row one control at 100, 50, 200 by 80 in the 600 by 400 window: its
// bounds once the content is 700 by 460, then 300 by 100.
TEST_F(RectControlTest, TheLocksTieAControlToTheEdgesOfTheContentAsTheWindowResizes)
{
    using driver::Bounds;
    // grown and shrunk are the bounds expected after the content becomes 700 by 460 (+100, +60)
    // and then 300 by 100 (-300, -300).
    struct Case {
        bool left, top, right, bottom;
        Bounds grown, shrunk;
    };
    // For example, all four locks give 200+100=300 by 80+60=140 when grown and 0 by 0 when shrunk,
    // because -100 and -220 show as zero. Right alone moves left to 100+100=200, or to
    // 100-300=-200. No locks keeps the control fixed.
    const Case cases[] = {
        {false, false, false, false, {100, 50, 200, 80}, {100, 50, 200, 80}},
        {true, true, false, false, {100, 50, 200, 80}, {100, 50, 200, 80}},
        {true, true, true, true, {100, 50, 300, 140}, {100, 50, 0, 0}},
        {true, false, true, false, {100, 50, 300, 80}, {100, 50, 0, 80}},
        {false, true, false, true, {100, 50, 200, 140}, {100, 50, 200, 0}},
        {false, false, true, false, {200, 50, 200, 80}, {-200, 50, 200, 80}},
        {false, false, false, true, {100, 110, 200, 80}, {100, -250, 200, 80}},
        {true, true, true, false, {100, 50, 300, 80}, {100, 50, 0, 80}},
        {false, true, true, false, {200, 50, 200, 80}, {-200, 50, 200, 80}},
        {true, false, false, true, {100, 110, 200, 80}, {100, -250, 200, 80}},
        {false, false, true, true, {200, 110, 200, 80}, {-200, -250, 200, 80}},
    };
    std::vector<const RectControl*> controls;
    for (const Case& c : cases) {
        // Each row gets its own uniquely named canvas, at the same index as its case.
        controls.push_back(&Create<Canvas>("Cnv" + std::to_string(controls.size()),
                                           {{"Left", 100}, {"Top", 50}, {"Width", 200}, {"Height", 80},
                                            {"LockLeft", c.left}, {"LockTop", c.top},
                                            {"LockRight", c.right}, {"LockBottom", c.bottom}}));
    }
    const auto expectAll = [&](const char* when, auto expected) {
        for (std::size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(driver::ShownBounds(*controls[i]), expected(cases[i])) << when << ", row " << i;
    };
    const auto designed = [](const Case&) { return Bounds{100, 50, 200, 80}; };
    ShowWindow();
    expectAll("as designed", designed);
    driver::ResizeByUser(window(), 700, 460);
    expectAll("grown", [](const Case& c) { return c.grown; });
    driver::ResizeByUser(window(), 300, 100);
    expectAll("shrunk", [](const Case& c) { return c.shrunk; });
    // Going back to the design size must restore every control's original bounds exactly.
    driver::ResizeByUser(window(), 600, 400);
    expectAll("back to the design", designed);
}

TEST_F(RectControlTest, AControlIsPlacedForTheContentSizeOfTheMomentItsDesignShows)
{
    const resources::RecordTable stretching = {{"Left", 10}, {"Top", 20}, {"Width", 100}, {"Height", 50},
                                               {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true}};
    // Created before the window first shows, the control keeps its designed bounds.
    TextArea& early = Create<TextArea>("Early", stretching);
    EXPECT_EQ(driver::ShownBounds(early), (driver::Bounds{10, 20, 100, 50})) << "before the window first shows";
    ShowWindow();
    // The content grows by 50 by 30, so a control locked on all four sides becomes 100+50=150 by
    // 50+30=80.
    driver::ResizeByUser(window(), 650, 430);

    // A control created after the resize is placed for the current content size, not for the
    // design size.
    TextArea& late = Create<TextArea>("Late", stretching);
    // Changing the text size must not reset the earlier control's stretched bounds.
    early.SetTextSize(20);
    EXPECT_EQ(driver::ShownBounds(late), (driver::Bounds{10, 20, 150, 80}));
    EXPECT_EQ(driver::ShownBounds(early), (driver::Bounds{10, 20, 150, 80}));
}

// The frame stretches; inside it the labels stretch and a field locked to
// the bottom moves, all still at their window positions.
TEST_F(RectControlTest, AnEnclosedControlFollowsItsLocksInTheWindowNotInItsEnclosure)
{
    const resources::RecordTable allLocked = {{"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true}};
    const auto with = [](resources::RecordTable record, const resources::RecordTable& more) {
        record.insert(record.end(), more.begin(), more.end());
        return record;
    };
    // The frame is locked on all sides, so the 100-pixel taller window makes it 142+100=242 high.
    RoundRectangle& frame = Create<RoundRectangle>("Frame", with(allLocked, {{"Left", 40}, {"Top", 185}, {"Width", 540}, {"Height", 142}}));
    const std::string inFrame = "Frame";
    Label& label = Create<Label>("Lbl", with(allLocked, {{"Left", 85}, {"Top", 208}, {"Width", 101}, {"Height", 35},
                                                         {"InitialParent", inFrame}}));
    TextField& still = Create<TextField>("Still", {{"Left", 85}, {"Top", 267}, {"Width", 99}, {"Height", 22}, {"InitialParent", inFrame}});
    TextField& moving = Create<TextField>("Moving", {{"Left", 274}, {"Top", 266}, {"Width", 99}, {"Height", 22},
                                                     {"LockBottom", true}, {"InitialParent", inFrame}});
    ShowWindow();

    driver::ResizeByUser(window(), 600, 500);
    EXPECT_EQ(driver::ShownBounds(frame), (driver::Bounds{40, 185, 540, 242}));
    // The label stretches with the window: 35+100=135. It is not scaled within the frame.
    EXPECT_EQ(driver::ShownBounds(label), (driver::Bounds{85, 208, 101, 135}));
    // With no locks set, the field stays where it is.
    EXPECT_EQ(driver::ShownBounds(still), (driver::Bounds{85, 267, 99, 22}));
    // Bottom-locked, the field moves down by 100 (266 to 366) and remains a child of the frame.
    EXPECT_EQ(driver::ShownBounds(moving), (driver::Bounds{274, 366, 99, 22}));
    EXPECT_EQ(WidgetOf(moving).parentWidget(), &WidgetOf(frame));
}

TEST_F(RectControlTest, VisibleEnabledAndHelpTagShowOnTheWidget)
{
    // Visible and Enabled set to false in the design are applied before the window shows.
    TextField& field = Create<TextField>("Fld", {{"Visible", false}, {"Enabled", false}, {"HelpTag", std::string("Tip")}});
    ShowWindow();
    EXPECT_FALSE(field.Visible());
    EXPECT_FALSE(WidgetOf(field).isVisible());
    EXPECT_FALSE(WidgetOf(field).isEnabled());
    EXPECT_EQ(WidgetOf(field).toolTip(), "Tip");

    field.SetVisible(true);
    EXPECT_TRUE(field.Visible());
    EXPECT_TRUE(WidgetOf(field).isVisible());
}

TEST_F(RectControlTest, FontsAndColoursFollowTheDesign)
{
    // Courier must resolve to a fixed-pitch font, and the 14 set afterwards becomes a pixel size,
    // not a point size.
    TextField& mono = Create<TextField>("Mono", {{"TextFont", std::string("Courier")}, {"Bold", true},
                                                  {"TextColor", resources::Rgb(0x990000)}, {"BackColor", resources::Rgb(0xFFFFEA)}});
    mono.SetTextSize(14);
    BevelButton& serif = Create<BevelButton>("Serif", {{"TextFont", std::string("Times")}, {"Italic", true}, {"Caption", std::string("?")}});
    Label& plain = Create<Label>("Plain", {{"TextFont", std::string("System")}, {"Underline", true}});

    const QFont monoFont = WidgetOf(mono).font();
    EXPECT_TRUE(QFontInfo(monoFont).fixedPitch());
    EXPECT_TRUE(monoFont.bold());
    EXPECT_EQ(monoFont.pixelSize(), 14) << "a point of the layout is one of its pixels";
    EXPECT_EQ(mono.TextSize(), 14.0f);
    EXPECT_EQ(WidgetOf(mono).palette().color(QPalette::Text), QColor(0x99, 0, 0));
    EXPECT_EQ(WidgetOf(mono).palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xEA));

    // The Times request is expected to resolve to a family whose name contains "Serif".
    EXPECT_TRUE(QFontInfo(WidgetOf(serif).font()).family().contains("Serif"));
    EXPECT_TRUE(WidgetOf(serif).font().italic());
    EXPECT_EQ(serif.Caption(), "?");
    EXPECT_EQ(static_cast<QPushButton&>(WidgetOf(serif)).text(), "?");

    // The System font name selects the application's default family.
    EXPECT_EQ(WidgetOf(plain).font().family(), QApplication::font().family());
    EXPECT_TRUE(WidgetOf(plain).font().underline());
}

TEST_F(RectControlTest, FieldPropertiesShowOnTheLineEdit)
{
    // Alignment 2 is expected to give centred text, and Border false removes the line edit's
    // frame.
    TextField& field = Create<TextField>("Fld", {{"Alignment", 2}, {"Password", true}, {"Border", false},
                                                 {"CueText", std::string("Pretest")}, {"ReadOnly", true}});
    const auto& edit = static_cast<const QLineEdit&>(WidgetOf(field));
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    EXPECT_FALSE(edit.hasFrame());
    EXPECT_EQ(edit.placeholderText(), "Pretest");
    EXPECT_TRUE(edit.isReadOnly());
}

TEST_F(RectControlTest, KeysWithNoEffectHereAreAcceptedAndKept)
{
    // Keys that have no effect on the widget are still accepted, and the control keeps them.
    TextField& field = Create<TextField>("Fld", {{"DataSource", std::string("db")}, {"Mask", std::string("##")},
                                                 {"AutomaticallyCheckSpelling", true}, {"LockRight", true}});
    EXPECT_TRUE(field.HasProperty("DataSource"));
    // HasProperty answers true for this lower-case key and false for Caption, which was never
    // given.
    EXPECT_TRUE(field.HasProperty("datafield"));
    EXPECT_FALSE(field.HasProperty("Caption"));
    EXPECT_EQ(field.Name(), "Fld");
}

TEST_F(RectControlTest, AControlOutlivingItsWindowHasNoOwnerAndNoWidget)
{
    // A shared pointer is kept so that the field outlives its window.
    auto field = RuntimeCheckCast<TextField>(Create<TextField>("Fld").shared_from_this());
    EXPECT_EQ(field->OwnerWindow(), window_);
    // Steps, in order: close the window, finalize, drop the fixture's reference, then let pending
    // events run.
    driver::CloseByUser(window());
    FinalizeFramework();
    window_.reset();
    driver::ProcessEvents();
    EXPECT_EQ(field->OwnerWindow(), nullptr);
    EXPECT_EQ(ControlWidget(*field), nullptr);
    // With no widget behind it, focus calls do nothing, but the text is still stored in the model.
    field->SetFocus();
    field->SetText("still safe");
    EXPECT_FALSE(field->HasFocus());
    EXPECT_EQ(field->Text(), "still safe");
}

}  // namespace
}  // namespace platform
