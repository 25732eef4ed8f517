/*
 * Reads, changes and compares a StoreValue by switching on kind_, which decides the one data
 * member that counts. The as... readers convert between bool, integer and real without changing
 * the value, and set does the writing for append too. at and items answer a miss with a reference
 * to a shared constant.
 */
#include "platform/StoreValue.h"

#include <cmath>

namespace pf {

namespace {
const StoreValue UNSET_VALUE;
const StoreValue::Array NO_ITEMS;
}  // namespace

StoreValue StoreValue::array(std::size_t n) { return StoreValue(Array(n)); }

bool StoreValue::asBool(bool fallback) const {
    switch (kind_) {
        case Kind::Bool: return bool_;
        case Kind::Int: return int_ != 0;
        case Kind::Real: return real_ != 0.0;
        default: return fallback;
    }
}

std::int64_t StoreValue::asInt(std::int64_t fallback) const {
    switch (kind_) {
        case Kind::Bool: return bool_ ? 1 : 0;
        case Kind::Int: return int_;
        case Kind::Real: {
            // 2^63 is exact as a double; anything at or past it (or NaN) has no integer.
            constexpr double LIMIT = 9223372036854775808.0;
            const double cut = std::trunc(real_);
            // The negated test also catches NaN, which fails every ordered comparison. -2^63
            // itself fits, so the lower bound is included. 2.9 gives 2 and -2.9 gives -2.
            if (!(cut >= -LIMIT && cut < LIMIT)) return fallback;
            return static_cast<std::int64_t>(cut);
        }
        default: return fallback;
    }
}

double StoreValue::asReal(double fallback) const {
    switch (kind_) {
        case Kind::Bool: return bool_ ? 1.0 : 0.0;
        case Kind::Int: return static_cast<double>(int_);
        case Kind::Real: return real_;
        default: return fallback;
    }
}

const StoreValue& StoreValue::at(std::size_t i) const { return isArray() && i < array_.size() ? array_[i] : UNSET_VALUE; }

const StoreValue::Array& StoreValue::items() const { return isArray() ? array_ : NO_ITEMS; }

// value is an object of its own, so a copy of one of this array's entries survives the resize.
// Setting entry 3 of a one-entry array leaves entries 1 and 2 unset.
void StoreValue::set(std::size_t i, StoreValue value) {
    if (!isArray()) *this = StoreValue(Array{});
    if (i >= array_.size()) array_.resize(i + 1);
    array_[i] = std::move(value);
}

void StoreValue::append(StoreValue value) { set(size(), std::move(value)); }

bool StoreValue::operator==(const StoreValue& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Unset: return true;
        case Kind::Bool: return bool_ == other.bool_;
        case Kind::Int: return int_ == other.int_;
        // A stored NaN reads back as NaN; count that as the same value.
        case Kind::Real: return real_ == other.real_ || (std::isnan(real_) && std::isnan(other.real_));
        // Entries are compared with this same operator, so nested NaNs match and [1] differs from
        // [1.0].
        case Kind::Array: return array_ == other.array_;
    }
    return false;
}

}  // namespace pf
