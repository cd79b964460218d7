// The descendancy list. The walk keeps its own stack (no deep recursion on long lines) and
// does not descend into a person already on the current line of descent.
#include "html/DescendancyList.h"

#include "db/Individuals.h"
#include "html/Kinship.h"
#include "html/Sentences.h"
#include "options/WithholdDates.h"
#include "text/Dates.h"
#include "text/HtmlColor.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

#include <unordered_set>

namespace rw::html {

namespace {

using text::TrimBlanks;

// Puts an item behind the dates, led in by " - " for the first and ", " for the others.
void AddItem(std::string& dates, const std::string& item) {
    dates += (dates.empty() ? " - " : ", ") + item;
}

class DescendancyWalk {
public:
    explicit DescendancyWalk(ReportRun& run) : run_(run), w_(run.pages), indi_(run.People()) {
        nameFont_ = "<FONT SIZE='+" + std::to_string(run.options.INFont + 1) +
                    "' COLOR=" + HtmlColor(run.options.INColor) + ">";
    }

    // Walks from the start person, the current row of People.
    void Run() {
        Push(indi_.Number("RIN"), 1, false);
        while (!stack_.empty()) {
            Frame& f = stack_.back();
            if (f.kid < f.kids.size()) {
                const std::int64_t child = f.kids[f.kid++];
                if (!onLine_.contains(child) && db::FindIndividual(indi_, child)) {
                    Push(child, f.gen + 1, true);
                }
            } else if (f.fam < f.marriages.size()) {
                const Marriage& m = f.marriages[f.fam++];
                SpouseLine(m);
                f.kids = ChildrenOf(run_, m.mrin);
                f.kid = 0;
            } else {
                const bool close = f.closeAfter;
                onLine_.erase(f.rin);
                stack_.pop_back();
                if (close) {
                    w_.WriteHTMLLine("</DL>"); // the end of a child's nested list
                }
            }
        }
    }

private:
    struct Frame {
        std::int64_t rin;
        long gen;
        bool closeAfter;
        std::vector<Marriage> marriages;
        std::size_t fam = 0;
        std::vector<std::int64_t> kids;
        std::size_t kid = 0;
    };

    // A person (the current row of People): the own line, which opens a nested list, and
    // the families in which the person is husband or wife. After a Cancel nothing is written.
    void Push(std::int64_t rin, long gen, bool closeAfter) {
        Frame f{rin, gen, closeAfter, {}, 0, {}, 0};
        if (!run_.CheckCancel()) {
            w_.WriteHTMLLine("<DL><DT>" + std::to_string(gen) + ". " + Name() + Dates());
            f.marriages = MarriagesOf(run_, rin);
        }
        onLine_.insert(rin);
        stack_.push_back(std::move(f));
    }

    void SpouseLine(const Marriage& m) {
        if (!db::FindIndividual(indi_, m.spouse)) {
            w_.WriteHTMLLine("<DT>" + nameFont_ + "+Unknown</FONT>");
            return;
        }
        std::string dates = Dates();
        if (const std::string date(TrimBlanks(m.marrDate)); !date.empty()) {
            AddItem(dates, "m. " + text::EscapeHtml(date));
        }
        if (Withheld()) {
            dates.clear();
        }
        w_.WriteHTMLLine("<DT>+" + Name() + dates);
    }

    std::string Name() const { return nameFont_ + PageName(indi_) + "</FONT>"; }

    bool Withheld() const { return run_.options.OmitDates && WithholdDates(indi_, run_.options); }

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
    std::string nameFont_;
    std::vector<Frame> stack_;
    std::unordered_set<std::int64_t> onLine_;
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
    db::FindIndividual(run.People(), indi.Number("RIN"));
    w.HtmlHead();
    w.WriteHTMLLine("<DL>");
    DescendancyWalk(run).Run();
    w.WriteHTMLLine("</DL>");
    w.HtmlFoot();
    w.ClosePage();
    return !run.ui.pump.Cancelled();
}

} // namespace rw::html
