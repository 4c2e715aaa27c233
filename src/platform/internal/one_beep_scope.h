#pragma once

// Internal to the framework: one user action on a text widget (a key press,
// a paste, a drop, an input-method commit) rings the bell at most once,
// however many of its characters are refused. Scopes nest; the bell rings
// for the first beep asked for until the outermost scope ends.

#include "platform/internal/internal_guard.h"

namespace platform {

class OneBeepScope {
public:
    OneBeepScope();
    ~OneBeepScope();
    OneBeepScope(const OneBeepScope&) = delete;
    OneBeepScope& operator=(const OneBeepScope&) = delete;

    // Whether a beep asked for now rings: always outside a scope, only the
    // first time inside one.
    static bool Rings();
};

}  // namespace platform
