// The live options value and its initial state.
#include "options/HtmlOptions.h"

#include <chrono>
#include <filesystem>

namespace rw {

// Unticking restores StoredBGColor, which LoadOptions sets from the stored row.
void HtmlOptions::SetUseBkgnd(bool ticked) {
    UseBkgnd = ticked;
    BGColor = ticked ? kWhite : StoredBGColor;
}

HtmlOptions InitialHtmlOptions(int currentYear, std::string currentDir) {
    HtmlOptions o;
    // AftYear is held as text, the current year minus 75.
    o.AftYear = std::to_string(currentYear - 75);
    o.DirName = std::move(currentDir);
    return o;
}

HtmlOptions InitialHtmlOptions() {
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    // When the working directory cannot be read, current_path(ec) gives an empty path, so DirName
    // starts empty instead of throwing.
    std::error_code ec;
    return InitialHtmlOptions(static_cast<int>(today.year()),
                              std::filesystem::current_path(ec).string());
}

} // namespace rw
