// The front page of a Modern site, and whether an existing index page is ours to replace.
#include "html/FrontPage.h"

#include "base/Interaction.h"
#include "html/NameSearch.h"
#include "html/PageWriter.h"
#include "text/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace rw::html {

using text::EscapeHtml;

namespace {

// How much of a file is read to find its head: a page of ours has its generator line in the
// first few hundred bytes.
constexpr std::size_t kHeadBytes = std::size_t{64} * 1024;

// Lowers byte by byte; the cast to unsigned char keeps bytes above 0x7F from reaching tolower as
// negative values. The length never changes, so offsets found in the lowered text hold in the
// original.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The attributes of the tag that starts at text[at] ("<meta ..."), names in lower case.
std::vector<std::pair<std::string, std::string>> Attributes(std::string_view text, std::size_t at) {
    std::vector<std::pair<std::string, std::string>> attributes;
    // Starts just past the tag name: for "<meta name=x>" at points at '<' and i lands on the space
    // after "meta". With no blank, slash or '>' left, i is npos and the list stays empty.
    std::size_t i = text.find_first_of(" \t\r\n/>", at);
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/'; };
    // A '/' is skipped like a blank, so a self-closing "<meta ... />" ends at its '>' with no
    // stray attribute.
    while (i < text.size() && text[i] != '>') {
        if (blank(text[i])) {
            ++i;
            continue;
        }
        // A name ends at a blank, '/', '>' or '='. With none of them left, nameEnd is npos, the
        // name takes the rest of the text and the loop ends. A name without '=' gets an empty
        // value.
        const std::size_t nameEnd = text.find_first_of(" \t\r\n/>=", i);
        std::string name = Lower(text.substr(i, nameEnd - i));
        i = nameEnd;
        std::string value;
        if (i < text.size() && text[i] == '=') {
            ++i;
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                // A quoted value runs to the next quote of the same kind, so the other quote
                // character may appear inside it. When that quote never comes, the value takes the
                // rest of the text and the scan ends.
                const std::size_t close = text.find(text[i], i + 1);
                value = text.substr(i + 1, close - i - 1);
                i = close == std::string_view::npos ? text.size() : close + 1;
            } else {
                // An unquoted value ends at a blank or '>', not at '/'. So "href=a/b" keeps "a/b"
                // whole.
                const std::size_t end = text.find_first_of(" \t\r\n>", i);
                value = text.substr(i, end - i);
                i = end;
            }
        }
        attributes.emplace_back(std::move(name), std::move(value));
    }
    return attributes;
}

// Uses symlink_status so that a link, even one whose target is gone, counts as present and is
// never taken for a free name.
bool Absent(const std::filesystem::path& file) {
    std::error_code ec;
    return !std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

void AppendLinkItem(std::string& html, const PageLink& link) {
    html +=
        "<li><a href=\"" + EscapeHtml(link.href) + "\">" + EscapeHtml(link.text) + "</a></li>\n";
}

} // namespace

// The escaped title serves as both <title> and the h1. A non-empty searchScript brings both the
// script tag and the search form, and searchAction is used only by that form. firstPage appears
// twice: first in the nav list and again in the front-start paragraph.
std::string FrontPageHtml(const FrontPageContent& c) {
    const std::string title = EscapeHtml(c.title);
    std::string html = "<!DOCTYPE html>\n"
                       "<html lang=\"en\">\n"
                       "<head>\n"
                       "<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<meta name=\"generator\" content=\"Rootweave\">\n"
                       "<title>" +
                       title + "</title>\n<link rel=\"stylesheet\" href=\"" +
                       EscapeHtml(c.stylesheet) + "\">\n";
    if (!c.searchScript.empty()) {
        html += "<script src=\"" + EscapeHtml(c.searchScript) + "\" defer></script>\n";
    }
    html += "</head>\n<body>\n<a class=\"skip-link\" href=\"#content\">Skip to content</a>\n"
            "<header class=\"site-header\">\n";
    if (!c.bannerImage.empty()) {
        html += "<img class=\"banner\" src=\"" + EscapeHtml(c.bannerImage) + "\" alt=\"\">\n";
    }
    html += "<h1 class=\"site-title\">" + title + "</h1>\n</header>\n" +
            "<nav class=\"report-nav\" aria-label=\"Site\">\n<ul>\n";
    AppendLinkItem(html, c.firstPage);
    if (!c.surnamePage.empty()) {
        AppendLinkItem(html, {"Surnames", c.surnamePage});
    }
    if (!c.indexPage.empty()) {
        AppendLinkItem(html, {"Index of names", c.indexPage});
    }
    html += "</ul>\n</nav>\n<main id=\"content\">\n";
    if (!c.searchScript.empty()) {
        html += SearchFormHtml(c.searchAction);
    }
    html += "<p class=\"front-start\">Start with <a href=\"" + EscapeHtml(c.firstPage.href) +
            "\">" + EscapeHtml(c.firstPage.text) + "</a>.</p>\n</main>\n" +
            "<footer class=\"site-footer\">\n";
    for (const PageLink& link : c.footerLinks) {
        html +=
            "<p><a href=\"" + EscapeHtml(link.href) + "\">" + EscapeHtml(link.text) + "</a></p>\n";
    }
    if (!c.updated.empty()) {
        html += "<p>Last Updated " + EscapeHtml(c.updated) + "</p>\n";
    }
    // kProjectSite and VersionText go in unescaped; every other value on the page passes through
    // EscapeHtml.
    html += "<p>This site was created with <a href=\"" + std::string(kProjectSite) +
            "\">Rootweave</a> v" + std::string(VersionText) + "</p>\n</footer>\n</body>\n</html>\n";
    return html;
}

bool WrittenByRootweave(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file, a directory or a link fails here, so only a plain file can count as this
    // program's.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // gcount trims the buffer to the bytes actually read. An empty or unreadable file leaves an
    // empty head and the result is false.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::string lower = Lower(head);
    // Only meta tags before the earlier of "</head" and "<body" count. When neither appears, end
    // is npos and the whole head read is searched.
    const std::size_t end = std::min(lower.find("</head"), lower.find("<body"));
    for (std::size_t at = lower.find("<meta"); at < end; at = lower.find("<meta", at + 5)) {
        if (at + 5 < lower.size() && std::isalnum(static_cast<unsigned char>(lower[at + 5]))) {
            continue; // another tag, such as <metadata>
        }
        bool generator = false;
        bool ours = false;
        // Attributes are parsed from the original bytes at the offset found in the lowered copy.
        // The name's value is compared ignoring case, the content value exactly.
        for (const auto& [name, value] : Attributes(head, at)) {
            generator = generator || (name == "name" && Lower(value) == "generator");
            ours = ours || (name == "content" && value == ProgramName);
        }
        // Both attributes must sit in the same tag. A generator meta naming another program,
        // followed by some other tag whose content is ProgramName, does not match.
        if (generator && ours) {
            return true;
        }
    }
    return false;
}

std::string FrontPageName(const std::filesystem::path& dir, std::string_view prefix,
                          std::string_view extension) {
    // With prefix "tree_" and extension "html" the candidates are "index.html" and then
    // "tree_index.html". With an empty prefix the same name is simply checked twice.
    for (const std::string& name : {"index." + std::string(extension),
                                    std::string(prefix) + "index." + std::string(extension)}) {
        if (Absent(dir / name) || WrittenByRootweave(dir / name)) {
            return name;
        }
    }
    return {};
}

} // namespace rw::html
