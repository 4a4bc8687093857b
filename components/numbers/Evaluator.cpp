#include "components/numbers/Evaluator.h"

#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "components/numbers/NumberUtils.h"
#include "components/StringUtils.h"
#include "platform/DecimalSeparator.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void RaiseAssign(const std::string& reason)
{
    throw EAssignError("Entry could not be evaluated:\r" + reason);
}

[[noreturn]] void RaiseZeroDivide()
{
    throw EZeroDivide("Floating point division by zero");
}

[[noreturn]] void RaiseInvalidOp()
{
    throw EInvalidOp("Invalid floating point operation");
}

[[noreturn]] void RaiseOverflow()
{
    throw EOverflow("Floating point overflow");
}

// The hardware gives NaN or infinity where the program must report an error.
Real Checked(Real value)
{
    if (std::isnan(value))
        RaiseInvalidOp();
    if (std::isinf(value))
        RaiseOverflow();
    return value;
}

Real Divide(Real numerator, Real denominator)
{
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator))
            RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return Checked(numerator / denominator);
}

// Logarithms of zero are reported as a division by zero, of negative numbers as an invalid operation.
Real CheckedLogArgument(Real x)
{
    if (x == 0)
        RaiseZeroDivide();
    if (x < 0)
        RaiseInvalidOp();
    return x;
}

Real CheckedUnitRange(Real x)
{
    if (x < -1 || x > 1)
        RaiseInvalidOp();
    return x;
}

// Conversion to a signed integer of `bits` bits after truncation; a value outside the range is an
// invalid operation rather than undefined behaviour.
std::int64_t TruncToInt(Real x, int bits)
{
    const Real limit = std::ldexp(Real(1), bits - 1);
    Real truncated = std::trunc(x);
    if (!(truncated >= -limit && truncated < limit))
        RaiseInvalidOp();
    return static_cast<std::int64_t>(truncated);
}

Real IntPower(Real base, std::int64_t exponent)
{
    std::uint64_t n = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
    Real result = 1;
    Real factor = base;
    while (n != 0) {
        if (n & 1U)
            result = Checked(result * factor);
        n >>= 1U;
        if (n != 0)
            factor = Checked(factor * factor);
    }
    return exponent < 0 ? Divide(1, result) : result;
}

Real Power(Real base, Real exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L)
        return IntPower(base, static_cast<std::int64_t>(exponent));
    if (base == 0)
        RaiseZeroDivide();
    if (base < 0)
        RaiseInvalidOp();
    return Checked(std::exp(Checked(exponent * std::log(base))));
}

struct Function {
    std::string_view name;
    Real (*apply)(Real);
};

// Tested as prefixes in this order: a longer name always precedes a shorter name that begins it.
const std::array<Function, 25> Functions = {{
    {"arctanh",
     [](Real x) {
         if (x == 1 || x == -1)
             RaiseZeroDivide();
         return std::atanh(CheckedUnitRange(x));
     }},
    {"arctan", [](Real x) { return std::atan(x); }},
    {"cotan", [](Real x) { return Divide(1, std::tan(x)); }},
    {"tanh", [](Real x) { return std::tanh(x); }},
    {"tan", [](Real x) { return std::tan(x); }},
    {"arccosh",
     [](Real x) {
         if (x < 1)
             RaiseInvalidOp();
         return std::acosh(x);
     }},
    {"arccos", [](Real x) { return std::acos(CheckedUnitRange(x)); }},
    {"cosh", [](Real x) { return std::cosh(x); }},
    {"cosec", Cosecant},
    {"cos", [](Real x) { return std::cos(x); }},
    {"sec", Secant},
    {"arcsinh", [](Real x) { return std::asinh(x); }},
    {"arcsin", [](Real x) { return std::asin(CheckedUnitRange(x)); }},
    {"sinh", [](Real x) { return std::sinh(x); }},
    {"sin", [](Real x) { return std::sin(x); }},
    {"csc", Cosecant},
    {"abs", [](Real x) { return std::fabs(x); }},
    {"frac", [](Real x) { return x - std::trunc(x); }},
    {"int", [](Real x) { return std::trunc(x); }},
    {"ln", [](Real x) { return std::log(CheckedLogArgument(x)); }},
    {"round", [](Real x) { return static_cast<Real>(FloatRound(x)); }},
    {"ceil", [](Real x) { return static_cast<Real>(TruncToInt(std::ceil(x), 32)); }},
    {"floor", [](Real x) { return static_cast<Real>(TruncToInt(std::floor(x), 32)); }},
    {"log", [](Real x) { return std::log10(CheckedLogArgument(x)); }},
    {"sqrt",
     [](Real x) {
         if (x < 0)
             RaiseInvalidOp();
         return std::sqrt(x);
     }},
}};

std::string LowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsOperatorChar(char c)
{
    return c == '%' || c == '&' || c == '*' || c == '+' || c == '/' || c == '=' || c == '^' || c == '|';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True when the text is a chain of function names ("sin", "sinsin"), the prefix of an operand that
// a parenthesised argument may follow.
bool IsFunctionChain(std::string_view text)
{
    std::string lower = LowerCase(std::string(text));
    std::string_view rest = lower;
    while (!rest.empty()) {
        bool matched = false;
        for (const Function& f : Functions) {
            if (rest.starts_with(f.name)) {
                rest.remove_prefix(f.name.size());
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

// Parentheses are evaluated and spliced back as text, so "2(3)" would read as 23 and "(2)(3)" as 23.
// A parenthesis may only follow an operator, a minus, another "(" or a chain of function names, and a
// ")" may only be followed by an operator, "!" or another ")".
void RefuseJuxtaposition(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            std::size_t start = i;
            while (start > 0 && !IsOperatorChar(text[start - 1]) && text[start - 1] != '-' &&
                   text[start - 1] != '(' && text[start - 1] != ')')
                --start;
            if (start > 0 && text[start - 1] == ')')
                RaiseAssign("invalid expression");
            if (!IsFunctionChain(std::string_view(text).substr(start, i - start)))
                RaiseAssign("invalid expression");
        } else if (text[i] == ')' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (IsDigit(next) || IsLetter(next) || next == '(' || next == '.' || next == '$' ||
                next == DecimalSeparator())
                RaiseAssign("invalid expression");
        }
    }
}

bool IsOperandChar(char c)
{
    return IsDigit(c) || IsLetter(c) || c == '.' || c == '$' || c == DecimalSeparator();
}

bool IsExponentMark(std::string_view text, std::size_t at)
{
    return at > 0 && (text[at] == 'e' || text[at] == 'E') &&
           (IsDigit(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == DecimalSeparator());
}

// Blanks and tabs are dropped before reading, so "12 5" would read as 125 and a pasted "111<TAB>222" as
// 111222: a blank may stand around an operand, an operator or a parenthesis, and after a function name
// ("sin 1"), never inside a number. `gaps` are the places in `text` (the entry without its blanks) where
// blanks stood.
void RefuseBlanksInsideOperands(std::string_view text, const std::vector<std::size_t>& gaps)
{
    for (const std::size_t p : gaps) {
        if (p == 0 || p >= text.size())
            continue;
        const char before = text[p - 1], after = text[p];
        // "1e -5" and "1e- 5" would read as the number 1e-5.
        const bool splitsExponent = (before == '-' && p >= 2 && IsExponentMark(text, p - 2) && IsDigit(after)) ||
                                    (after == '-' && IsExponentMark(text, p - 1));
        if (splitsExponent)
            RaiseAssign("invalid expression");
        if (!IsOperandChar(before) || !IsOperandChar(after))
            continue;
        std::size_t start = p - 1;
        while (start > 0 && IsOperandChar(text[start - 1]))
            --start;
        if (!IsFunctionChain(text.substr(start, p - start)))
            RaiseAssign("invalid expression");
    }
}

std::string ResultText(Real value)
{
    std::string text = FormatGeneral(Checked(value), 18, DecimalSeparator());
    // Rounding to 18 digits can carry the largest values past the end of the range.
    if (!ParseReal(text))
        RaiseOverflow();
    return text;
}

std::string IntegerText(std::int64_t value)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The operator characters after minus classification; a binary minus becomes this character.
constexpr char Subtract = '-';

struct FlatExpression {
    std::vector<std::string> operands;
    std::vector<char> operators;
};

FlatExpression Split(const std::string& text)
{
    FlatExpression flat;
    std::string current;
    std::size_t segmentStart = 0; // start of the text since the previous operator or classified minus
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsOperatorChar(c)) {
            flat.operands.push_back(current);
            flat.operators.push_back(c);
            current.clear();
            segmentStart = i + 1;
            continue;
        }
        if (c == '-') {
            bool unary = i == 0 || IsFunctionName(text.substr(segmentStart, i - segmentStart));
            if (!unary) {
                char before = text[i - 1];
                unary = IsOperatorChar(before) || before == 'E' || before == 'e' || before == '-';
            }
            segmentStart = i + 1;
            if (!unary) {
                flat.operands.push_back(current);
                flat.operators.push_back(Subtract);
                current.clear();
                continue;
            }
        }
        current += c;
    }
    // A text left empty, or ending with an operator, has one operand too few.
    if (current.empty())
        RaiseAssign("invalid expression");
    flat.operands.push_back(current);
    return flat;
}

bool InPass(char op, int pass)
{
    switch (pass) {
    case 1:
        return op == '^';
    case 2:
        return op == '*' || op == '/' || op == '%' || op == '&';
    case 3:
        return op == '+' || op == Subtract || op == '|';
    default:
        return op == '=';
    }
}

std::string Apply(char op, const std::string& leftText, const std::string& rightText)
{
    Real left = EvaluateOperand(leftText);
    if (op == '|' && left != 0)
        return "1";
    Real right = EvaluateOperand(rightText);
    switch (op) {
    case '^':
        return ResultText(Power(left, right));
    case '*':
        return ResultText(left * right);
    case '/':
        return ResultText(Divide(left, right));
    case '%': {
        std::int64_t a = TruncToInt(left, 64);
        std::int64_t b = TruncToInt(right, 64);
        if (b == 0)
            throw EDivByZero("Division by zero");
        return IntegerText(b == -1 ? 0 : a % b);
    }
    case '&':
        return left != 0 && right != 0 ? "1" : "0";
    case '+':
        return ResultText(left + right);
    case Subtract:
        return ResultText(left - right);
    case '|':
        return right != 0 ? "1" : "0";
    default:
        return left == right ? "1" : "0";
    }
}

// One pass of the operators of one precedence over the whole expression, left to right, in a single sweep.
void ApplyPass(FlatExpression& flat, int pass)
{
    FlatExpression out;
    out.operands.reserve(flat.operands.size());
    out.operators.reserve(flat.operators.size());
    out.operands.push_back(std::move(flat.operands.front()));
    for (std::size_t i = 0; i < flat.operators.size(); ++i) {
        if (InPass(flat.operators[i], pass)) {
            out.operands.back() = Apply(flat.operators[i], out.operands.back(), flat.operands[i + 1]);
        } else {
            out.operators.push_back(flat.operators[i]);
            out.operands.push_back(std::move(flat.operands[i + 1]));
        }
    }
    flat = std::move(out);
}

// An expression without parentheses.
Real EvaluateFlat(const std::string& text)
{
    FlatExpression flat = Split(text);
    for (int pass = 1; pass <= 4; ++pass)
        ApplyPass(flat, pass);
    return EvaluateOperand(flat.operands.front());
}

[[noreturn]] void RaiseTooDeep()
{
    RaiseAssign("expression nested more than " + std::to_string(MaxExpressionNesting) + " levels deep");
}

} // namespace

Real EvaluateExpression(const std::string& input)
{
    if (input.empty())
        RaiseAssign("entry cannot be blank");
    if (input.size() > MaxEntryLength)
        RaiseAssign("entry longer than " + std::to_string(MaxEntryLength) + " characters");
    std::string text;
    text.reserve(input.size());
    std::vector<std::size_t> gaps;
    for (char c : input) {
        if (c != ' ' && c != '\t')
            text += c;
        else if (gaps.empty() || gaps.back() != text.size())
            gaps.push_back(text.size());
    }
    RefuseBlanksInsideOperands(text, gaps);
    RefuseJuxtaposition(text);

    // Each parenthesised group is evaluated when it closes and its value takes its place as text, innermost
    // and leftmost first. Groups left open keep their parenthesis and are refused as operands.
    std::vector<std::string> groups(1);
    for (char c : text) {
        if (c == '(') {
            if (groups.size() > static_cast<std::size_t>(MaxExpressionNesting))
                RaiseTooDeep();
            groups.emplace_back();
        } else if (c == ')') {
            if (groups.size() == 1)
                RaiseAssign("() (parentheses) do not match");
            if (groups.back().empty())
                RaiseAssign("entry cannot be blank");
            const Real inner = EvaluateFlat(groups.back());
            groups.pop_back();
            groups.back() += ResultText(inner);
        } else {
            groups.back() += c;
        }
    }
    std::string flat = std::move(groups.front());
    for (std::size_t i = 1; i < groups.size(); ++i)
        flat += '(' + groups[i];
    const Real value = EvaluateFlat(flat);
    // The input file holds double-precision numbers: a larger value could be entered but not saved.
    if (std::fabs(value) > std::numeric_limits<double>::max())
        RaiseOverflow();
    return value;
}

namespace {

std::optional<Real> Constant(std::string_view text)
{
    if (text == "pi")
        return std::numbers::pi_v<Real>;
    if (text == "-pi")
        return -std::numbers::pi_v<Real>;
    if (text == "e")
        return std::exp(Real(1));
    if (text == "-e")
        return -std::exp(Real(1));
    return std::nullopt;
}

const Function* LeadingFunction(std::string_view text)
{
    for (const Function& f : Functions)
        if (text.starts_with(f.name))
            return &f;
    return nullptr;
}

} // namespace

// A function applies to the rest of the operand and a trailing "!" to what precedes it: the chains are
// taken apart in a loop and applied innermost first, so that their length costs no stack.
Real EvaluateOperand(const std::string& operand)
{
    std::string lowered = operand;
    for (std::size_t pos = lowered.find("--"); pos != std::string::npos; pos = lowered.find("--"))
        lowered.erase(pos, 2);
    lowered = LowerCase(lowered);

    std::string_view text = lowered;
    std::vector<const Function*> functions;
    std::size_t factorials = 0;
    std::optional<Real> value = Constant(text);
    while (!value) {
        const Function* f = LeadingFunction(text);
        if (!f)
            break;
        functions.push_back(f);
        text.remove_prefix(f->name.size());
        value = Constant(text);
    }
    while (!value && !text.empty() && text.back() == '!') {
        ++factorials;
        text.remove_suffix(1);
        value = Constant(text);
    }
    if (functions.size() + factorials > static_cast<std::size_t>(MaxExpressionNesting))
        RaiseTooDeep();
    if (!value) {
        if (!text.empty() && text.front() == '$') {
            if (!IsIntegerText(text))
                RaiseAssign("invalid use of $ (hex function)");
            value = static_cast<Real>(IntegerTextValue(text));
        } else {
            value = ParseReal(text, DecimalSeparator());
            if (!value)
                RaiseAssign("invalid character(s) in expression");
        }
    }
    Real result = *value;
    for (std::size_t i = 0; i < factorials; ++i)
        result = Factorial(result);
    for (auto f = functions.rbegin(); f != functions.rend(); ++f)
        result = Checked((*f)->apply(result));
    return result;
}

bool IsFunctionName(const std::string& text)
{
    std::string lower = LowerCase(text);
    if (lower == "!" || lower == "$")
        return true;
    for (const Function& f : Functions)
        if (lower == f.name)
            return true;
    return false;
}

Real Factorial(Real x)
{
    if (std::trunc(x) != x)
        RaiseAssign("! (factoral) applicable to integers only");
    // Every factor is at least 1, so the product grows until it overflows even where k - 1 == k.
    Real product = 1;
    for (Real k = std::fabs(x); k > 1; k -= 1)
        product = Checked(product * k);
    return x < 0 ? -product : product;
}

Real Secant(Real x)
{
    return Divide(1, std::cos(x));
}

Real Cosecant(Real x)
{
    return Divide(1, std::sin(x));
}
