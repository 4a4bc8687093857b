#pragma once

#include "platform/Real.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The tagged value encoding of stored component data (the tables' column stream, the units catalogue
// file): every value is one tag byte followed by its bytes, little-endian.
enum class ValueTag : std::uint8_t {
    Null = 0, // end of list
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5, // 64-bit mantissa, then 16-bit sign and exponent
    String = 6,   // 1-byte length, 8-bit characters
    False = 8,
    True = 9,
    LString = 12,    // 4-byte length, 8-bit characters
    WString = 18,    // 4-byte count of UTF-16 code units
    Utf8String = 20, // 4-byte length in bytes, UTF-8
};

// Bytes that do not hold the value asked for, or end too early.
class EReadError : public std::runtime_error {
public:
    explicit EReadError(const std::string& message) : std::runtime_error(message) {}
};

class ValueWriter {
public:
    // Integers take the shortest of the three integer forms.
    void WriteInteger(std::int32_t value);
    void WriteFloat(Real value); // Extended
    void WriteBoolean(bool value);
    // A UTF-8 text: plain ASCII as an 8-bit string (1-byte length up to 255, else 4-byte), other text as
    // UTF-8.
    void WriteString(std::string_view text);
    void WriteListBegin();
    void WriteListEnd();

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void Put(std::uint8_t byte) { bytes_.push_back(byte); }
    void PutLittleEndian(std::uint64_t value, int size);

    std::vector<std::uint8_t> bytes_;
};

// Reads values in order. Every read checks the tag and the remaining length first and raises EReadError
// without reading past the end.
class ValueReader {
public:
    ValueReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // The reader refers to the bytes, which must outlive it.
    explicit ValueReader(const std::vector<std::uint8_t>& bytes) : ValueReader(bytes.data(), bytes.size()) {}
    explicit ValueReader(std::vector<std::uint8_t>&&) = delete;

    // The tag of the next value, without reading it.
    ValueTag NextValue() const;
    bool AtEnd() const { return position_ >= size_; }

    std::int32_t ReadInteger();
    // Extended values; integer values are accepted as well. Infinities and NaN are refused.
    Real ReadFloat();
    bool ReadBoolean();
    // A text as UTF-8; 8-bit strings are Windows-1252.
    std::string ReadString();
    void ReadListBegin();
    void ReadListEnd();
    // The next value is the end of a list.
    bool EndOfList() const;

private:
    std::uint8_t TakeTag();
    const std::uint8_t* Take(std::size_t count);
    std::uint64_t TakeLittleEndian(int size);
    [[noreturn]] static void InvalidValue();

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// The 10-byte Extended form of a real: portable, exact for the 80-bit Real.
void EncodeExtended(Real value, std::uint8_t out[10]);
// Raises EReadError for the forms of infinity and NaN.
Real DecodeExtended(const std::uint8_t in[10]);
