// The descendants register's markup in the two page styles.
#include "html/RegisterMarkup.h"

#include "text/HtmlColor.h"
#include "text/Utf8.h"

namespace rw::html {

namespace {

using Lines = RegisterMarkup::Lines;

// Classic markup: the name and generation fonts are built once from the options, headings are
// centred, sentences sit on separate lines led by <P> or <BR>, and children go in a lower-roman
// ordered list; most closing pieces are empty strings.
class ClassicRegister : public RegisterMarkup {
public:
    // Each font size is the option plus one, so an INFont of 2 gives SIZE='+3'; the colour is
    // whatever HtmlColor writes for the option.
    explicit ClassicRegister(const HtmlOptions& o)
        : nameFont_("<FONT SIZE='+" + std::to_string(o.INFont + 1) +
                    "' COLOR=" + HtmlColor(o.INColor) + ">"),
          generationFont_("<FONT SIZE='+" + std::to_string(o.GNFont + 1) +
                          "' COLOR=" + HtmlColor(o.GNColor) + ">") {}

    // Generation g links to anchor G<g> on its page: pages {"a.htm", "a.htm", "b.htm"} give
    // a.htm#G1, a.htm#G2 and b.htm#G3. With no pages, the centred "Generations: " label is still
    // written.
    std::string GenerationLinks(const std::vector<std::string>& pages) override {
        std::string links = "Generations: ";
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string g = std::to_string(i + 1);
            links += "[<A HREF='" + pages[i] + "#G" + g + "'> " + g + "</A> ] ";
        }
        return "<CENTER>" + links + "</CENTER>";
    }
    Lines BeginGeneration(long g, const std::string& title) override {
        // The anchor name G<g> is the target of the links from GenerationLinks.
        return {"<HR><BR>", "<A NAME = 'G" + std::to_string(g) + "'>",
                generationFont_ + "<CENTER>" + title + "</CENTER></FONT><P>"};
    }
    std::string EndGeneration() override { return {}; }
    // With no next page, only the back link is written. With both pages, the two links are
    // separated by two non-breaking spaces. With a next page only, the second line just closes the
    // centring.
    Lines PageLinks(const std::string& next, const std::string& previous) override {
        const std::string back = "<A HREF='" + previous + "'> Previous Generation </A></CENTER>";
        if (next.empty()) {
            return {"<BR><BR><CENTER>" + back};
        }
        return {"<BR><BR><CENTER><A HREF='" + next + "'> Next Generation </A>",
                previous.empty() ? std::string("</CENTER>") : "&nbsp;&nbsp;" + back};
    }

    Lines BeginPerson(const std::string& seqNo, const std::string& name) override {
        // The person's name is wrapped in an anchor named by their number.
        return {"<P>" + nameFont_ + seqNo + ". <A NAME='" + seqNo + "'>" + name + "</A></FONT>"};
    }
    Lines BeginPrivate() override { return {"<P>" + nameFont_ + "Private</FONT>"}; }
    std::string EndPerson() override { return {}; }

    // A paragraph's sentences go on lines of their own, the first after the paragraph's lead.
    Lines PersonSentences(const Lines& parts) override { return Led("<P>", parts); }
    Lines MarriageSentences(const Lines& parts) override { return Led("<P>", parts); }
    // Child sentences are led by <BR> so they follow the child's list item on a new line;
    // child-marriage sentences go out unchanged.
    Lines ChildSentences(const Lines& parts) override { return Led("<BR>", parts); }
    Lines ChildMarriageSentences(const Lines& parts) override { return parts; }

    Lines BeginChildren(const std::string& words) override {
        return {"<P>" + words, "<OL TYPE=i>"};
    }
    std::string EndChildren() override { return "</OL>"; }
    std::string PrivateChild() override { return "<LI>Private"; }
    // A child with an entry links to it. A child written in full here gets an anchor named by its
    // number, which later ChildAgain items point to. Otherwise only the name is written.
    std::string BeginChild(const std::string& sex, const std::string& seqNo,
                           const std::string& name, const std::string& href,
                           bool anchored) override {
        if (!href.empty()) {
            return Lead(sex, seqNo) + "<A HREF='" + href + "'>" + name + "</A>";
        }
        if (anchored) {
            return Lead(sex, seqNo) + "<A NAME='" + seqNo + "'>" + name + "</A>";
        }
        return Lead(sex, seqNo) + name;
    }
    std::string EndChild() override { return {}; }
    std::string ChildAgain(const std::string& sex, const std::string& seqNo,
                           const std::string& name, const std::string& href) override {
        // The " - see" link to the number is added only when there is a place to link to.
        return Lead(sex, seqNo) + name +
               (href.empty() ? std::string() : " - see <A HREF='" + href + "'>" + seqNo + "</A>");
    }

private:
    // Led prefixes the first part, so parts must hold at least one line.
    static Lines Led(const std::string& lead, Lines parts) {
        parts.front().insert(0, lead);
        return parts;
    }
    static std::string Lead(const std::string& sex, const std::string& seqNo) {
        // "<LI> (M) - 5  " for sex M and number 5; an empty number still leaves the dash.
        return "<LI> (" + sex + ") - " + seqNo + "  ";
    }
    std::string nameFont_;
    std::string generationFont_;
};

// Sections for the generations and the people, each person's sentences in paragraphs, the
// children in an ordered list whose names link to their entries.
class ModernRegister : public RegisterMarkup {
public:
    // No pages means no navigation block at all, unlike Classic.
    std::string GenerationLinks(const std::vector<std::string>& pages) override {
        if (pages.empty()) {
            return {};
        }
        std::string links =
            "<nav class=\"generations\" aria-label=\"Generations\"><p>Generations:</p><ul>";
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string g = std::to_string(i + 1);
            links += "<li><a href=\"" + pages[i] + "#G" + g + "\">" + g + "</a></li>";
        }
        return links + "</ul></nav>";
    }
    Lines BeginGeneration(long g, const std::string& title) override {
        // The id G<g> both labels the section and is the target of GenerationLinks.
        const std::string id = "G" + std::to_string(g);
        return {"<section aria-labelledby=\"" + id + "\">",
                "<h2 class=\"generation\" id=\"" + id + "\">" + title + "</h2>"};
    }
    std::string EndGeneration() override { return "</section>"; }
    // Whichever links exist are joined by one space; with neither, an empty nav element is still
    // returned.
    Lines PageLinks(const std::string& next, const std::string& previous) override {
        std::string links;
        if (!next.empty()) {
            links += "<a href=\"" + next + "\">Next Generation</a>";
        }
        if (!previous.empty()) {
            links += (links.empty() ? "" : " ") + std::string("<a href=\"") + previous +
                     "\">Previous Generation</a>";
        }
        return {"<nav class=\"generation-pages\" aria-label=\"Generation pages\">" + links +
                "</nav>"};
    }

    Lines BeginPerson(const std::string& seqNo, const std::string& name) override {
        // The section id is the person's number, which children's href values can target.
        return {"<section class=\"person\" id=\"" + seqNo + "\">",
                "<h3><span class=\"person-number\">" + seqNo +
                    ".</span> <span class=\"person-name\">" + name + "</span></h3>"};
    }
    Lines BeginPrivate() override {
        return {"<section class=\"person\">",
                "<h3><span class=\"person-name\">Private</span></h3>"};
    }
    std::string EndPerson() override { return "</section>"; }

    // Each group of sentences becomes a single paragraph.
    Lines PersonSentences(const Lines& parts) override { return Paragraph(parts); }
    Lines MarriageSentences(const Lines& parts) override { return Paragraph(parts); }
    Lines ChildSentences(const Lines& parts) override { return Paragraph(parts); }
    Lines ChildMarriageSentences(const Lines& parts) override { return Paragraph(parts); }

    Lines BeginChildren(const std::string& words) override {
        return {"<p>" + words + "</p>", "<ol class=\"children\">"};
    }
    std::string EndChildren() override { return "</ol>"; }
    std::string PrivateChild() override { return "<li>Private</li>"; }
    std::string BeginChild(const std::string& sex, const std::string& seqNo,
                           const std::string& name, const std::string& href,
                           bool anchored) override {
        // Only an anchored child's item carries the number as its id.
        const std::string id = anchored ? " id=\"" + seqNo + "\"" : std::string();
        return "<li" + id + ">" + Lead(sex, seqNo) + Name(name, href);
    }
    std::string EndChild() override { return "</li>"; }
    std::string ChildAgain(const std::string& sex, const std::string& seqNo,
                           const std::string& name, const std::string& href) override {
        // Here the name itself is the link, so " - see N" is plain text.
        return "<li>" + Lead(sex, seqNo) + Name(name, href) +
               (href.empty() ? std::string() : " - see " + seqNo) + "</li>";
    }

private:
    // The sentences in one paragraph; none when all are empty.
    static Lines Paragraph(const Lines& parts) {
        // Parts are trimmed and joined by single spaces, with blank parts skipped: {" Born 1900.
        // ", "", "Died 1950."} gives "<p>Born 1900. Died 1950.</p>".
        std::string text;
        for (const std::string& part : parts) {
            const std::string_view s = text::TrimBlanks(part);
            if (s.empty()) {
                continue;
            }
            text += (text.empty() ? "" : " ") + std::string(s);
        }
        if (text.empty()) {
            return {};
        }
        return {"<p>" + text + "</p>"};
    }
    static std::string Lead(const std::string& sex, const std::string& seqNo) {
        // Sex is trimmed. "(F) - 12 " for number 12, or "(F) " when the child has no number.
        return "(" + std::string(text::TrimBlanks(sex)) + ")" +
               (seqNo.empty() ? std::string(" ") : " - " + seqNo + " ");
    }
    static std::string Name(const std::string& name, const std::string& href) {
        // Both forms carry the person-name class, so the name is styled the same whether it is
        // linked or not.
        if (href.empty()) {
            return "<span class=\"person-name\">" + name + "</span>";
        }
        return "<a class=\"person-name\" href=\"" + href + "\">" + name + "</a>";
    }
};

} // namespace

std::unique_ptr<RegisterMarkup> MakeRegisterMarkup(const HtmlOptions& options) {
    // The Modern style takes nothing from the options; any other style gets Classic with its
    // fonts.
    if (options.Style == PageStyle::Modern) {
        return std::make_unique<ModernRegister>();
    }
    return std::make_unique<ClassicRegister>(options);
}

} // namespace rw::html
