#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes, also after a failed assertion.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "noverra-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Makes the folder at `relative` and those on the way; gives its path.
    std::filesystem::path MakeFolder(const std::filesystem::path& relative) const
    {
        const auto folder = path_ / relative;
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Writes `content` to the file at `relative`, replacing what was there.
    std::filesystem::path WriteFile(const std::filesystem::path& relative, std::string_view content) const
    {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(), std::streamsize(content.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
