#pragma once

// The framework's internals: only the framework and the tests see them. The
// program includes the framework's face in src/platform/ instead.

#ifndef NOVERRA_PLATFORM_INTERNAL
#error "platform/internal/ is the framework's inside: include the framework's face (platform/*.h) instead"
#endif
