#include "platform/DecimalSeparator.h"

namespace {
char userSeparator = '.';
char currentSeparator = '.';
int forceDepth = 0;
}

char DecimalSeparator() { return currentSeparator; }

void SetDecimalSeparator(char separator)
{
    userSeparator = separator;
    if (forceDepth == 0)
        currentSeparator = separator;
}

void ForcePeriodDecimalSeparator()
{
    ++forceDepth;
    currentSeparator = '.';
}

void RestoreDecimalSeparator()
{
    if (forceDepth > 0)
        --forceDepth;
    if (forceDepth == 0)
        currentSeparator = userSeparator;
}
