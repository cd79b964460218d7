// The surname list and the name index: entry points into the family group record pages.
#include "html/SurnameList.h"

#include "html/Sentences.h"
#include "html/SurnameListMarkup.h"
#include "text/Dates.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

namespace rw::html {

namespace {

using text::TrimBlanks;

void WriteLines(PageWriter& w, const SurnameListMarkup::Lines& lines) {
    for (const std::string& line : lines) {
        w.WriteHTMLLine(line);
    }
}

// Walks the individuals in Name index order and writes one entry per run of equal trimmed
// surnames, linked to the first listed bearer. The inner loop also steps over left-out people
// whatever their surname: Smith, Jones (left out), Smith gives one Smith entry.
bool SurnameListPage(ReportRun& run, SurnameListMarkup& markup) {
    PageWriter& w = run.pages;
    db::RecordSet& indi = *run.tree.IndiTbl;
    w.OpenPage(w.SurnamePage());
    run.ShowCreating();
    w.HtmlHead();
    WriteLines(w, markup.SurnamesBegin());
    indi.SetIndex("Name");
    while (!indi.Eof()) {
        // A cancel abandons the page and returns false, so FamReportSurnameList never writes the
        // name index.
        if (run.CheckCancel()) {
            w.AbandonPage();
            return false;
        }
        if (run.LeftOut(indi.Number("RIN"))) {
            indi.MoveNext(); // a surname only they bear is not listed
            continue;
        }
        // A copy is needed because the comparison below runs after the record set has moved on.
        // Trimming makes "Smith " and "Smith" one entry.
        const std::string surname(TrimBlanks(indi.Text("Surname")));
        WriteLines(w, markup.Surname(w.IndexPage(), indi.Number("RIN"), surname));
        do {
            indi.MoveNext();
        } while (!indi.Eof() &&
                 (TrimBlanks(indi.Text("Surname")) == surname || run.LeftOut(indi.Number("RIN"))));
    }
    // This also gives any line the markup still holds back, such as Classic's last unfinished run
    // of links.
    WriteLines(w, markup.SurnamesEnd());
    w.HtmlFoot();
    w.ClosePage();
    run.AddProgress();
    return true;
}

// Writes an entry for each individual not left out, in the same Name order, carrying the anchors
// the surname list links to.
bool NameIndexPage(ReportRun& run, SurnameListMarkup& markup) {
    PageWriter& w = run.pages;
    db::RecordSet& indi = *run.tree.IndiTbl;
    w.OpenPage(w.IndexPage());
    run.ShowCreating();
    w.HtmlHead();
    WriteLines(w, markup.NamesBegin());
    for (indi.SetIndex("Name"); !indi.Eof(); indi.MoveNext()) {
        if (run.CheckCancel()) {
            w.AbandonPage();
            return false;
        }
        if (run.LeftOut(indi.Number("RIN"))) {
            continue;
        }
        // Dates stay empty when withheld. Otherwise the birth date falls back to the baptism date,
        // and a missing death date leaves an open end, as in "  ( 1850 -  )".
        std::string dates;
        if (!run.DatesWithheld(indi)) {
            std::string birth = PageText(indi, "BirtDate");
            if (birth.empty()) {
                birth = PageText(indi, "BapmDate");
            }
            dates = "  ( " + birth + " - " + PageText(indi, "DeatDate") + " )";
        }
        // WhichFile maps the record's SeqNo to the page file holding it.
        w.WriteHTMLLine(markup.Name(indi.Number("RIN"),
                                    w.WhichFile(static_cast<long>(indi.Number("SeqNo"))),
                                    text::EscapeHtml(IndexedName(indi)), dates));
    }
    WriteLines(w, markup.NamesEnd(w.SurnamePage()));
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
    const std::unique_ptr<SurnameListMarkup> markup = MakeSurnameListMarkup(run.options);
    // One markup object serves both pages, and the index is written only when the surname list
    // completed.
    return SurnameListPage(run, *markup) && NameIndexPage(run, *markup);
}

} // namespace rw::html
