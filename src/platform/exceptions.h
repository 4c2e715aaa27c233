#pragma once

#include <exception>
#include <memory>
#include <string>

namespace platform {

// The framework's error for a run-time failure. Programs catch none of them;
// the unhandled-exception report names ClassName() and Message().
class RuntimeException : public std::exception {
public:
    explicit RuntimeException(std::string message = {});
    const char* what() const noexcept override;
    const std::string& Message() const noexcept { return message_; }
    virtual const char* ClassName() const noexcept { return "RuntimeException"; }

private:
    std::string message_;
};

// Raised on any use of an empty reference.
class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    const char* ClassName() const noexcept override { return "NilObjectException"; }
};

// The one test of a reference: the object, or NilObjectException.
template <class T>
T& Checked(const std::shared_ptr<T>& reference)
{
    if (!reference) throw NilObjectException("a reference is nil");
    return *reference;
}

// Casts an object to a class of its own hierarchy; none stays none.
template <class To, class From>
std::shared_ptr<To> RuntimeCheckCast(const std::shared_ptr<From>& object)
{
    return std::dynamic_pointer_cast<To>(object);
}

}  // namespace platform
