// The live options: every option of one generation run, stored decoration options and
// run-only settings alike. The options dialog edits one such value for the whole run.
#pragma once

#include "privacy/LivingMode.h"

#include <cstdint>
#include <string>

namespace rw {

// The report list of the options dialog, in list order.
enum class ReportType {
    None = 0,
    DescendancyList,
    ModifiedRegister,
    FamilyGroupRecords,
    Ahnentafel
};

// How the pages look: Classic writes them as they always were (HTML 3.2, ASCII with character
// references); Modern writes HTML5 pages with one stylesheet, a front page and a search box.
enum class PageStyle { Classic, Modern };

inline constexpr std::int32_t kWhite = 16777215;
inline constexpr std::int32_t kBlack = 0;
inline constexpr std::int32_t kBlue = 16711680;
inline constexpr std::int32_t kRed = 255;
inline constexpr std::int32_t kMagenta = 16711935;

struct HtmlOptions {
    // Stored options (the Options row), with the values a new database gets.
    bool InclNotes = false;
    bool UseBkgnd = false;
    std::string BkgndFile;
    bool UseBanner = false;
    std::string BannFile;
    bool UseTitle = false;
    std::string BannTitle;
    std::int32_t BGColor = kWhite;
    std::int32_t FGColor = kBlack;
    std::int32_t LKColor = kBlue;
    std::int32_t ALColor = kRed;
    std::int32_t VLColor = kMagenta;
    std::int32_t BTColor = kBlue;
    int BTFont = 0;
    int INFont = 0;
    int GNFont = 0;
    std::int32_t INColor = kBlue;
    std::int32_t GNColor = kBlue;
    bool UseURLOption = false;
    bool HomeImageSel = false;
    bool HomeTextSel = true;
    std::string HomeImage;
    std::string HomeText;
    std::string HomeURL;
    bool UseEMailOption = false;
    bool EMailImageSel = false;
    bool EMailTextSel = true;
    std::string EMailImage;
    std::string EMailText;
    std::string EMailAddress;

    // The background colour of the stored row, which "Use Image" unticked brings back.
    std::int32_t StoredBGColor = kWhite;
    // The banner title as the program last filled it in from the report type and the start
    // person. A title that differs from it was typed by the user, and is kept.
    std::string FilledBannTitle;

    // How the pages show the people treated as living, and the years after a birth in which
    // a person may be living: kept in the tree's settings, beside the Options row.
    LivingMode Living = LivingMode::ShowAll;
    int LivingYears = kDefaultLivingYears;
    // The page style, kept in the tree's settings too.
    PageStyle Style = PageStyle::Classic;

    // Run-only options.
    ReportType RepType = ReportType::None;
    std::string StartName;     // caption of the start-person label
    std::int32_t StartRIN = 0; // its tag: the start person's RIN
    std::string FileExtension = "html";
    std::string FilePrefix;
    std::string DirName;
    bool IncludeDate = true;
    bool GENDEXList = false;
    bool OmitDates = false;
    std::string AftYear;
    bool NewPage = false;
    bool GenSurnameList = false;
    std::string FileMax;

    // "Use Image": ticked makes the live background white, unticked restores the stored one.
    void SetUseBkgnd(bool ticked);
};

// The live options of a new run: the defaults above, AftYear the current year minus 75 and
// DirName the current working directory.
HtmlOptions InitialHtmlOptions(int currentYear, std::string currentDir);
HtmlOptions InitialHtmlOptions();

} // namespace rw
