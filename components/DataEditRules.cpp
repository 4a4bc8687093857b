#include "components/DataEditRules.h"

#include "components/units/CaptionText.h"

#include "components/numbers/Evaluator.h"
#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "components/numbers/NumberUtils.h"
#include "components/StringUtils.h"
#include "components/units/UnitsCodes.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr Real Int32Min = -2147483648.0L;
constexpr Real Int32Max = 2147483647.0L;

struct UnitToken {
    const char* text;
    int kind;
};

// The first token found in each list is the one the label shows.
constexpr UnitToken ForceTokens[] = {{"F6", 9}, {"F5", 7}, {"F4", 6}, {"F2", 2}, {"F1", 1}, {"F", 0}};
constexpr UnitToken LengthTokens[] = {{"L2", 5}, {"L1", 4}, {"L3", 8}, {"L", 3}};

template <std::size_t N>
std::string ReplaceFirstTokenFound(const std::string& text, const UnitToken (&tokens)[N], int system)
{
    for (const UnitToken& t : tokens)
        if (text.find(t.text) != std::string::npos)
            return ReplaceAll(text, t.text, UnitNames[static_cast<std::size_t>(system - 1)][static_cast<std::size_t>(t.kind)]);
    return text;
}

} // namespace

std::string FormatEntryNumber(bool hex, Real value)
{
    if (!hex)
        return FormatGeneral(value, EntryDigits, DecimalSeparator());
    // A negative value shows its 64-bit two's complement pattern.
    auto bits = static_cast<std::uint64_t>(FloatRound(value));
    char buffer[20];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits(buffer, end);
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return "$" + digits;
}

void CheckIntegerEntry(Real value)
{
    if (std::trunc(value) != value)
        throw EIntError();
}

DataEditRules::DataEditRules() = default;

void DataEditRules::SetText(const std::string& text)
{
    text_ = text;
}

void DataEditRules::ReplaceText(const std::string& text)
{
    text_ = text;
    if (onTextChanged)
        onTextChanged();
}

Real DataEditRules::Number() const
{
    if (!hex_ && text_ == shownText_)
        return shownValue_;
    return EvaluateExpression(text_);
}

void DataEditRules::ShowValue(Real value)
{
    shownValue_ = value;
    shownText_ = FormatEntryNumber(hex_, value);
    ReplaceText(shownText_);
}

void DataEditRules::SetNumber(Real value)
{
    if (!initializing_)
        value = std::max(minVal_, std::min(value, maxVal_));
    ShowValue(value);
}

void DataEditRules::SetMinVal(Real value)
{
    if (initializing_) {
        minVal_ = value;
        return;
    }
    value = std::min(value, maxVal_);
    if (integerOnly_)
        value = std::clamp(value, Int32Min, Int32Max);
    minVal_ = value;
    if (value > Number())
        SetNumber(value);
}

void DataEditRules::SetMaxVal(Real value)
{
    if (initializing_) {
        maxVal_ = value;
        return;
    }
    value = std::max(value, minVal_);
    if (integerOnly_)
        value = std::clamp(value, Int32Min, Int32Max);
    maxVal_ = value;
    if (Number() > value)
        SetNumber(value);
}

void DataEditRules::SetIntegerOnly(bool integerOnly)
{
    integerOnly_ = integerOnly;
    if (integerOnly && !initializing_) {
        SetMaxVal(maxVal_);
        SetMinVal(minVal_);
    }
}

void DataEditRules::Configure(Real minVal, Real maxVal, bool integerOnly, Real number)
{
    BeginInit();
    minVal_ = minVal;
    maxVal_ = maxVal;
    integerOnly_ = integerOnly;
    SetNumber(number);
    EndInit();
}

void DataEditRules::SetUnits(int units)
{
    units_ = std::clamp(units, UnitSystemUSCS, UnitSystemNone);
    LabelChanged();
}

void DataEditRules::SetUnitsString(const std::string& unitsString)
{
    unitsString_ = unitsString;
    LabelChanged();
}

void DataEditRules::SetCaption(const std::string& caption)
{
    caption_ = caption;
    LabelChanged();
}

void DataEditRules::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    LabelChanged();
}

void DataEditRules::LabelChanged()
{
    if (onLabelChanged)
        onLabelChanged();
}

DataEditRules::Validation DataEditRules::Validate()
{
    ok_ = false;
    try {
        Real value = Number();
        if (integerOnly_)
            CheckIntegerEntry(value);
        if (value < minVal_)
            throw EMinError();
        if (value > maxVal_)
            throw EMaxError();
        ShowValue(value);
        ok_ = true;
        return {true, {}};
    } catch (const EAssignError& e) {
        return {false, integerOnly_ ? "Entry must be a valid integer." : e.what()};
    } catch (const EIntError&) {
        return {false, "Entry must be an integer."};
    } catch (const EMinError&) {
        SetNumber(minVal_);
        return {false, "Entry must be greater than or equal to " + FormatEntryNumber(hex_, minVal_)};
    } catch (const EMaxError&) {
        SetNumber(maxVal_);
        return {false, "Entry must be less than or equal to " + FormatEntryNumber(hex_, maxVal_)};
    }
}

std::string DataEditRules::ExpandUnitsString() const
{
    if (units_ == UnitSystemNone)
        return unitsString_;
    std::string text = ReplaceFirstTokenFound(unitsString_, ForceTokens, units_);
    return MomentUnitAsWritten(ReplaceFirstTokenFound(text, LengthTokens, units_), units_);
}

std::string DataEditRules::LabelText() const
{
    if (unitsString_.empty())
        return caption_;
    return CaptionWithUnit(caption_, ExpandUnitsString());
}

bool DataEditRules::ExtendsSelection(char key, int selectionLength, int textLength)
{
    static constexpr std::string_view operators = "+-/*^=%!";
    return selectionLength == textLength && operators.find(key) != std::string_view::npos;
}
