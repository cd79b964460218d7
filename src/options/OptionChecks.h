// The option checks (page decoration) and the run checks (file names, report, start person,
// directory). Every failed check shows its message and the checking goes on.
#pragma once

#include "base/Interaction.h"
#include "options/HtmlOptions.h"

namespace rw {

// Whether OptionsValid also warns about text or links that are hard to read on the page
// background. The warnings never fail the check: the user's colours are used as chosen.
// A second check of the same options in one run (the report run's own) skips them.
enum class ContrastWarnings { Show, Skip };

// True when no option check failed. Image names without a folder are looked up in the
// current working directory. When every check passed, low contrast is warned about.
bool OptionsValid(const HtmlOptions& options, Prompter& prompter,
                  ContrastWarnings warnings = ContrastWarnings::Show);
// True when the run checks pass; lower-cases FilePrefix first.
bool RunChecks(HtmlOptions& options, Prompter& prompter);

} // namespace rw
