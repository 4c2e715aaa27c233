/*
 * Defines the application object's virtual destructor out of line, as defaulted.
 */
#include "platform/application.h"

namespace platform {

Application::~Application() = default;

}  // namespace platform
