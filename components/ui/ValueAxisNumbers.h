#pragma once

class QValueAxis;

// Keeps a value axis's numbers in the form that the axis's tick values need (components/numbers/AxisNumbers.h),
// chosen again whenever its range or ticks change, so that no two neighbouring ticks read alike.
void KeepValueAxisNumbersApart(QValueAxis& axis);
