#pragma once

#include "platform/CheckedArray.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

// A fixed-size array indexed from 1 to N, every access checked like a CheckedArray, whose items each live
// on the heap: for items so large that N of them side by side would make one block that is slow to get
// and to clear. An item that has only been read shares one value with others (a default-constructed T, or the
// value given to Share), so that an array of untouched items costs neither memory nor clearing, and ChangeEach
// changes such a shared value once. Writing access first gives the item a copy of its own, which it keeps from
// then on: a reference got for writing stays the item's. Copies are deep.
template <typename T, std::size_t N>
class BoxedArray {
public:
    static constexpr std::size_t Capacity = N;

    BoxedArray() { Share(DefaultValue()); }
    BoxedArray(const BoxedArray& other) : items_(other.items_) {}
    BoxedArray(BoxedArray&&) noexcept = default;
    BoxedArray& operator=(const BoxedArray& other)
    {
        if (this != &other)
            items_ = other.items_;
        return *this;
    }
    BoxedArray& operator=(BoxedArray&&) noexcept = default;

    T& operator[](long long index) { return items_[CheckedArray<char, N>::Offset(index)].Own(); }
    const T& operator[](long long index) const { return items_[CheckedArray<char, N>::Offset(index)].Value(); }

    // Makes every item the value, shared until an item is written; for a new array, as items of their own go.
    void Share(std::shared_ptr<const T> value)
    {
        for (Item& item : items_)
            item = Item(value);
    }
    // The same for one item.
    void Share(long long index, std::shared_ptr<const T> value)
    {
        items_[CheckedArray<char, N>::Offset(index)] = Item(std::move(value));
    }

    // Calls change(item) for every item of the arrays; items that share a value keep sharing it, changed once
    // for all the arrays.
    template <typename Change>
    static void ChangeEach(std::initializer_list<BoxedArray*> arrays, Change&& change)
    {
        std::shared_ptr<const T> source;
        std::shared_ptr<const T> changed;
        for (BoxedArray* array : arrays)
            for (Item& item : array->items_) {
                if (item.own) {
                    change(*item.own);
                    continue;
                }
                if (item.shared != source) {
                    source = item.shared;
                    auto copy = std::make_shared<T>(*source);
                    change(*copy);
                    changed = std::move(copy);
                }
                item.shared = changed;
            }
    }

    bool operator==(const BoxedArray& other) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (!items_[i].SameAs(other.items_[i]))
                return false;
        return true;
    }

private:
    // An item's own value, or the value it shares.
    struct Item {
        Item() = default;
        explicit Item(std::shared_ptr<const T> value) : shared(std::move(value)) {}
        Item(const Item& other)
            : own(other.own ? std::make_unique<T>(*other.own) : nullptr), shared(other.shared) {}
        Item(Item&&) noexcept = default;
        // An item with a value of its own takes the other's value in place, so that references to it stay good.
        Item& operator=(const Item& other)
        {
            if (this == &other)
                return *this;
            if (own) {
                *own = other.Value();
            } else if (other.own) {
                own = std::make_unique<T>(*other.own);
                shared.reset();
            } else {
                shared = other.shared;
            }
            return *this;
        }
        Item& operator=(Item&&) noexcept = default;

        const T& Value() const { return own ? *own : *shared; }
        T& Own()
        {
            if (!own) {
                own = std::make_unique<T>(*shared);
                shared.reset();
            }
            return *own;
        }
        bool SameAs(const Item& other) const
        {
            const T& a = Value();
            const T& b = other.Value();
            return &a == &b || a == b;
        }

        std::unique_ptr<T> own;
        std::shared_ptr<const T> shared;
    };

    static const std::shared_ptr<const T>& DefaultValue()
    {
        static const std::shared_ptr<const T> value = std::make_shared<const T>();
        return value;
    }

    std::array<Item, N> items_;
};
