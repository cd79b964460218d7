// The ahnentafel. Every ancestor is written in full once, under their lowest number; a later
// number of the same person links to it and is not climbed. The walk stops before a number
// would leave the 32-bit range of SeqNo, so it ends after at most 31 generations.
#include "html/Ahnentafel.h"

#include "db/Individuals.h"
#include "html/AhnentafelMarkup.h"
#include "html/GenerationNames.h"
#include "html/Sentences.h"
#include "text/Dates.h"

#include <bit>
#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace rw::html {

namespace {

constexpr std::int64_t kLargestNumber = 2147483647; // SeqNo is a 32-bit number

// The walk of the ancestors, in number order (a queue: 1, 2, 3 ...), storing one row of
// AhnenTbl per number. An ancestor is climbed from their lowest number only: reached again
// (pedigree collapse, or a loop in the data) they get a row under the new number, which the
// page writes as a link to the first, and their ancestors are not numbered again. So the
// table grows with the people, every walk ends, and the queue never nests.
class AncestorWalk {
public:
    explicit AncestorWalk(ReportRun& run) : run_(run), ahnen_(*run.tree.AhnenTbl) {}

    // Walks from the start person; a Cancel ends the walk with the rows stored so far.
    void Run(std::int64_t start) {
        queue_.push_back({1, start, 0, false});
        first_.emplace(start, 1);
        while (!queue_.empty()) {
            if (run_.CheckCancel()) {
                return;
            }
            run_.AddProgress();
            const Place p = queue_.front();
            queue_.pop_front();
            ahnen_.AddNew();
            ahnen_.SetField("SeqNo", p.seqNo);
            ahnen_.SetField("RIN", p.rin);
            ahnen_.SetField("Family", p.family);
            ahnen_.Update();
            if (!p.repeat) {
                Climb(p);
            }
        }
    }

    // Number -> the number of the person's first place, for every place of a person reached
    // again.
    std::unordered_map<std::int64_t, std::int64_t> repeats;
    // The first numbers that later places link to.
    std::unordered_set<std::int64_t> linked;

private:
    struct Place {
        std::int64_t seqNo;
        std::int64_t rin;
        std::int64_t family;
        bool repeat;
    };

    // The parents of the first child link of the person wait for their numbers 2n and 2n + 1.
    void Climb(const Place& p) {
        db::RecordSet& child = *run_.tree.ChildTbl;
        child.SelectIndex("ChildRIN");
        child.Seek("=", {p.rin});
        if (child.NoMatch()) {
            return;
        }
        db::RecordSet& fam = *run_.tree.FamTbl;
        fam.SelectIndex("MRIN");
        fam.Seek("=", {child.Number("MRIN")});
        if (fam.NoMatch() || 2 * p.seqNo + 1 > kLargestNumber) {
            return;
        }
        const std::int64_t f = fam.Number("MRIN");
        const std::int64_t h = fam.Number("Husb");
        const std::int64_t w = fam.Number("Wife");
        Parent(2 * p.seqNo, h, f);     // the father
        Parent(2 * p.seqNo + 1, w, f); // the mother
    }

    void Parent(std::int64_t seqNo, std::int64_t parent, std::int64_t familyNo) {
        if (const auto first = first_.find(parent); first != first_.end()) {
            repeats.emplace(seqNo, first->second);
            linked.insert(first->second);
            queue_.push_back({seqNo, parent, familyNo, true});
        } else if (db::FindIndividual(run_.People(), parent)) {
            first_.emplace(parent, seqNo);
            queue_.push_back({seqNo, parent, familyNo, false});
        }
    }

    ReportRun& run_;
    db::RecordSet& ahnen_;
    std::deque<Place> queue_;
    std::unordered_map<std::int64_t, std::int64_t> first_; // RIN -> number of the first place
};

// The generation of number n: the number of its binary digits.
long GenerationOf(std::int64_t n) {
    return static_cast<long>(std::bit_width(static_cast<std::uint64_t>(n)));
}

// The entry of the current row of AhnenTbl, the person indi. anchor: the entry is the first
// place that later numbers link to; repeatOf: the number of the first place when this is a
// later one (its line is the name and the link), 0 otherwise.
void AhnenIndiPrint(ReportRun& run, AhnentafelMarkup& markup, const db::RecordSet& indi,
                    const db::RecordSet& row, bool anchor, std::int64_t repeatOf) {
    std::string dates;
    auto add = [&](const char* label, const std::string& value) {
        dates += (dates.empty() ? " - " : ", ") + std::string(label) + value;
    };
    if (repeatOf != 0) {
        add("see ", markup.SeeLink(repeatOf));
    } else if (!run.DatesWithheld(indi)) {
        if (const std::string b = PageText(indi, "BirtDate"); !b.empty()) {
            add("b. ", b);
        }
        if (const std::string c = PageText(indi, "BapmDate"); !c.empty()) {
            add("chr. ", c);
        }
        if (const std::string d = PageText(indi, "DeatDate"); !d.empty()) {
            add("d. ", d);
        }
        if (row.Number("SeqNo") % 2 == 0) {
            db::RecordSet& fam = *run.tree.FamTbl;
            fam.SelectIndex("MRIN");
            fam.Seek("=", {row.Number("Family")});
            if (!fam.NoMatch()) {
                if (const std::string m = PageText(fam, "MarrDate"); !m.empty()) {
                    add("m. ", m);
                }
            }
        }
    }
    run.pages.WriteHTMLLine(
        markup.Entry(row.Number("SeqNo"), PageName(indi), anchor, repeatOf, dates));
}

} // namespace

bool AhnenList(ReportRun& run) {
    PageWriter& w = run.pages;
    w.cHead = "Ahnentafel List";
    db::RecordSet& indi = *run.tree.IndiTbl;
    if (!run.FindStartPerson()) {
        throw PageError("The start person of the ahnentafel is not in the database.");
    }
    const std::int64_t start = indi.Number("RIN");
    run.ui.progress.SetText("Creating " + w.PathOf(w.PageName(1)));
    if (run.CheckCancel()) {
        return false;
    }
    run.tree.Db().Execute("DELETE FROM AhnenTbl");
    // The bar counts the numbers given: each person once in full, and once more for each
    // place they are reached again, which the walk does not climb from.
    run.ExpectProgress(2 * indi.RecordCount());
    AncestorWalk walk(run);
    walk.Run(start);
    const bool completed = !run.ui.pump.Cancelled();

    w.OpenPage(w.PageName(1));
    w.HtmlHead();
    db::RecordSet& ahnen = *run.tree.AhnenTbl;
    db::RecordSet& people = run.People();
    const std::unique_ptr<AhnentafelMarkup> markup = MakeAhnentafelMarkup(run.options);
    long heading = 0;
    for (ahnen.SetIndex("SeqNo"); !ahnen.Eof(); ahnen.MoveNext()) {
        const std::int64_t n = ahnen.Number("SeqNo");
        if (run.LeftOut(ahnen.Number("RIN"))) {
            continue; // no line; the ancestors above them keep their numbers
        }
        if (const long g = GenerationOf(n); g > heading) {
            heading = g;
            for (const std::string& line : markup->Generation(GenerationName(g) + " Generation")) {
                w.WriteHTMLLine(line);
            }
        }
        if (db::FindIndividual(people, ahnen.Number("RIN"))) {
            const auto repeat = walk.repeats.find(n);
            AhnenIndiPrint(run, *markup, people, ahnen, walk.linked.contains(n),
                           repeat == walk.repeats.end() ? 0 : repeat->second);
            // Found by the search on the page; an entry has an id only where others link to it.
            run.Listed(people, w.PageName(1),
                       walk.linked.contains(n) ? std::to_string(n) : std::string());
        }
    }
    for (const std::string& line : markup->End()) {
        w.WriteHTMLLine(line);
    }
    w.HtmlFoot();
    w.ClosePage();
    return completed;
}

} // namespace rw::html
