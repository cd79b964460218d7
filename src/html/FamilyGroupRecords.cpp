// The family group records report.
#include "html/FamilyGroupRecords.h"

#include "db/Database.h"
#include "db/Individuals.h"
#include "db/Sqlite.h"
#include "html/FamilyGroupMarkup.h"
#include "html/Gendex.h"
#include "html/Kinship.h"
#include "html/Sentences.h"
#include "html/SurnameList.h"
#include "text/Dates.h"
#include "text/HtmlText.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

namespace rw::html {

namespace {

using text::TrimBlanks;

// Writes the lines a markup part gives, in order.
void WriteLines(PageWriter& w, const FamilyGroupMarkup::Lines& lines) {
    for (const std::string& line : lines) {
        w.WriteHTMLLine(line);
    }
}

// A link to the record of the current row of people.
std::string Link(ReportRun& run, FamilyGroupMarkup& markup, const db::RecordSet& p) {
    // A person left out has no record page to link to; Link reads whatever row p stands on, so
    // callers position it first.
    if (run.LeftOut(p.Number("RIN"))) {
        return "Private"; // on no page: no name and no link
    }
    // The page comes from SeqNo, so it is only right once FamReportList has numbered IndiTbl; the
    // anchor matches the I<rin> each record writes.
    return markup.PersonLink(run.pages.WhichFile(static_cast<long>(p.Number("SeqNo"))),
                             p.Number("RIN"), PageName(p));
}

// Writes the heading and the person's own facts in a fixed order: born, christened, died, buried,
// then occupation and reference; only the four events pass through the withholding check in
// EventLine.
void FamRepIndiPrint(ReportRun& run, FamilyGroupMarkup& markup, const db::RecordSet& indi,
                     bool firstInFile) {
    PageWriter& w = run.pages;
    WriteLines(w, markup.PersonBegin(indi.Number("RIN"), PageName(indi), firstInFile));
    markup.EventLine(run, indi, FamilyFact::Born, indi.Text("BirtDate"), indi.Text("BirtPlac"));
    markup.EventLine(run, indi, FamilyFact::Christened, indi.Text("BapmDate"),
                     indi.Text("BapmPlac"));
    markup.EventLine(run, indi, FamilyFact::Died, indi.Text("DeatDate"), indi.Text("DeatPlac"));
    markup.EventLine(run, indi, FamilyFact::Buried, indi.Text("BuriDate"), indi.Text("BuriPlac"));
    // Occupation and reference are written whenever they are non-empty, whatever the dates are.
    if (const std::string occu = PageText(indi, "Occu"); !occu.empty()) {
        w.WriteHTMLLine(markup.Fact(FamilyFact::Occupation, occu));
    }
    if (const std::string refn = PageText(indi, "Refn"); !refn.empty()) {
        w.WriteHTMLLine(markup.Fact(FamilyFact::Reference, refn));
    }
}

void FamRepParentsPrint(ReportRun& run, FamilyGroupMarkup& markup, const db::RecordSet& indi) {
    // ParentsBegin is written even when no parents are found, so the caller's PersonFactsEnd
    // always pairs with it.
    run.pages.WriteHTMLLine(markup.ParentsBegin());
    db::RecordSet& child = *run.tree.ChildTbl;
    db::RecordSet& fam = *run.tree.FamTbl;
    child.SelectIndex("ChildRIN");
    // Takes the first child link found for the RIN, so only one family of parents is shown.
    child.Seek("=", {indi.Number("RIN")});
    if (child.NoMatch()) {
        return;
    }
    fam.SelectIndex("MRIN");
    fam.Seek("=", {child.Number("MRIN")});
    if (fam.NoMatch()) {
        return;
    }
    // FindIndividual moves this record set onto the parent, and Link then reads that row.
    db::RecordSet& people = run.People();
    if (db::FindIndividual(people, fam.Number("Husb"))) {
        run.pages.WriteHTMLLine(markup.Fact(FamilyFact::Father, Link(run, markup, people)));
    }
    if (db::FindIndividual(people, fam.Number("Wife"))) {
        run.pages.WriteHTMLLine(markup.Fact(FamilyFact::Mother, Link(run, markup, people)));
    }
}

// Writes one family: heading, spouse, marriage, divorce, then the children; the marriage line is
// withheld by the dates of indi, not by the spouse's.
void FamRepFamilyPrint(ReportRun& run, FamilyGroupMarkup& markup, const db::RecordSet& indi,
                       const Marriage& m) {
    PageWriter& w = run.pages;
    WriteLines(w, markup.FamilyBegin(m.marrNo));
    db::RecordSet& people = run.People();
    const std::string spouse =
        db::FindIndividual(people, m.spouse) ? Link(run, markup, people) : "UNKNOWN";
    w.WriteHTMLLine(markup.Fact(FamilyFact::Spouse, spouse));
    markup.EventLine(run, indi, FamilyFact::Married, m.marrDate, m.marrPlac);
    // Only a divorce field that trims to "Y" writes the fact.
    if (TrimBlanks(m.div) == "Y") {
        w.WriteHTMLLine(markup.Fact(FamilyFact::Divorced, m.div));
    }
    w.WriteHTMLLine(markup.FamilyFactsEnd());
    db::RecordSet& child = *run.tree.ChildTbl;
    child.SelectIndex("ChildMRIN");
    const std::int64_t mrin = m.mrin;
    // The children of one family are the rows from the first ChildMRIN match for as long as MRIN
    // stays the same, so the loop relies on that index keeping them together.
    child.Seek("=", {mrin});
    const bool children = !child.NoMatch();
    if (children) {
        w.WriteHTMLLine(markup.ChildrenBegin());
        for (; !child.Eof() && child.Number("MRIN") == mrin; child.MoveNext()) {
            // A child link naming no stored individual still gets its list item.
            if (!db::FindIndividual(people, child.Number("RIN"))) {
                w.WriteHTMLLine(markup.UnknownChild());
                continue;
            }
            // Withholding is judged per child, on the row FindIndividual moved to.
            const bool withheld = run.DatesWithheld(people);
            // For example birth "1880" and death "1950" give "(1880  - 1950)", with two spaces
            // before the dash.
            const std::string dates = withheld ? std::string()
                                               : "(" + PageText(people, "BirtDate") + "  - " +
                                                     PageText(people, "DeatDate") + ")";
            w.WriteHTMLLine(markup.Child(Link(run, markup, people), dates));
        }
    }
    // Told whether a list was opened, so each style can close only what it opened.
    w.WriteHTMLLine(markup.FamilyEnd(children));
}

void NotesPrint(ReportRun& run, FamilyGroupMarkup& markup, const db::RecordSet& indi) {
    // People shown as NameOnly or any later Shown value get no notes.
    if (run.ShownAs(indi.Number("RIN")) >= Shown::NameOnly) {
        return;
    }
    db::RecordSet& notes = *run.tree.NotesTbl;
    notes.SelectIndex("Notes");
    // Only the first notes row for the RIN is used.
    notes.Seek("=", {indi.Number("RIN")});
    if (notes.NoMatch()) {
        return;
    }
    std::vector<std::string> lines = CutNoteLines(notes.Text("Notes"));
    for (std::string& line : lines) {
        // Escaped before the markup adds its own tags, which must stay tags.
        line = text::EscapeHtml(line);
    }
    WriteLines(run.pages, markup.Notes(lines));
}

// The people the run leaves out, in a temporary table for the statements that number the
// others; none in every mode but LeaveOut.
class LeftOutPeople {
public:
    // Builds the table only in LeaveOut mode with living people counted; otherwise made_ stays
    // false, Count is 0 and Excluded is empty.
    explicit LeftOutPeople(ReportRun& run) : run_(run) {
        if (run.options.Living != LivingMode::LeaveOut || run.living.LivingCount() == 0) {
            return;
        }
        db::Database& database = run.tree.Db();
        database.Execute("CREATE TEMP TABLE IF NOT EXISTS RunLeftOut (RIN INTEGER PRIMARY KEY)");
        // IF NOT EXISTS keeps a table left on the connection by an earlier run, so its rows are
        // cleared first.
        database.Execute("DELETE FROM temp.RunLeftOut");
        db::Statement insert(database.Handle(), "INSERT INTO temp.RunLeftOut (RIN) VALUES (?1)");
        db::Statement all(database.Handle(), "SELECT RIN FROM IndiTbl");
        while (all.Step()) {
            const std::int64_t rin = all.ColumnInt(0);
            if (run.LeftOut(rin)) {
                // The statement is reset before each new value is bound and stepped.
                insert.Restart();
                insert.Bind(1, db::Value(rin));
                insert.Step();
                ++count_;
            }
        }
        made_ = true;
    }
    // A destructor must not throw, so a failed drop is caught and dropped.
    ~LeftOutPeople() {
        if (made_) {
            try {
                run_.tree.Db().Execute("DROP TABLE IF EXISTS temp.RunLeftOut");
            } catch (const std::exception&) {
                // A temporary table goes with the connection anyway.
            }
        }
    }
    LeftOutPeople(const LeftOutPeople&) = delete;
    LeftOutPeople& operator=(const LeftOutPeople&) = delete;

    // Subtracted from the record count so the pages are sized for the people actually written.
    std::int64_t Count() const { return count_; }
    // The WHERE clause that keeps them out of a statement over IndiTbl.
    std::string Excluded() const {
        return made_ ? " WHERE RIN NOT IN (SELECT RIN FROM temp.RunLeftOut)" : "";
    }

private:
    ReportRun& run_;
    std::int64_t count_ = 0;
    bool made_ = false;
};

// The links point at the surname list and name index, so they are written only when those pages
// are made.
void ClosingLinks(ReportRun& run, FamilyGroupMarkup& markup) {
    if (!run.options.GenSurnameList) {
        return;
    }
    WriteLines(run.pages, markup.ClosingLinks(run.pages.IndexPage(), run.pages.SurnamePage()));
}

} // namespace

// Makes a markup in the run's style just for this call.
void FamRepNotesPrint(ReportRun& run, const db::RecordSet& indi) {
    NotesPrint(run, *MakeFamilyGroupMarkup(run.options), indi);
}

// Cuts notes into lines of at most 81 characters as CharSlice counts them: a CRLF inside ends the
// line, otherwise, when more text follows, the line breaks after its last space; "ab\r\ncd" gives
// "ab" and "cd", and empty notes give no lines.
std::vector<std::string> CutNoteLines(std::string_view notes) {
    std::vector<std::string> lines;
    std::size_t start = 0; // byte offset of the next piece
    while (start < notes.size()) {
        const std::string_view rest = notes.substr(start);
        std::string_view piece = text::CharSlice(rest, 0, 81);
        if (const auto crlf = piece.find("\r\n"); crlf != std::string_view::npos) {
            // The CRLF stays in the piece so that start skips it; it is stripped from the line
            // below.
            piece = piece.substr(0, crlf + 2);
        } else if (piece.size() < rest.size()) {
            // Break after the last space that fits; a word longer than a line is cut hard.
            const auto space = piece.find_last_of(' ');
            if (space != std::string_view::npos) {
                piece = piece.substr(0, space + 1);
            }
        }
        std::string_view line = piece;
        if (line.ends_with("\r\n")) {
            line.remove_suffix(2);
        }
        // Blanks at both ends are trimmed, so a line of only spaces becomes empty and parts
        // paragraphs.
        lines.emplace_back(TrimBlanks(line));
        // start moves on by the whole piece, its CRLF or trailing space included, so every byte is
        // consumed once.
        start += piece.size();
    }
    return lines;
}

// Writes the record pages, fileMax people each, then the surname list and the GENDEX file when
// chosen; returns false when the run is cancelled.
bool FamReportList(ReportRun& run) {
    const HtmlOptions& o = run.options;
    PageWriter& w = run.pages;
    db::RecordSet& indi = *run.tree.IndiTbl;
    LeftOutPeople leftOut(run);
    const std::unique_ptr<FamilyGroupMarkup> markup = MakeFamilyGroupMarkup(o);
    // n counts only the people who will be written.
    const std::int64_t n = indi.RecordCount() - leftOut.Count();
    if (w.FileMax() <= 0) {
        throw PageError("\"Individuals Per File\" must be a whole number greater than 0, not \"" +
                        o.FileMax + "\".");
    }
    // For example 40 people with 100 per file gives fileMax 40: one page.
    if (n > 0 && w.FileMax() > n) {
        w.SetFileMax(n); // no page is larger than the whole tree
    }
    const long fileMax = w.FileMax();
    // Every file of the run is known up front: the record pages, the surname list and name
    // index, gendex.txt.
    run.ExpectProgress((n + fileMax - 1) / fileMax + (o.GenSurnameList ? 2 : 0) +
                       (o.GENDEXList ? 1 : 0));
    w.cHead = "Family Group Records";
    long page = 1;
    w.OpenPage(w.PageName(page));
    run.ShowCreating();
    w.HtmlHead();

    // Numbering pass: running numbers 1 to n in RIN order, in one statement.
    run.ui.progress.SetText("Initializing...");
    if (run.CheckCancel()) {
        // A cancel before numbering abandons the first page rather than closing it.
        w.AbandonPage();
        return false;
    }
    // People left out get no number: the pages of the others follow on without a gap.
    run.tree.Db().Execute("UPDATE IndiTbl SET SeqNo = numbered.n FROM (SELECT rowid AS id, "
                          "row_number() OVER (ORDER BY RIN, rowid) AS n FROM IndiTbl" +
                          leftOut.Excluded() + ") AS numbered WHERE IndiTbl.rowid = numbered.id");
    // The loop walks the same RIN order as the numbering, so the onPage count and the page
    // WhichFile works out from SeqNo agree.
    indi.SetIndex("RIN");

    run.ShowCreating();
    long onPage = 0;
    bool first = true;
    for (indi.MoveFirst(); !indi.Eof(); indi.MoveNext()) {
        if (run.LeftOut(indi.Number("RIN"))) {
            continue;
        }
        // A full page gets its links and foot, is closed and counted, and the next opens; first is
        // set again so the new page's first record has no rule.
        if (++onPage > fileMax) {
            ClosingLinks(run, *markup);
            w.HtmlFoot();
            w.ClosePage();
            run.AddProgress();
            w.OpenPage(w.PageName(++page));
            run.ShowCreating();
            onPage = 1;
            w.HtmlHead();
            first = true;
        }
        if (run.CheckCancel()) {
            w.AbandonPage();
            return false;
        }
        FamRepIndiPrint(run, *markup, indi, first);
        // Hands the run the page and the anchor I<rin> of the person just written.
        run.Listed(indi, w.WhichFile(static_cast<long>(indi.Number("SeqNo"))),
                   "I" + std::to_string(indi.Number("RIN")));
        first = false;
        FamRepParentsPrint(run, *markup, indi);
        // Ends the facts begun by PersonBegin, after the parents and before any family.
        w.WriteHTMLLine(markup->PersonFactsEnd());
        for (const Marriage& m : FamiliesOf(run, indi.Number("RIN"))) {
            FamRepFamilyPrint(run, *markup, indi, m);
        }
        if (o.InclNotes) {
            NotesPrint(run, *markup, indi);
        }
        w.WriteHTMLLine(markup->PersonEnd());
    }
    // The last page is closed here, whether full or not.
    ClosingLinks(run, *markup);
    w.HtmlFoot();
    w.ClosePage();
    run.AddProgress();

    bool completed = true;
    if (o.GenSurnameList) {
        completed = FamReportSurnameList(run);
    }
    if (o.GENDEXList) {
        // GENDEX is written even when the surname list was cancelled, since the call comes before
        // && tests completed.
        completed = DoGENDEXList(run) && completed;
    }
    return completed;
}

} // namespace rw::html
