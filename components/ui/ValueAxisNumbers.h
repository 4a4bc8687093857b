#pragma once

#include <vector>

class QValueAxis;

// The values of a value axis's ticks, from its range and its ticks' interval or count.
std::vector<double> ValueAxisTickValues(const QValueAxis& axis);

// Keeps a value axis's numbers in the form that the axis's tick values need (components/numbers/AxisNumbers.h),
// chosen again whenever its range or ticks change, so that no two neighbouring ticks read alike.
void KeepValueAxisNumbersApart(QValueAxis& axis);
