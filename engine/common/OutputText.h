#pragma once

#include "components/numbers/QuickNumberText.h"
#include "platform/Real.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace kalno::engine {

// Text that the engine writes: lines ended by CR LF, numbers with '.' and never infinite or NaN.
class OutputText {
public:
    // A number word with `precision` significant digits; raises EInvalidOp for a non-finite value, so that no
    // such number reaches a file.
    static std::string Number(Real value, int precision = 12);
    // A number of the input with every digit the input file gives it (its long reals have fifteen), so that the
    // report's echo of the input shows what the user gave, not a rounding of it.
    static std::string GivenNumber(Real value);
    static constexpr int InputFileDigits = 15;
    static void AppendNumber(std::string& out, Real value, int precision = 12);
    // The number right-aligned in a field of `width` characters.
    static std::string Field(Real value, int width, int precision = 6);
    static std::string Field(std::string_view text, int width);
    // Field(value, width, precision) appended to `out`.
    static void AppendField(std::string& out, Real value, int width, int precision = 6);

    OutputText() = default;
    OutputText(const OutputText&) = delete;
    OutputText& operator=(const OutputText&) = delete;
    OutputText(OutputText&& other) noexcept : joined_(std::move(other.joined_)), text_(std::move(other.text_)) {}
    OutputText& operator=(OutputText&& other) noexcept;
    // A long text leaves its storage for the next that reserves as much (Recycle), and those it took over too.
    ~OutputText();

    OutputText& Line(std::string_view text = {});
    // A line of twelve-digit number words one blank apart.
    OutputText& Words(std::initializer_list<Real> values);
    // The same line between texts made beforehand, blanks and all: the words that the lines of every load case
    // repeat are made once.
    OutputText& Words(std::string_view before, std::initializer_list<Real> values, std::string_view after);
    // A number of a line of words with its twelve digits there, for a line of fewer digits of the same number,
    // which takes its digits from them rather than round the real again (FieldsOfWords).
    struct WordNumber {
        std::uint64_t significand = 0; // the real's bits
        std::uint32_t signAndExponent = 0;
        int pointPosition = 0;
        std::uint64_t digits = 0; // 0 where the words took another road than the quick one
        std::uint64_t leading = 0; // the text of the first eight digits, as QuickDigits has it
    };
    // Words(before, values, after), keeping the first kept.size() (at most RememberedColumns) numbers in `kept`.
    OutputText& Words(std::string_view before, std::initializer_list<Real> values, std::string_view after,
                      std::span<WordNumber> kept);
    // A line of numbers each right-aligned in a field of `width` characters, as AppendField writes them.
    OutputText& Fields(std::initializer_list<Real> values, int width, int precision = 6);
    // The same line after a text made beforehand.
    OutputText& Fields(std::string_view before, std::initializer_list<Real> values, int width, int precision = 6);
    // The same line of numbers kept from lines of words.
    OutputText& FieldsOfWords(std::string_view before, std::initializer_list<WordNumber> numbers, int width,
                              int precision);
    // The text of another writer, lines and all.
    OutputText& Append(const OutputText& other);
    // The same, as a part of this text that is written where it stands rather than copied into it: the texts of a
    // large run's load cases come to megabytes, which a file takes part by part (Parts). `other` must outlive this
    // text and stay as it is.
    OutputText& Join(const OutputText& other);
    // The same for a text that this one takes over.
    OutputText& Join(OutputText&& other);
    // The text of a writer that joined no other.
    const std::string& str() const;
    // The text itself, its parts joined, leaving this writer empty.
    std::string TakeText();
    // The text as the parts it stands in, in their order; none for an empty text.
    std::vector<std::string_view> Parts() const;
    // Room for `bytes` more, so that a long text grows without copying itself again and again; the storage of
    // an earlier long text where one is large enough.
    void Reserve(std::size_t bytes);
    // Keeps the storage of a long text for a later Reserve: the outputs of a large run come to tens of
    // megabytes, which fresh from the system cost a page fault for every page.
    static void Recycle(std::string&& text);

    // The rounded digits of the last number of each column of the lines, in the form the number text's quick road
    // lays out: a column often repeats its value from line to line (a section's stiffness, the multipliers), and
    // its text is then laid out again without being rounded again. Named here for the writers of the lines.
    // The quick road rounds into `digits` in place, and lays them out from there: digits copied to and fro
    // would be read back at a width other than the one they were stored at, which waits for the stores.
    struct RecentNumber {
        quick_number_text::QuickDigits digits;
        std::uint64_t significand = 0;
        std::uint32_t signAndExponent = ~std::uint32_t(0); // matches no real
        int precision = 0;
    };
    static constexpr std::size_t RememberedColumns = 16;

private:
    // A text joined after the first `at` bytes of text_: one this text took over, or another writer's.
    struct Joined {
        std::size_t at = 0;
        std::string own;
        std::string_view other;
        bool owned = false;
    };

    std::vector<Joined> joined_;
    // The text written here, what was joined standing between its lines; one string for all of it, so that a
    // text with others joined takes its storage as one without them would.
    std::string text_;
    std::array<RecentNumber, RememberedColumns> recent_{};
};

} // namespace kalno::engine
