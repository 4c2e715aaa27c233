// The calculator window's input fields and its "Calculate" button.

#include "calculator/calculation.h"
#include "calculator/control_wnd.h"
#include "calculator/key_filter.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/text.h"

using platform::Checked;

namespace {

// True swallows the key, with a beep; false lets the field take it.
bool FilterKey(const std::string& key)
{
    // Typed keys are filtered one at a time, so "2..5" can still be typed; computeBtn_Action
    // checks the whole text again with IsPlainDecimal.
    if (calculator::IsAcceptedKey(key)) return false;
    platform::Beep();
    return true;
}

bool IsEmpty(const platform::TextField& field) { return platform::RuntimeStringCompare(field.Text(), "") == 0; }

}  // namespace

// The result field takes every key.
bool ControlWnd::PostFld_KeyDown(platform::TextField&, const std::string&) { return false; }

bool ControlWnd::LikeFld_KeyDown(platform::TextField&, const std::string& key) { return FilterKey(key); }

bool ControlWnd::PreFld_KeyDown(platform::TextField&, const std::string& key) { return FilterKey(key); }

// A result never stands beside inputs it was not computed from.
void ControlWnd::LikeFld_TextChange(platform::TextField&) { Checked(PostFld()).SetText(""); }

void ControlWnd::PreFld_TextChange(platform::TextField&) { Checked(PostFld()).SetText(""); }

void ControlWnd::computeBtn_Action(platform::BevelButton&)
{
    // Focus starts in the pretest field; a failing check moves it to the field at fault, and a
    // success brings it back.
    Checked(PreFld()).SetFocus();
    // The first failing check shows its message and stops, so one click shows at most one message.
    if (IsEmpty(Checked(PreFld()))) {
        platform::MsgBox(calculator::kEnterPretest + platform::EndOfLine);
        Checked(PreFld()).SetFocus();
        return;
    }
    if (IsEmpty(Checked(LikeFld()))) {
        platform::MsgBox(calculator::kEnterLikelihoodRatio + platform::EndOfLine);
        Checked(LikeFld()).SetFocus();
        return;
    }
    const std::string pretestText = Checked(PreFld()).Text();
    const double pretest = platform::Val(pretestText);
    // A malformed text and an out-of-range value get the same message: "1" is plain but above
    // kMaxPretest.
    if (!calculator::IsPlainDecimal(pretestText) || !calculator::IsPretestInRange(pretest)) {
        platform::MsgBox(calculator::kPretestOutOfRange);
        Checked(PreFld()).SetFocus();
        return;
    }
    const std::string likelihoodRatioText = Checked(LikeFld()).Text();
    // The ratio has no range check: "0" gives a result of 0.
    if (!calculator::IsPlainDecimal(likelihoodRatioText)) {
        platform::MsgBox(calculator::kLikelihoodRatioNotANumber);
        Checked(LikeFld()).SetFocus();
        return;
    }
    const double likelihoodRatio = platform::Val(likelihoodRatioText);
    // Worked: pretest ".2" and ratio "4" give weighted 0.8, then 0.8 / (0.8 + 0.8) = 0.5, shown
    // through kResultMask.
    Checked(PostFld()).SetText(
        platform::Format(calculator::PosttestProbability(pretest, likelihoodRatio), calculator::kResultMask));
    Checked(PreFld()).SetFocus();
}
