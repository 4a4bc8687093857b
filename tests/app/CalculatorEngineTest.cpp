#include "app/CalculatorEngine.h"

#include "components/Exceptions.h"
#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Key = CalculatorEngine::Key;

// Keys as text: digits, '.', '+', '-', '*', '/', '=', 'C' clear, 'E' clear entry, 'S' sign, 'B' back,
// 'c' MC, 'r' MR, 'p' M+, 'm' M-.
void Type(CalculatorEngine& calc, std::string_view keys)
{
    for (char k : keys) {
        switch (k) {
        case '.': calc.Press(Key::Point); break;
        case '+': calc.Press(Key::Add); break;
        case '-': calc.Press(Key::Subtract); break;
        case '*': calc.Press(Key::Multiply); break;
        case '/': calc.Press(Key::Divide); break;
        case '=': calc.Press(Key::Equals); break;
        case 'C': calc.Press(Key::Clear); break;
        case 'E': calc.Press(Key::ClearEntry); break;
        case 'S': calc.Press(Key::Sign); break;
        case 'B': calc.Press(Key::Back); break;
        case 'c': calc.Press(Key::MemoryClear); break;
        case 'r': calc.Press(Key::MemoryRecall); break;
        case 'p': calc.Press(Key::MemoryAdd); break;
        case 'm': calc.Press(Key::MemorySubtract); break;
        default: calc.Press(static_cast<Key>(static_cast<int>(Key::D0) + (k - '0')));
        }
    }
}

class Calculator : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    CalculatorEngine calc;
};

TEST_F(Calculator, KeySequences)
{
    struct Case {
        const char* keys;
        const char* display;
    };
    const std::vector<Case> cases = {
        {"", "0.000"},
        {"12", "12"},
        {"1.5", "1.5"},
        {"..5", "0.5"},
        {"007", "7"},
        {"12+3=", "15.000"},
        {"2+3*4=", "20.000"},       // left to right
        {"2+3*", "5.000"},          // the running result shows at each operator
        {"9-+4=", "13.000"},        // a second operator replaces the first
        {"10/4=", "2.500"},
        {"5S", "-5"},
        {"5+2=S", "-7.000"},
        {"123B", "12"},
        {"12+3E4=", "16.000"},
        {"12+3C", "0.000"},
        {"7p2pr", "9.000"},
        {"7p3mr", "4.000"},
        {"4pcr", "0.000"},
        {"8=", "8"},                // equals without an operator keeps the entry
    };
    for (const auto& c : cases) {
        CalculatorEngine fresh;
        std::string keys = c.keys;
        keys.erase(std::remove(keys.begin(), keys.end(), ' '), keys.end());
        Type(fresh, keys);
        EXPECT_EQ(fresh.Display(), c.display) << c.keys;
    }
}

TEST_F(Calculator, TapeRecordsOperandsAndResults)
{
    Type(calc, "12+3*2=");
    EXPECT_EQ(calc.Tape(), (std::vector<std::string>{"12.000 +", "3.000 *", "2.000 =", "30.000"}));
    Type(calc, "5+-");
    EXPECT_EQ(calc.Tape().back(), "5.000 -");
    calc.Press(Key::ClearTape);
    EXPECT_TRUE(calc.Tape().empty());
}

TEST_F(Calculator, DecimalsRewriteTheDisplayAtOnce)
{
    Type(calc, "2/3=");
    EXPECT_EQ(calc.Display(), "0.667");
    calc.SetDecimals(0);
    EXPECT_EQ(calc.Display(), "1");
    EXPECT_EQ(calc.DisplayValue(), 1);
    calc.SetDecimals(12);
    EXPECT_EQ(calc.Decimals(), 10);
    EXPECT_EQ(calc.Display(), "1.0000000000");

    CalculatorEngine typing;
    Type(typing, "3.14159");
    typing.SetDecimals(2);
    EXPECT_EQ(typing.Display(), "3.14");
}

TEST_F(Calculator, UserSeparatorInTheDisplay)
{
    SetDecimalSeparator(',');
    Type(calc, "1.5+1=");
    EXPECT_EQ(calc.Display(), "2,500");
    SetDecimalSeparator('.');
}

TEST_F(Calculator, DivisionByZeroRaisesAndKeepsTheState)
{
    Type(calc, "8/0");
    EXPECT_THROW(calc.Press(Key::Equals), EZeroDivide);
    EXPECT_EQ(calc.Display(), "0");
    Type(calc, "2=");
    EXPECT_EQ(calc.Display(), "4.000");
}

TEST_F(Calculator, OverflowRaises)
{
    Type(calc, "999999999999999999");
    for (int i = 0; i < 30; ++i) {
        try {
            calc.Press(Key::Multiply);
            calc.Press(Key::Equals);
        } catch (const EOverflow&) {
            SUCCEED();
            return;
        }
    }
    FAIL() << "no overflow";
}

} // namespace
