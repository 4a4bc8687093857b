#pragma once

#include <array>
#include <cstddef>

// A one-to-one map between stored codes 0..N-1 and the items of the list that shows them. A code or
// item outside the map gives 0.
template <std::size_t N>
struct CodeItemMap {
    std::array<int, N> itemOfCode;

    constexpr int ItemOf(int code) const
    {
        return code < 0 || code >= static_cast<int>(N) ? 0 : itemOfCode[static_cast<std::size_t>(code)];
    }

    constexpr int CodeOf(int item) const
    {
        for (std::size_t code = 0; code < N; ++code)
            if (itemOfCode[code] == item)
                return static_cast<int>(code);
        return 0;
    }
};
