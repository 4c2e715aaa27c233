#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Picture;

// An item of the file system, given by its absolute path; the item need not
// exist.
class FolderItem {
public:
    explicit FolderItem(std::string path);

    const std::string& Path() const { return path_; }
    bool Exists() const;
    // The folder holding this item; none for the root folder.
    std::shared_ptr<FolderItem> Parent() const;
    // The item named `name` in this folder; none when nothing there bears
    // that name.
    std::shared_ptr<FolderItem> Child(std::string_view name) const;
    // The file's content as a picture; none when it yields no picture.
    std::shared_ptr<Picture> OpenAsPicture() const;

private:
    std::string path_;
};

// The running executable's item.
std::shared_ptr<FolderItem> ApplicationFile();

// The bundle's Resources folder: the executable, its folder, that folder's
// parent, then its child "Resources" as it comes (none included). Raises
// NilObjectException when the executable's item or either parent is none.
std::shared_ptr<FolderItem> GetApplicationBundleResources();

}  // namespace platform
