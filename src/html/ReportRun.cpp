// The state of one report run.
#include "html/ReportRun.h"

#include "db/Individuals.h"
#include "options/WithholdDates.h"
#include "text/Dates.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

#include <algorithm>

namespace rw::html {

// The filters go on the shared IndiTbl and FamTbl for the whole run only when the mode is not
// ShowAll and at least one person is treated as living; with nobody living, both tables read rows
// as stored.
ReportRun::ReportRun(db::TreeDatabase& t, const HtmlOptions& o, Interaction i,
                     std::string updateDate, privacy::LivingPeople l)
    : tree(t), options(o), living(std::move(l)), ui(i), pages(o, std::move(updateDate)) {
    if (options.Living != LivingMode::ShowAll && living.LivingCount() > 0) {
        ShowThroughPrivacy(*tree.IndiTbl);
        tree.FamTbl->SetRowFilter(FamiliesFilter(*tree.FamTbl, living, options.Living));
    }
}

// Both filters are cleared even when the constructor set none; a table pointer that is null is
// skipped.
ReportRun::~ReportRun() {
    // The tree's shared record sets read rows as stored again once the run is over.
    if (tree.IndiTbl) {
        tree.IndiTbl->SetRowFilter({});
    }
    if (tree.FamTbl) {
        tree.FamTbl->SetRowFilter({});
    }
}

void ReportRun::ShowThroughPrivacy(db::RecordSet& indi) const {
    if (options.Living != LivingMode::ShowAll && living.LivingCount() > 0) {
        indi.SetRowFilter(IndividualsFilter(indi, living, options.Living));
    }
}

// With no current row the answer is false. Otherwise dates are withheld when "Omit Dates" applies
// or the person is shown in any way other than in full, so a private or left-out person never
// shows dates.
bool ReportRun::DatesWithheld(const db::RecordSet& indi) const {
    if (!indi.HasCurrent()) {
        return false;
    }
    return (options.OmitDates && WithholdDates(indi, options)) ||
           ShownAs(indi.Number("RIN")) != Shown::InFull;
}

// Only Modern pages keep the search list; a Classic run, or a set with no current row, adds
// nothing.
void ReportRun::Listed(const db::RecordSet& person, std::string page, std::string anchor) {
    if (options.Style != PageStyle::Modern || !person.HasCurrent()) {
        return;
    }
    std::string years;
    if (!DatesWithheld(person)) {
        std::string birth(text::TrimBlanks(person.Text("BirtDate")));
        // A blank birth date falls back to the christening date, so a person with only a baptism
        // still gets a start year.
        if (birth.empty()) {
            birth = text::TrimBlanks(person.Text("BapmDate"));
        }
        const std::string death(text::TrimBlanks(person.Text("DeatDate")));
        const int born = birth.empty() ? 0 : YearOfDate(birth);
        // A year of 0 counts as no year. If YearOfDate gives 1850 for the birth and the death
        // field is blank, years becomes "1850–"; with neither year it stays "".
        const int died = death.empty() ? 0 : YearOfDate(death);
        if (born != 0 || died != 0) {
            years = (born != 0 ? std::to_string(born) : std::string()) + "\u2013" +
                    (died != 0 ? std::to_string(died) : std::string());
        }
    }
    listed.push_back({person.Number("RIN"), db::IndiName(person), std::move(years), std::move(page),
                      std::move(anchor)});
}

bool ReportRun::GendexDatesWithheld(const db::RecordSet& indi) const {
    // A person treated as living keeps their dates out of gendex.txt, even in a mode that shows
    // them in full on the pages.
    return DatesWithheld(indi) || (indi.HasCurrent() && living.IsLiving(indi.Number("RIN")));
}

bool ReportRun::CheckCancel() {
    ui.pump.ProcessEvents();
    return ui.pump.Cancelled();
}

void ReportRun::ShowCreating(bool shortened) {
    ui.progress.SetText("Creating " +
                        (shortened ? ShortenPath(pages.OutputPath()) : pages.OutputPath()));
}

// Expected is raised to at least 1, so a run with no units still has a bar that FinishProgress can
// fill. Done is reset to 0.
void ReportRun::ExpectProgress(std::int64_t expected) {
    expected_ = std::max<std::int64_t>(expected, 1);
    done_ = 0;
    ui.progress.SetRange(0, expected_);
    ui.progress.SetValue(0);
}

void ReportRun::AddProgress(std::int64_t units) {
    // Before ExpectProgress, expected_ is 0 and every add is ignored. With expected 10 and done 9,
    // AddProgress(5) sets 10, not 14.
    if (expected_ == 0 || done_ >= expected_) {
        return;
    }
    done_ = std::min(done_ + units, expected_);
    ui.progress.SetValue(done_);
}

void ReportRun::FinishProgress() {
    // The bar moves only when it is short of the end, so a second call, or a call after a full
    // bar, changes nothing.
    if (expected_ > 0 && done_ < expected_) {
        done_ = expected_;
        ui.progress.SetValue(done_);
    }
}

bool ReportRun::FindStartPerson() {
    return db::FindIndividual(*tree.IndiTbl, options.StartRIN);
}

db::RecordSet& ReportRun::RegisterRows() {
    // The record set is opened on first use and kept for the rest of the run; the index is
    // selected only then.
    if (!registerRows_) {
        registerRows_ = tree.Db().OpenRecordSet("RegiTbl");
        registerRows_->SelectIndex("RegRIN");
    }
    return *registerRows_;
}

db::RecordSet& ReportRun::People() {
    if (!people_) {
        people_ = tree.Db().OpenRecordSet("IndiTbl");
        people_->SelectIndex("RIN");
        // This set gets the same privacy filter as the shared IndiTbl, so lookups through it see
        // the same people the walk does.
        ShowThroughPrivacy(*people_);
    }
    return *people_;
}

} // namespace rw::html
