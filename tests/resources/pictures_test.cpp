/*
 * Tests the picture accessors for the bundle. It first checks that the built pictures have their
 * canvases' sizes. Then, under a fixture that points the executable path into a temporary bundle,
 * it checks how each accessor reacts to a missing Resources folder, a missing file, a file that is
 * no picture, and a picture already read. Accessors keep what they have read for the whole
 * program, so which file each test gives matters.
 */
#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/folder_item.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::NilObjectException;

// The pictures that the build drew into its bundle.
const fs::path kBuiltResources = NOVERRA_BUNDLE_RESOURCES;

TEST(BuiltPictures, FitTheirCanvases)
{
    struct Case { const char* file; int width; int height; };
    // These are the same sizes as the canvases that show these pictures in records_test.cpp: 101
    // by 101, 433 by 67 and 580 by 97.
    const Case cases[] = {{"LinesSmall.png", 101, 101}, {"Vesk6.png", 433, 67}, {"Vesk8.png", 580, 97}};

    const platform::FolderItem resources(kBuiltResources.string());
    for (const Case& c : cases) {
        const auto item = resources.Child(c.file);
        // ASSERT ends the test at the first missing or unreadable file, because the next line
        // would dereference it.
        ASSERT_NE(item, nullptr) << c.file;
        const auto picture = item->OpenAsPicture();
        ASSERT_NE(picture, nullptr) << c.file;
        EXPECT_EQ(picture->Width(), c.width) << c.file;
        EXPECT_EQ(picture->Height(), c.height) << c.file;
    }
}

// An accessor's picture, once read, stays for the whole test program, so no
// two tests may need the same accessor fresh: LinesSmall is never given a
// picture, Vesk6 only by the test of a file that becomes one, and Vesk8 only
// the built Vesk8.png, by whichever test asks first.
class PicturesTest : public ::testing::Test {
protected:
    PicturesTest()
    {
        // An empty executable file inside a bin folder places the executable one level below the
        // bundle root. Resources() creates the folder beside it that the accessors are tested
        // against.
        platform::seams::SetExecutablePath(bundle_.WriteFile("bin/noverra", "").string());
        // Messages are recorded instead of shown, so tests can assert that a failure raised none.
        platform::seams::SetMessagePresenter([this](const std::string& text) { messages_.push_back(text); });
    }
    ~PicturesTest() override { platform::seams::Reset(); }

    fs::path Resources() const { return bundle_.MakeFolder("Resources"); }
    void AddBuiltPicture(const char* file) const
    {
        // Overwrites, so a test can turn a non-picture file into the built picture, as the Vesk6
        // test does.
        fs::copy_file(kBuiltResources / file, Resources() / file, fs::copy_options::overwrite_existing);
    }

    testsupport::TemporaryFolder bundle_;
    std::vector<std::string> messages_;
};

TEST_F(PicturesTest, NoResourcesFolderGivesNoneSilentlyOnEveryCall)
{
    EXPECT_EQ(x_LinesSmall::LinesSmall(), nullptr);
    EXPECT_EQ(x_LinesSmall::LinesSmall(), nullptr);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(PicturesTest, MissingFileRaisesOnEveryCallUntilItIsThere)
{
    AddBuiltPicture("Vesk6.png");
    AddBuiltPicture("Vesk8.png");
    // The Resources folder now exists but has no LinesSmall.png; that raises, where a missing
    // folder gave none.
    EXPECT_THROW(x_LinesSmall::LinesSmall(), NilObjectException);
    EXPECT_THROW(x_LinesSmall::LinesSmall(), NilObjectException);

    bundle_.WriteFile("Resources/LinesSmall.png", "found, but no picture");
    EXPECT_EQ(x_LinesSmall::LinesSmall(), nullptr);
}

TEST_F(PicturesTest, ExecutableInTheRootFolderRaisesOnEveryCall)
{
    // With the executable at the filesystem root, each call raises instead of giving none.
    platform::seams::SetExecutablePath("/noverra");
    EXPECT_THROW(x_LinesSmall::LinesSmall(), NilObjectException);
    EXPECT_THROW(x_LinesSmall::LinesSmall(), NilObjectException);
}

TEST_F(PicturesTest, FileThatIsNoPictureIsTriedAgainUntilItIsOne)
{
    bundle_.WriteFile("Resources/Vesk6.png", "no picture yet");
    EXPECT_EQ(x_Vesk6::Vesk6(), nullptr);
    EXPECT_EQ(x_Vesk6::Vesk6(), nullptr);

    AddBuiltPicture("Vesk6.png");
    const auto picture = x_Vesk6::Vesk6();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 433);
    EXPECT_EQ(picture->Height(), 67);

    fs::remove_all(Resources());
    // The same picture comes back even after the folder is gone, because a picture once read is
    // not looked up again.
    EXPECT_EQ(x_Vesk6::Vesk6(), picture);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(PicturesTest, PictureOnceReadIsKeptWithoutLookingAgain)
{
    AddBuiltPicture("Vesk8.png");
    const auto picture = x_Vesk8::Vesk8();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 580);
    EXPECT_EQ(picture->Height(), 97);

    bundle_.WriteFile("Resources/Vesk8.png", "replaced by no picture");
    EXPECT_EQ(x_Vesk8::Vesk8(), picture);
    // Walking the folders from here would raise.
    platform::seams::SetExecutablePath("/noverra");
    EXPECT_EQ(x_Vesk8::Vesk8(), picture);
}

TEST_F(PicturesTest, AccessorsKeepTheirOwnState)
{
    AddBuiltPicture("Vesk8.png");
    EXPECT_THROW(x_LinesSmall::LinesSmall(), NilObjectException);
    EXPECT_NE(x_Vesk8::Vesk8(), nullptr);
    EXPECT_THROW(x_LinesSmall::LinesSmall(), NilObjectException);
}

}  // namespace
