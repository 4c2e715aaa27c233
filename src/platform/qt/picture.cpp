/*
 * A Picture is a QImage behind its Impl; its width and height are the image's in pixels, and
 * ImageOf hands that image to framework code.
 */
#include "platform/picture.h"

#include "platform/qt/picture_impl.h"
#include "platform/qt/qt_bridge.h"

namespace platform {

Picture::Picture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Picture::~Picture() = default;

std::int32_t Picture::Width() const { return impl_->image.width(); }

std::int32_t Picture::Height() const { return impl_->image.height(); }

const QImage& ImageOf(const Picture& picture) { return picture.impl().image; }

}  // namespace platform
