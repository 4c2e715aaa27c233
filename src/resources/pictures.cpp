#include "resources/pictures.h"

#include <string_view>

#include "platform/exceptions.h"
#include "platform/folder_item.h"

namespace {

using platform::Picture;

// `pic` is the accessor's own: kept once it holds a picture. No failure is
// remembered, so a missing or unreadable picture is looked for again next time.
std::shared_ptr<Picture> BundlePicture(std::shared_ptr<Picture>& pic, std::string_view fileName)
{
    if (pic) return pic;
    const auto resources = platform::GetApplicationBundleResources();
    if (!resources) return pic;
    pic = platform::Checked(resources->Child(fileName)).OpenAsPicture();
    return pic;
}

}  // namespace

namespace x_LinesSmall {
std::shared_ptr<Picture> LinesSmall() { static std::shared_ptr<Picture> pic; return BundlePicture(pic, "LinesSmall.png"); }
}

namespace x_Vesk6 {
std::shared_ptr<Picture> Vesk6() { static std::shared_ptr<Picture> pic; return BundlePicture(pic, "Vesk6.png"); }
}

namespace x_Vesk8 {
std::shared_ptr<Picture> Vesk8() { static std::shared_ptr<Picture> pic; return BundlePicture(pic, "Vesk8.png"); }
}
