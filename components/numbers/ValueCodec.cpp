/*
 * Turns integers, reals, booleans, texts and lists into tagged bytes and back. The writer appends
 * to its own buffer; the reader moves a position through bytes it does not own, so values must be
 * asked for in the order they were written. A read that meets the wrong tag raises EReadError with
 * the position still on that tag. Reals pass through EncodeExtended and DecodeExtended, which work
 * out the ten bytes by arithmetic and so do not depend on the memory layout of Real.
 */
#include "components/numbers/ValueCodec.h"

#include "components/Exceptions.h"
#include "components/files/TextEncoding.h"

#include <cmath>
#include <cstring>

namespace {

// UTF-8 of one code point; UTF-16 strings may hold code points beyond the Basic Multilingual Plane.
void AppendUtf8(std::string& out, char32_t c)
{
    // The first byte tells the length and the following ones carry six bits each: U+20AC becomes
    // E2 82 AC.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void EncodeExtended(Real value, std::uint8_t out[10])
{
    std::uint64_t mantissa = 0;
    // signbit rather than a comparison with 0, so that negative zero keeps its sign.
    std::uint16_t signExponent = std::signbit(value) ? 0x8000 : 0;
    if (std::isnan(value)) {
        signExponent |= 0x7FFF;
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        signExponent |= 0x7FFF;
        mantissa = 0x8000000000000000ULL;
    } else if (value != 0) {
        int exponent = 0;
        const Real fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
        // The exponent bias is 16383, less one because frexp gives a fraction from 0.5 where the
        // format counts from 1. The value 1 is 0.5 * 2^1, so biased is 16383 and the mantissa
        // 2^63, its top bit stored explicitly.
        int biased = exponent + 16382;
        if (biased <= 0) {
            // Too small for a normal exponent: the mantissa is shifted down instead and the
            // exponent field stays 0, which stands for the same power of two as 1. Hence 63 here
            // and not 64.
            mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 63 + biased));
            biased = 0;
        } else {
            mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        }
        signExponent |= static_cast<std::uint16_t>(biased);
    }
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    out[8] = static_cast<std::uint8_t>(signExponent);
    out[9] = static_cast<std::uint8_t>(signExponent >> 8);
}

Real DecodeExtended(const std::uint8_t in[10])
{
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    const unsigned signExponent = in[8] | (in[9] << 8);
    const int biased = static_cast<int>(signExponent & 0x7FFF);
    if (biased == 0x7FFF)
        throw EReadError("Invalid floating point value");
    // The mantissa counts units of 2^-63, hence the extra 63: for the value 1, 2^63 is scaled by
    // 2^(16383 - 16383 - 63).
    const Real magnitude = std::ldexp(static_cast<Real>(mantissa), (biased == 0 ? 1 : biased) - 16383 - 63);
    return (signExponent & 0x8000) ? -magnitude : magnitude;
}

void ValueWriter::PutLittleEndian(std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        Put(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ValueWriter::WriteInteger(std::int32_t value)
{
    // Through the unsigned 32-bit form, so that the low bytes are the two's complement at each
    // size: -200 takes the Int16 form and is stored as 38 FF.
    const auto bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(value));
    if (value >= -128 && value <= 127) {
        Put(static_cast<std::uint8_t>(ValueTag::Int8));
        PutLittleEndian(bits, 1);
    } else if (value >= -32768 && value <= 32767) {
        Put(static_cast<std::uint8_t>(ValueTag::Int16));
        PutLittleEndian(bits, 2);
    } else {
        Put(static_cast<std::uint8_t>(ValueTag::Int32));
        PutLittleEndian(bits, 4);
    }
}

void ValueWriter::WriteFloat(Real value)
{
    // Checked before the tag is put, so a refused value leaves the buffer as it was.
    if (!std::isfinite(value))
        throw EInvalidOp("Invalid floating point operation");
    std::uint8_t bytes[10];
    EncodeExtended(value, bytes);
    Put(static_cast<std::uint8_t>(ValueTag::Extended));
    bytes_.insert(bytes_.end(), bytes, bytes + 10);
}

void ValueWriter::WriteBoolean(bool value)
{
    Put(static_cast<std::uint8_t>(value ? ValueTag::True : ValueTag::False));
}

void ValueWriter::WriteString(std::string_view text)
{
    const ValueTag tag = !IsAscii(text)        ? ValueTag::Utf8String
                         : text.size() <= 255 ? ValueTag::String
                                              : ValueTag::LString;
    Put(static_cast<std::uint8_t>(tag));
    PutLittleEndian(text.size(), tag == ValueTag::String ? 1 : 4);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// A list stores no count: its values follow the tag until the Null that WriteListEnd puts, so each
// begin needs its end.
void ValueWriter::WriteListBegin()
{
    Put(static_cast<std::uint8_t>(ValueTag::List));
}

void ValueWriter::WriteListEnd()
{
    Put(static_cast<std::uint8_t>(ValueTag::Null));
}

void ValueReader::InvalidValue()
{
    throw EReadError("Invalid property value");
}

const std::uint8_t* ValueReader::Take(std::size_t count)
{
    // position_ never exceeds size_, so the subtraction cannot wrap, whereas adding a huge count
    // to position_ could.
    if (count > size_ - position_)
        throw EReadError("Stream read error");
    const std::uint8_t* start = data_ + position_;
    position_ += count;
    return start;
}

std::uint8_t ValueReader::TakeTag()
{
    return *Take(1);
}

std::uint64_t ValueReader::TakeLittleEndian(int size)
{
    const std::uint8_t* bytes = Take(static_cast<std::size_t>(size));
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

ValueTag ValueReader::NextValue() const
{
    if (AtEnd())
        throw EReadError("Stream read error");
    return static_cast<ValueTag>(data_[position_]);
}

// At the end of the data this raises instead of returning false, so a loop over a list without its
// end mark stops.
bool ValueReader::EndOfList() const
{
    return NextValue() == ValueTag::Null;
}

std::int32_t ValueReader::ReadInteger()
{
    switch (static_cast<ValueTag>(TakeTag())) {
    case ValueTag::Int8:
        return static_cast<std::int8_t>(TakeLittleEndian(1));
    case ValueTag::Int16:
        return static_cast<std::int16_t>(TakeLittleEndian(2));
    case ValueTag::Int32:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(TakeLittleEndian(4)));
    default:
        --position_;
        InvalidValue();
    }
}

Real ValueReader::ReadFloat()
{
    if (NextValue() != ValueTag::Extended)
        return ReadInteger();
    ++position_;
    return DecodeExtended(Take(10));
}

bool ValueReader::ReadBoolean()
{
    switch (NextValue()) {
    case ValueTag::False:
        ++position_;
        return false;
    case ValueTag::True:
        ++position_;
        return true;
    default:
        InvalidValue();
    }
}

std::string ValueReader::ReadString()
{
    const ValueTag tag = NextValue();
    if (tag != ValueTag::String && tag != ValueTag::LString && tag != ValueTag::WString &&
        tag != ValueTag::Utf8String)
        InvalidValue();
    ++position_;
    const std::size_t length = static_cast<std::size_t>(TakeLittleEndian(tag == ValueTag::String ? 1 : 4));
    if (tag == ValueTag::Utf8String) {
        const std::uint8_t* bytes = Take(length);
        return std::string(reinterpret_cast<const char*>(bytes), length);
    }
    if (tag != ValueTag::WString) {
        const std::uint8_t* bytes = Take(length);
        return Windows1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), length));
    }
    // Compared by halving the rest, since length * 2 could overflow a 32-bit size_t.
    if (length > (size_ - position_) / 2)
        throw EReadError("Stream read error");
    const std::uint8_t* units = Take(length * 2);
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        char32_t c = units[2 * i] | (units[2 * i + 1] << 8);
        // A high and a low surrogate make one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
        // = 0x1F600. The second unit is then skipped.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length) {
            const char32_t low = units[2 * i + 2] | (units[2 * i + 3] << 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        // A half without its partner becomes the replacement character; joined pairs lie above
        // this range.
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        AppendUtf8(out, c);
    }
    return out;
}

void ValueReader::ReadListBegin()
{
    if (NextValue() != ValueTag::List)
        InvalidValue();
    ++position_;
}

void ValueReader::ReadListEnd()
{
    if (NextValue() != ValueTag::Null)
        InvalidValue();
    ++position_;
}
