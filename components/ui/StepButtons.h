#pragma once

#include <QWidget>

#include <functional>

class TDataEdit;

// Up and down arrows beside a whole-number box: each click steps the box by one within [minimum, maximum]
// and then runs `stepped`. The box's own limits, as they are at the click, narrow the range. The arrows are
// enabled while the box is; the box's Up and Down keys step it as they do.
class StepButtons : public QWidget {
    Q_OBJECT
public:
    StepButtons(TDataEdit* box, int minimum, int maximum, QWidget* parent = nullptr);

    void Step(int by);
    std::function<void()> stepped;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDataEdit* box_;
    int minimum_, maximum_;
};
