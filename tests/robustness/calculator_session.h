#pragma once

// Takes steps on the running calculator window as a user does and checks the
// program after each one against what the calculation and the key filter
// allow: only digits and points in the inputs, a result that fits them,
// message boxes only where "Calculate" finds bad input, beeps only for keys
// the filter swallows or a full field refuses, and a paste that goes in whole
// or, with one beep, not at all.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calculation_oracle.h"
#include "calculator/control_wnd.h"
#include "driver/test_driver.h"
#include "info/about_wnd.h"
#include "info/help_wnd.h"
#include "platform/text.h"
#include "platform/text_field.h"
#include "platform/window.h"
#include "session_step.h"

namespace robustness {

// What the test's seams have recorded so far.
struct Recorders {
    std::function<int()> beeps;
    std::function<const std::vector<std::string>&()> messages;
    std::function<const std::vector<std::int32_t>&()> quitCodes;
};

// A check that found the program doing what it must not.
class CheckFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CalculatorSession {
public:
    explicit CalculatorSession(Recorders recorders) : recorders_(std::move(recorders)) {}

    // Takes the step with the calculator window in front and brings it back
    // to the front when the step leaves it; what went wrong, or none.
    std::optional<std::string> Take(const Step& step)
    {
        try {
            const Observed before = Observe();
            const Expected expected = Expect(step, before);
            Perform(step);
            platform::test_driver::ProcessEvents();  // as the event loop does between two user actions
            Check(before, Observe(), expected);
            return std::nullopt;
        } catch (const CheckFailure& failure) {
            return failure.what();
        } catch (const std::exception& error) {
            return std::string("an exception escaped: ") + error.what();
        }
    }

private:
    struct Observed {
        std::string pretest;
        std::string ratio;
        std::string result;
        std::string focus;  // the name of the control with the focus, or empty
        int beeps = 0;
        std::size_t messages = 0;
        std::size_t quits = 0;
    };

    struct Expected {
        int minBeeps = 0;
        int maxBeeps = 0;
        std::optional<CalculationOutcome> calculation;  // for "Calculate"
        bool clears = false;                            // for "Clear"
        std::string keeps;                              // an input the step leaves as it was, or empty
    };

    [[noreturn]] static void Fail(const std::string& failure) { throw CheckFailure(failure); }
    static void Require(bool condition, const char* failure)
    {
        if (!condition) Fail(failure);
    }

    static std::shared_ptr<ControlWnd> Calculator()
    {
        auto window = std::dynamic_pointer_cast<ControlWnd>(platform::GetImplicitWindow(ControlWnd::kFullName));
        Require(window != nullptr, "the calculator window is gone");
        return window;
    }

    static platform::RectControl& Control(const ControlWnd& window, const std::string& name)
    {
        auto control = window.ControlByName(name);
        if (!control) Fail("the calculator window has no control " + name);
        return *control;
    }

    static std::string TextOf(const ControlWnd& window, const std::string& name)
    {
        auto* field = dynamic_cast<platform::TextField*>(&Control(window, name));
        if (!field) Fail(name + " is not a text field");
        return field->Text();
    }

    // The window of the class, live and on the screen.
    static std::shared_ptr<platform::Window> ShownWindow(const char* fullName, const std::string& what)
    {
        auto window = platform::GetImplicitWindow(fullName);
        if (!window || !window->Visible()) Fail(what + " is not on the screen");
        return window;
    }

    Observed Observe() const
    {
        auto window = Calculator();
        const auto focus = platform::test_driver::FocusControl(*window);
        return {TextOf(*window, "PreFld"),
                TextOf(*window, "LikeFld"),
                TextOf(*window, "PostFld"),
                focus ? focus->Name() : "",
                recorders_.beeps(),
                recorders_.messages().size(),
                recorders_.quitCodes().size()};
    }

    static Expected Beeps(int count) { return {count, count, std::nullopt, false, ""}; }
    static Expected UpToBeeps(int count) { return {0, count, std::nullopt, false, ""}; }

    static bool ReachesKeyDown(Key key) { return key != Key::Shift && key != Key::Control && key != Key::Alt; }
    static bool KeyPassesFilter(Key key) { return key == Key::Backspace || key == Key::Tab; }
    static bool IsInput(const std::string& name) { return name == "PreFld" || name == "LikeFld"; }

    static const std::string& TextIn(const Observed& observed, const std::string& field)
    {
        return field == "PreFld" ? observed.pretest : observed.ratio;
    }

    // Each key is one beep when the filter swallows it or the full field
    // refuses it. The field's room is known only after Ctrl+A: a selection
    // left by a click or by the focus may give it more.
    static Expected TypingBeeps(const TypeText& step, const std::string& fieldText)
    {
        const int typed = TypedCharacters(step.text);
        const int longest = static_cast<int>(fieldText.size());
        const int fewest = std::max(0, typed - 5);
        const int most = std::max(0, typed - (5 - (step.replacing ? 0 : longest)));
        const int rejected = RejectedCharacters(step.text);
        return {rejected + fewest, rejected + most, std::nullopt, false, ""};
    }

    // A paste goes in whole, trimmed of blanks and line ends, or with one
    // beep not at all; blanks alone are refused too, and an empty clipboard
    // pastes nothing, silently. Whether it fits may hang on a selection,
    // which is known only after Ctrl+A.
    static Expected PasteOutcome(const Observed& before, const std::string& field, const std::string& text)
    {
        const std::string whole = TrimmedOfBlanksAndLineEnds(text);
        if (!whole.empty() && IsInputText(whole)) return UpToBeeps(IsInputText(TextIn(before, field) + whole) ? 0 : 1);
        Expected refused = Beeps(text.empty() ? 0 : 1);
        refused.keeps = field;
        return refused;
    }

    // Keys and pastes meet the key filter only in the two input fields;
    // Ctrl combinations never do, though Ctrl+V's pasted text does.
    Expected Expect(const Step& step, const Observed& before) const
    {
        const bool inInput = IsInput(before.focus);
        return std::visit(
            Overloaded{
                [&](const TypeText& s) { return inInput ? TypingBeeps(s, TextIn(before, before.focus)) : Beeps(0); },
                [&](const PressKey& s) {
                    return Beeps(inInput && ReachesKeyDown(s.key) && !KeyPassesFilter(s.key) ? 1 : 0);
                },
                [&](const PressShortcut& s) {
                    if (!inInput || s.shortcut != "Ctrl+V") return Beeps(0);
                    return PasteOutcome(before, before.focus, platform::test_driver::ClipboardText());
                },
                [&](const PasteInto& s) {
                    return IsInput(s.field) ? PasteOutcome(before, s.field, s.text) : Beeps(0);
                },
                [&](const ClickOn& s) {
                    Expected expected = Beeps(0);
                    if (s.control == "computeBtn")
                        expected.calculation = ExpectedCalculation(before.pretest, before.ratio);
                    expected.clears = s.control == "ClearBtn";
                    return expected;
                },
                [&](const VisitHelp&) { return Beeps(0); },
                [&](const VisitAbout&) { return Beeps(0); },
            },
            step);
    }

    void Perform(const Step& step)
    {
        namespace driver = platform::test_driver;
        auto window = Calculator();
        std::visit(Overloaded{
                       [&](const TypeText& s) {
                           if (s.replacing) driver::PressShortcut(*window, "Ctrl+A");
                           driver::TypeTextIn(*window, s.text);
                       },
                       [&](const PressKey& s) { driver::PressKeyIn(*window, s.key); },
                       [&](const PressShortcut& s) { driver::PressShortcut(*window, s.shortcut); },
                       [&](const PasteInto& s) { driver::Paste(Control(*window, s.field), s.text); },
                       [&](const ClickOn& s) { driver::Click(Control(*window, s.control)); },
                       [&](const VisitHelp& s) { Visit(*window, s); },
                       [&](const VisitAbout& s) { Visit(*window, s); },
                   },
                   step);
    }

    static void Visit(ControlWnd& calculator, const VisitHelp& step)
    {
        namespace driver = platform::test_driver;
        if (step.fromHelpButton) driver::Click(Control(calculator, "helpBtn"));
        else Require(driver::ChooseMenuItem(calculator, "InfoItem"), "Info cannot be chosen in the calculator window");
        const auto help = ShownWindow(helpWnd::kFullName, "the help window");
        if (step.byCloseBox) {
            driver::CloseByUser(*help);
            Require(!platform::GetImplicitWindow(helpWnd::kFullName), "the help window outlived its close box");
        } else {
            Require(driver::ChooseMenuItem(*help, "ControlItem"), "Control cannot be chosen in the help window");
        }
    }

    // The click lands beside the pictures and texts, on the window itself.
    static void Visit(ControlWnd& calculator, const VisitAbout& step)
    {
        namespace driver = platform::test_driver;
        Require(driver::ChooseMenuItem(calculator, "AboutItem"),
                "About Noverra cannot be chosen in the calculator window");
        const auto about = ShownWindow(AboutWnd::kFullName, "the about window");
        if (step.byKey) driver::PressKeyIn(*about, Key::Return);
        else driver::ClickIn(*about, 4, about->Height() - 4);
        Require(!about->Visible(),
                step.byKey ? "the about window stays after a key" : "the about window stays after a click");
    }

    void Check(const Observed& before, const Observed& after, const Expected& expected) const
    {
        CheckNoQuit(before);
        CheckMessages(before, expected);
        CheckBeeps(before, after, expected);
        CheckKept(before, after, expected);
        CheckInputs(after);
        CheckResult(before, after, expected);
        Require(Calculator()->Visible(), "the calculator window is not on the screen");
    }

    void CheckNoQuit(const Observed& before) const
    {
        const auto& codes = recorders_.quitCodes();
        if (codes.size() != before.quits) Fail("the application quit with code " + std::to_string(codes.back()));
    }

    // Also catches the unhandled-exception report, which comes as a message.
    void CheckMessages(const Observed& before, const Expected& expected) const
    {
        const auto& messages = recorders_.messages();
        const std::vector<std::string> shown(messages.begin() + static_cast<std::ptrdiff_t>(before.messages),
                                             messages.end());
        std::vector<std::string> due;
        if (expected.calculation && expected.calculation->message) due.push_back(*expected.calculation->message);
        if (shown != due) Fail("message boxes: " + Listed(due) + " due, " + Listed(shown) + " shown");
    }

    static std::string Listed(const std::vector<std::string>& texts)
    {
        if (texts.empty()) return "none";
        std::string listed;
        for (const auto& text : texts) listed += (listed.empty() ? "" : " ") + Quoted(text);
        return listed;
    }

    void CheckBeeps(const Observed& before, const Observed& after, const Expected& expected) const
    {
        const int beeps = after.beeps - before.beeps;
        if (beeps < expected.minBeeps || beeps > expected.maxBeeps)
            Fail(std::to_string(beeps) + " beeps where " + std::to_string(expected.minBeeps) + " to " +
                 std::to_string(expected.maxBeeps) + " were due, the focus in " + Quoted(before.focus));
    }

    static void CheckKept(const Observed& before, const Observed& after, const Expected& expected)
    {
        if (expected.keeps.empty() || TextIn(after, expected.keeps) == TextIn(before, expected.keeps)) return;
        Fail(expected.keeps + " went from " + Quoted(TextIn(before, expected.keeps)) + " to " +
             Quoted(TextIn(after, expected.keeps)) + " by a paste it refused");
    }

    static void CheckInputs(const Observed& after)
    {
        if (!IsInputText(after.pretest)) Fail("PreFld holds " + Quoted(after.pretest));
        if (!IsInputText(after.ratio)) Fail("LikeFld holds " + Quoted(after.ratio));
    }

    static void CheckResult(const Observed& before, const Observed& after, const Expected& expected)
    {
        const auto failWith = [&](const std::string& why) {
            Fail("PostFld holds " + Quoted(after.result) + " for " + Quoted(after.pretest) + " and " +
                 Quoted(after.ratio) + " " + why + "; the focus in " + Quoted(after.focus));
        };
        const bool inputsChanged = after.pretest != before.pretest || after.ratio != before.ratio;
        if (expected.calculation) {
            if (after.result != expected.calculation->result.value_or(before.result)) failWith("after Calculate");
            if (after.focus != expected.calculation->focus)
                failWith("after Calculate, which focuses " + expected.calculation->focus);
        } else if (expected.clears) {
            if (!after.pretest.empty() || !after.ratio.empty() || !after.result.empty()) failWith("after Clear");
            if (after.focus != "PreFld") failWith("after Clear, which focuses PreFld");
        } else if (inputsChanged) {
            if (!after.result.empty()) failWith("after an input changed");
        } else if (!after.result.empty() && after.result != before.result) {
            failWith("after a step that changed no input");
        }
        if (after.result.empty()) return;
        if (after.result != ExpectedCalculation(after.pretest, after.ratio).result) failWith("which they do not give");
        const double value = platform::Val(after.result);
        if (value < 0.0 || value > 1.0) failWith("which is no probability");
    }

    Recorders recorders_;
};

}  // namespace robustness
