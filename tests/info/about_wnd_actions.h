#pragma once

// What a user does to make the about window give way to the calculator: a
// click with any button anywhere in it (on its pictures and notice too) or a
// key.

#include <functional>
#include <ostream>

#include "driver/test_driver.h"
#include "info/about_wnd.h"
#include "platform/exceptions.h"

struct AboutWndAction {
    const char* name;
    std::function<void(AboutWnd&)> act;
};

inline void PrintTo(const AboutWndAction& action, std::ostream* os) { *os << action.name; }

inline const AboutWndAction kMakingWayActions[] = {
    {"ClickOnTheBackground", [](AboutWnd& about) { platform::test_driver::ClickIn(about, 5, 5); }},
    {"RightClickOnTheBackground",
     [](AboutWnd& about) { platform::test_driver::ClickIn(about, 5, 5, platform::test_driver::Button::Right); }},
    {"MiddleClickOnTheBackground",
     [](AboutWnd& about) { platform::test_driver::ClickIn(about, 5, 5, platform::test_driver::Button::Middle); }},
    {"RightClickOnTheBannerPicture", [](AboutWnd& about) {
         platform::test_driver::Click(platform::Checked(about.Canvas1()), platform::test_driver::Button::Right);
     }},
    {"ClickOnTheSquarePicture",
     [](AboutWnd& about) { platform::test_driver::Click(platform::Checked(about.Canvas2())); }},
    {"ClickOnTheNotice", [](AboutWnd& about) { platform::test_driver::Click(platform::Checked(about.StaticText21())); }},
    {"Return", [](AboutWnd& about) { platform::test_driver::PressKeyIn(about, platform::test_driver::Key::Return); }},
    {"Letter", [](AboutWnd& about) { platform::test_driver::TypeTextIn(about, "q"); }},
};
