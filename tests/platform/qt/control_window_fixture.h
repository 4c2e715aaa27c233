/*
 * Declares what the Qt control tests build on. ClickRecordingWindow logs the mouse presses that
 * reach it. ControlWindowFixture sets up RuntimeFixture, makes that window hidden at 600 by 400,
 * and offers Create, ShowWindow and WidgetOf, so a test makes controls and reaches their widgets
 * the same way each time.
 */
#pragma once

// A window, not yet shown, to make controls in as the program does: made for
// the window, constructed, registered under a name, then given a record.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "driver/test_driver.h"
#include "platform/qt/qt_bridge.h"
#include "platform/record.h"
#include "platform/rect_control.h"
#include "platform/window.h"
#include "resources/record_table.h"
#include "support/runtime_fixture.h"

namespace platform {

// Records the mouse presses that reach the window.
class ClickRecordingWindow : public Window {
public:
    ClickRecordingWindow() : Window("ControlTestWnd.ControlTestWnd") {}
    std::vector<std::pair<std::int32_t, std::int32_t>> clicks;

protected:
    bool Event_MouseDown(std::int32_t x, std::int32_t y) override
    {
        // Tests compare `clicks` with the coordinates they sent.
        clicks.emplace_back(x, y);
        return false;
    }
};

class ControlWindowFixture : public RuntimeFixture {
protected:
    void SetUp() override
    {
        // The runtime is set up before the window is made. TearDown drops the window before the
        // runtime is torn down, in the reverse order.
        RuntimeFixture::SetUp();
        window_ = std::make_shared<ClickRecordingWindow>();
        window_->SetProperty("Visible", false);
        window_->SetProperty("Width", 600);
        window_->SetProperty("Height", 400);
        window_->Constructor();
    }

    void TearDown() override
    {
        window_.reset();
        RuntimeFixture::TearDown();
    }

    template <class Control>
    Control& Create(const std::string& name, resources::RecordTable record = {})
    {
        auto control = window_->New<Control>();
        control->Constructor();
        window_->AddControl(name, control);
        // Name goes first in the record. `record` is taken by value, so the caller's table is not
        // changed.
        record.insert(record.begin(), {"Name", name});
        SetProperties(*control, resources::EncodeRecord(record));
        return *control;
    }

    void ShowWindow()
    {
        window_->Show();
        // Processing events lets the window appear before a test grabs or clicks it.
        test_driver::ProcessEvents();
    }

    static QWidget& WidgetOf(const RectControl& control) { return *ControlWidget(control); }

    ClickRecordingWindow& window() { return *window_; }

    std::shared_ptr<ClickRecordingWindow> window_;
};

}  // namespace platform
