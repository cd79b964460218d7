// The option checks (page decoration) and the run checks (file names, report, start person,
// directory). Every failed check shows its message and the checking goes on.
#pragma once

#include "base/Interaction.h"
#include "options/HtmlOptions.h"

namespace rw {

// True when no option check failed. Image names without a folder are looked up in the
// current working directory.
bool OptionsValid(const HtmlOptions& options, Prompter& prompter);
// True when the run checks pass; lower-cases FilePrefix first.
bool RunChecks(HtmlOptions& options, Prompter& prompter);

} // namespace rw
