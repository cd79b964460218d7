// What must hold before a report run: the same for the options dialog's Run and the CLI.
#pragma once

#include "base/Interaction.h"
#include "db/TreeDatabase.h"
#include "options/HtmlOptions.h"

namespace rw::html {

// The option checks, the run checks (which lower-case FilePrefix) and, for every report but
// the family group records, a start person StartRIN who is in the tree ("Select an
// Individual" otherwise). Each failure is shown through the prompter; true when all passed.
bool PrepareRun(db::TreeDatabase& tree, HtmlOptions& options, Prompter& prompter);

// Whether the report needs no start person or has one who is in the tree.
bool HasStartPerson(db::TreeDatabase& tree, const HtmlOptions& options);

} // namespace rw::html
