#pragma once

class QApplication;

// What the program sets on the application before its first window: the program icon, the desktop entry
// it belongs to, and the metric-compatible fonts that stand in for the fonts its windows name.
void ApplyProgramAppearance(QApplication& app);

// The desktop entry's name, without ".desktop".
inline constexpr const char* DesktopEntryName = "kalno";
