#pragma once

#include "platform/Real.h"

#include <cstddef>
#include <string>

// Arithmetic expressions typed in place of a number in entry boxes and table cells ("12*2.54",
// "sqrt(2)/2"). Unreadable text raises EAssignError ("Entry could not be evaluated:" + CR + reason);
// floating-point faults raise EZeroDivide, EInvalidOp, EOverflow or EDivByZero and are not caught here.

// Limits of an entry: longer or deeper text (parentheses, or functions and factorials applied to one
// operand) is refused as unreadable.
constexpr std::size_t MaxEntryLength = 1000;
constexpr int MaxExpressionNesting = 100;

// Evaluates a whole expression with the user's current decimal separator (DecimalSeparator()). A result
// beyond the range of a double, which the input file cannot hold, raises EOverflow.
Real EvaluateExpression(const std::string& text);

// Evaluates one operand: a constant, a function applied to the rest of the text, a factorial,
// a "$" hexadecimal integer or a number.
Real EvaluateOperand(const std::string& text);

// True when the lower-cased text is a function name, "!" or "$".
bool IsFunctionName(const std::string& text);

// The product 1 * 2 * ... * |x| carrying the sign of x; x must be integral.
Real Factorial(Real x);

Real Secant(Real x);
Real Cosecant(Real x);
