// The live options value and its initial state.
#include "options/HtmlOptions.h"

#include "html/HtmlColor.h"

#include <chrono>
#include <filesystem>

namespace rw {

std::string HtmlOptions::BGColorText() const {
    return HtmlColor(BGColor);
}
std::string HtmlOptions::FGColorText() const {
    return HtmlColor(FGColor);
}
std::string HtmlOptions::LKColorText() const {
    return HtmlColor(LKColor);
}
std::string HtmlOptions::ALColorText() const {
    return HtmlColor(ALColor);
}
std::string HtmlOptions::VLColorText() const {
    return HtmlColor(VLColor);
}
std::string HtmlOptions::BTColorText() const {
    return HtmlColor(BTColor);
}
std::string HtmlOptions::INColorText() const {
    return HtmlColor(INColor);
}
std::string HtmlOptions::GNColorText() const {
    return HtmlColor(GNColor);
}

void HtmlOptions::SetUseBkgnd(bool ticked) {
    UseBkgnd = ticked;
    BGColor = ticked ? kWhite : StoredBGColor;
}

HtmlOptions InitialHtmlOptions(int currentYear, std::string currentDir) {
    HtmlOptions o;
    o.AftYear = std::to_string(currentYear - 75);
    o.DirName = std::move(currentDir);
    return o;
}

HtmlOptions InitialHtmlOptions() {
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    std::error_code ec;
    return InitialHtmlOptions(static_cast<int>(today.year()),
                              std::filesystem::current_path(ec).string());
}

} // namespace rw
