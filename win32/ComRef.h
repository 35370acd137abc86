#pragma once
#include <utility>

#include "win32/Win32.h"

// One counted reference to a COM object, released once, never copied.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    explicit ComRef(Interface* adopted) : object_(adopted) {}
    ~ComRef() { Reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ComRef(ComRef&& other) noexcept : object_(other.Take()) {}

    Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Where a call puts a new reference; the one held before is released first.
    void** Put() {
        Reset();
        return reinterpret_cast<void**>(&object_);
    }
    // Hands the reference to the caller, who releases it.
    Interface* Take() { return std::exchange(object_, nullptr); }
    void Reset() {
        if (object_) std::exchange(object_, nullptr)->Release();
    }

private:
    Interface* object_ = nullptr;
};
