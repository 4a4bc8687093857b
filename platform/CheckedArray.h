#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

// A fixed-size array indexed from 1 to N. Every access is checked: an index from a file or a user
// that is out of range raises instead of reading or writing past the end.
template <typename T, std::size_t N>
class CheckedArray {
public:
    static constexpr std::size_t Capacity = N;

    T& operator[](long long index) { return items_[Offset(index)]; }
    const T& operator[](long long index) const { return items_[Offset(index)]; }

    static constexpr bool InRange(long long index) { return index >= 1 && index <= static_cast<long long>(N); }
    // The place of an index from 1 in storage from 0; raises when the index is out of range.
    static std::size_t Offset(long long index)
    {
        if (!InRange(index))
            throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
        return static_cast<std::size_t>(index - 1);
    }
    void Fill(const T& value) { items_.fill(value); }
    // Every item in index order, for loops over the whole array.
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + N; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + N; }
    bool operator==(const CheckedArray& other) const
    {
#if defined(__x86_64__) || defined(__i386__)
        if constexpr (std::is_same_v<T, long double> && std::numeric_limits<long double>::digits == 64)
            return ExtendedEqual(items_.data(), other.items_.data());
#endif
        return items_ == other.items_;
    }

private:
    // The values compared as the processor compares them, in the x87 extended type. Ten bytes that match are
    // equal values, which the bytes tell at a fraction of the cost, unless they hold a NaN or an encoding the
    // processor refuses; those, and bytes that differ (+0 and -0 are equal), are left to the comparison.
    static bool ExtendedEqual(const long double* a, const long double* b)
    {
        for (std::size_t i = 0; i < N; ++i) {
            std::uint64_t mantissaA;
            std::uint64_t mantissaB;
            std::uint16_t exponentA;
            std::uint16_t exponentB;
            std::memcpy(&mantissaA, &a[i], sizeof mantissaA);
            std::memcpy(&mantissaB, &b[i], sizeof mantissaB);
            std::memcpy(&exponentA, reinterpret_cast<const char*>(&a[i]) + sizeof mantissaA, sizeof exponentA);
            std::memcpy(&exponentB, reinterpret_cast<const char*>(&b[i]) + sizeof mantissaB, sizeof exponentB);
            if (mantissaA == mantissaB && exponentA == exponentB) {
                const unsigned exponent = exponentA & 0x7FFFu;
                const bool integerBit = (mantissaA >> 63) != 0;
                if (exponent != 0x7FFFu && (integerBit || exponent == 0))
                    continue;
            }
            if (!(a[i] == b[i]))
                return false;
        }
        return true;
    }

    std::array<T, N> items_{};
};
