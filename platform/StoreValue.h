#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

// One value of the local store: exactly one of unset, bool, integer, real or an array of
// values (nested, entries may be unset). The kinds never blur into each other: unset, false,
// 0, 1 and 1.0 are five different values, and equality compares kinds first.
// A StoreValue is a plain value: copies are deep, so a stored copy never follows later
// changes of the array it was made from.
class StoreValue {
public:
    enum class Kind { Unset, Bool, Int, Real, Array };
    using Array = std::vector<StoreValue>;

    StoreValue() = default;
    StoreValue(bool b) : kind_(Kind::Bool), bool_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) StoreValue(T i) : kind_(Kind::Int), int_(static_cast<std::int64_t>(i)) {}
    template <std::floating_point T>
    StoreValue(T r) : kind_(Kind::Real), real_(static_cast<double>(r)) {}
    StoreValue(Array items) : kind_(Kind::Array), array_(std::move(items)) {}
    // A pointer would silently turn into a bool.
    StoreValue(const char*) = delete;

    // An array of n unset entries.
    static StoreValue array(std::size_t n = 0);

    Kind kind() const { return kind_; }
    bool isUnset() const { return kind_ == Kind::Unset; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isReal() const { return kind_ == Kind::Real; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isNumber() const { return isInt() || isReal(); }

    // Readers that accept what the game may find under a key. A bool reads as 0 or 1 and
    // a number as a bool when it is not 0. A real read as an integer is cut toward zero
    // (a real beyond the integer range, or not a number, gives the fallback). Unset and
    // arrays give the fallback.
    bool asBool(bool fallback = false) const;
    std::int64_t asInt(std::int64_t fallback = 0) const;
    double asReal(double fallback = 0.0) const;

    // Arrays: size() is 0 for anything else; at(i) is unset outside the array.
    std::size_t size() const { return isArray() ? array_.size() : 0; }
    const StoreValue& at(std::size_t i) const;
    const Array& items() const;
    // Writes entry i, growing the array with unset entries as needed. On a value that is
    // not an array, the value first becomes an empty array.
    void set(std::size_t i, StoreValue value);
    void append(StoreValue value);

    bool operator==(const StoreValue& other) const;

private:
    Kind kind_ = Kind::Unset;
    bool bool_ = false;
    std::int64_t int_ = 0;
    double real_ = 0.0;
    Array array_;
};

}  // namespace pf
