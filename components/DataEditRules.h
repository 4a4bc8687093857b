#pragma once

#include "platform/Real.h"

#include <functional>
#include <stdexcept>
#include <string>

// Refusals of the numeric entry box, caught by the box itself.
class EIntError : public std::runtime_error {
public:
    EIntError() : std::runtime_error("") {}
};
class EMinError : public std::runtime_error {
public:
    EMinError() : std::runtime_error("") {}
};
class EMaxError : public std::runtime_error {
public:
    EMaxError() : std::runtime_error("") {}
};

// Significant digits of an entry value's text: one fewer than the 15 the input file carries, so that
// the rounding of a unit conversion there and back (the force factors multiply to 1 + 4e-15) never
// shows: 60000 lbs/in^2 taken to SI and back still reads 60000.
inline constexpr int EntryDigits = 14;

// Text of an entry value: "$" and at least four upper-case hexadecimal digits of the value rounded
// half to even, or the general format with EntryDigits significant digits and the user's decimal
// separator: 12.7 reads 12.7 whatever its last binary digits.
std::string FormatEntryNumber(bool hex, Real value);

// Raises EIntError when the value has a fractional part.
void CheckIntegerEntry(Real value);

// The rules of the numeric entry box without its window: the text, the accepted range, the
// integer-only flag, the units template of the bound label and the validation run when the box is
// left. The widget feeds typed text in and shows what the rules report.
class DataEditRules {
public:
    static constexpr Real DefaultMinVal = -1.18973149535723176e100L;
    static constexpr Real DefaultMaxVal = 1.18973149535723176e100L;

    // The outcome of a validation; a refused entry carries the message the box shows.
    struct Validation {
        bool ok = false;
        std::string message;
    };

    DataEditRules();

    const std::string& Text() const { return text_; }
    // The text as typed by the user; nothing is checked until Validate.
    void SetText(const std::string& text);

    // The value of the text; raises what the evaluator raises. While the box shows the text the rules
    // wrote for a value, that value itself, so that an untouched box gives back exactly what it was given.
    Real Number() const;
    // Clamps into the range (except while initializing) and shows the value.
    void SetNumber(Real value);

    Real MinVal() const { return minVal_; }
    void SetMinVal(Real value);
    Real MaxVal() const { return maxVal_; }
    void SetMaxVal(Real value);
    bool IntegerOnly() const { return integerOnly_; }
    void SetIntegerOnly(bool integerOnly);

    // Unit system: 1 US customary, 2 SI, 3 letters only; other values are clamped into 1..3.
    int Units() const { return units_; }
    void SetUnits(int units);
    void SetUnitsString(const std::string& unitsString);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Between BeginInit and EndInit the setters store their values as given, so the order in which a
    // dialog configures the box cannot clamp a value or raise.
    void BeginInit() { initializing_ = true; }
    void EndInit() { initializing_ = false; }
    // One-call configuration of a box: range, flag and value stored without clamping among them.
    void Configure(Real minVal, Real maxVal, bool integerOnly, Real number);

    // Evaluates the text, checks it and replaces it by the value's text. A refused entry keeps its
    // text (or shows the violated bound) and returns the message to show. Floating-point errors of
    // the evaluator are not answered here and leave OK false.
    Validation Validate();
    bool OK() const { return ok_; }

    // The template with the unit names of the active system ("F/L^2" -> "lbs/in^2").
    std::string ExpandUnitsString() const;
    // Caption of the bound label: the caption, and " (" + units + ")" when there is a template.
    std::string LabelText() const;

    // True when a key typed over a fully selected text should extend the value instead of replacing
    // it: an operator typed while the whole text is selected.
    static bool ExtendsSelection(char key, int selectionLength, int textLength);

    // Called whenever the rules change the text or the label themselves.
    std::function<void()> onTextChanged;
    std::function<void()> onLabelChanged;

private:
    void ReplaceText(const std::string& text);
    void ShowValue(Real value);
    void LabelChanged();

    std::string text_ = "0";
    // The value behind the text the rules last wrote, and that text.
    Real shownValue_ = 0;
    std::string shownText_ = "0";
    bool integerOnly_ = false;
    bool hex_ = false;
    Real minVal_ = DefaultMinVal;
    Real maxVal_ = DefaultMaxVal;
    int units_ = 1;
    std::string unitsString_;
    std::string caption_;
    bool enabled_ = true;
    bool ok_ = false;
    bool initializing_ = false;
};
