/*
 * Checks FolderItem's path handling: Parent, Child, Exists and OpenAsPicture. It also checks
 * ApplicationFile and GetApplicationBundleResources, which start from the executable's path.
 * FolderItemTest gives each test a fresh temporary folder and resets the seams after it, so an
 * executable path set through RunFrom cannot reach other tests.
 */
#include "platform/folder_item.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/exceptions.h"
#include "platform/picture.h"
#include "platform/qt/qt_bridge.h"
#include "platform/seams.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FolderItem;

class FolderItemTest : public ::testing::Test {
protected:
    void TearDown() override { platform::seams::Reset(); }

    std::shared_ptr<FolderItem> Folder() const { return std::make_shared<FolderItem>(folder_.Path().string()); }

    // Lets GetApplicationBundleResources start from `executable`.
    static void RunFrom(const fs::path& executable) { platform::seams::SetExecutablePath(executable.string()); }

    testsupport::TemporaryFolder folder_;
};

TEST(FolderItemParent, IsTheFolderHoldingTheItem)
{
    struct Case { const char* path; const char* parent; };
    // Parent works on the spelled path. A trailing slash is dropped, and . and .. are resolved, so
    // /a/./b/../c becomes /a/c, whose parent is /a. None of these paths is created first.
    const Case cases[] = {
        {"/a/b/c", "/a/b"},
        {"/a/b/", "/a"},
        {"/a/./b/../c", "/a"},
        {"/noverra", "/"},
    };
    for (const Case& c : cases) {
        const auto parent = FolderItem(c.path).Parent();
        ASSERT_NE(parent, nullptr) << c.path;
        EXPECT_EQ(parent->Path(), c.parent) << c.path;
    }
}

TEST(FolderItemParent, RootFolderHasNone)
{
    // / has no parent. The parent of a top-level item is / itself, which has none either.
    EXPECT_EQ(FolderItem("/").Parent(), nullptr);
    const auto root = FolderItem("/noverra").Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), nullptr);
}

TEST_F(FolderItemTest, ChildFindsFilesAndFoldersByName)
{
    folder_.WriteFile("Vesk6.png", "not read here");
    folder_.MakeFolder("Resources");

    for (const char* name : {"Vesk6.png", "Resources"}) {
        const auto child = Folder()->Child(name);
        ASSERT_NE(child, nullptr) << name;
        EXPECT_EQ(child->Path(), (folder_.Path() / name).string());
        EXPECT_TRUE(child->Exists()) << name;
        ASSERT_NE(child->Parent(), nullptr);
        EXPECT_EQ(child->Parent()->Path(), folder_.Path().string());
    }
}

TEST_F(FolderItemTest, ChildIsNoneForANameNothingHereBears)
{
    folder_.WriteFile("Resources/Vesk6.png", "");
    const auto folder = Folder();

    // A name that leads out of the folder finds nothing, even where the path
    // it spells exists.
    for (const char* name : {"missing.png", "resources", "", ".", "..", "Resources/Vesk6.png"}) {
        EXPECT_EQ(folder->Child(name), nullptr) << '"' << name << '"';
    }
    // A file holds no children, and neither does a folder that isn't there.
    EXPECT_EQ(FolderItem((folder_.Path() / "Resources/Vesk6.png").string()).Child("x"), nullptr) << "a file holds nothing";
    EXPECT_EQ(FolderItem((folder_.Path() / "gone").string()).Child("x"), nullptr);
}

TEST_F(FolderItemTest, ExistsOnlyForWhatIsThere)
{
    folder_.WriteFile("there.txt", "x");
    EXPECT_TRUE(FolderItem((folder_.Path() / "there.txt").string()).Exists());
    EXPECT_TRUE(Folder()->Exists());
    EXPECT_FALSE(FolderItem((folder_.Path() / "gone.txt").string()).Exists());
}

// Under any folder name: one that is not UTF-8 (Latin-1 "café") too.
TEST_F(FolderItemTest, OpenAsPictureReadsAPngUnderAnyFolderName)
{
    QImage drawn(7, 5, QImage::Format_RGB32);
    drawn.fill(QColor(0x99, 0x00, 0x00));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(drawn.save(&buffer, "PNG"));

    for (const char* folder : {"plain", "B\xc3\xbcro \xc3\x84", "caf\xe9"}) {
        const fs::path file = folder_.WriteFile(fs::path(folder) / "red.png", std::string_view(png.data(), png.size()));
        const auto picture = FolderItem(file.string()).OpenAsPicture();
        ASSERT_NE(picture, nullptr) << folder;
        EXPECT_EQ(picture->Width(), 7);
        EXPECT_EQ(picture->Height(), 5);
        // (3,2) lies inside the 7 by 5 image, so the decoded pixel there must be the fill colour.
        EXPECT_EQ(platform::ImageOf(*picture).pixelColor(3, 2), QColor(0x99, 0x00, 0x00)) << folder;
    }
}

TEST_F(FolderItemTest, OpenAsPictureIsNoneForWhatIsNoPicture)
{
    folder_.WriteFile("text.png", "Noverra is no picture");
    folder_.WriteFile("empty.png", "");
    // The first eight bytes of a PNG file with nothing after them.
    folder_.WriteFile("truncated.png", std::string("\x89PNG\r\n\x1a\n", 8));
    folder_.MakeFolder("folder.png");

    // A folder or a missing file also gives nullptr rather than an exception.
    for (const char* name : {"text.png", "empty.png", "truncated.png", "folder.png", "missing.png"}) {
        EXPECT_EQ(FolderItem((folder_.Path() / name).string()).OpenAsPicture(), nullptr) << name;
    }
}

TEST_F(FolderItemTest, ApplicationFileIsTheRunningExecutableUnlessATestSetsOne)
{
    const auto running = platform::ApplicationFile();
    ASSERT_NE(running, nullptr);
    // With no seam set, the path resolves to the same file as /proc/self/exe, which on Linux is
    // the running program.
    EXPECT_TRUE(fs::equivalent(running->Path(), "/proc/self/exe"));

    RunFrom("/opt/bundle/bin/noverra");
    ASSERT_NE(platform::ApplicationFile(), nullptr);
    // Once set, the seam path is returned as given; the file need not exist.
    EXPECT_EQ(platform::ApplicationFile()->Path(), "/opt/bundle/bin/noverra");
}

TEST_F(FolderItemTest, BundleResourcesStandBesideTheExecutablesFolder)
{
    // The executable lies in <folder>/bin, so the resources are <folder>/Resources, beside bin.
    RunFrom(folder_.WriteFile("bin/noverra", ""));
    folder_.MakeFolder("Resources");
    folder_.MakeFolder("bin/Resources");  // beside the executable: not the bundle's

    const auto resources = platform::GetApplicationBundleResources();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->Path(), (folder_.Path() / "Resources").string());
}

TEST_F(FolderItemTest, BundleResourcesAreNoneWithoutAResourcesFolder)
{
    RunFrom(folder_.WriteFile("bin/noverra", ""));
    EXPECT_EQ(platform::GetApplicationBundleResources(), nullptr);
}

TEST_F(FolderItemTest, BundleResourcesRaiseWhenTheExecutableHasTooFewFolders)
{
    // "/noverra" lies in "/", which has no parent; "/" itself has none at all.
    for (const char* executable : {"/noverra", "/"}) {
        RunFrom(executable);
        // A missing parent raises NilObjectException, while a missing Resources folder gives
        // nullptr.
        EXPECT_THROW(platform::GetApplicationBundleResources(), platform::NilObjectException) << executable;
    }
}

}  // namespace
