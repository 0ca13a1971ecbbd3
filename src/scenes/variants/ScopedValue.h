#pragma once
// Gives a field another value for one scope and puts the old one back when it ends:
// how the earlier layer copies run the live classes' code without one of its features.

#include <utility>

template <class T>
class ScopedValue {
  public:
    ScopedValue(T& field, T value)
        : field_(field), saved_(std::exchange(field, std::move(value))) {}
    ~ScopedValue() { field_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& field_;
    T saved_;
};
