#include "platform/folder_item.h"

#include <QByteArrayView>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/exceptions.h"
#include "platform/internal/seams_state.h"
#include "platform/picture.h"
#include "platform/qt/picture_impl.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The path without "." and ".." steps or a trailing separator, so that
// "/a/b/" and "/a/b/." both name b; the root stays "/".
fs::path Normal(const std::string& path)
{
    fs::path normal = fs::path(path).lexically_normal();
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal;
}

// Only a name of an item in the folder itself: a name that would lead
// elsewhere ("..", "a/b") finds nothing.
bool IsPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

bool FolderItem::Exists() const
{
    std::error_code error;
    return fs::exists(fs::status(path_, error));
}

std::shared_ptr<FolderItem> FolderItem::Parent() const
{
    const fs::path self = Normal(path_);
    if (self == self.root_path() || !self.has_parent_path()) return nullptr;
    return std::make_shared<FolderItem>(self.parent_path().string());
}

std::shared_ptr<FolderItem> FolderItem::Child(std::string_view name) const
{
    if (!IsPlainName(name)) return nullptr;
    const fs::path child = Normal(path_) / fs::path(name);
    // A link that leads nowhere still bears the name.
    std::error_code error;
    if (!fs::exists(fs::symlink_status(child, error))) return nullptr;
    return std::make_shared<FolderItem>(child.string());
}

// Read by the path's own bytes, which found the item: a folder name that is
// not UTF-8 would not survive a trip through QString.
std::shared_ptr<Picture> FolderItem::OpenAsPicture() const
{
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream bytes;
    // Reads nothing, without throwing, from a folder or an empty file.
    if (!file || !(bytes << file.rdbuf())) return nullptr;
    const std::string content = std::move(bytes).str();
    auto impl = std::make_unique<Picture::Impl>();
    if (!impl->image.loadFromData(QByteArrayView(content.data(), static_cast<qsizetype>(content.size()))))
        return nullptr;
    return std::make_shared<Picture>(std::move(impl));
}

std::shared_ptr<FolderItem> ApplicationFile()
{
    if (!seams::ExecutablePath().empty()) return std::make_shared<FolderItem>(seams::ExecutablePath());
    std::error_code error;
    const fs::path running = fs::read_symlink("/proc/self/exe", error);
    if (error) return nullptr;
    return std::make_shared<FolderItem>(running.string());
}

std::shared_ptr<FolderItem> GetApplicationBundleResources()
{
    const auto executableFolder = Checked(ApplicationFile()).Parent();
    const auto bundle = Checked(executableFolder).Parent();
    return Checked(bundle).Child("Resources");
}

}  // namespace platform
