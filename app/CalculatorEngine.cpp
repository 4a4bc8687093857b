#include "app/CalculatorEngine.h"

#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t MaxEntryDigits = 18;

std::string OperatorText(char op) { return std::string(1, op); }

} // namespace

void CalculatorEngine::Press(Key key)
{
    switch (key) {
    case Key::D0: case Key::D1: case Key::D2: case Key::D3: case Key::D4:
    case Key::D5: case Key::D6: case Key::D7: case Key::D8: case Key::D9:
        Digit(static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::D0))));
        break;
    case Key::Point:
        if (!entering_) {
            entry_.clear();
            entering_ = true;
        }
        if (entry_.find('.') == std::string::npos)
            entry_ += entry_.empty() ? "0." : ".";
        operandEntered_ = true;
        break;
    case Key::Sign:
        if (entering_) {
            if (!entry_.empty() && entry_[0] == '-')
                entry_.erase(0, 1);
            else if (!entry_.empty())
                entry_.insert(0, 1, '-');
        } else {
            shown_ = -shown_;
        }
        operandEntered_ = true;
        break;
    case Key::Back:
        if (entering_ && !entry_.empty())
            entry_.pop_back();
        if (entry_ == "-")
            entry_.clear();
        break;
    case Key::Add: Operator('+'); break;
    case Key::Subtract: Operator('-'); break;
    case Key::Multiply: Operator('*'); break;
    case Key::Divide: Operator('/'); break;
    case Key::Equals: Equals(); break;
    case Key::Clear:
        accumulator_ = 0;
        pendingOp_ = 0;
        operandEntered_ = false;
        entry_.clear();
        entering_ = false;
        shown_ = 0;
        break;
    case Key::ClearEntry:
        entry_.clear();
        entering_ = true;
        break;
    case Key::MemoryClear:
        memory_ = 0;
        break;
    case Key::MemoryRecall:
        Show(memory_);
        operandEntered_ = true;
        break;
    case Key::MemoryAdd:
    case Key::MemorySubtract: {
        const Real value = DisplayValue();
        const Real sum = key == Key::MemoryAdd ? memory_ + value : memory_ - value;
        if (!std::isfinite(sum))
            throw EOverflow("Floating point overflow");
        memory_ = sum;
        entering_ = false;
        shown_ = value;
        break;
    }
    case Key::ClearTape:
        tape_.clear();
        break;
    }
}

void CalculatorEngine::Digit(char digit)
{
    if (!entering_) {
        entry_.clear();
        entering_ = true;
    }
    const auto digits = static_cast<std::size_t>(std::count_if(entry_.begin(), entry_.end(), ::isdigit));
    if (digits >= MaxEntryDigits)
        return;
    if (entry_ == "0")
        entry_.clear();
    else if (entry_ == "-0")
        entry_ = "-";
    entry_ += digit;
    operandEntered_ = true;
}

void CalculatorEngine::Operator(char op)
{
    const Real value = DisplayValue();
    if (pendingOp_ != 0 && !operandEntered_) {
        pendingOp_ = op;
        if (!tape_.empty())
            tape_.back() = Fixed(value) + " " + OperatorText(op);
        return;
    }
    const Real result = pendingOp_ != 0 ? Apply(accumulator_, pendingOp_, value) : value;
    tape_.push_back(Fixed(value) + " " + OperatorText(op));
    accumulator_ = result;
    pendingOp_ = op;
    operandEntered_ = false;
    Show(result);
}

void CalculatorEngine::Equals()
{
    if (pendingOp_ == 0)
        return;
    const Real value = DisplayValue();
    const Real result = Apply(accumulator_, pendingOp_, value);
    tape_.push_back(Fixed(value) + " =");
    tape_.push_back(Fixed(result));
    accumulator_ = result;
    pendingOp_ = 0;
    operandEntered_ = false;
    Show(result);
}

Real CalculatorEngine::Apply(Real left, char op, Real right) const
{
    Real result = 0;
    switch (op) {
    case '+': result = left + right; break;
    case '-': result = left - right; break;
    case '*': result = left * right; break;
    case '/':
        if (right == 0)
            throw EZeroDivide("Floating point division by zero");
        result = left / right;
        break;
    }
    if (!std::isfinite(result))
        throw EOverflow("Floating point overflow");
    return result;
}

std::string CalculatorEngine::Fixed(Real value) const { return FormatFixed(value, decimals_, DecimalSeparator()); }

void CalculatorEngine::Show(Real value)
{
    shown_ = value;
    entering_ = false;
}

std::string CalculatorEngine::Display() const
{
    if (!entering_)
        return Fixed(shown_);
    std::string text = entry_.empty() ? "0" : entry_;
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return text;
}

Real CalculatorEngine::DisplayValue() const
{
    if (!entering_)
        return shown_;
    if (entry_.empty() || entry_ == "-" || entry_ == "0." || entry_ == "-0.")
        return 0;
    std::string text = entry_;
    if (text.back() == '.')
        text.pop_back();
    return ParseReal(text, '.').value_or(0);
}

void CalculatorEngine::SetDecimals(int decimals)
{
    decimals_ = std::clamp(decimals, 0, 10);
    const std::string text = FormatFixed(DisplayValue(), decimals_, '.');
    Show(ParseReal(text, '.').value_or(0));
}
