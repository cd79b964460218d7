// A field value of the record store: no value (null), a whole number or a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace rw::db {

class Value {
public:
    Value() = default;
    Value(std::int64_t n) : v_(n) {}
    Value(int n) : v_(static_cast<std::int64_t>(n)) {}
    Value(bool b) : v_(static_cast<std::int64_t>(b ? 1 : 0)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    static Value Null() { return Value(); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsNumber() const { return std::holds_alternative<std::int64_t>(v_); }
    bool IsText() const { return std::holds_alternative<std::string>(v_); }

    // A number; no value reads as 0, a text as its leading digits.
    std::int64_t AsNumber() const;
    // A text; no value reads as the empty text, a number as its digits.
    std::string AsText() const;
    bool AsBool() const { return AsNumber() != 0; }

    const std::string* TextPtr() const { return std::get_if<std::string>(&v_); }

    // In-place assignments that reuse a text's storage (reading rows in a walk).
    void AssignText(const char* data, std::size_t size) {
        if (auto* s = std::get_if<std::string>(&v_)) {
            s->assign(data, size);
        } else {
            v_ = std::string(data, size);
        }
    }
    void AssignNumber(std::int64_t n) { v_ = n; }
    void AssignNull() { v_ = std::monostate(); }

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, std::string> v_;
};

} // namespace rw::db
