/*
 * Tests app::ImplicitInstance with a probe window that logs its building events into the shared
 * list. The first access runs Layout, CreateControls, AddMenuHandlers and Open in that order, and
 * later accesses return the same window even when it is hidden. A close by the user drops the
 * window, so the next access builds a new one.
 */
#include "app/window_accessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace {

// Records the building events it sees, in order.
std::vector<std::string> events;

class ProbeWnd : public platform::Window {
public:
    static constexpr const char* kFullName = "ProbeWnd.ProbeWnd";
    ProbeWnd() : Window(kFullName) {}

    std::weak_ptr<ProbeWnd> foundInOpen;

protected:
    void Layout() override { events.push_back("Layout"); }
    void CreateControls() override { events.push_back("CreateControls"); }
    void AddMenuHandlers(platform::Window&) override { events.push_back("AddMenuHandlers"); }
    void Event_Open() override
    {
        events.push_back("Open");
        // Calls the accessor from inside Open; the test expects it to return this window and not
        // start a second build.
        foundInOpen = app::ImplicitInstance<ProbeWnd>();
    }
};

class WindowAccessorTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The list is global, so each test clears it before starting.
        events.clear();
        platform::RegisterWindowClass(ProbeWnd::kFullName, [] { return std::make_shared<ProbeWnd>(); });
    }
};

TEST_F(WindowAccessorTest, TheFirstAccessBuildsOnceAndLaterAccessesReturnThatWindow)
{
    const auto first = app::ImplicitInstance<ProbeWnd>();
    EXPECT_EQ(events, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "Open"}));
    EXPECT_EQ(first->foundInOpen.lock(), first) << "found from inside its own Open";

    first->Hide();
    EXPECT_EQ(app::ImplicitInstance<ProbeWnd>(), first);
    // Hiding leaves the window registered, so no building event runs again.
    EXPECT_EQ(events.size(), 4u) << "no event raised again";
}

TEST_F(WindowAccessorTest, AWindowClosedByTheUserIsBuiltAnewOnTheNextAccess)
{
    const auto first = app::ImplicitInstance<ProbeWnd>();
    first->CloseByUser();
    // A close by the user removes the window from the lookup.
    EXPECT_EQ(platform::GetImplicitWindow(ProbeWnd::kFullName), nullptr);

    events.clear();
    const auto second = app::ImplicitInstance<ProbeWnd>();
    EXPECT_NE(second, first);
    EXPECT_EQ(events.size(), 4u);
}

}  // namespace
