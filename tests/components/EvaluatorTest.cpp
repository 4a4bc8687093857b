#include "components/numbers/Evaluator.h"

#include "components/Exceptions.h"
#include "platform/DecimalSeparator.h"
#include "tests/components/DataEditSeparatorScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>

namespace {

class Evaluator : public ::testing::Test {
private:
    UserSeparatorScope period_{'.'};
};

template <class Error>
void ExpectMessage(const std::string& text, const std::string& message)
{
    try {
        EvaluateExpression(text);
        ADD_FAILURE() << "no error for '" << text.substr(0, 40) << "'";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), message) << text.substr(0, 40);
    }
}

struct ValueCase {
    const char* text;
    Real expected;
};

TEST_F(Evaluator, ValuesOfSampleExpressions)
{
    const ValueCase cases[] = {
        {"2+3*4", 14},
        {"2^3^2", 64},
        {"-2^2", 4},
        {"2^-1", 0.5L},
        {"2^(0-1)", 0.5L},
        {"0^5", 0},
        {"7^0", 1},
        {"10-2-3", 5},
        {"5-(0-3)", 8},
        {"2*abs(-3)", 6},
        {"12/4/3", 1},
        {"7%3", 1},
        {"-7%3", -1},
        {"7.9%3", 1},
        {"2&3", 1},
        {"0&1", 0},
        {"1&0", 0},
        {"0|0", 0},
        {"0|5", 1},
        {"3|0", 1},
        {"1+1=2", 1},
        {"2=2=2", 0},
        {"SQRT(16)", 4},
        {"sqrt16", 4},
        {"sqrt16!", std::sqrt(Real(20922789888000))},
        {"3!", 6},
        {"(0-3)!", -6},
        {"0!", 1},
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"round(-2.5)", -2},
        {"ceil(1.2)", 2},
        {"floor(-1.2)", -2},
        {"int(-2.7)", -2},
        {"frac(-2.75)", -0.75L},
        {"$FF", 255},
        {"$ff+1", 256},
        {"$7FFFFFFF", 2147483647},
        {"--5", 5},
        {"5--3", 8},
        {" 12 ", 12},
        {"\t3\t*\t2", 6},
        {"1 + 2 * 3", 7},
        {"5 - -3", 8},
        {"2 * ( 3 )", 6},
        {"sin 0 + 2", 2},
        {"1e-5 * 2 ", 2e-5L},
        {"1e-5*2", 2e-5L},
        {"1E3+1", 1001},
        {"pi", std::numbers::pi_v<Real>},
        {"-PI", -std::numbers::pi_v<Real>},
        {"e", std::exp(Real(1))},
        {"-e", -std::exp(Real(1))},
        {"12*2.54", 30.48L},
        {"((2+3))*(4)", 20},
        {"2*(3+(4-1))", 12},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(EvaluateExpression(c.text), c.expected) << c.text;
}

TEST_F(Evaluator, PiIsTheExtendedValue)
{
    const Real pi = EvaluateExpression("pi");
    std::uint64_t mantissa = 0;
    std::uint16_t exponent = 0;
    std::memcpy(&mantissa, &pi, sizeof mantissa);
    std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&pi) + sizeof mantissa, sizeof exponent);
    EXPECT_EQ(mantissa, 0xC90FDAA22168C235ULL);
    EXPECT_EQ(exponent, 0x4000);
}

TEST_F(Evaluator, FunctionsNestAndTakeTheirOwnMinus)
{
    EXPECT_EQ(EvaluateExpression("cosec(1)"), 1 / std::sin(Real(1)));
    EXPECT_EQ(EvaluateExpression("csc(1)"), EvaluateExpression("cosec(1)"));
    EXPECT_EQ(EvaluateExpression("sec(1)"), 1 / std::cos(Real(1)));
    EXPECT_EQ(EvaluateExpression("cotan(1)"), 1 / std::tan(Real(1)));
    EXPECT_EQ(EvaluateExpression("cos(-1)"), std::cos(Real(-1)));
    EXPECT_EQ(EvaluateExpression("cos-1"), std::cos(Real(-1)));
    EXPECT_EQ(EvaluateExpression("sinsin1"), std::sin(std::sin(Real(1))));
    volatile Real half = 0.5L;
    volatile Real two = 2;
    EXPECT_EQ(EvaluateExpression("arctanh(0.5)"), std::atanh(half));
    EXPECT_EQ(EvaluateExpression("arccosh2"), std::acosh(two));
    EXPECT_EQ(EvaluateExpression("arcsinh2"), std::asinh(two));
    EXPECT_EQ(EvaluateExpression("tanh1"), std::tanh(Real(1)));
    EXPECT_NEAR(static_cast<double>(EvaluateExpression("sqrt(2)/2")), std::sqrt(2.0) / 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(EvaluateExpression("ln(e)")), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(EvaluateExpression("log(1000)")), 3.0, 1e-15);
    // The argument is evaluated once and spliced back with 18 significant digits.
    EXPECT_EQ(EvaluateExpression("(1/3)*3"), 0.999999999999999999L);
}

struct FailureCase {
    const char* text;
    const char* reason;
};

TEST_F(Evaluator, UnreadableEntriesGiveTheirReason)
{
    const FailureCase cases[] = {
        {"", "entry cannot be blank"},
        {"()", "entry cannot be blank"},
        {"2*( )", "entry cannot be blank"},
        {"   ", "invalid expression"},
        {"5+", "invalid expression"},
        {"5-", "invalid expression"},
        {"2(3)", "invalid expression"},
        {"2(0-3)", "invalid expression"},
        {"(2)(3)", "invalid expression"},
        {"(2)3", "invalid expression"},
        {"(2).5", "invalid expression"},
        // A blank or tab inside a number would join two numbers into one nobody typed.
        {"12 5", "invalid expression"},
        {" 1 2 ", "invalid expression"},
        {"111\t222", "invalid expression"},
        {"1 .5", "invalid expression"},
        {"1. 5", "invalid expression"},
        {"1.5 E3", "invalid expression"},
        {"1e 5", "invalid expression"},
        {"1e -5", "invalid expression"},
        {"1e- 5", "invalid expression"},
        {"$ FF", "invalid expression"},
        {"sin 1 2", "invalid expression"},
        {"2*3 4", "invalid expression"},
        {"2.(5)", "invalid expression"},
        {"1e(2)", "invalid expression"},
        {"pi(2)", "invalid expression"},
        {"3!(2)", "invalid expression"},
        {"+5", "invalid character(s) in expression"},
        {"5++3", "invalid character(s) in expression"},
        {"(2", "invalid character(s) in expression"},
        {"e-1", "invalid character(s) in expression"},
        {"-cos(0)", "invalid character(s) in expression"},
        {"2..5", "invalid character(s) in expression"},
        {"abc", "invalid character(s) in expression"},
        {"sqrt", "invalid character(s) in expression"},
        {"inf", "invalid character(s) in expression"},
        {"nan", "invalid character(s) in expression"},
        {"0x1p3", "invalid character(s) in expression"},
        {"1e99999", "invalid character(s) in expression"},
        {"2)", "() (parentheses) do not match"},
        {"(1))", "() (parentheses) do not match"},
        {"2.5!", "! (factoral) applicable to integers only"},
        {"$FG", "invalid use of $ (hex function)"},
        {"$", "invalid use of $ (hex function)"},
        {"$80000000", "invalid use of $ (hex function)"},
        {"$-1", "invalid use of $ (hex function)"},
    };
    for (const FailureCase& c : cases)
        ExpectMessage<EAssignError>(c.text, std::string("Entry could not be evaluated:\r") + c.reason);
}

TEST_F(Evaluator, LongAndDeeplyNestedEntriesAreRefused)
{
    auto repeat = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    const std::string tooLong = "Entry could not be evaluated:\rentry longer than 1000 characters";
    const std::string tooDeep = "Entry could not be evaluated:\rexpression nested more than 100 levels deep";
    ExpectMessage<EAssignError>("3" + std::string(50000, '!'), tooLong);
    ExpectMessage<EAssignError>(repeat("sin", 50000) + "1", tooLong);
    ExpectMessage<EAssignError>(repeat("sin", 101) + "1", tooDeep);
    ExpectMessage<EAssignError>("3" + std::string(101, '!'), tooDeep);
    ExpectMessage<EAssignError>(repeat("abs", 60) + "3" + std::string(41, '!'), tooDeep);
    ExpectMessage<EAssignError>(std::string(101, '(') + "1" + std::string(101, ')'), tooDeep);
    // At the limits the entries still evaluate.
    EXPECT_EQ(EvaluateExpression(repeat("sin", 100) + "0"), 0);
    EXPECT_EQ(EvaluateExpression(std::string(100, '(') + "2" + std::string(100, ')')), 2);
    EXPECT_EQ(EvaluateExpression("3!!"), 720);
    EXPECT_EQ(EvaluateExpression("1" + repeat("+1", 499) + " "), 500);
    EXPECT_EQ(EvaluateExpression(repeat("(1)+", 199) + "(1)"), 200);
}

enum class Fault { ZeroDivide, InvalidOp, Overflow, IntegerDivide };

struct FaultCase {
    const char* text;
    Fault fault;
};

TEST_F(Evaluator, FloatingPointFaultsRaiseTheirOwnErrors)
{
    const FaultCase cases[] = {
        {"1/0", Fault::ZeroDivide},
        {"0/0", Fault::InvalidOp},
        {"0^-1", Fault::ZeroDivide},
        {"sqrt(0-1)", Fault::InvalidOp},
        {"ln(0)", Fault::ZeroDivide},
        {"log(0)", Fault::ZeroDivide},
        {"ln(0-1)", Fault::InvalidOp},
        {"log(0-2)", Fault::InvalidOp},
        {"arcsin(2)", Fault::InvalidOp},
        {"arccos(0-2)", Fault::InvalidOp},
        {"arccosh(0.5)", Fault::InvalidOp},
        {"arctanh(1)", Fault::ZeroDivide},
        {"arctanh(2)", Fault::InvalidOp},
        {"cotan(0)", Fault::ZeroDivide},
        {"csc(0)", Fault::ZeroDivide},
        {"(0-8)^(1/3)", Fault::InvalidOp},
        {"1e4000*1e4000", Fault::Overflow},
        {"1e4900+1e4932*10", Fault::Overflow},
        {"10^5000", Fault::Overflow},
        {"2^20000", Fault::Overflow},
        {"sinh(100000)", Fault::Overflow},
        {"1755!", Fault::Overflow},
        {"1e30!", Fault::Overflow},
        {"7%0", Fault::IntegerDivide},
        {"7%0.5", Fault::IntegerDivide},
        {"1e30%7", Fault::InvalidOp},
        {"7%1e30", Fault::InvalidOp},
        {"round(1e30)", Fault::InvalidOp},
        {"ceil(1e10)", Fault::InvalidOp},
        {"floor(0-1e10)", Fault::InvalidOp},
    };
    for (const FaultCase& c : cases) {
        switch (c.fault) {
        case Fault::ZeroDivide:
            EXPECT_THROW(EvaluateExpression(c.text), EZeroDivide) << c.text;
            break;
        case Fault::InvalidOp:
            EXPECT_THROW(EvaluateExpression(c.text), EInvalidOp) << c.text;
            break;
        case Fault::Overflow:
            EXPECT_THROW(EvaluateExpression(c.text), EOverflow) << c.text;
            break;
        case Fault::IntegerDivide:
            EXPECT_THROW(EvaluateExpression(c.text), EDivByZero) << c.text;
            break;
        }
    }
    ExpectMessage<EZeroDivide>("1/0", "Floating point division by zero");
    ExpectMessage<EInvalidOp>("0/0", "Invalid floating point operation");
    ExpectMessage<EOverflow>("1e4000*1e4000", "Floating point overflow");
    ExpectMessage<EDivByZero>("7%0", "Division by zero");
}

TEST_F(Evaluator, LargestFactorialAndIntegerRangesStillWork)
{
    // Intermediate values keep the extended range; an entered value must fit the double of the input file.
    EXPECT_NEAR(EvaluateExpression("1754!/1753!"), 1754, 1e-12L);
    EXPECT_TRUE(std::isfinite(EvaluateExpression("170!")));
    EXPECT_THROW(EvaluateExpression("171!"), EOverflow);
    EXPECT_EQ(EvaluateExpression("1.7976931348623157e308"), 1.7976931348623157e308L);
    EXPECT_THROW(EvaluateExpression("1e400"), EOverflow);
    EXPECT_THROW(EvaluateExpression("-1.798e308"), EOverflow);
    // Without parentheses the argument is not rounded to 18 digits on the way.
    EXPECT_EQ(EvaluateExpression("round9223372036854775807"), 9223372036854775807.0L);
    EXPECT_THROW(EvaluateExpression("round(9223372036854775807)"), EInvalidOp);
    EXPECT_EQ(EvaluateExpression("-9223372036854775808%-1"), 0);
    EXPECT_EQ(EvaluateExpression("ceil(2147483646.5)"), 2147483647);
    EXPECT_EQ(EvaluateExpression("floor(0-2147483648)"), -2147483648.0L);
}

TEST_F(Evaluator, UsesTheUsersDecimalComma)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(EvaluateExpression("2,5*2"), 5);
    // Intermediate results are spliced back with the comma and read again.
    EXPECT_EQ(EvaluateExpression("(1/4)*2"), 0.5L);
    EXPECT_EQ(EvaluateExpression("round(2,5)"), 2);
    EXPECT_EQ(EvaluateExpression("1,5e-1"), 0.15L);
    EXPECT_THROW(EvaluateExpression("(2),5"), EAssignError);
    ExpectMessage<EAssignError>("2.5", "Entry could not be evaluated:\rinvalid character(s) in expression");
}

TEST(EvaluatorRoutines, NamesFactorialAndReciprocals)
{
    for (const char* name : {"sin", "COS", "arctanh", "round", "sqrt", "!", "$", "csc"})
        EXPECT_TRUE(IsFunctionName(name)) << name;
    for (const char* name : {"", "pi", "e", "si", "sinsin", "-"})
        EXPECT_FALSE(IsFunctionName(name)) << name;
    EXPECT_EQ(Factorial(5), 120);
    EXPECT_EQ(Factorial(-3), -6);
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_THROW(Factorial(2.5L), EAssignError);
    EXPECT_EQ(Secant(0), 1);
    EXPECT_THROW(Cosecant(0), EZeroDivide);
    EXPECT_EQ(EvaluateOperand("--sqrt16"), 4);
    EXPECT_EQ(EvaluateOperand("5!"), 120);
}

} // namespace
