// The report driver.
#include "html/ReportDriver.h"

#include "db/StoreError.h"
#include "html/Ahnentafel.h"
#include "html/DescendancyList.h"
#include "html/FamilyGroupRecords.h"
#include "html/Register.h"
#include "html/ReportRun.h"
#include "options/OptionChecks.h"
#include "text/Utf8.h"

#include <filesystem>

namespace rw::html {

namespace {

bool IsOldPage(const std::string& name, const std::string& prefix, const std::string& ext,
               bool familyRecords) {
    const std::string suffix = "." + ext;
    if (!name.starts_with(prefix) || !name.ends_with(suffix) ||
        name.size() < prefix.size() + suffix.size()) {
        return false;
    }
    const std::string middle =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (familyRecords && (middle == "surn" || middle == "indx")) {
        return true;
    }
    return middle.size() >= 4 && middle.find_first_not_of("0123456789") == std::string::npos;
}

using Builder = bool (*)(ReportRun&);

constexpr long long kReportMmapBytes = 8LL << 30; // address space only, not memory

Builder BuilderOf(ReportType type) {
    switch (type) {
    case ReportType::DescendancyList:
        return DescList;
    case ReportType::ModifiedRegister:
        return ModiRegList;
    case ReportType::FamilyGroupRecords:
        return FamReportList;
    case ReportType::Ahnentafel:
        return AhnenList;
    case ReportType::None:
        break;
    }
    return nullptr;
}

} // namespace

std::string ReportTypeName(ReportType type) {
    switch (type) {
    case ReportType::DescendancyList:
        return "Descendancy List";
    case ReportType::ModifiedRegister:
        return "Modified Register";
    case ReportType::FamilyGroupRecords:
        return "Family Group Records";
    case ReportType::Ahnentafel:
        return "Ahnentafel List";
    case ReportType::None:
        break;
    }
    return "<none selected>";
}

void DeleteOldPages(const HtmlOptions& o) {
    const std::string prefix(text::TrimBlanks(o.FilePrefix));
    const bool familyRecords = o.RepType == ReportType::FamilyGroupRecords;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(o.DirName, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && IsOldPage(name, prefix, o.FileExtension, familyRecords)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

ReportOutcome GenerateReport(db::TreeDatabase& tree, HtmlOptions& options, Interaction ui,
                             const std::string& updateDate, PageBrowser* browser) {
    ReportOutcome outcome;
    if (!OptionsValid(options, ui.prompter)) {
        return outcome;
    }
    const Builder builder = BuilderOf(options.RepType);
    if (builder != nullptr) {
        ReportRun run(tree, options, ui, updateDate);
        outcome.ran = true;
        outcome.firstPage =
            options.RepType == ReportType::FamilyGroupRecords && options.GenSurnameList
                ? run.pages.SurnamePage()
                : run.pages.PageName(1);
        try {
            DeleteOldPages(options);
            run.pages.ReportTitle = options.BannTitle;
            // The look-ups of a run jump all over a large tree: reading the file through a
            // memory map spares a system call for every page the page cache does not hold.
            tree.Db().Execute("PRAGMA mmap_size=" + std::to_string(kReportMmapBytes));
            tree.Db().BeginTrans();
            outcome.completed = builder(run);
            tree.Db().CommitTrans();
            tree.Db().Execute("PRAGMA mmap_size=0");
        } catch (const std::exception& e) {
            // The pages written so far stay; the failure is shown and the run goes on to its
            // closing steps.
            run.pages.AbandonPage();
            if (tree.Db().InTransaction()) {
                tree.Db().CommitTrans();
            }
            tree.Db().Execute("PRAGMA mmap_size=0");
            const auto* store = dynamic_cast<const db::StoreError*>(&e);
            ui.prompter.Message(MessageIcon::Critical, "Generate HTML",
                                (store != nullptr ? "Error " + std::to_string(store->Number()) +
                                                        " has occurred" + std::string(LineBreak)
                                                  : std::string()) +
                                    "The report could not be completed." + std::string(LineBreak) +
                                    e.what());
            outcome.completed = false;
        }
    }
    if (browser != nullptr) {
        OfferFirstPage(outcome, options, ui, *browser);
    }
    return outcome;
}

void OfferFirstPage(const ReportOutcome& outcome, const HtmlOptions& options, Interaction ui,
                    PageBrowser& browser) {
    if (!ui.pump.Cancelled() && outcome.ran &&
        ui.prompter.AskYesNo("Generate HTML", "Browse File Now")) {
        browser.Browse(PageWriter(options, "").PathOf(outcome.firstPage));
    }
}

} // namespace rw::html
