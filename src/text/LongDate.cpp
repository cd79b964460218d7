// Today's date in the long date format of the system's locale, from ICU.
#include "text/LongDate.h"

#include <memory>
#include <unicode/datefmt.h>
#include <unicode/unistr.h>

namespace rw {

std::string LongDateText() {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kFull, icu::Locale::getDefault()));
    if (!format) {
        return {};
    }
    icu::UnicodeString text;
    format->format(icu::Calendar::getNow(), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace rw
