#pragma once

// The framework's Qt side: only the framework and its own tests see it. The
// program includes the framework's face in src/platform/ instead.

#ifndef NOVERRA_PLATFORM_QT_SIDE
#error "platform/qt/ is the framework's inside: include the framework's face (platform/*.h) instead"
#endif
