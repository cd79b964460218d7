// The descendants register. The walk that fills RegiTbl keeps its own queue, so a line of
// 100,000 generations needs no deep recursion, and it walks every person once: a person
// reached again (a second line of descent, a child linked twice, a loop in the data) is
// listed at the later place with a link to the first.
#include "html/Register.h"

#include "db/Individuals.h"
#include "html/FamilyGroupRecords.h"
#include "html/GenerationNames.h"
#include "html/Kinship.h"
#include "html/RegisterMarkup.h"
#include "html/Sentences.h"
#include "text/HtmlText.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

#include <deque>
#include <unordered_set>

namespace rw::html {

namespace {

using text::TrimBlanks;

// The walk of the descendants: one row per person and marriage. It goes breadth first, so
// the rows of a generation come in the order of the pages (the children of an earlier parent
// before those of a later one) and a person reached again is always reached first in the
// earliest generation, at the earliest place of the pages. A person is walked once: a later
// place gets no rows of its own (the pages link it to the first), so the register grows with
// the people of the tree, a loop in the data ends the walk, and the queue never nests.
class RegisterWalk {
public:
    explicit RegisterWalk(ReportRun& run) : run_(run), regi_(*run.tree.RegiTbl) {}

    // False when Cancel was pressed.
    bool Run(std::int64_t start) {
        queue_.push_back({start, 1});
        walked_.insert(start);
        while (!queue_.empty()) {
            if (run_.CheckCancel()) {
                return false;
            }
            run_.AddProgress();
            const Waiting next = queue_.front();
            queue_.pop_front();
            Store(next.rin, next.gen);
        }
        return true;
    }

    // The people the walk reached more than once.
    std::unordered_set<std::int64_t> TakeRepeated() { return std::move(repeated_); }

private:
    struct Waiting {
        std::int64_t rin;
        long gen;
    };

    // The person's rows: one for each marriage (the first on the person's first row), or a
    // single row without a marriage; the children of each marriage wait for their turn.
    void Store(std::int64_t rin, long gen) {
        const std::vector<Marriage> marriages = MarriagesOf(run_, rin);
        if (marriages.empty()) {
            AddRow(rin, gen, nullptr, false);
            return;
        }
        for (const Marriage& m : marriages) {
            const std::vector<std::int64_t> kids = ChildrenOf(run_, m.mrin);
            AddRow(rin, gen, &m, !kids.empty());
            for (const std::int64_t child : kids) {
                if (walked_.contains(child)) {
                    repeated_.insert(child);
                } else if (db::FindIndividual(run_.People(), child)) {
                    walked_.insert(child);
                    queue_.push_back({child, gen + 1});
                }
            }
        }
    }

    void AddRow(std::int64_t rin, long gen, const Marriage* m, bool children) {
        regi_.AddNew();
        regi_.SetField("SeqNo", 0);
        regi_.SetField("RIN", rin);
        regi_.SetField("Gen", gen);
        regi_.SetField("Marr", m != nullptr ? m->marrNo : 0);
        if (m != nullptr) {
            regi_.SetField("Spouse", m->spouse);
            regi_.SetField("MRIN", m->mrin);
            regi_.SetField("MarrDate", m->marrDate);
            regi_.SetField("MarrPlac", m->marrPlac);
            regi_.SetField("Div", m->div);
        }
        if (children) {
            regi_.SetField("Children", true);
        }
        regi_.Update();
    }

    ReportRun& run_;
    db::RecordSet& regi_;
    std::deque<Waiting> queue_;
    std::unordered_set<std::int64_t> walked_;
    std::unordered_set<std::int64_t> repeated_;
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
        // A person left out gets no number: the numbers of the others run on without a gap.
        const bool leftOut = run.LeftOut(rin);
        n += leftOut ? 0 : 1;
        run.AddProgress();
        for (const db::Bookmark row : rows) {
            regi.GotoBookmark(row);
            regi.Edit();
            regi.SetField("SeqNo", leftOut ? 0 : n);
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
    // repeated: the people the walk reached more than once; start: the start person.
    RegisterPages(ReportRun& run, std::unordered_set<std::int64_t> repeated, std::int64_t start)
        : run_(run), w_(run.pages), regi_(*run.tree.RegiTbl), indi_(*run.tree.IndiTbl), s_(run),
          m_(MakeRegisterMarkup(run.options)), newPage_(run.options.NewPage),
          repeated_(std::move(repeated)), listed_{start} {}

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
            EndGeneration();
            if (newPage_) {
                ChangePage(g);
            }
            Write(m_->BeginGeneration(g, GenerationName(g) + " Generation"));
            inGeneration_ = true;
            while (!regi_.Eof() && regi_.Number("Gen") == g) {
                if (regi_.YesNo("Children")) {
                    PersonEntry();
                } else {
                    regi_.MoveNext();
                }
            }
        }
        EndGeneration();
        if (newPage_ && !s_.LastFile.empty()) {
            Write(m_->PageLinks({}, s_.LastFile));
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
        std::vector<std::string> pages;
        for (long i = 1; i <= n; ++i) {
            pages.push_back(SectionPage(i));
        }
        genString_ = m_->GenerationLinks(pages);
        w_.WriteHTMLLine(genString_);
    }

    void ChangePage(long g) {
        if (g == 1) {
            NextFile_ = w_.PageName(2);
            return;
        }
        Write(m_->PageLinks(NextFile_, g >= 3 ? s_.LastFile : std::string()));
        w_.HtmlFoot();
        w_.ClosePage();
        s_.LastFile = w_.PageName(g - 1);
        NextFile_ = w_.PageName(g + 1);
        w_.OpenPage(w_.PageName(g));
        run_.ShowCreating(false);
        w_.HtmlHead();
        w_.WriteHTMLLine(genString_);
    }

    void Write(const RegisterMarkup::Lines& lines) {
        for (const std::string& line : lines) {
            w_.WriteHTMLLine(line);
        }
    }

    void EndGeneration() {
        if (inGeneration_) {
            w_.WriteHTMLLine(m_->EndGeneration());
            inGeneration_ = false;
        }
    }

    void PersonEntry() {
        const std::int64_t p = regi_.Number("RIN");
        const long gen = static_cast<long>(regi_.Number("Gen"));
        std::vector<Row> rows;
        for (; !regi_.Eof() && regi_.Number("RIN") == p; regi_.MoveNext()) {
            rows.push_back({regi_.GetBookmark(), regi_.Number("Marr"), regi_.Number("MRIN"),
                            regi_.Text("SeqNo")});
        }
        if (run_.LeftOut(p)) {
            LeftOutEntry(rows);
            return;
        }
        if (db::FindIndividual(indi_, p)) {
            run_.Listed(indi_, SectionPage(gen), rows.front().seqNo);
        }
        bool headed = false;
        for (const Row& row : rows) {
            if (!db::FindIndividual(indi_, p)) {
                break;
            }
            if (row.marr <= 1) {
                Write(m_->BeginPerson(row.seqNo, PageName(indi_)));
                headed = true;
                s_.ParInfo();
                s_.BirtInfo();
                s_.DeatInfo();
                Write(m_->PersonSentences(
                    {s_.ParentInformation, s_.BirthInformation, s_.DeathInformation}));
            }
            const std::vector<std::int64_t> children = ChildrenOf(run_, row.mrin);
            if (row.marr == 0 && children.empty()) {
                continue;
            }
            // Only the words follow the sex line: the family itself came from its Husb and Wife.
            const bool male = TrimBlanks(indi_.Text("Sex")) == "M";
            regi_.GotoBookmark(row.bookmark);
            s_.MarrInfo(false);
            Write(m_->MarriageSentences({s_.MarriageInformation, s_.ParentInformation,
                                         s_.BirthInformation, s_.DeathInformation}));
            if (!children.empty()) {
                Write(m_->BeginChildren(s_.NoSpouse ? std::string(male ? "He " : "She ") +
                                                          "had the following children:"
                                                    : "They had the following children:"));
                for (const std::int64_t c : children) {
                    ChildItem(c);
                }
                w_.WriteHTMLLine(m_->EndChildren());
            }
        }
        if (run_.options.InclNotes && db::FindIndividual(indi_, p)) {
            FamRepNotesPrint(run_, indi_);
        }
        if (headed) {
            w_.WriteHTMLLine(m_->EndPerson());
        }
        regi_.GotoBookmark(rows.back().bookmark);
        regi_.MoveNext();
    }

    // A person left out has no entry, number or anchor; the children they had are listed under
    // "Private", so the register goes on to them.
    void LeftOutEntry(const std::vector<Row>& rows) {
        bool headed = false;
        for (const Row& row : rows) {
            const std::vector<std::int64_t> children = ChildrenOf(run_, row.mrin);
            if (row.marr == 0 || children.empty()) {
                continue;
            }
            if (!headed) {
                Write(m_->BeginPrivate());
                headed = true;
            }
            Write(m_->BeginChildren("Private had the following children:"));
            for (const std::int64_t c : children) {
                ChildItem(c);
            }
            w_.WriteHTMLLine(m_->EndChildren());
        }
        if (headed) {
            w_.WriteHTMLLine(m_->EndPerson());
        }
        regi_.GotoBookmark(rows.back().bookmark); // a child item may have moved it
        regi_.MoveNext();
    }

    // The item of child c in a child list. The first item of a person is the full one; a
    // person listed again (the walk gave them no second number) gets their name and number
    // and a link to their entry, or to their first item when they have no entry.
    void ChildItem(std::int64_t c) {
        if (!db::FindIndividual(indi_, c)) {
            return; // a child link naming no stored individual has no item
        }
        if (run_.LeftOut(c)) {
            w_.WriteHTMLLine(m_->PrivateChild());
            return;
        }
        db::RecordSet& rows = run_.RegisterRows();
        rows.Seek("=", {c});
        const bool hasRow = !rows.NoMatch();
        const std::string seqNo = hasRow ? rows.Text("SeqNo") : std::string();
        const std::string sex = text::EscapeHtml(indi_.Text("Sex"));
        const bool entry = hasRow && rows.YesNo("Children");
        const long gen = hasRow ? static_cast<long>(rows.Number("Gen")) : 0;
        if (hasRow && !listed_.insert(c).second) {
            // The first item of a person without an entry is in their parent's section.
            const bool target = entry || gen > 1;
            w_.WriteHTMLLine(m_->ChildAgain(
                sex, seqNo, PageName(indi_),
                target ? SectionPage(entry ? gen : gen - 1) + "#" + seqNo : std::string()));
            return;
        }
        w_.WriteHTMLLine(m_->BeginChild(sex, seqNo, PageName(indi_),
                                        entry ? SectionPage(gen) + "#" + seqNo : std::string(),
                                        !entry && hasRow && repeated_.contains(c)));
        if (!entry && gen > 1) {
            // A person without an entry is found on the page of their parent's section.
            run_.Listed(indi_, SectionPage(gen - 1), repeated_.contains(c) ? seqNo : std::string());
        }
        s_.BirtInfo();
        s_.DeatInfo();
        Write(m_->ChildSentences({s_.BirthInformation, s_.DeathInformation}));
        if (hasRow && !entry) {
            ChildMarriages(rows, c);
        }
        w_.WriteHTMLLine(m_->EndChild());
    }

    // The marriages of child c, who has no entry of their own: rows is at their first row.
    void ChildMarriages(db::RecordSet& rows, std::int64_t c) {
        std::vector<db::Bookmark> marriages;
        for (; !rows.Eof() && rows.Number("RIN") == c; rows.MoveNext()) {
            if (rows.Number("Marr") != 0) {
                marriages.push_back(rows.GetBookmark());
            }
        }
        for (const db::Bookmark m : marriages) {
            regi_.GotoBookmark(m);
            s_.MarrInfo(true);
            Write(m_->ChildMarriageSentences({s_.MarriageInformation, s_.ParentInformation,
                                              s_.BirthInformation, s_.DeathInformation}));
        }
    }

    // The page that holds the section of generation gen.
    std::string SectionPage(long gen) const { return w_.PageName(newPage_ ? gen : 1); }

    ReportRun& run_;
    PageWriter& w_;
    db::RecordSet& regi_;
    db::RecordSet& indi_;
    Sentences s_;
    std::unique_ptr<RegisterMarkup> m_;
    bool newPage_;
    bool inGeneration_ = false; // the section of a generation is open
    std::unordered_set<std::int64_t> repeated_;
    std::unordered_set<std::int64_t> listed_; // people whose full item or entry is written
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
    // The bar counts each person twice, as the walk reaches them and as they are numbered: at
    // most everyone in the tree.
    run.ExpectProgress(2 * indi.RecordCount());
    db::FindIndividual(run.People(), start);
    RegisterWalk walk(run);
    if (!walk.Run(start)) {
        return false;
    }
    run.ui.progress.SetText("Sequencing...");
    if (!NumberAndMark(run)) {
        return false;
    }
    RegisterPages(run, walk.TakeRepeated(), start).Write();
    return true;
}

} // namespace rw::html
