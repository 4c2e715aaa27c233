/*
 * Checks that ShowMessageBox titles its box with the registered application's name, and turns CR
 * line breaks into LF in the text it shows.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "platform/application.h"
#include "platform/internal/seam_defaults.h"
#include "platform/runtime.h"
#include "support/qstring_printer.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

class NamedApp : public Application {};

class MessageBox : public RuntimeFixture {};

TEST_F(MessageBox, IsTitledWithTheApplicationsNameAndShowsLinesSeparatedByCR)
{
    RuntimeRegisterAppObject(std::make_shared<NamedApp>());
    QString title;
    QString text;
    // The zero-delay timer runs only once events are processed, which is inside the box's own
    // loop. It reads the visible QMessageBox and accepts it, and that lets ShowMessageBox return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });

    ShowMessageBox("First\rSecond");  // returns once the box is dismissed

    // The title is expected to read as the registered class's name.
    EXPECT_EQ(title, "NamedApp");
    EXPECT_EQ(text, "First\nSecond");
}

}  // namespace
}  // namespace platform
