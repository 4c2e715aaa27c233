#pragma once

// The program started as at run time, the splash over and the calculator
// window in front; the user's hand on it through the test driver.

#include <string>
#include <string_view>

#include "app/app_fixture.h"
#include "calculator/control_wnd.h"
#include "driver/test_driver.h"
#include "platform/exceptions.h"
#include "platform/text.h"

class CalculatorFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Start();
    }

    static ControlWnd& Calculator() { return platform::Checked(instance::ControlWnd()); }
    static platform::TextField& Pre() { return platform::Checked(Calculator().PreFld()); }
    static platform::TextField& Like() { return platform::Checked(Calculator().LikeFld()); }
    static platform::TextField& Post() { return platform::Checked(Calculator().PostFld()); }

    // Types the two inputs, pretest first, as a user does.
    static void Enter(std::string_view pretest, std::string_view likelihoodRatio)
    {
        platform::test_driver::TypeText(Pre(), pretest);
        platform::test_driver::TypeText(Like(), likelihoodRatio);
    }

    static void PressCalculate() { platform::test_driver::Click(platform::Checked(Calculator().computeBtn())); }

    // The control with the keyboard focus, by name ("" for none).
    static std::string FocusName()
    {
        const auto focus = platform::test_driver::FocusControl(Calculator());
        return focus ? focus->Name() : "";
    }

    static std::string WithLineEnding(std::string_view message)
    {
        return std::string(message) + std::string(platform::EndOfLine.Text());
    }
};
