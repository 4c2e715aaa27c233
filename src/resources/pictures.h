#pragma once

// The bundle's pictures. Each accessor loads its file from the bundle's
// Resources folder on the first call that yields a picture and keeps that
// picture for the run; until then every call tries again. None when there is
// no Resources folder or the file yields no picture; NilObjectException when
// the folder holds no item of the file's name or the executable's folders
// cannot be found.

#include <memory>

#include "platform/picture.h"

namespace x_LinesSmall {
std::shared_ptr<platform::Picture> LinesSmall();
}

namespace x_Vesk6 {
std::shared_ptr<platform::Picture> Vesk6();
}

namespace x_Vesk8 {
std::shared_ptr<platform::Picture> Vesk8();
}
