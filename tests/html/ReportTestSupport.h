// Running one report of the driver over a hand-built tree and reading its page body.
#pragma once

#include "html/ReportDriver.h"
#include "html/ReportRun.h"
#include "options/ReportChoice.h"
#include "support/TreeFixture.h"

#include <algorithm>

namespace rw::test {

class ReportFixture : public TreeFixture {
protected:
    ReportFixture() { options = InitialHtmlOptions(2026, OutDir()); }

    // Runs the report of type from the start person, as the CLI and the options dialog do.
    html::ReportOutcome Generate(ReportType type, int start) {
        ChooseReportType(options, type);
        options.StartRIN = start;
        return html::GenerateReport(tree, options, {prompter, progress, pump}, "today");
    }
    std::vector<std::string> Page(const std::string& name) {
        return PageLines(OutDir() + "/" + name);
    }
    // The lines after the BODY line (and the banner title, when there is one) and before the
    // footer.
    std::vector<std::string> Body(const std::string& name) {
        std::vector<std::string> all = Page(name);
        auto begin = std::find_if(all.begin(), all.end(),
                                  [](const std::string& l) { return l.starts_with("<BODY"); });
        if (begin != all.end() && options.UseTitle) {
            begin += 2;
        }
        const auto end = std::find(all.begin(), all.end(), "<HR><BR>");
        EXPECT_TRUE(begin != all.end()) << name;
        // The register's sections also start with "<HR><BR>": take the last one, the footer's.
        const auto last = std::find(all.rbegin(), all.rend(), "<HR><BR>");
        return std::vector<std::string>(begin + 1, last == all.rend() ? end : last.base() - 1);
    }

    HtmlOptions options;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    ScriptedPump pump;
};

} // namespace rw::test
