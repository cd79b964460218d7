// Conversions between the kinds of field value.
#include "db/Value.h"

#include <charconv>

namespace rw::db {

std::int64_t Value::AsNumber() const {
    if (auto* n = std::get_if<std::int64_t>(&v_)) {
        return *n;
    }
    if (auto* s = std::get_if<std::string>(&v_)) {
        std::int64_t n = 0;
        const char* first = s->data();
        // Only spaces are skipped. from_chars then reads an optional minus and digits, so " 42ab"
        // gives 42, while "+5", "x" or a number beyond 64 bits leaves n at 0.
        while (first != s->data() + s->size() && *first == ' ') {
            ++first;
        }
        std::from_chars(first, s->data() + s->size(), n);
        return n;
    }
    return 0;
}

std::string Value::AsText() const {
    if (auto* s = std::get_if<std::string>(&v_)) {
        return *s;
    }
    if (auto* n = std::get_if<std::int64_t>(&v_)) {
        return std::to_string(*n);
    }
    return {};
}

} // namespace rw::db
