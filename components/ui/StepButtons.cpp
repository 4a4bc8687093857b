#include "components/ui/StepButtons.h"

#include "components/numbers/NumberUtils.h"
#include "components/ui/ButtonKeys.h"
#include "components/ui/DataEdit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

StepButtons::StepButtons(TDataEdit* box, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), box_(box), minimum_(minimum), maximum_(maximum)
{
    setObjectName(box->objectName() + "Arrows");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int by : {1, -1}) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(by > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(18, 11);
        arrow->setObjectName(by > 0 ? "Up" : "Down");
        arrow->setAccessibleName(by > 0 ? "Step up" : "Step down");
        arrow->setAutoRepeat(true);
        // The keyboard steps the box itself with its Up and Down keys: a Tab stop on an arrow would take
        // digits typed for the box.
        arrow->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, by] { Step(by); });
    }
    setEnabled(box->isEnabled());
    box->installEventFilter(this);
}

bool StepButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::EnabledChange)
        setEnabled(box_->isEnabled());
    if (watched == box_ && event->type() == QEvent::KeyPress && box_->isEnabled() && !box_->isReadOnly()) {
        if (IsPlainKey(event, {Qt::Key_Up, Qt::Key_Down})) {
            Step(static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StepButtons::Step(int by)
{
    const auto limit = [](long double value) {
        return static_cast<std::int64_t>(std::clamp<long double>(value, INT32_MIN, INT32_MAX));
    };
    const std::int64_t minimum = std::max<std::int64_t>(minimum_, limit(box_->MinVal()));
    const std::int64_t maximum = std::min<std::int64_t>(maximum_, limit(box_->MaxVal()));
    std::int64_t value = minimum;
    try {
        value = FloatRound(box_->Number()) + by;
    } catch (const std::exception&) {
    }
    box_->setText(QString::number(std::clamp<std::int64_t>(value, minimum, std::max(minimum, maximum))));
    if (stepped)
        stepped();
}
