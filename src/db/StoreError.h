// The one error type of the record store: a number and a description.
#pragma once

#include <stdexcept>
#include <string>

namespace rw::db {

// Numbers the adapter gives its own refusals; SQLite failures carry SQLite's result code.
enum StoreErrorNumber : int {
    kErrNoCurrentRecord = 3021,
    kErrDuplicateKey = 3022,
    kErrFileNotFound = 3024,
    kErrNoEditMode = 3020,
    kErrFieldTooSmall = 3163,
    kErrRecordDeleted = 3167,
    kErrItemNotFound = 3265,
    kErrNotADatabase = 3343,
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

} // namespace rw::db
