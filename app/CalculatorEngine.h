#pragma once

#include "platform/Real.h"

#include <string>
#include <vector>

// The pocket calculator of the Tools menu: a display, chained left-to-right operations, a memory and a
// paper tape. Results are shown in fixed notation with the chosen number of decimals. A division by zero
// or an overflow raises (EZeroDivide, EOverflow) and leaves the calculator as it was before the key.
class CalculatorEngine {
public:
    enum class Key {
        D0, D1, D2, D3, D4, D5, D6, D7, D8, D9,
        Point, Sign, Back,
        Add, Subtract, Multiply, Divide, Equals,
        Clear, ClearEntry,
        MemoryClear, MemoryRecall, MemoryAdd, MemorySubtract,
        ClearTape,
    };

    void Press(Key key);

    // The display as shown, with the user's decimal separator.
    std::string Display() const;
    Real DisplayValue() const;

    // 0 to 10; rewrites the value in the display with that many decimals at once.
    void SetDecimals(int decimals);
    int Decimals() const { return decimals_; }

    const std::vector<std::string>& Tape() const { return tape_; }

private:
    void Digit(char digit);
    void Operator(char op);
    void Equals();
    Real Apply(Real left, char op, Real right) const;
    std::string Fixed(Real value) const;
    void Show(Real value);

    int decimals_ = 3;
    Real accumulator_ = 0;
    char pendingOp_ = 0;
    bool operandEntered_ = false;  // a new operand has been given since the last operator
    bool entering_ = false;        // the display holds the digits being typed
    std::string entry_;            // typed digits, '.' as separator
    Real shown_ = 0;
    Real memory_ = 0;
    std::vector<std::string> tape_;
};
