/*
 * Converts line breaks between the stored CR form and Qt's LF form.
 */
#include "platform/qt/line_breaks.h"

#include "platform/qt/qt_bridge.h"

namespace platform {

QString ShownLines(const std::string& text)
{
    QString shown = ToQString(text);
    // CR LF goes first; otherwise "a\r\nb" would become "a\n\nb", two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::string StoredLines(const QString& text)
{
    QString stored = text;
    stored.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return FromQString(stored);
}

}  // namespace platform
