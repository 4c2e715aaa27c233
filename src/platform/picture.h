/*
 * Wraps an in-memory image behind an implementation object that the picture owns alone; pictures
 * cannot be copied, and impl() hands that object to platform code.
 */
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// An image in memory.
class Picture {
public:
    struct Impl;
    explicit Picture(std::unique_ptr<Impl> impl);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    std::int32_t Width() const;
    std::int32_t Height() const;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
