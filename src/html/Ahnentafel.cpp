// The ahnentafel. The walk never climbs to an ancestor already on the current line, and it
// stops before a number would leave the 32-bit range of SeqNo, so every walk ends; its depth
// is at most 31 generations.
#include "html/Ahnentafel.h"

#include "db/Individuals.h"
#include "html/GenerationNames.h"
#include "html/Sentences.h"
#include "options/WithholdDates.h"
#include "text/Dates.h"
#include "text/HtmlColor.h"
#include "text/TextProcs.h"

#include <bit>
#include <unordered_set>

namespace rw::html {

namespace {

constexpr std::int64_t kLargestNumber = 2147483647; // SeqNo is a 32-bit number

class AncestorWalk {
public:
    explicit AncestorWalk(ReportRun& run)
        : run_(run), ahnen_(*run.tree.AhnenTbl), indi_(run.People()) {}

    // AhnenGen: stores the current row of People as number seqNo and climbs to its parents.
    void AhnenGen(std::int64_t seqNo, std::int64_t familyNo) {
        if (run_.CheckCancel()) {
            return;
        }
        const std::int64_t rin = indi_.Number("RIN");
        ahnen_.AddNew();
        ahnen_.SetField("SeqNo", seqNo);
        ahnen_.SetField("RIN", rin);
        ahnen_.SetField("Family", familyNo);
        ahnen_.Update();

        db::RecordSet& child = *run_.tree.ChildTbl;
        child.SelectIndex("ChildRIN");
        child.Seek("=", {rin});
        if (child.NoMatch()) {
            return;
        }
        db::RecordSet& fam = *run_.tree.FamTbl;
        fam.SelectIndex("MRIN");
        fam.Seek("=", {child.Number("MRIN")});
        if (fam.NoMatch() || 2 * seqNo + 1 > kLargestNumber) {
            return;
        }
        const std::int64_t f = fam.Number("MRIN");
        const std::int64_t h = fam.Number("Husb");
        const std::int64_t w = fam.Number("Wife");
        onLine_.insert(rin);
        Parent(2 * seqNo, h, f);     // GenFather
        Parent(2 * seqNo + 1, w, f); // GenMother
        onLine_.erase(rin);
    }

private:
    void Parent(std::int64_t seqNo, std::int64_t parent, std::int64_t familyNo) {
        if (!onLine_.contains(parent) && db::FindIndividual(indi_, parent)) {
            AhnenGen(seqNo, familyNo);
        }
    }

    ReportRun& run_;
    db::RecordSet& ahnen_;
    db::RecordSet& indi_;
    std::unordered_set<std::int64_t> onLine_;
};

// The generation of number n: the number of its binary digits.
long GenerationOf(std::int64_t n) {
    return static_cast<long>(std::bit_width(static_cast<std::uint64_t>(n)));
}

void AhnenIndiPrint(ReportRun& run, const db::RecordSet& indi, const db::RecordSet& row,
                    const std::string& number) {
    std::string dates;
    auto add = [&](const char* label, const std::string& value) {
        dates += (dates.empty() ? " - " : ", ") + std::string(label) + value;
    };
    if (!(run.options.OmitDates && WithholdDates(indi, run.options))) {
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
        "<BR>" + number + " " + "<FONT SIZE='+" + std::to_string(run.options.INFont + 1) +
        "' COLOR=" + HtmlColor(run.options.INColor) + ">" + PageName(indi) + "</FONT> " + dates);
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
    db::FindIndividual(run.People(), start);
    AncestorWalk(run).AhnenGen(1, 0);
    const bool completed = !run.ui.pump.Cancelled();

    w.OpenPage(w.PageName(1));
    w.HtmlHead();
    db::RecordSet& ahnen = *run.tree.AhnenTbl;
    db::RecordSet& people = run.People();
    long heading = 0;
    for (ahnen.SetIndex("SeqNo"); !ahnen.Eof(); ahnen.MoveNext()) {
        const std::int64_t n = ahnen.Number("SeqNo");
        if (const long g = GenerationOf(n); g > heading) {
            heading = g;
            w.WriteHTMLLine("<BR><BR>");
            w.WriteHTMLLine("<CENTER><FONT SIZE='+" + std::to_string(run.options.GNFont + 1) +
                            "' COLOR='" + HtmlColor(run.options.GNColor) + "'>" +
                            GenerationName(g) + " Generation</FONT></CENTER>");
        }
        if (db::FindIndividual(people, ahnen.Number("RIN"))) {
            AhnenIndiPrint(run, people, ahnen, PadLeft(n, 5, "&nbsp;"));
        }
    }
    w.HtmlFoot();
    w.ClosePage();
    return completed;
}

} // namespace rw::html
