// What must hold before a report run.
#include "html/PrepareRun.h"

#include "db/Individuals.h"
#include "options/OptionChecks.h"

namespace rw::html {

bool PrepareRun(db::TreeDatabase& tree, HtmlOptions& options, Prompter& prompter) {
    if (!OptionsValid(options, prompter) || !RunChecks(options, prompter)) {
        return false;
    }
    // A start person no longer in the tree would leave the run without one; family group
    // records need none. The look-up moves no record set another window shows.
    if (options.RepType != ReportType::FamilyGroupRecords &&
        !db::FindIndividual(*tree.Db().OpenRecordSet("IndiTbl"), options.StartRIN)) {
        prompter.Message(MessageIcon::Exclamation, "Choose Individual", "Select an Individual");
        return false;
    }
    return true;
}

} // namespace rw::html
