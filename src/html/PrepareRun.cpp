// What must hold before a report run.
#include "html/PrepareRun.h"

#include "db/Individuals.h"
#include "options/OptionChecks.h"

namespace rw::html {

bool HasStartPerson(db::TreeDatabase& tree, const HtmlOptions& options) {
    // Family group records need none. The look-up moves no record set another window shows.
    return options.RepType == ReportType::FamilyGroupRecords ||
           (options.StartRIN > 0 &&
            db::FindIndividual(*tree.Db().OpenRecordSet("IndiTbl"), options.StartRIN));
}

bool PrepareRun(db::TreeDatabase& tree, HtmlOptions& options, Prompter& prompter) {
    if (!OptionsValid(options, prompter) || !RunChecks(options, prompter)) {
        return false;
    }
    // A run never starts silently from someone the user did not choose, nor from a start
    // person no longer in the tree.
    if (!HasStartPerson(tree, options)) {
        prompter.Message(MessageIcon::Exclamation, "Choose Individual", "Select an Individual");
        return false;
    }
    return true;
}

} // namespace rw::html
