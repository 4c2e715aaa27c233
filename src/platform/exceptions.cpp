/*
 * Stores the message given at construction and hands it out through what().
 */
#include "platform/exceptions.h"

#include <utility>

namespace platform {

RuntimeException::RuntimeException(std::string message) : message_(std::move(message)) {}

const char* RuntimeException::what() const noexcept
{
    return message_.c_str();
}

}  // namespace platform
