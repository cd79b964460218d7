// The descendants register. The walk that fills RegiTbl keeps its own stack, so a line of
// 100,000 generations needs no deep recursion, and it never descends into a person already
// on the current line of descent, so a person who is their own descendant ends the walk.
#include "html/Register.h"

#include "db/Individuals.h"
#include "html/FamilyGroupRecords.h"
#include "html/GenerationNames.h"
#include "html/Kinship.h"
#include "html/Sentences.h"
#include "text/HtmlColor.h"
#include "text/HtmlText.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

#include <unordered_set>

namespace rw::html {

namespace {

using text::TrimBlanks;

// Adds a row for a person; returns its bookmark.
db::Bookmark AddRow(db::RecordSet& regi, std::int64_t rin, long gen) {
    regi.AddNew();
    regi.SetField("SeqNo", 0);
    regi.SetField("RIN", rin);
    regi.SetField("Gen", gen);
    regi.SetField("Marr", 0);
    regi.Update();
    return regi.LastModified();
}

// The walk of the descendants: one row per person and marriage, depth first.
class RegisterWalk {
public:
    explicit RegisterWalk(ReportRun& run) : run_(run), regi_(*run.tree.RegiTbl) {}

    // False when Cancel was pressed.
    bool Run(std::int64_t start) {
        if (!Enter(start, 1)) {
            return false;
        }
        while (!stack_.empty()) {
            Frame& f = stack_.back();
            if (f.kid < f.kids.size()) {
                const std::int64_t child = f.kids[f.kid++];
                const long gen = f.gen + 1;
                if (!onLine_.contains(child) && db::FindIndividual(run_.People(), child) &&
                    !Enter(child, gen)) {
                    return false;
                }
            } else if (f.fam < f.marriages.size()) {
                RecordMarriage(f, f.marriages[f.fam++]);
            } else {
                onLine_.erase(f.rin);
                stack_.pop_back();
            }
        }
        return true;
    }

private:
    struct Frame {
        std::int64_t rin;
        long gen;
        db::Bookmark firstRow;
        bool firstRowUsed = false;
        std::vector<Marriage> marriages;
        std::size_t fam = 0;
        std::vector<std::int64_t> kids;
        std::size_t kid = 0;
    };

    // Stores the person (the current row of People) and its families; false on Cancel.
    bool Enter(std::int64_t rin, long gen) {
        if (run_.CheckCancel()) {
            return false;
        }
        Frame f{rin, gen, AddRow(regi_, rin, gen), false, {}, 0, {}, 0};
        f.marriages = MarriagesOf(run_, rin);
        onLine_.insert(rin);
        stack_.push_back(std::move(f));
        return true;
    }

    // The first marriage goes into the person's first row, every further one into a row of
    // its own (also a second family numbered 1, which would otherwise overwrite the first).
    void RecordMarriage(Frame& f, const Marriage& m) {
        if (m.marrNo <= 1 && !f.firstRowUsed) {
            regi_.GotoBookmark(f.firstRow);
        } else {
            regi_.GotoBookmark(AddRow(regi_, f.rin, f.gen));
        }
        f.firstRowUsed = true;
        f.kids = ChildrenOf(run_, m.mrin);
        f.kid = 0;
        regi_.Edit();
        regi_.SetField("Marr", m.marrNo);
        regi_.SetField("Spouse", m.spouse);
        regi_.SetField("MRIN", m.mrin);
        regi_.SetField("MarrDate", m.marrDate);
        regi_.SetField("MarrPlac", m.marrPlac);
        regi_.SetField("Div", m.div);
        if (!f.kids.empty()) {
            regi_.SetField("Children", true);
        }
        regi_.Update();
    }

    ReportRun& run_;
    db::RecordSet& regi_;
    std::vector<Frame> stack_;
    std::unordered_set<std::int64_t> onLine_;
};

// Numbers the persons 1, 2, 3 ... in generation order (the rows of a person share one
// number) and marks every row of a person who has children in any marriage.
bool NumberAndMark(ReportRun& run) {
    db::RecordSet& regi = *run.tree.RegiTbl;
    regi.SetIndex("Gen");
    long n = 0;
    while (!regi.Eof()) {
        const std::int64_t rin = regi.Number("RIN");
        std::vector<db::Bookmark> rows;
        bool children = false;
        for (; !regi.Eof() && regi.Number("RIN") == rin; regi.MoveNext()) {
            if (run.CheckCancel()) {
                return false;
            }
            rows.push_back(regi.GetBookmark());
            children = children || regi.YesNo("Children");
        }
        ++n;
        for (const db::Bookmark row : rows) {
            regi.GotoBookmark(row);
            regi.Edit();
            regi.SetField("SeqNo", n);
            regi.SetField("Children", children);
            regi.Update();
        }
        regi.GotoBookmark(rows.back());
        regi.MoveNext();
    }
    return true;
}

class RegisterPages {
public:
    explicit RegisterPages(ReportRun& run)
        : run_(run), w_(run.pages), regi_(*run.tree.RegiTbl), indi_(*run.tree.IndiTbl), s_(run),
          newPage_(run.options.NewPage) {}

    void Write() {
        NextFile_ = w_.PageName(1);
        s_.LastFile.clear();
        w_.OpenPage(w_.PageName(1));
        run_.ShowCreating(false);
        w_.HtmlHead();
        Generations();
        regi_.SetIndex("Gen");
        while (!regi_.Eof()) {
            const long g = static_cast<long>(regi_.Number("Gen"));
            while (!regi_.Eof() && regi_.Number("Gen") == g && !regi_.YesNo("Children")) {
                regi_.MoveNext();
            }
            if (regi_.Eof()) {
                break;
            }
            if (regi_.Number("Gen") != g) {
                continue; // no one of generation g has children: no section for it
            }
            if (newPage_) {
                ChangePage(g);
            }
            w_.WriteHTMLLine("<HR><BR>");
            w_.WriteHTMLLine("<A NAME = 'G" + std::to_string(g) + "'>");
            w_.WriteHTMLLine("<FONT SIZE='+" + std::to_string(run_.options.GNFont + 1) +
                             "' COLOR=" + HtmlColor(run_.options.GNColor) + "><CENTER>" +
                             GenerationName(g) + " Generation</CENTER></FONT><P>");
            while (!regi_.Eof() && regi_.Number("Gen") == g) {
                if (regi_.YesNo("Children")) {
                    PersonEntry();
                } else {
                    regi_.MoveNext();
                }
            }
        }
        if (newPage_ && !s_.LastFile.empty()) {
            w_.WriteHTMLLine("<BR><BR><CENTER><A HREF='" + s_.LastFile +
                             "'> Previous Generation </A></CENTER>");
        }
        w_.HtmlFoot();
        w_.ClosePage();
    }

private:
    struct Row {
        db::Bookmark bookmark;
        std::int64_t marr;
        std::int64_t mrin;
        std::string seqNo;
    };

    void Generations() {
        regi_.SetIndex("Gen");
        regi_.MoveLast();
        long last = regi_.Eof() ? 0 : static_cast<long>(regi_.Number("Gen"));
        bool lastHasChildren = false;
        if (last > 0) {
            regi_.Seek("=", {last});
            for (; !regi_.Eof() && regi_.Number("Gen") == last; regi_.MoveNext()) {
                lastHasChildren = lastHasChildren || regi_.YesNo("Children");
            }
        }
        const long n = lastHasChildren ? last : last - 1;
        genString_ = "Generations: ";
        for (long i = 1; i <= n; ++i) {
            genString_ += "[<A HREF='" + w_.PageName(newPage_ ? i : 1) + "#G" + std::to_string(i) +
                          "'> " + std::to_string(i) + "</A> ] ";
        }
        w_.WriteHTMLLine("<CENTER>" + genString_ + "</CENTER>");
    }

    void ChangePage(long g) {
        if (g == 1) {
            NextFile_ = w_.PageName(2);
            return;
        }
        w_.WriteHTMLLine("<BR><BR><CENTER><A HREF='" + NextFile_ + "'> Next Generation </A>");
        w_.WriteHTMLLine(g >= 3 ? "&nbsp;&nbsp;<A HREF='" + s_.LastFile +
                                      "'> Previous Generation </A></CENTER>"
                                : std::string("</CENTER>"));
        w_.HtmlFoot();
        w_.ClosePage();
        s_.LastFile = w_.PageName(g - 1);
        NextFile_ = w_.PageName(g + 1);
        w_.OpenPage(w_.PageName(g));
        run_.ShowCreating(false);
        w_.HtmlHead();
        w_.WriteHTMLLine("<CENTER>" + genString_ + "</CENTER>");
    }

    void PersonEntry() {
        const std::int64_t p = regi_.Number("RIN");
        std::vector<Row> rows;
        for (; !regi_.Eof() && regi_.Number("RIN") == p; regi_.MoveNext()) {
            rows.push_back({regi_.GetBookmark(), regi_.Number("Marr"), regi_.Number("MRIN"),
                            regi_.Text("SeqNo")});
        }
        for (const Row& row : rows) {
            if (!db::FindIndividual(indi_, p)) {
                break;
            }
            if (row.marr <= 1) {
                w_.WriteHTMLLine("<P><FONT SIZE='+" + std::to_string(run_.options.INFont + 1) +
                                 "' COLOR=" + HtmlColor(run_.options.INColor) + ">" + row.seqNo +
                                 ". <A NAME='" + row.seqNo + "'>" + PageName(indi_) +
                                 "</A></FONT>");
                s_.ParInfo();
                w_.WriteHTMLLine("<P>" + s_.ParentInformation);
                s_.BirtInfo();
                w_.WriteHTMLLine(s_.BirthInformation);
                s_.DeatInfo();
                w_.WriteHTMLLine(s_.DeathInformation);
            }
            const std::vector<std::int64_t> children = ChildrenOf(run_, row.mrin);
            if (row.marr == 0 && children.empty()) {
                continue;
            }
            // Only the words follow the sex line: the family itself came from its Husb and Wife.
            const bool male = TrimBlanks(indi_.Text("Sex")) == "M";
            regi_.GotoBookmark(row.bookmark);
            s_.MarrInfo(false);
            w_.WriteHTMLLine("<P>" + s_.MarriageInformation);
            WriteSpouseSentences();
            if (!children.empty()) {
                w_.WriteHTMLLine(s_.NoSpouse ? std::string("<P>") + (male ? "He " : "She ") +
                                                   "had the following children:"
                                             : std::string("<P>They had the following children:"));
                w_.WriteHTMLLine("<OL TYPE=i>");
                for (const std::int64_t c : children) {
                    ChildItem(c);
                }
                w_.WriteHTMLLine("</OL>");
            }
        }
        if (run_.options.InclNotes && db::FindIndividual(indi_, p)) {
            FamRepNotesPrint(run_, indi_);
        }
        regi_.GotoBookmark(rows.back().bookmark);
        regi_.MoveNext();
    }

    void WriteSpouseSentences() {
        w_.WriteHTMLLine(s_.ParentInformation);
        w_.WriteHTMLLine(s_.BirthInformation);
        w_.WriteHTMLLine(s_.DeathInformation);
    }

    void ChildItem(std::int64_t c) {
        if (!db::FindIndividual(indi_, c)) {
            return; // a child link naming no stored individual has no item
        }
        db::RecordSet& rows = run_.RegisterRows();
        rows.Seek("=", {c});
        const bool hasRow = !rows.NoMatch();
        const std::string seqNo = hasRow ? rows.Text("SeqNo") : std::string();
        const std::string lead =
            "<LI> (" + text::EscapeHtml(indi_.Text("Sex")) + ") - " + seqNo + "  ";
        if (hasRow && rows.YesNo("Children")) {
            w_.WriteHTMLLine(lead + "<A HREF='" + NextFile_ + "#" + seqNo + "'>" + PageName(indi_) +
                             "</A>");
        } else {
            w_.WriteHTMLLine(lead + PageName(indi_));
        }
        s_.BirtInfo();
        w_.WriteHTMLLine("<BR>" + s_.BirthInformation);
        s_.DeatInfo();
        w_.WriteHTMLLine(s_.DeathInformation);
        if (!hasRow || rows.YesNo("Children")) {
            return;
        }
        std::vector<db::Bookmark> marriages;
        for (; !rows.Eof() && rows.Number("RIN") == c; rows.MoveNext()) {
            if (rows.Number("Marr") != 0) {
                marriages.push_back(rows.GetBookmark());
            }
        }
        for (const db::Bookmark m : marriages) {
            regi_.GotoBookmark(m);
            s_.MarrInfo(true);
            w_.WriteHTMLLine(s_.MarriageInformation);
            WriteSpouseSentences();
        }
    }

    ReportRun& run_;
    PageWriter& w_;
    db::RecordSet& regi_;
    db::RecordSet& indi_;
    Sentences s_;
    bool newPage_;
    std::string NextFile_;
    std::string genString_;
};

} // namespace

bool ModiRegList(ReportRun& run) {
    run.pages.cHead = "Modified Register";
    run.ui.progress.SetText("Initializing...");
    db::RecordSet& indi = *run.tree.IndiTbl;
    if (run.CheckCancel()) {
        return false;
    }
    run.tree.Db().Execute("DELETE FROM RegiTbl");
    run.ui.progress.SetText("Creating Generations...");
    if (!run.FindStartPerson()) {
        throw PageError("The start person of the register is not in the database.");
    }
    const std::int64_t start = indi.Number("RIN");
    db::FindIndividual(run.People(), start);
    if (!RegisterWalk(run).Run(start)) {
        return false;
    }
    run.ui.progress.SetText("Sequencing...");
    if (!NumberAndMark(run)) {
        return false;
    }
    RegisterPages(run).Write();
    return true;
}

} // namespace rw::html
