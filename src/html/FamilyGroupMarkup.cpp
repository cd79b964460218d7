// The family group records' markup in the two page styles.
#include "html/FamilyGroupMarkup.h"

#include "html/Sentences.h"
#include "text/HtmlColor.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

namespace rw::html {

namespace {

using text::TrimBlanks;

// Classic style: each record is parted from the one before by a break and a rule, its facts are
// lines with italic dot-padded labels, and the children go in an unordered list.
class ClassicFamilyGroup : public FamilyGroupMarkup {
public:
    // The same name font as the descendancy list: INFont 2 gives SIZE='+3'.
    explicit ClassicFamilyGroup(const HtmlOptions& o)
        : font_("<FONT SIZE='+" + std::to_string(o.INFont + 1) + "' COLOR=" + HtmlColor(o.INColor) +
                ">") {}

    // The anchor goes before the name, so links ending in #I<rin> land on the heading.
    Lines PersonBegin(std::int64_t rin, const std::string& name, bool firstOnPage) override {
        Lines lines;
        // The first record on a page gets no rule, so a page never starts with one.
        if (!firstOnPage) {
            lines = {"<BR>", "<HR>"};
        }
        lines.push_back("<A NAME='I" + std::to_string(rin) + "'></A>");
        lines.push_back(font_ + name + "</FONT>");
        lines.push_back("<P>");
        return lines;
    }
    void EventLine(ReportRun& run, const db::RecordSet& indi, FamilyFact fact,
                   std::string_view date, std::string_view place) override {
        // Classic passes the stored date and place with the padded label on to FamRecDatePlace,
        // which writes the line itself.
        FamRecDatePlace(run, indi, Label(fact), date, place);
    }
    std::string Fact(FamilyFact fact, const std::string& value) override {
        // The label carries its own padding and separator, so the value follows it directly.
        return "<I>" + std::string(Label(fact)) + "</I>" + value + "<BR>";
    }
    std::string ParentsBegin() override { return "<P>"; }
    std::string PersonFactsEnd() override { return {}; }
    std::string PersonLink(const std::string& page, std::int64_t rin,
                           const std::string& name) override {
        return "<A HREF='" + page + "#I" + std::to_string(rin) + "'>" + name + "</A>";
    }

    // marrNo is shown in brackets, e.g. "(2)" for the person's second family.
    Lines FamilyBegin(long marrNo) override {
        return {"<P>", "<U><I>Family </I>(" + std::to_string(marrNo) + ")</U>", "<P>"};
    }
    std::string FamilyFactsEnd() override { return {}; }
    std::string ChildrenBegin() override { return "<P><UL>"; }
    std::string Child(const std::string& link, const std::string& dates) override {
        return "<LI>" + link + " " + dates;
    }
    std::string UnknownChild() override { return "<LI>UNKNOWN"; }
    // The list's end and the family's spacing, written whether a list was opened or not.
    std::string FamilyEnd(bool) override { return "</UL><P><BR>"; }

    // Each line gets a break of its own, so an empty line leaves just "<BR>" and shows as a blank
    // line.
    Lines Notes(const std::vector<std::string>& lines) override {
        Lines out{"<P><U><I>Notes</I></U><P>"};
        for (const std::string& line : lines) {
            out.push_back(line + "<BR>");
        }
        return out;
    }
    std::string PersonEnd() override { return {}; }
    Lines ClosingLinks(const std::string& indexPage, const std::string& surnamePage) override {
        return {"<BR><BR><CENTER>Back to the <A HREF='" + indexPage + "'>Name Index</A></CENTER>",
                "<BR><BR><CENTER>Back to the <A HREF='" + surnamePage +
                    "'>Surname List</A></CENTER>"};
    }

private:
    // The labels padded with dots to line up in the old pages' proportional font.
    static std::string_view Label(FamilyFact fact) {
        switch (fact) {
        case FamilyFact::Born:
            return "Born.........: ";
        case FamilyFact::Christened:
            return "Christeneded.: ";
        case FamilyFact::Died:
            return "Died.........: ";
        case FamilyFact::Buried:
            return "Buried.......: ";
        case FamilyFact::Occupation:
            return "Occupation...:";
        case FamilyFact::Reference:
            return "Reference...:";
        case FamilyFact::Father:
            return "Father..: ";
        case FamilyFact::Mother:
            return "Mother..: ";
        case FamilyFact::Spouse:
            return "Spouse..: ";
        case FamilyFact::Married:
            return "Married.: ";
        case FamilyFact::Divorced:
            return "   Divorced: ";
        }
        // A value outside the enumeration gets an empty label.
        return {};
    }

    std::string font_;
};

// A section per person: the name as its heading, the person's facts and parents in one
// definition list, each family under a heading of its own with its facts and a list of the
// children, then the notes.
class ModernFamilyGroup : public FamilyGroupMarkup {
public:
    // The section's id is the anchor that PersonLink and the name index point to; the definition
    // list opened here stays open through the parents and is closed by PersonFactsEnd.
    Lines PersonBegin(std::int64_t rin, const std::string& name, bool) override {
        return {"<section class=\"person\" id=\"I" + std::to_string(rin) + "\">",
                "<h2 class=\"person-name\">" + name + "</h2>", "<dl class=\"facts\">"};
    }
    void EventLine(ReportRun& run, const db::RecordSet& indi, FamilyFact fact,
                   std::string_view date, std::string_view place) override {
        // Withheld dates drop the whole line, the place included.
        if (run.DatesWithheld(indi)) {
            return;
        }
        // Date and place are trimmed and escaped here, so a stored "<" or "&" shows as text.
        const std::string d = text::EscapeHtml(TrimBlanks(date));
        const std::string p = text::EscapeHtml(TrimBlanks(place));
        if (d.empty() && p.empty()) {
            return;
        }
        // A comma joins the parts only when both are non-empty: date "1900" with place "" gives
        // "1900", with place "Leeds" gives "1900, Leeds".
        run.pages.WriteHTMLLine(Fact(fact, !d.empty() && !p.empty() ? d + ", " + p : d + p));
    }
    std::string Fact(FamilyFact fact, const std::string& value) override {
        // The record keeps "Y" for a divorce; the page says it in words.
        const std::string shown = fact == FamilyFact::Divorced ? "Yes" : value;
        return "<dt>" + std::string(Label(fact)) + "</dt><dd>" + shown + "</dd>";
    }
    // The parents are facts in the same definition list as the person's own, so nothing opens
    // between them.
    std::string ParentsBegin() override { return {}; }
    std::string PersonFactsEnd() override { return "</dl>"; }
    std::string PersonLink(const std::string& page, std::int64_t rin,
                           const std::string& name) override {
        return "<a href=\"" + page + "#I" + std::to_string(rin) + "\">" + name + "</a>";
    }

    // The definition list opened here holds the Spouse, Married and Divorced facts until
    // FamilyFactsEnd closes it.
    Lines FamilyBegin(long marrNo) override {
        return {"<h3>Family (" + std::to_string(marrNo) + ")</h3>", "<dl class=\"facts\">"};
    }
    std::string FamilyFactsEnd() override { return "</dl>"; }
    std::string ChildrenBegin() override { return "<ul class=\"children\">"; }
    std::string Child(const std::string& link, const std::string& dates) override {
        // The space before the dates is written only when there are dates, so a child whose dates
        // are withheld has no trailing blank.
        return "<li>" + link + (dates.empty() ? "" : " " + dates) + "</li>";
    }
    std::string UnknownChild() override { return "<li>UNKNOWN</li>"; }
    // Closes the list only when ChildrenBegin opened one.
    std::string FamilyEnd(bool hadChildren) override { return hadChildren ? "</ul>" : ""; }

    Lines Notes(const std::vector<std::string>& lines) override {
        Lines out{"<div class=\"notes\">", "<h3>Notes</h3>"};
        // Lines run on within a paragraph; an empty line ends it.
        bool open = false;
        // Traced for lines {"a", "b", "", "c"}: after the heading come "<p>a<br>", "b</p>",
        // "<p>c</p>" and "</div>"; empty lines at the start or in a row add nothing.
        for (const std::string& line : lines) {
            if (line.empty()) {
                if (open) {
                    // The closing tag is appended to the last line written, not written as a line
                    // of its own.
                    out.back() += "</p>";
                    open = false;
                }
                continue;
            }
            if (open) {
                out.back() += "<br>";
                out.push_back(line);
            } else {
                out.push_back("<p>" + line);
                open = true;
            }
        }
        if (open) {
            out.back() += "</p>";
        }
        // The div and heading are written even when lines is empty.
        out.emplace_back("</div>");
        return out;
    }
    // Ends the section opened by PersonBegin.
    std::string PersonEnd() override { return "</section>"; }
    Lines ClosingLinks(const std::string& indexPage, const std::string& surnamePage) override {
        return {"<p class=\"back-link\">Back to the <a href=\"" + indexPage +
                    "\">Name Index</a></p>",
                "<p class=\"back-link\">Back to the <a href=\"" + surnamePage +
                    "\">Surname List</a></p>"};
    }

private:
    // Plain labels: the definition list lays them out, so they need no padding.
    static std::string_view Label(FamilyFact fact) {
        switch (fact) {
        case FamilyFact::Born:
            return "Born";
        case FamilyFact::Christened:
            return "Christened";
        case FamilyFact::Died:
            return "Died";
        case FamilyFact::Buried:
            return "Buried";
        case FamilyFact::Occupation:
            return "Occupation";
        case FamilyFact::Reference:
            return "Reference";
        case FamilyFact::Father:
            return "Father";
        case FamilyFact::Mother:
            return "Mother";
        case FamilyFact::Spouse:
            return "Spouse";
        case FamilyFact::Married:
            return "Married";
        case FamilyFact::Divorced:
            return "Divorced";
        }
        // A value outside the enumeration gets an empty label.
        return {};
    }
};

} // namespace

// Modern needs no options; any other style gets Classic, which takes its font from them.
std::unique_ptr<FamilyGroupMarkup> MakeFamilyGroupMarkup(const HtmlOptions& options) {
    if (options.Style == PageStyle::Modern) {
        return std::make_unique<ModernFamilyGroup>();
    }
    return std::make_unique<ClassicFamilyGroup>(options);
}

} // namespace rw::html
