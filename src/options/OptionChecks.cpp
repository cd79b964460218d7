// The option checks and run checks, in the order the user sees their messages.
#include "options/OptionChecks.h"

#include "options/ColorContrast.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace rw {

namespace {

bool FileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(name, ec);
}

class Checker {
public:
    explicit Checker(Prompter& p) : prompter_(p) {}
    void Fail(std::string_view title, std::string_view text) {
        prompter_.Message(MessageIcon::Exclamation, title, text);
        failed_ = true;
    }
    // An image file name: missing name, then missing file.
    void Image(const std::string& name, std::string_view missingTitle, std::string_view title) {
        if (name.empty()) {
            Fail(missingTitle, "Missing File Name");
        } else if (!FileExists(name)) {
            Fail(title, "File Not Found");
        }
    }
    void LinkText(const std::string& text, std::string_view missingTitle, std::string_view title) {
        if (text.empty()) {
            Fail(missingTitle, "Missing Text");
        } else if (text.find('<') == std::string::npos || text.find('>') == std::string::npos) {
            Fail(title, "Link Not Specified");
        }
    }
    bool Failed() const { return failed_; }

private:
    Prompter& prompter_;
    bool failed_ = false;
};

// True when a home-page address is one a page may link to: http:, https: or an address without
// a scheme (relative to the site). A javascript:, data:, vbscript: or any other scheme could run
// script for a visitor, and the options come with the tree file, which may be someone else's.
// Blanks and control characters are left out first, as browsers leave them out of a scheme.
bool SafeHomeAddress(std::string_view address) {
    std::string kept;
    for (const char ch : address) {
        if (static_cast<unsigned char>(ch) > ' ') {
            kept += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    const std::size_t colon = kept.find(':');
    if (colon == std::string::npos || kept.find_first_of("/?#") < colon) {
        return true; // no scheme: a relative address
    }
    const std::string_view scheme = std::string_view(kept).substr(0, colon);
    return scheme == "http" || scheme == "https";
}

// Warns when color (of the text or of the links, named by what and whose) on the background
// is below the readable contrast. A value that is no colour is not written to the pages, so
// needs no warning.
void WarnOnLowContrast(Prompter& prompter, std::string_view title, std::string_view what,
                       std::string_view whose, std::int32_t color, std::int32_t background) {
    const std::optional<double> ratio = ContrastRatio(color, background);
    if (!ratio || *ratio >= kReadableContrast) {
        return;
    }
    prompter.Message(MessageIcon::Exclamation, title,
                     "The " + std::string(what) +
                         " color on the background color has a contrast ratio of " +
                         ContrastText(*ratio) + ", below the " + ContrastText(kReadableContrast) +
                         " that keeps " + std::string(whose) +
                         " readable for everyone. The pages will use the colors as chosen.");
}

} // namespace

bool OptionsValid(const HtmlOptions& o, Prompter& prompter, ContrastWarnings warnings) {
    Checker c(prompter);
    if (o.UseBkgnd) {
        c.Image(o.BkgndFile, "Backgound Image File", "Background Image File");
    }
    if (o.UseBanner) {
        c.Image(o.BannFile, "Banner Image File", "Banner Image File");
    }
    if (o.UseTitle && o.BannTitle.empty()) {
        c.Fail("Banner Image File", "Missing Banner Title");
    }
    if (o.UseURLOption) {
        if (o.HomeURL.empty()) {
            c.Fail("URL", "Missing URL");
        } else if (!SafeHomeAddress(o.HomeURL)) {
            c.Fail("Home Page URL", "the address must start with http:// or https://");
        } else if (o.HomeImageSel) {
            c.Image(o.HomeImage, "Home Image File", "Home Image File");
        }
        if (o.HomeTextSel) {
            c.LinkText(o.HomeText, "Home Link Text", "Home Link Text");
        }
    }
    if (o.UseEMailOption) {
        if (o.EMailAddress.empty()) {
            c.Fail("E-Mail Address", "Missing E-Mail Address");
        } else if (o.EMailImageSel) {
            c.Image(o.EMailImage, "EMail Image File", "EMail Image File");
        }
        if (o.EMailTextSel) {
            c.LinkText(o.EMailText, "E-Mail Link Text", "EMail Link Text");
        }
    }
    if (!c.Failed() && warnings == ContrastWarnings::Show) {
        WarnOnLowContrast(prompter, "Text Background/Foreground", "text", "text", o.FGColor,
                          o.BGColor);
        WarnOnLowContrast(prompter, "Normal Links", "link", "links", o.LKColor, o.BGColor);
    }
    return !c.Failed();
}

bool RunChecks(HtmlOptions& o, Prompter& prompter) {
    Checker c(prompter);
    std::transform(o.FilePrefix.begin(), o.FilePrefix.end(), o.FilePrefix.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const std::string_view prefix = text::TrimBlanks(o.FilePrefix);
    if (prefix.empty()) {
        c.Fail("File Prefix", "Invalid File Prefix");
    }
    bool prefixFailed = false;
    if (o.FileExtension != "html" && o.FileExtension != "htm") {
        c.Fail("File Extension", "Select a file Extension");
    } else if (!StartsWithLetter(o.FilePrefix)) {
        c.Fail("File Prefix", "Invalid File Prefix");
    } else {
        for (std::size_t i = 1; i < prefix.size() && !prefixFailed; ++i) {
            const char ch = prefix[i];
            if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                  (ch >= '0' && ch <= '9'))) {
                c.Fail("File Prefix", "Invalid File Prefix");
                prefixFailed = true;
            }
        }
    }
    if (o.StartName.empty() && o.RepType != ReportType::FamilyGroupRecords) {
        c.Fail("Choose Individual", "Select an Individual");
    }
    if (o.RepType == ReportType::None) {
        c.Fail("Report Type", "Select a Report Type");
    } else {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.DirName, ec)) {
            c.Fail("Directory Path", "Invalid Path for HTML Code");
        }
    }
    return !c.Failed();
}

} // namespace rw
