#pragma once

#include <memory>
#include <utility>

// A value kept on the heap that copies deeply: for members too large for the stack or for an object
// that is itself a local variable. A moved-from box is empty and may only be assigned to or destroyed.
template <typename T>
class HeapBox {
public:
    HeapBox() : value_(std::make_unique<T>()) {}
    HeapBox(const HeapBox& other) : value_(std::make_unique<T>(*other.value_)) {}
    HeapBox(HeapBox&&) noexcept = default;
    HeapBox& operator=(const HeapBox& other)
    {
        if (!value_)
            value_ = std::make_unique<T>(*other.value_);
        else if (this != &other)
            *value_ = *other.value_;
        return *this;
    }
    HeapBox& operator=(HeapBox&&) noexcept = default;

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return value_.get(); }
    const T* operator->() const { return value_.get(); }

    // Element access for boxed arrays, so that a boxed array reads like the array itself.
    template <typename Index>
    decltype(auto) operator[](Index index) { return (*value_)[index]; }
    template <typename Index>
    decltype(auto) operator[](Index index) const { return std::as_const(*value_)[index]; }

    bool operator==(const HeapBox& other) const { return *value_ == *other.value_; }

private:
    std::unique_ptr<T> value_;
};

// A HeapBox whose value, a value-initialised T until it is written, is made on the heap only when it is first
// reached for writing: for a large member that most objects never touch, so that making and destroying such an
// object neither gets nor clears its block. Reading an untouched box reads one shared value-initialised T, and
// a reference got for writing stays the box's.
template <typename T>
class OnDemandHeapBox {
public:
    OnDemandHeapBox() = default;
    OnDemandHeapBox(const OnDemandHeapBox& other)
        : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
    OnDemandHeapBox(OnDemandHeapBox&&) noexcept = default;
    OnDemandHeapBox& operator=(const OnDemandHeapBox& other)
    {
        if (this == &other)
            return *this;
        if (value_)
            *value_ = *other;
        else if (other.value_)
            value_ = std::make_unique<T>(*other.value_);
        return *this;
    }
    OnDemandHeapBox& operator=(OnDemandHeapBox&&) noexcept = default;

    T& operator*() { return Own(); }
    const T& operator*() const { return value_ ? *value_ : Untouched(); }
    T* operator->() { return &Own(); }
    const T* operator->() const { return &**this; }

    bool operator==(const OnDemandHeapBox& other) const { return **this == *other; }

private:
    T& Own()
    {
        if (!value_)
            value_ = std::make_unique<T>();
        return *value_;
    }
    static const T& Untouched()
    {
        static const T value = T();
        return value;
    }

    std::unique_ptr<T> value_;
};
