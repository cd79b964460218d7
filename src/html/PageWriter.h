// The page writer: page file names, the one open page file, its head and footer.
#pragma once

#include "html/ModernFrame.h"
#include "html/SiteStaging.h"
#include "options/HtmlOptions.h"

#include <memory>
#include <string>
#include <string_view>

namespace rw::html {

// The address the credit line of every page links to.
inline constexpr std::string_view kProjectSite = "https://rootweave.org/";

class PageWriter {
public:
    // updateDate is the text of "Last Updated ..." (the long date of the run).
    PageWriter(const HtmlOptions& options, std::string updateDate);
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    // Run-wide texts: the banner title of the run and the page title of the report.
    std::string ReportTitle;
    std::string cHead;
    // Modern pages only: the report's links in the header, the search form and its script.
    std::vector<NavLink> Nav;
    std::string SearchForm;
    std::string SearchScript;
    bool Modern() const { return o_.Style == PageStyle::Modern; }

    // Page n of the report: prefix + n with at least four digits + "." + extension. A number
    // above 9999 keeps all its digits, so a large tree never writes over an earlier page.
    std::string PageName(long n) const;
    std::string SurnamePage() const;
    std::string IndexPage() const;
    // The page that holds the individual with running number indiNo (FileMax per page).
    std::string WhichFile(long indiNo) const;
    // Individuals per page: the whole number in FileMax, unless the run set its own.
    long FileMax() const { return fileMax_; }
    void SetFileMax(long perPage) { fileMax_ = perPage; }
    // DirName + "/" + file name.
    std::string PathOf(std::string_view fileName) const;

    // The staging of the run the pages belong to: each page is created there and published
    // with the run. A writer without one publishes each page by itself when it is closed
    // (made new beside its final name and moved over it), so it never writes through a link.
    void StageInto(SiteStaging* staging) { staging_ = staging; }

    // Starts the new file fileName of DirName; throws PageError when it cannot.
    void OpenPage(std::string_view fileName);
    // Writes a line unless it is empty or blanks only, ended by CR LF: in ASCII form with
    // character references on a Classic page, as UTF-8 on a Modern one.
    void WriteHTMLLine(std::string_view line);
    // Writes bytes as they are (a file that is not a page, such as gendex.txt).
    void WriteBytes(std::string_view bytes);
    // Writes a whole file and closes it: a page written in one piece (a front page), or a file
    // that is published with the run but not counted among its pages (a stylesheet, a script).
    enum class Counted { AsPage, No };
    void WriteWholeFile(std::string_view fileName, std::string_view content, Counted counted);
    // The text of "Last Updated ...".
    const std::string& UpdateDate() const { return updateDate_; }
    void HtmlHead();
    void HtmlFoot();
    // Closes the open page; throws PageError when its content could not be written.
    void ClosePage();
    // Closes the open page without reporting and drops it (a cancelled or failed run).
    void AbandonPage();
    bool IsOpen() const { return file_.IsOpen(); }
    // The files this writer has written and closed.
    long PagesClosed() const { return pagesClosed_; }
    const std::string& OutputPath() const { return outputPath_; }

private:
    void Flush();
    ModernFrame Frame() const;
    const HtmlOptions& o_;
    long fileMax_;
    long pagesClosed_ = 0;
    std::string updateDate_;
    std::string outputPath_;
    SiteStaging* staging_ = nullptr;
    std::unique_ptr<SiteStaging> ownStaging_; // the one page of a writer without a run
    // The open page's file: closed by its owner on every path out.
    StagedFile file_;
    std::string buffer_;
};

// Failure to create or write a page file.
class PageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The link-text rule: "A<L>B" splits into before "A", link "L", after "B".
struct LinkText {
    std::string before;
    std::string link;
    std::string after;
};
LinkText SplitLinkText(std::string_view text);

} // namespace rw::html
