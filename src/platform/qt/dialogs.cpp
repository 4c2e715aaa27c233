#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/one_beep_scope.h"
#include "platform/qt/qt_bridge.h"
#include "platform/seam_defaults.h"
#include "platform/seams_state.h"

namespace platform {
namespace {

// Texts from records separate lines with CR, which a message box does not break at.
QString DisplayText(const std::string& text)
{
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

void ShowMessageBox(const std::string& text)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), DisplayText(text), QMessageBox::Ok,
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
