#pragma once

// The user's decimal separator, as a process-local value: set once from the user's locale at start-up
// (or by a test), and replaced by '.' for the time of each file operation. No system setting is touched.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The bracket around every reader and writer of number files. Brackets nest: the separator returns to
// the user's value only when the outermost bracket is closed.
void ForcePeriodDecimalSeparator();
void RestoreDecimalSeparator();

// Scoped form of the bracket, for code that may throw.
class PeriodDecimalSeparatorScope {
public:
    PeriodDecimalSeparatorScope() { ForcePeriodDecimalSeparator(); }
    ~PeriodDecimalSeparatorScope() { RestoreDecimalSeparator(); }
    PeriodDecimalSeparatorScope(const PeriodDecimalSeparatorScope&) = delete;
    PeriodDecimalSeparatorScope& operator=(const PeriodDecimalSeparatorScope&) = delete;
};
