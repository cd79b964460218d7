// The descendancy list. Every descendant is written in full once; a person reached again
// gets a line that links to the first, so a loop in the data ends the walk and the page grows
// with the people of the tree, not with the number of lines of descent.
#include "html/DescendancyList.h"

#include "db/Individuals.h"
#include "html/DescendancyMarkup.h"
#include "html/Kinship.h"
#include "html/Sentences.h"
#include "text/Dates.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rw::html {

namespace {

using text::TrimBlanks;

// Puts an item behind the dates, led in by " - " for the first and ", " for the others.
void AddItem(std::string& dates, const std::string& item) {
    dates += (dates.empty() ? " - " : ", ") + item;
}

// The walk runs in two steps. Plan walks the families with its own stack (no deep recursion
// on long lines) and notes what the page will hold; Write then writes it. A person is written
// in full once, at the first place the walk reaches them; every later place (a second line of
// descent, a child linked twice, a loop back to someone on the current line) gets a short line
// that links to the first. Only the plan knows which people are reached again, and their first
// line needs the anchor of that link, so the page can only be written once the plan is done.
class DescendancyWalk {
public:
    DescendancyWalk(ReportRun& run, DescendancyMarkup& markup)
        : run_(run), w_(run.pages), indi_(run.People()), markup_(markup) {}

    // Walks from the start person; a Cancel ends the walk where it is.
    void Plan(std::int64_t start) {
        if (!Visit(start, 1)) {
            return;
        }
        while (!stack_.empty()) {
            Frame& f = stack_.back();
            if (f.kid < f.kids.size()) {
                const std::int64_t child = f.kids[f.kid++];
                const long gen = f.gen + 1;
                if (const auto first = written_.find(child); first != written_.end()) {
                    repeated_.insert(child);
                    steps_.push_back({Kind::Repeat, child, gen, first->second});
                    steps_.push_back({Kind::Close, 0, gen, 0});
                } else if (db::FindIndividual(indi_, child) && !Visit(child, gen)) {
                    cancelled_ = true;
                    break;
                }
            } else if (f.fam < f.marriages.size()) {
                Marriage& m = f.marriages[f.fam++];
                std::int64_t date = 0;
                if (std::string d(TrimBlanks(m.marrDate)); !d.empty()) {
                    marrDates_.push_back(std::move(d));
                    date = static_cast<std::int64_t>(marrDates_.size());
                }
                if (!run_.LeftOut(f.rin)) { // a person left out has no lines, spouses' included
                    steps_.push_back({Kind::Spouse, m.spouse, f.gen, date});
                }
                f.kids = ChildrenOf(run_, m.mrin);
                f.kid = 0;
            } else {
                Leave();
            }
        }
        while (!stack_.empty()) {
            Leave(); // after a Cancel: the lists opened so far are closed
        }
    }

    // Writes the lines of the plan. After a Cancel in the plan the lines planned so far are
    // written; a Cancel while writing ends the page with the lists opened so far closed.
    void Write() {
        long open = 0; // nested lists of children opened and not yet closed
        for (const Step& s : steps_) {
            if (s.kind == Kind::Close) {
                --open;
                w_.WriteHTMLLine(markup_.Close()); // the end of a child's nested list
                continue;
            }
            if (s.kind != Kind::Spouse && !cancelled_ && run_.CheckCancel()) {
                for (; open > 0; --open) {
                    w_.WriteHTMLLine(markup_.Close());
                }
                return;
            }
            if (s.kind != Kind::Spouse && run_.LeftOut(s.rin)) {
                // A person left out: the list opens for their descendants, without their line.
                open += s.kind == Kind::Repeat || s.gen > 1 ? 1 : 0;
                w_.WriteHTMLLine(markup_.Hidden());
                continue;
            }
            const bool found = db::FindIndividual(indi_, s.rin);
            switch (s.kind) {
            case Kind::Person:
                open += s.gen > 1 ? 1 : 0;
                if (found) {
                    w_.WriteHTMLLine(markup_.Person(s.gen, PageName(indi_), s.rin,
                                                    repeated_.contains(s.rin), Dates()));
                    run_.Listed(indi_, w_.PageName(1), "I" + std::to_string(s.rin));
                } else {
                    w_.WriteHTMLLine(markup_.Missing(s.gen));
                }
                break;
            case Kind::Repeat:
                ++open;
                w_.WriteHTMLLine(markup_.Repeat(s.gen, PageName(indi_), s.rin, s.ref));
                break;
            default:
                SpouseLine(found, s.ref);
                break;
            }
        }
    }

private:
    enum class Kind : std::uint8_t {
        Person, // a person written in full: rin, gen
        Spouse, // rin is the spouse, ref the marriage date (1-based in marrDates_) or 0
        Repeat, // a person written in full before: rin, gen here, ref the gen of the first line
        Close,  // the end of a child's nested list
    };
    struct Step {
        Kind kind;
        std::int64_t rin;
        long gen;
        std::int64_t ref;
    };
    struct Frame {
        std::int64_t rin;
        long gen;
        std::vector<Marriage> marriages;
        std::size_t fam = 0;
        std::vector<std::int64_t> kids;
        std::size_t kid = 0;
    };

    // A person written in full: the own line, which opens a nested list, then the families in
    // which the person is husband or wife. False (and nothing planned) after a Cancel.
    bool Visit(std::int64_t rin, long gen) {
        if (run_.CheckCancel()) {
            return false;
        }
        run_.AddProgress();
        written_.emplace(rin, gen);
        steps_.push_back({Kind::Person, rin, gen, 0});
        stack_.push_back({rin, gen, MarriagesOf(run_, rin), 0, {}, 0});
        return true;
    }

    void Leave() {
        if (stack_.size() > 1) {
            steps_.push_back({Kind::Close, 0, stack_.back().gen, 0});
        }
        stack_.pop_back();
    }

    void SpouseLine(bool found, std::int64_t date) {
        if (!found) {
            w_.WriteHTMLLine(markup_.UnknownSpouse());
            return;
        }
        std::string dates = Dates();
        if (date > 0) {
            AddItem(dates,
                    "m. " + text::EscapeHtml(marrDates_[static_cast<std::size_t>(date - 1)]));
        }
        if (Withheld()) {
            dates.clear();
        }
        w_.WriteHTMLLine(markup_.Spouse(PageName(indi_), dates, 0));
    }

    bool Withheld() const { return run_.DatesWithheld(indi_); }

    // The date items of the current row of People.
    std::string Dates() const {
        if (Withheld()) {
            return {};
        }
        std::string dates;
        if (const std::string b = PageText(indi_, "BirtDate"); !b.empty()) {
            AddItem(dates, "b. " + b);
        }
        if (const std::string c = PageText(indi_, "BapmDate"); !c.empty()) {
            AddItem(dates, "chr. " + c);
        }
        if (const std::string d = PageText(indi_, "DeatDate"); !d.empty()) {
            AddItem(dates, d == "DECEASED" || d == "DEAD" ? "d. " : "d. " + d);
        }
        return dates;
    }

    ReportRun& run_;
    PageWriter& w_;
    db::RecordSet& indi_;
    DescendancyMarkup& markup_;
    std::vector<Frame> stack_;
    std::vector<Step> steps_;
    std::vector<std::string> marrDates_;
    std::unordered_map<std::int64_t, long> written_; // RIN -> generation of the full line
    std::unordered_set<std::int64_t> repeated_;      // people with later lines
    bool cancelled_ = false;
};

} // namespace

bool DescList(ReportRun& run) {
    PageWriter& w = run.pages;
    w.cHead = "Descendancy List";
    w.OpenPage(w.PageName(1));
    run.ShowCreating(false);
    db::RecordSet& indi = *run.tree.IndiTbl;
    if (!run.FindStartPerson()) {
        throw PageError("The start person of the descendancy list is not in the database.");
    }
    // The bar counts the people written in full: at most everyone in the tree.
    run.ExpectProgress(indi.RecordCount());
    w.HtmlHead();
    const std::unique_ptr<DescendancyMarkup> markup = MakeDescendancyMarkup(run.options);
    w.WriteHTMLLine(markup->Begin());
    DescendancyWalk walk(run, *markup);
    walk.Plan(indi.Number("RIN"));
    walk.Write();
    w.WriteHTMLLine(markup->End());
    w.HtmlFoot();
    w.ClosePage();
    return !run.ui.pump.Cancelled();
}

} // namespace rw::html
