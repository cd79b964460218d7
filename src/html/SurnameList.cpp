// The surname list and the name index: entry points into the family group record pages.
#include "html/SurnameList.h"

#include "html/Sentences.h"
#include "text/Dates.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

namespace rw::html {

namespace {

using text::TrimBlanks;

bool SurnameListPage(ReportRun& run) {
    PageWriter& w = run.pages;
    db::RecordSet& indi = *run.tree.IndiTbl;
    w.OpenPage(w.SurnamePage());
    run.ShowCreating();
    w.HtmlHead();
    w.WriteHTMLLine("<CENTER><FONT SIZE='+3'>List of Surnames</FONT></CENTER>");
    w.WriteHTMLLine("<UL><BR>");
    std::string buffer;
    std::size_t width = 0;
    indi.SetIndex("Name");
    while (!indi.Eof()) {
        if (run.CheckCancel()) {
            w.AbandonPage();
            return false;
        }
        if (run.LeftOut(indi.Number("RIN"))) {
            indi.MoveNext(); // a surname only they bear is not listed
            continue;
        }
        const std::string surname(TrimBlanks(indi.Text("Surname")));
        const std::size_t length = text::CharCount(surname);
        if (width + length >= 80) {
            w.WriteHTMLLine(buffer);
            buffer.clear();
            width = 0;
        }
        buffer += "<A HREF='" + w.IndexPage() + "#I" + std::to_string(indi.Number("RIN")) + "'>" +
                  text::EscapeHtml(surname) + "</A>  ";
        width += length + 2;
        do {
            indi.MoveNext();
        } while (!indi.Eof() &&
                 (TrimBlanks(indi.Text("Surname")) == surname || run.LeftOut(indi.Number("RIN"))));
    }
    w.WriteHTMLLine(buffer);
    w.WriteHTMLLine("</UL>");
    w.HtmlFoot();
    w.ClosePage();
    run.AddProgress();
    return true;
}

bool NameIndexPage(ReportRun& run) {
    PageWriter& w = run.pages;
    db::RecordSet& indi = *run.tree.IndiTbl;
    w.OpenPage(w.IndexPage());
    run.ShowCreating();
    w.HtmlHead();
    w.WriteHTMLLine("<CENTER><FONT SIZE='+3'>Index of Names</FONT></CENTER>");
    w.WriteHTMLLine("<UL><BR>");
    for (indi.SetIndex("Name"); !indi.Eof(); indi.MoveNext()) {
        if (run.CheckCancel()) {
            w.AbandonPage();
            return false;
        }
        if (run.LeftOut(indi.Number("RIN"))) {
            continue;
        }
        std::string dates;
        if (!run.DatesWithheld(indi)) {
            std::string birth = PageText(indi, "BirtDate");
            if (birth.empty()) {
                birth = PageText(indi, "BapmDate");
            }
            dates = "  ( " + birth + " - " + PageText(indi, "DeatDate") + " )";
        }
        const std::string rin = std::to_string(indi.Number("RIN"));
        w.WriteHTMLLine("<A NAME='I" + rin + "'></A><A HREF='" +
                        w.WhichFile(static_cast<long>(indi.Number("SeqNo"))) + "#I" + rin + "'>" +
                        text::EscapeHtml(IndexedName(indi)) + "</A>" + dates + "<BR>");
    }
    w.WriteHTMLLine("</UL>");
    w.WriteHTMLLine("<BR><BR><CENTER>Back to the <A HREF='" + w.SurnamePage() +
                    "'>Surname List</A></CENTER>");
    w.HtmlFoot();
    w.ClosePage();
    run.AddProgress();
    return true;
}

} // namespace

std::string IndexedName(const db::RecordSet& indi) {
    return std::string(TrimBlanks(indi.Text("Surname"))) + ", " +
           std::string(TrimBlanks(indi.Text("GivenNames"))) + " " +
           std::string(TrimBlanks(indi.Text("Titl")));
}

bool FamReportSurnameList(ReportRun& run) {
    return SurnameListPage(run) && NameIndexPage(run);
}

} // namespace rw::html
