// The state of one report run.
#include "html/ReportRun.h"

#include "app/TextProcs.h"

namespace rw::html {

ReportRun::ReportRun(db::TreeDatabase& t, HtmlOptions& o, Interaction i, std::string updateDate)
    : tree(t), options(o), ui(i), pages(o, std::move(updateDate)) {}

bool ReportRun::CheckCancel() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPump_ >= pumpInterval) {
        lastPump_ = now;
        ui.pump.ProcessEvents();
    }
    return ui.pump.Cancelled();
}

void ReportRun::ShowCreating() {
    ui.progress.SetText("Creating " + ShortenPath(pages.OutputPath()));
}

db::RecordSet& ReportRun::People() {
    if (!people_) {
        people_ = tree.Db().OpenRecordSet("IndiTbl");
        people_->SelectIndex("RIN");
    }
    return *people_;
}

bool FindIndividual(db::RecordSet& indi, std::int64_t rin) {
    indi.SelectIndex("RIN");
    indi.Seek("=", {rin});
    return !indi.NoMatch();
}

} // namespace rw::html
