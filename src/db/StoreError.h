// The one error type of the record store: a number and a description.
#pragma once

#include "base/Interaction.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rw::db {

// How long a connection waits for a file another connection holds locked.
inline constexpr int kBusyTimeoutMs = 5000;

// Every number the store gives its own refusals; SQLite failures carry SQLite's result code.
enum StoreErrorNumber : int {
    kErrNoCurrentIndex = 3019,
    kErrNoCurrentRecord = 3021,
    kErrDuplicateKey = 3022,
    kErrFileNotFound = 3024,
    kErrNoEditMode = 3020,
    kErrFieldTooSmall = 3163,
    kErrRecordDeleted = 3167,
    kErrItemNotFound = 3265,
    kErrDatabaseExists = 3204,
    kErrNotADatabase = 3343,
    kErrDamaged = 3049,
    kErrNoPermission = 3051,
    kErrClosed = 3420,
    kErrOverflow = 6,
    kErrTypeMismatch = 13,
};

class StoreError : public std::runtime_error {
public:
    StoreError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    int Number() const { return number_; }
    std::string Description() const { return what(); }

private:
    int number_;
};

// The refusal of a tree file whose tables, indexes or values are not as this program makes
// them: "The tree file is damaged: <what>."
[[noreturn]] void ThrowDamaged(const std::string& what);

// "Error N has occurred", then each of lines on a line of its own: the one form in which a
// store failure is shown.
std::string ErrorText(int number, std::initializer_list<std::string_view> lines);
// The message of a failed command: the context lines and the failure's own description, led
// by "Error N has occurred" when the store failed.
std::string FailureText(const std::exception& failure,
                        std::initializer_list<std::string_view> context = {});

} // namespace rw::db
