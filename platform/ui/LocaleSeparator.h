#pragma once

#include <QLocale>

// The decimal separator of a locale as one character; '.' when the locale's is not a single ASCII
// character, since the number text of the program works on single characters.
char LocaleDecimalSeparator(const QLocale& locale);
