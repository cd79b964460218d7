// The state of one report run: the open tree, the live options, the page writer, the
// person watching (progress, cancel, messages).
#pragma once

#include "app/Interaction.h"
#include "db/TreeDatabase.h"
#include "html/PageWriter.h"
#include "options/HtmlOptions.h"

#include <chrono>
#include <memory>
#include <string>

namespace rw::html {

class ReportRun {
public:
    ReportRun(db::TreeDatabase& tree, HtmlOptions& options, Interaction ui, std::string updateDate);

    db::TreeDatabase& tree;
    HtmlOptions& options;
    Interaction ui;
    PageWriter pages;

    // Lets pending events run (at most about every 20 ms) and tells whether Cancel was
    // pressed.
    bool CheckCancel();
    // Progress text "Creating " + the shortened path of the page being written.
    void ShowCreating();
    // A record set of individuals of its own, on index RIN, for looking up the people a
    // section links to without moving the shared walk.
    db::RecordSet& People();

private:
    std::unique_ptr<db::RecordSet> people_;
    std::chrono::steady_clock::time_point lastPump_{};

public:
    // How often events are let run at most; tests set 0 to reach every check point.
    std::chrono::milliseconds pumpInterval{20};
};

// Seeks rin on the index RIN of indi (which stays its index); true when found.
bool FindIndividual(db::RecordSet& indi, std::int64_t rin);

} // namespace rw::html
