// The texts that report a failure of the store.
#include "db/StoreError.h"

namespace rw::db {

// Builds the texts of store failures: the damaged-file refusal, the numbered form, and a failed
// command's message, which gets a number only from a StoreError.
void ThrowDamaged(const std::string& what) {
    throw StoreError(kErrDamaged, "The tree file is damaged: " + what + ".");
}

std::string ErrorText(int number, std::initializer_list<std::string_view> lines) {
    std::string text = "Error " + std::to_string(number) + " has occurred";
    for (const std::string_view line : lines) {
        text += LineBreak;
        text += line;
    }
    return text;
}

std::string FailureText(const std::exception& failure,
                        std::initializer_list<std::string_view> context) {
    std::string lines;
    for (const std::string_view line : context) {
        lines += line;
        lines += LineBreak;
    }
    lines += failure.what();
    // Any other exception keeps just the context lines and its description, with no number.
    if (const auto* store = dynamic_cast<const StoreError*>(&failure)) {
        // The joined lines go in as one entry, so ErrorText puts a single LineBreak before them.
        return ErrorText(store->Number(), {lines});
    }
    return lines;
}

} // namespace rw::db
