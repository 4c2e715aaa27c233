#pragma once

// The program started as at run time, on the recording seams: the window
// classes registered, the start-up callback run (the fake clock moves a tick
// on every read, so the splash ends), the menu bar released at the end.

#include "app/menu_bar1.h"
#include "app/startup.h"
#include "support/runtime_fixture.h"

class AppFixture : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        advanceTicksOnRead(1);
        app::initialize();
    }

    // The shared menu bar goes after the framework's own exits, as at run time.
    void TearDown() override
    {
        RuntimeFixture::TearDown();
        ReleaseMenuBar1();
    }

    void Start() { platform::RunFrameworkInitialization(&app::Startup); }
};
