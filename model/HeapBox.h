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
