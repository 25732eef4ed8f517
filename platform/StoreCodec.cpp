/*
 * Turns a StoreValue into JSON text and back, walking nested arrays recursively in both
 * directions. encode builds a tree with toJson and dumps it; decode parses the text and hands the
 * tree to fromJson, which refuses the whole value as soon as one part of it does not belong. Reals
 * that JSON cannot hold travel as a one-member object, written by nonFiniteReal and recognised by
 * taggedReal.
 */
#include "platform/StoreCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace pf {

namespace {

using Json = nlohmann::json;

// JSON has no NaN or infinities, so those reals go in a tagged object.
const char* const REAL_TAG = "real";

Json nonFiniteReal(double r) {
    const char* name = std::isnan(r) ? "nan" : (r > 0 ? "inf" : "-inf");
    return Json{{REAL_TAG, name}};
}

Json toJson(const StoreValue& value) {
    switch (value.kind()) {
        case StoreValue::Kind::Unset: return nullptr;
        case StoreValue::Kind::Bool: return value.asBool();
        case StoreValue::Kind::Int: return value.asInt();
        case StoreValue::Kind::Real: {
            // Written with a fraction or an exponent ("1.0"), so it reads back as a real.
            const double r = value.asReal();
            return std::isfinite(r) ? Json(r) : nonFiniteReal(r);
        }
        case StoreValue::Kind::Array: {
            Json out = Json::array();
            for (const StoreValue& item : value.items()) out.push_back(toJson(item));
            return out;
        }
    }
    return nullptr;
}

std::optional<StoreValue> taggedReal(const Json& j) {
    // The contains test must come before the lookups, because operator[] on a const object needs
    // the key to exist.
    if (j.size() != 1 || !j.contains(REAL_TAG) || !j[REAL_TAG].is_string()) return std::nullopt;
    const std::string& name = j[REAL_TAG].get_ref<const std::string&>();
    if (name == "nan") return StoreValue(std::numeric_limits<double>::quiet_NaN());
    if (name == "inf") return StoreValue(std::numeric_limits<double>::infinity());
    if (name == "-inf") return StoreValue(-std::numeric_limits<double>::infinity());
    return std::nullopt;
}

std::optional<StoreValue> fromJson(const Json& j, int depth) {
    switch (j.type()) {
        case Json::value_t::null: return StoreValue();
        case Json::value_t::boolean: return StoreValue(j.get<bool>());
        case Json::value_t::number_integer: return StoreValue(j.get<std::int64_t>());
        // The parser gives non-negative integers this type, so 5 arrives here and -5 as
        // number_integer. 9223372036854775807 still fits; one more is refused instead of wrapping
        // to a negative.
        case Json::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
            return StoreValue(static_cast<std::int64_t>(u));
        }
        case Json::value_t::number_float: return StoreValue(j.get<double>());
        case Json::value_t::object: return taggedReal(j);
        case Json::value_t::array: {
            // The outermost array has depth 0, so 64 nested arrays pass and a 65th, even an empty
            // one, is refused before its entries are visited.
            if (depth >= StoreCodec::MAX_DEPTH || j.size() > StoreCodec::MAX_ARRAY_LENGTH) return std::nullopt;
            StoreValue::Array items;
            items.reserve(j.size());
            for (const Json& item : j) {
                auto decoded = fromJson(item, depth + 1);
                if (!decoded) return std::nullopt;
                items.push_back(std::move(*decoded));
            }
            return StoreValue(std::move(items));
        }
        default: return std::nullopt;
    }
}

}  // namespace

// An unset value on its own becomes null, which decode refuses; unset entries inside an array do
// come back.
std::string StoreCodec::encode(const StoreValue& value) { return toJson(value).dump(); }

std::optional<StoreValue> StoreCodec::decode(const std::string& text) {
    if (text.size() > MAX_TEXT_BYTES) return std::nullopt;
    // parse is told not to throw, so this catches what else may, such as a failed allocation.
    try {
        const Json j = Json::parse(text, nullptr, false);
        // A row always holds a value; a bare null is as foreign as text that does not parse.
        if (j.is_discarded() || j.is_null()) return std::nullopt;
        return fromJson(j, 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace pf
