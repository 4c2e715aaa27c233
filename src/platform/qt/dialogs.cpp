#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/internal/one_beep_scope.h"
#include "platform/internal/seam_defaults.h"
#include "platform/internal/seams_state.h"
#include "platform/qt/line_breaks.h"

namespace platform {

void ShowMessageBox(const std::string& text)
{
    // Our texts separate lines with CR, at which a message box does not break.
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), ShownLines(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void RingBell()
{
    QApplication::beep();
}

void MsgBox(const std::string& text)
{
    seams::MessagePresenter()(text);
}

void Beep()
{
    if (OneBeepScope::Rings()) seams::Bell()();
}

}  // namespace platform
