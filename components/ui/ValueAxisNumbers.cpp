/*
 * Works out where an axis's ticks fall and derives the label format from those values. The format
 * is chosen once on the call and again on each signal that the range or the tick settings changed.
 */
#include "components/ui/ValueAxisNumbers.h"

#include "components/numbers/AxisNumbers.h"

#include <QValueAxis>

#include <cmath>
#include <vector>

std::vector<double> ValueAxisTickValues(const QValueAxis& axis)
{
    std::vector<double> values;
    const double low = axis.min(), high = axis.max();
    if (!(high > low))
        return values;
    if (axis.tickType() == QValueAxis::TicksDynamic && axis.tickInterval() > 0) {
        const double step = axis.tickInterval();
        // Past 1000 steps the list stays empty, and ChooseFormat then leaves the label format as
        // it is.
        if ((high - low) / step > 1000)
            return values;
        // The first tick at or above the low end: anchor 0, step 5 and low 12 give ceil(2.4) * 5 =
        // 15. The 1e-9 keeps rounding noise from skipping a tick that lies on the low end.
        const double first = axis.tickAnchor() + std::ceil((low - axis.tickAnchor()) / step - 1e-9) * step;
        for (double v = first; v <= high + step * 1e-9; v += step)
            values.push_back(std::fabs(v) < step * 1e-9 ? 0 : v);
        return values;
    }
    // At least two ticks, so that the division by count - 1 below is never by zero.
    const int count = std::max(2, axis.tickCount());
    for (int i = 0; i < count; ++i)
        values.push_back(low + (high - low) * i / (count - 1));
    return values;
}

namespace {

void ChooseFormat(QValueAxis& axis)
{
    const std::vector<double> values = ValueAxisTickValues(axis);
    if (values.size() < 2)
        return;
    const AxisNumberFormat format = ChooseAxisNumberFormat(values);
    axis.setLabelFormat(QString("%.%1%2").arg(format.Digits).arg(format.Exponent ? "E" : "f"));
}

} // namespace

void KeepValueAxisNumbersApart(QValueAxis& axis)
{
    ChooseFormat(axis);
    // The axis is also the context object, so the connections end with it and the captured
    // reference is not used afterwards.
    QObject::connect(&axis, &QValueAxis::rangeChanged, &axis, [&axis] { ChooseFormat(axis); });
    QObject::connect(&axis, &QValueAxis::tickCountChanged, &axis, [&axis] { ChooseFormat(axis); });
    QObject::connect(&axis, &QValueAxis::tickIntervalChanged, &axis, [&axis] { ChooseFormat(axis); });
    QObject::connect(&axis, &QValueAxis::tickAnchorChanged, &axis, [&axis] { ChooseFormat(axis); });
    QObject::connect(&axis, &QValueAxis::tickTypeChanged, &axis, [&axis] { ChooseFormat(axis); });
}
