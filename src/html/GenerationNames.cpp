// The names of generations.
#include "html/GenerationNames.h"

namespace rw::html {

// Generations 1 to 20 get words; every other value gets digits and a suffix.
std::string GenerationName(long g) {
    static const char* const kNames[] = {"First",       "Second",     "Third",      "Fourth",
                                         "Fifth",       "Sixth",      "Seventh",    "Eighth",
                                         "Ninth",       "Tenth",      "Eleventh",   "Twelfth",
                                         "Thirteenth",  "Fourteenth", "Fifteenth",  "Sixteenth",
                                         "Seventeenth", "Eighteenth", "Nineteenth", "Twentieth"};
    if (g >= 1 && g <= 20) {
        return kNames[g - 1];
    }
    const long lastTwo = g % 100;
    const char* suffix = "th";
    // Last two digits 11 to 13 always take "th": 111 gives "111th" and 112 gives "112th", while
    // 121 gives "121st". Zero falls through to "0th".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (g % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return std::to_string(g) + suffix;
}

} // namespace rw::html
