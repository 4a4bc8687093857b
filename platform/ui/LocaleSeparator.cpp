#include "platform/ui/LocaleSeparator.h"

char LocaleDecimalSeparator(const QLocale& locale)
{
    QString point = locale.decimalPoint();
    if (point.size() != 1 || point[0].unicode() >= 0x80 || point[0].isDigit() || point[0].isSpace())
        return '.';
    return static_cast<char>(point[0].unicode());
}
