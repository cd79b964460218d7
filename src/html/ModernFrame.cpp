// The frame of a Modern page. Values from the options the user typed (banner title, link
// texts) are their own authoring and stay as typed; every value put into an attribute is
// escaped.
#include "html/ModernFrame.h"

#include "base/Interaction.h"
#include "html/ModernStyle.h"
#include "html/PageWriter.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

namespace rw::html {

namespace {

using text::TrimBlanks;

// Escapes values that go inside attribute quotes; the text between tags is written as given.
std::string Attr(std::string_view value) {
    return text::EscapeHtml(value);
}

} // namespace

// pageTitle goes unescaped into both <title> and the h1, so it must already be markup-safe.
std::vector<std::string> ModernHeadLines(const HtmlOptions& o, const ModernFrame& frame) {
    const std::string prefix(TrimBlanks(o.FilePrefix));
    std::vector<std::string> lines{
        "<!DOCTYPE html>",
        "<html lang=\"en\">",
        "<head>",
        "<meta charset=\"utf-8\">",
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
        "<meta name=\"generator\" content=\"Rootweave\">",
        "<title>" + frame.pageTitle + "</title>",
        "<link rel=\"stylesheet\" href=\"" + Attr(StylesheetFile(prefix)) + "\">",
    };
    if (!frame.searchScript.empty()) {
        lines.push_back("<script src=\"" + Attr(frame.searchScript) + "\" defer></script>");
    }
    for (const char* line :
         {"</head>", "<body>", "<a class=\"skip-link\" href=\"#content\">Skip to the content</a>",
          "<header class=\"site-header\">"}) {
        lines.emplace_back(line);
    }
    // The banner image appears only when UseBanner is set and the trimmed file name is not blank.
    if (o.UseBanner && !TrimBlanks(o.BannFile).empty()) {
        lines.push_back("<img class=\"banner\" src=\"" + Attr(TrimBlanks(o.BannFile)) +
                        "\" alt=\"\">");
    }
    // The page's one h1: the banner title the user chose, else the report's name.
    const bool banner = o.UseTitle && !TrimBlanks(frame.bannerTitle).empty();
    // The banner title is tested trimmed but written as typed. A blank one, or UseTitle being off,
    // gives way to pageTitle.
    lines.push_back("<h1 class=\"site-title\">" + (banner ? frame.bannerTitle : frame.pageTitle) +
                    "</h1>");
    if (!frame.nav.empty()) {
        lines.push_back("<nav class=\"report-nav\" aria-label=\"Report\"><ul>");
        for (const NavLink& link : frame.nav) {
            // href is escaped but the link text is not, as the text is expected to be markup
            // already.
            lines.push_back("<li><a href=\"" + Attr(link.href) + "\">" + link.text + "</a></li>");
        }
        lines.push_back("</ul></nav>");
    }
    // Pushed even when empty, which then leaves a blank line in the header.
    lines.push_back(frame.searchForm);
    lines.push_back("</header>");
    lines.push_back("<main id=\"content\">");
    // <main> is left open here and closed by ModernFootLines, so the head lines, the content and
    // then the foot lines must be written in that order.
    return lines;
}

std::vector<std::string> ModernFootLines(const HtmlOptions& o, const ModernFrame& frame) {
    std::vector<std::string> lines = {"</main>", "<footer class=\"site-footer\">"};
    if (o.UseURLOption) {
        // If both the image and the text are selected, the image wins; with neither, no home link
        // is written.
        if (o.HomeImageSel) {
            lines.push_back("<p><a href=\"" + Attr(TrimBlanks(o.HomeURL)) + "\"><img src=\"" +
                            Attr(TrimBlanks(o.HomeImage)) + "\" alt=\"Home page\"></a></p>");
        } else if (o.HomeTextSel) {
            const LinkText t = SplitLinkText(o.HomeText);
            // The link covers only the middle part SplitLinkText returns; the before and after
            // parts stay plain text around it.
            lines.push_back("<p>" + t.before + "<a href=\"" + Attr(TrimBlanks(o.HomeURL)) + "\">" +
                            t.link + "</a>" + t.after + "</p>");
        }
    }
    if (o.UseEMailOption) {
        // "mailto:" and the trimmed address are escaped together, as one attribute value.
        const std::string mail = "mailto:" + std::string(TrimBlanks(o.EMailAddress));
        if (o.EMailImageSel) {
            lines.push_back("<p><a href=\"" + Attr(mail) + "\"><img src=\"" +
                            Attr(TrimBlanks(o.EMailImage)) + "\" alt=\"E-mail\"></a></p>");
        } else if (o.EMailTextSel) {
            const LinkText t = SplitLinkText(o.EMailText);
            lines.push_back("<p>" + t.before + "<a href=\"" + Attr(mail) + "\">" + t.link + "</a>" +
                            t.after + "</p>");
        }
    }
    if (!frame.updateDate.empty()) {
        // The update date is written unescaped.
        lines.push_back("<p>Last Updated " + frame.updateDate + "</p>");
    }
    lines.push_back("<p>This HTML page created with <a href=\"" + std::string(kProjectSite) +
                    "\">Rootweave</a> v" + std::string(VersionText) + "</p>");
    lines.push_back("</footer>");
    lines.push_back("</body>");
    lines.push_back("</html>");
    return lines;
}

} // namespace rw::html
