#pragma once

#include "components/Exceptions.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A list of objects that, while OwnValues is set (the default), owns them: an item is destroyed when it
// is deleted, replaced, cut off by a smaller Count, or when the list is cleared or destroyed. With
// OwnValues cleared it only refers to its items. Indexes are 0-based; an index outside the list raises
// EListError.
template <typename T>
class TObjectList {
public:
    // Negative, zero or positive as the first item sorts before, with or after the second.
    using SortCompare = std::function<int(const T*, const T*)>;

    TObjectList() = default;
    explicit TObjectList(bool ownValues) : ownValues_(ownValues) {}
    ~TObjectList() { Clear(); }
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    TObjectList(TObjectList&& other) noexcept : items_(std::move(other.items_)), ownValues_(other.ownValues_)
    {
        other.items_.clear();
    }
    TObjectList& operator=(TObjectList&& other) noexcept
    {
        if (this != &other) {
            Clear();
            items_ = std::move(other.items_);
            ownValues_ = other.ownValues_;
            other.items_.clear();
        }
        return *this;
    }

    bool OwnValues() const { return ownValues_; }

    int Count() const { return static_cast<int>(items_.size()); }
    // Cuts the list to `newCount` items, destroying the surplus from the last when owning. A list never
    // grows this way: null entries would only wait to be dereferenced.
    void SetCount(int newCount)
    {
        if (newCount < 0 || newCount > Count())
            ListIndexError(newCount);
        while (Count() > newCount) {
            T* item = items_.back();
            items_.pop_back();
            Dispose(item);
        }
    }

    int Add(T* item)
    {
        items_.push_back(item);
        return Count() - 1;
    }
    // Hands the item to the list; only an owning list can take it.
    int Add(std::unique_ptr<T> item)
    {
        if (!ownValues_)
            throw EAssertionFailed("A list that does not own its items cannot take one over");
        return Add(item.release());
    }
    void Insert(int index, T* item)
    {
        if (index < 0 || index > Count())
            ListIndexError(index);
        items_.insert(items_.begin() + index, item);
    }
    void Insert(int index, std::unique_ptr<T> item)
    {
        if (!ownValues_)
            throw EAssertionFailed("A list that does not own its items cannot take one over");
        Insert(index, item.get());
        item.release();
    }

    void Clear()
    {
        while (!items_.empty()) {
            T* item = items_.back();
            items_.pop_back();
            Dispose(item);
        }
    }
    void Delete(int index)
    {
        Check(index);
        T* item = items_[static_cast<std::size_t>(index)];
        items_.erase(items_.begin() + index);
        Dispose(item);
    }
    // Removes the first occurrence of the item and returns its index, or -1 when it is not listed.
    int Remove(const T* item)
    {
        int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
        return index;
    }
    // Takes an item out of the list without destroying it; the caller becomes its owner.
    std::unique_ptr<T> Extract(int index)
    {
        Check(index);
        T* item = items_[static_cast<std::size_t>(index)];
        items_.erase(items_.begin() + index);
        return std::unique_ptr<T>(item);
    }

    T* GetItem(int index) const
    {
        Check(index);
        return items_[static_cast<std::size_t>(index)];
    }
    T* operator[](int index) const { return GetItem(index); }
    void SetItem(int index, T* item)
    {
        Check(index);
        T*& slot = items_[static_cast<std::size_t>(index)];
        if (slot != item) {
            T* old = slot;
            slot = item;
            Dispose(old);
        }
    }
    T* First() const { return GetItem(0); }
    T* Last() const { return GetItem(Count() - 1); }
    int IndexOf(const T* item) const
    {
        auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    void Exchange(int a, int b)
    {
        Check(a);
        Check(b);
        std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
    }
    void Move(int from, int to)
    {
        Check(from);
        Check(to);
        T* item = items_[static_cast<std::size_t>(from)];
        items_.erase(items_.begin() + from);
        items_.insert(items_.begin() + to, item);
    }
    // Sorts in place; items that compare equal keep no particular order.
    void Sort(const SortCompare& compare)
    {
        std::sort(items_.begin(), items_.end(), [&](const T* a, const T* b) { return compare(a, b) < 0; });
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void Check(int index) const
    {
        if (index < 0 || index >= Count())
            ListIndexError(index);
    }
    void Dispose(T* item)
    {
        if (ownValues_)
            delete item;
    }

    std::vector<T*> items_;
    bool ownValues_ = true;
};
