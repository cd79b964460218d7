// The state of one report run: the open tree, the live options, the page writer, the
// person watching (progress, cancel, messages).
#pragma once

#include "base/Interaction.h"
#include "db/TreeDatabase.h"
#include "html/PageWriter.h"
#include "options/HtmlOptions.h"

#include <memory>
#include <string>

namespace rw::html {

class ReportRun {
public:
    ReportRun(db::TreeDatabase& tree, const HtmlOptions& options, Interaction ui,
              std::string updateDate);

    db::TreeDatabase& tree;
    const HtmlOptions& options;
    Interaction ui;
    PageWriter pages;

    // Lets pending events run and tells whether Cancel was pressed (the pump decides how
    // often it really services the window).
    bool CheckCancel();
    // Progress text "Creating " + the path of the page being written (shortened for long
    // paths where the report shows it so).
    void ShowCreating(bool shortened = true);
    // Puts IndiTbl (index RIN) on the start person, StartRIN; false when it is not in the tree.
    bool FindStartPerson();
    // A record set of individuals of its own, on index RIN, for looking up the people a
    // section links to without moving the shared walk.
    db::RecordSet& People();
    // The same for the register's working table, on index RegRIN.
    db::RecordSet& RegisterRows();

private:
    std::unique_ptr<db::RecordSet> people_;
    std::unique_ptr<db::RecordSet> registerRows_;
};

} // namespace rw::html
