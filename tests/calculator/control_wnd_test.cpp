/*
 * Checks the calculator window as the program builds it at start. Each of its twelve controls must
 * be reachable both by accessor and by name, with the expected class. The tests also cover the
 * state the window opens in, the text sizes and the banner picture, and where every control ends
 * up after the user makes the window taller. The last test checks that events raised on controls
 * whose window has closed throw instead of reaching a handler. Every test goes through
 * CalculatorFixture, which has already started the program with the calculator in front.
 */
#include "calculator/control_wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "calculator_fixture.h"
#include "resources/pictures.h"

namespace {

using platform::Checked;
using ControlWndTest = CalculatorFixture;

TEST_F(ControlWndTest, EachOfTheTwelveNamesYieldsItsControlWithItsClass)
{
    const ControlWnd& window = Calculator();
    const struct {
        const char* name;
        // The accessors return different control classes, so the table holds them all as
        // RectControl pointers. The exact class is checked afterwards through the object itself.
        std::shared_ptr<platform::RectControl> viaAccessor;
        std::type_index type;
    } controls[] = {
        {"RoundRectangle1", window.RoundRectangle1(), typeid(platform::RoundRectangle)},
        {"PostFld", window.PostFld(), typeid(platform::TextField)},
        {"LikeFld", window.LikeFld(), typeid(platform::TextField)},
        {"PreFld", window.PreFld(), typeid(platform::TextField)},
        {"PostText", window.PostText(), typeid(platform::Label)},
        {"LikeText", window.LikeText(), typeid(platform::Label)},
        {"PreText", window.PreText(), typeid(platform::Label)},
        {"ClearBtn", window.ClearBtn(), typeid(platform::BevelButton)},
        {"helpBtn", window.helpBtn(), typeid(platform::BevelButton)},
        {"computeBtn", window.computeBtn(), typeid(platform::BevelButton)},
        {"Canvas1", window.Canvas1(), typeid(platform::Canvas)},
        {"Copyright", window.Copyright(), typeid(platform::TextArea)},
    };
    for (const auto& c : controls) {
        ASSERT_NE(c.viaAccessor, nullptr) << c.name;
        // The name lookup must return the very same shared object as the accessor, not just an
        // equal one.
        EXPECT_EQ(c.viaAccessor, window.ControlByName(c.name)) << c.name;
        EXPECT_EQ(c.viaAccessor->Name(), c.name);
        const platform::RectControl& control = *c.viaAccessor;
        // On a polymorphic reference, typeid gives the most derived class. A subclass of the
        // expected class would therefore fail this exact match.
        EXPECT_EQ(std::type_index(typeid(control)), c.type) << c.name;
    }
}

TEST_F(ControlWndTest, OpensWithEmptyFieldsTheCopyrightHiddenAndTheFocusInThePretest)
{
    EXPECT_TRUE(Calculator().Visible());
    EXPECT_EQ(Pre().Text(), "");
    EXPECT_EQ(Like().Text(), "");
    EXPECT_EQ(Post().Text(), "");
    EXPECT_FALSE(Checked(Calculator().Copyright()).Visible());
    EXPECT_TRUE(Checked(Calculator().Canvas1()).Visible());
    // Being focused at start means the user can type a pretest value without clicking first.
    EXPECT_EQ(FocusName(), "PreFld");
    EXPECT_EQ(beeps(), 0) << "the records' texts reach no handler";
}

TEST_F(ControlWndTest, TextControlsHaveTheirSizesInPointsAndTheBannerItsPicture)
{
    const ControlWnd& window = Calculator();
    const struct {
        const char* name;
        float size;
    } sizes[] = {
        {"PostFld", 14.0f}, {"LikeFld", 14.0f},  {"PreFld", 14.0f},     {"PostText", 14.0f},
        {"LikeText", 14.0f}, {"PreText", 14.0f}, {"ClearBtn", 12.0f},   {"helpBtn", 24.0f},
        {"computeBtn", 12.0f}, {"Copyright", 12.0f},
    };
    for (const auto& c : sizes) {
        // RuntimeCheckCast yields null for a control that is not a TextControl, and the ASSERT
        // stops on that. Canvas1 and RoundRectangle1 are left out of the table; the banner is
        // checked by its picture below.
        const auto control = platform::RuntimeCheckCast<platform::TextControl>(window.ControlByName(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->TextSize(), c.size) << c.name;
        // Unit 0 is what the test's name calls points.
        EXPECT_EQ(control->TextUnit(), 0) << c.name;
    }
    EXPECT_EQ(Checked(window.Canvas1()).Backdrop(), x_Vesk8::Vesk8());
}

// Its width is fixed; made taller, the banner, the panel with its labels,
// the copyright line and the "?" button stretch down, the rest stays.
TEST_F(ControlWndTest, MadeTallerTheWindowStretchesTheControlsLockedOnAllSides)
{
    using platform::test_driver::Bounds;
    ControlWnd& window = Calculator();
    // The request is 800 wide, but the window keeps its fixed width of 610. The height of 680 is
    // taken as asked.
    platform::test_driver::ResizeByUser(window, 800, 680);
    ASSERT_EQ(window.Width(), 610);
    ASSERT_EQ(window.Height(), 680);

    const struct {
        const char* name;
        Bounds bounds;
    } controls[] = {
        {"Canvas1", {20, 3, 580, 297}},       {"Copyright", {45, 87, 516, 217}},
        {"RoundRectangle1", {40, 185, 540, 342}}, {"helpBtn", {480, 420, 100, 240}},
        {"PostText", {438, 207, 101, 236}},   {"LikeText", {274, 207, 101, 236}},
        {"PreText", {85, 208, 101, 235}},     {"PostFld", {438, 267, 99, 22}},
        {"LikeFld", {274, 266, 99, 22}},      {"PreFld", {85, 267, 99, 22}},
        {"ClearBtn", {260, 420, 100, 40}},    {"computeBtn", {40, 420, 100, 40}},
    };
    // Bounds are left, top, width and height in the content area's coordinates. For example,
    // helpBtn and ClearBtn both start at top 420, but the locked "?" button grows to 240 tall
    // while Clear stays at 40.
    for (const auto& c : controls)
        EXPECT_EQ(platform::test_driver::ShownBounds(Checked(window.ControlByName(c.name))), c.bounds) << c.name;
}

TEST_F(ControlWndTest, AControlEventWhoseWindowIsGoneRaisesNilObjectException)
{
    // The shared pointers keep the controls alive after their window closes, so events can still
    // be raised on them.
    const auto field = Calculator().PreFld();
    const auto banner = Calculator().Canvas1();
    const auto clear = Calculator().ClearBtn();
    const auto calculate = Calculator().computeBtn();
    platform::test_driver::CloseByUser(Calculator());
    // Running the queued events, deferred deletions included, lets the closed window actually go
    // away before the lookup checks for it.
    platform::test_driver::ProcessEvents();
    ASSERT_EQ(platform::GetImplicitWindow(ControlWnd::kFullName), nullptr);

    const std::function<void()> events[] = {
        [&] { field->RaiseKeyDown("5"); },
        [&] { field->RaiseTextChange(); },
        [&] { banner->RaiseMouseEnter(); },
        [&] { clear->RaiseMouseDown(1, 1); },
        [&] { calculate->RaiseAction(); },
    };
    // Every kind of event must throw NilObjectException: key, text change, mouse enter, mouse down
    // and action alike.
    for (const auto& raise : events) EXPECT_THROW(raise(), platform::NilObjectException);
    EXPECT_EQ(beeps(), 0) << "no handler ran";
}

}  // namespace
