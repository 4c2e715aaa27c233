/*
 * Keeps one shared depth counter and rung flag: each scope raises the depth, the last one to end
 * clears the flag, and Rings lets only the first beep inside through.
 */
#include "platform/internal/one_beep_scope.h"

namespace platform {
namespace {

struct Action {
    int depth = 0;
    bool rung = false;
};

Action& Current()
{
    static Action action;
    return action;
}

}  // namespace

OneBeepScope::OneBeepScope() { ++Current().depth; }

OneBeepScope::~OneBeepScope()
{
    if (--Current().depth == 0) Current().rung = false;
}

bool OneBeepScope::Rings()
{
    Action& action = Current();
    if (action.depth == 0) return true;
    if (action.rung) return false;
    action.rung = true;
    return true;
}

}  // namespace platform
