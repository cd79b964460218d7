// The state of one report run.
#include "html/ReportRun.h"

#include "db/Individuals.h"
#include "text/TextProcs.h"

#include <algorithm>

namespace rw::html {

ReportRun::ReportRun(db::TreeDatabase& t, const HtmlOptions& o, Interaction i,
                     std::string updateDate, privacy::LivingPeople l)
    : tree(t), options(o), living(std::move(l)), ui(i), pages(o, std::move(updateDate)) {}

bool ReportRun::CheckCancel() {
    ui.pump.ProcessEvents();
    return ui.pump.Cancelled();
}

void ReportRun::ShowCreating(bool shortened) {
    ui.progress.SetText("Creating " +
                        (shortened ? ShortenPath(pages.OutputPath()) : pages.OutputPath()));
}

void ReportRun::ExpectProgress(std::int64_t expected) {
    expected_ = std::max<std::int64_t>(expected, 1);
    done_ = 0;
    ui.progress.SetRange(0, expected_);
    ui.progress.SetValue(0);
}

void ReportRun::AddProgress(std::int64_t units) {
    if (expected_ == 0 || done_ >= expected_) {
        return;
    }
    done_ = std::min(done_ + units, expected_);
    ui.progress.SetValue(done_);
}

void ReportRun::FinishProgress() {
    if (expected_ > 0 && done_ < expected_) {
        done_ = expected_;
        ui.progress.SetValue(done_);
    }
}

bool ReportRun::FindStartPerson() {
    return db::FindIndividual(*tree.IndiTbl, options.StartRIN);
}

db::RecordSet& ReportRun::RegisterRows() {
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
    }
    return *people_;
}

} // namespace rw::html
