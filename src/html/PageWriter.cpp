// The page writer: file names, head, footer and the lines between.
#include "html/PageWriter.h"

#include "base/Interaction.h"
#include "text/Dates.h"
#include "text/HtmlColor.h"
#include "text/HtmlText.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

#include <stdexcept>

namespace rw::html {

using text::TrimBlanks;

namespace {
// The buffer is written out once it holds 65,536 bytes or more, so a page reaches its file in
// large pieces rather than line by line.
constexpr std::size_t kFlushSize = 1 << 16;

// Pads to four digits below 10000, so 7 gives "0007" and 12345 stays "12345".
std::string PageNumber(long n) {
    return n > 9999 ? std::to_string(n) : ZeroPad(n, 4);
}

// An option value inside a quoted attribute (an address, an image name): whatever wrote the
// stored row, a quote in it cannot end the attribute and add one of its own, and an ordinary
// o'brien@example.com stays one address.
std::string Attribute(std::string_view value) {
    return text::EscapeHtml(value);
}
} // namespace

// Cuts at the first '<' and the first '>'. "Visit <my site> today" gives before "Visit ", link "my
// site", after " today". Without both signs the whole text is before and the link is empty.
LinkText SplitLinkText(std::string_view text) {
    const auto p = text.find('<');
    const auto q = text.find('>');
    if (p == std::string_view::npos || q == std::string_view::npos) {
        return {std::string(text), "", ""};
    }
    LinkText t;
    t.before = std::string(text.substr(0, p));
    t.after = std::string(text.substr(q + 1));
    t.link = p < q ? std::string(text.substr(p + 1, q - p - 1)) : std::string();
    return t;
}

// o_ is a reference, so the options must outlive the writer.
PageWriter::PageWriter(const HtmlOptions& options, std::string updateDate)
    : o_(options), fileMax_(LeadingNumber(options.FileMax)), updateDate_(std::move(updateDate)) {}

// A writer destroyed with a page still open drops that page rather than closing it.
PageWriter::~PageWriter() {
    AbandonPage();
}

std::string PageWriter::PageName(long n) const {
    return std::string(TrimBlanks(o_.FilePrefix)) + PageNumber(n) + "." + o_.FileExtension;
}

std::string PageWriter::SurnamePage() const {
    return std::string(TrimBlanks(o_.FilePrefix)) + "surn." + o_.FileExtension;
}

std::string PageWriter::IndexPage() const {
    return std::string(TrimBlanks(o_.FilePrefix)) + "indx." + o_.FileExtension;
}

// Ceiling division: with FileMax 50, numbers 1 to 50 give page 1 and 51 gives page 2. A FileMax of
// zero or less gives page 0.
std::string PageWriter::WhichFile(long indiNo) const {
    const long m = FileMax();
    const long k = m > 0 ? (indiNo + m - 1) / m : 0;
    return PageName(k);
}

// The slash is added only when missing; an empty DirName gives the bare file name.
std::string PageWriter::PathOf(std::string_view fileName) const {
    std::string path = o_.DirName;
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path + std::string(fileName);
}

// Any page still open is dropped first. Without a run's staging, the page gets a staging of its
// own, which ClosePage publishes.
void PageWriter::OpenPage(std::string_view fileName) {
    AbandonPage();
    outputPath_ = PathOf(fileName);
    SiteStaging* staging = staging_;
    if (staging == nullptr) {
        ownStaging_ = std::make_unique<SiteStaging>(o_.DirName, std::string());
        staging = ownStaging_.get();
    }
    file_ = staging->Create(std::string(fileName));
    buffer_.clear();
}

void PageWriter::Flush() {
    if (file_.IsOpen() && !buffer_.empty()) {
        file_.Write(buffer_);
        buffer_.clear();
    }
}

// A line of blanks only, or a write with no open page, is dropped silently.
void PageWriter::WriteHTMLLine(std::string_view line) {
    if (TrimBlanks(line).empty() || !file_.IsOpen()) {
        return;
    }
    if (Modern()) {
        buffer_ += line;
    } else {
        text::AppendAscii(buffer_, line);
    }
    buffer_ += "\r\n";
    if (buffer_.size() >= kFlushSize) {
        Flush();
    }
}

void PageWriter::WriteBytes(std::string_view bytes) {
    if (!file_.IsOpen()) {
        return;
    }
    buffer_ += bytes;
    if (buffer_.size() >= kFlushSize) {
        Flush();
    }
}

// ClosePage counts every file it closes, so an uncounted file takes that count back.
void PageWriter::WriteWholeFile(std::string_view fileName, std::string_view content,
                                Counted counted) {
    OpenPage(fileName);
    WriteBytes(content);
    ClosePage();
    if (counted == Counted::No) {
        --pagesClosed_;
    }
}

// Closing with nothing open does nothing. A writer's own staging is published only after the file
// is closed, then reset so the next OpenPage makes a fresh one.
void PageWriter::ClosePage() {
    if (!file_.IsOpen()) {
        return;
    }
    Flush();
    file_.Close();
    ++pagesClosed_;
    if (ownStaging_) {
        ownStaging_->Publish({});
        ownStaging_.reset();
    }
}

// Clearing the buffer keeps unflushed lines of the dropped page out of the next one.
void PageWriter::AbandonPage() {
    buffer_.clear();
    file_.Discard();
    ownStaging_.reset();
}

// The date stays blank unless IncludeDate is set.
ModernFrame PageWriter::Frame() const {
    return {cHead,      ReportTitle,  Nav,
            SearchForm, SearchScript, o_.IncludeDate ? updateDate_ : std::string()};
}

void PageWriter::HtmlHead() {
    if (Modern()) {
        for (const std::string& line : ModernHeadLines(o_, Frame())) {
            WriteHTMLLine(line);
        }
        return;
    }
    WriteHTMLLine("<!-- This document created by Rootweave v" + std::string(VersionText) + "-->");
    WriteHTMLLine("<!-- DOCTYPE HTML PUBLIC -//W3//DTD HTML 3.2//EN-->");
    WriteHTMLLine("<HTML>");
    WriteHTMLLine("<HEAD>");
    WriteHTMLLine(" <TITLE>" + cHead + "</TITLE>");
    WriteHTMLLine("<META NAME='keywords' CONTENT='Rootweave, GEDCOM to HTML, Genealogy, "
                  "Quillhaven'>");
    WriteHTMLLine("</HEAD>");
    const std::string colours =
        " TEXT=" + HtmlColor(o_.FGColor) + " LINK=" + HtmlColor(o_.LKColor) +
        " ALINK=" + HtmlColor(o_.ALColor) + " VLINK=" + HtmlColor(o_.VLColor) + ">";
    // A background image takes the place of BGColor; the text and link colours apply either way.
    if (o_.BkgndFile.empty()) {
        WriteHTMLLine("<BODY BGCOLOR=" + HtmlColor(o_.BGColor) + colours);
    } else {
        WriteHTMLLine("<BODY BACKGROUND='" + Attribute(o_.BkgndFile) + "'" + colours);
    }
    if (o_.UseBanner) {
        WriteHTMLLine("<CENTER><IMG SRC='" + Attribute(o_.BannFile) + "'></CENTER>");
        WriteHTMLLine("<BR>");
    }
    if (o_.UseTitle) {
        // A BTFont of zero or less leaves out SIZE; 2 gives SIZE='+2'.
        const std::string font = o_.BTFont <= 0 ? "<FONT COLOR=" + HtmlColor(o_.BTColor) + ">"
                                                : "<FONT SIZE='+" + std::to_string(o_.BTFont) +
                                                      "' COLOR=" + HtmlColor(o_.BTColor) + ">";
        WriteHTMLLine("<CENTER>" + font + ReportTitle + "</FONT></CENTER>");
        WriteHTMLLine("<HR>");
    }
}

void PageWriter::HtmlFoot() {
    if (Modern()) {
        for (const std::string& line : ModernFootLines(o_, Frame())) {
            WriteHTMLLine(line);
        }
        return;
    }
    if (o_.UseURLOption) {
        WriteHTMLLine("<BR><BR>");
        // An image link wins over a text link when both are selected, here and for the e-mail
        // link.
        if (o_.HomeImageSel) {
            WriteHTMLLine("<CENTER><A HREF='" + Attribute(TrimBlanks(o_.HomeURL)) + "'>" +
                          "<IMG SRC='" + Attribute(TrimBlanks(o_.HomeImage)) + " '>" +
                          "</A></CENTER>");
        } else if (o_.HomeTextSel) {
            const LinkText t = SplitLinkText(o_.HomeText);
            WriteHTMLLine("<CENTER>" + t.before + "<A HREF='" + Attribute(o_.HomeURL) + "'>" +
                          t.link + "</A>" + t.after + "</CENTER>");
        }
    }
    if (o_.UseEMailOption) {
        if (o_.EMailImageSel) {
            WriteHTMLLine("<CENTER><A HREF='mailto:" + Attribute(TrimBlanks(o_.EMailAddress)) +
                          "'>" + "<IMG SRC='" + Attribute(TrimBlanks(o_.EMailImage)) + " '>" +
                          "</A></CENTER>");
        } else if (o_.EMailTextSel) {
            const LinkText t = SplitLinkText(o_.EMailText);
            WriteHTMLLine("<CENTER>" + t.before + "<A HREF='mailto:" + Attribute(o_.EMailAddress) +
                          "'>" + t.link + "</A>" + t.after + "</CENTER>");
        }
    }
    WriteHTMLLine("<HR><BR>");
    if (o_.IncludeDate) {
        WriteHTMLLine("<CENTER>Last Updated " + updateDate_ + "</CENTER>");
        WriteHTMLLine("<BR><BR>");
    }
    WriteHTMLLine("<CENTER><I>This HTML page created with <A HREF='" + std::string(kProjectSite) +
                  "'>Rootweave</A> v" + std::string(VersionText));
    WriteHTMLLine("</I></CENTER>");
    WriteHTMLLine("</BODY>");
    WriteHTMLLine("</HTML>");
}

} // namespace rw::html
