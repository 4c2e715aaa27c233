#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/exceptions.h"

namespace platform {

// A handler bound to a method of `target` that does not keep the target
// alive: once the target is gone, calling it raises NilObjectException
// instead of calling the method.
template <class Target, class Result, class... Args>
std::function<Result(Args...)> WeakDelegate(Target& target, Result (Target::*method)(Args...))
{
    std::weak_ptr<Target> weak = std::static_pointer_cast<Target>(target.shared_from_this());
    return [weak, method](Args... args) -> Result {
        const auto held = weak.lock();
        if (!held) throw NilObjectException("the handler's window is gone");
        return ((*held).*method)(std::forward<Args>(args)...);
    };
}

// A menu handler: the method called on the window that registers it. The
// window keeps its handlers itself, so the entry holds no reference to it.
template <class Target>
std::function<bool()> MenuHandlerEntry(Target& window, bool (Target::*method)())
{
    return [&window, method] { return (window.*method)(); };
}

}  // namespace platform
