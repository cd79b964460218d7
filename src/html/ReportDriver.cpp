// The report driver: staging, publishing and the tree transaction of a run.
#include "html/ReportDriver.h"

#include "db/Individuals.h"
#include "db/StoreError.h"
#include "db/TreeSettings.h"
#include "html/Ahnentafel.h"
#include "html/DescendancyList.h"
#include "html/FamilyGroupRecords.h"
#include "html/ModernSite.h"
#include "html/Register.h"
#include "html/ReportRun.h"
#include "html/SiteStaging.h"
#include "options/OptionChecks.h"
#include "options/OptionsRecord.h"
#include "options/ReportChoice.h"
#include "privacy/LivingPeople.h"
#include "text/Utf8.h"

#include <ctime>
#include <filesystem>
#include <optional>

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

std::vector<std::string> OldPages(const HtmlOptions& o) {
    const std::string prefix(text::TrimBlanks(o.FilePrefix));
    const bool familyRecords = o.RepType == ReportType::FamilyGroupRecords;
    std::vector<std::string> pages;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(o.DirName, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && (IsOldPage(name, prefix, o.FileExtension, familyRecords) ||
                                          IsOldSearchFile(name, prefix))) {
            pages.push_back(name);
        }
    }
    return pages;
}

namespace {

// The memory-map size of one report run, set back to none when the run ends, however it ends.
class RunMemoryMap {
public:
    explicit RunMemoryMap(db::Database& database) : database_(database) {
        // The look-ups of a run jump all over a large tree: reading the file through a memory
        // map spares a system call for every page the page cache does not hold.
        database_.Execute("PRAGMA mmap_size=" + std::to_string(kReportMmapBytes));
    }
    ~RunMemoryMap() {
        try {
            database_.Execute("PRAGMA mmap_size=0");
        } catch (const db::StoreError&) {
            // The map is only a speed-up: a tree left mapped reads the same.
        }
    }
    RunMemoryMap(const RunMemoryMap&) = delete;
    RunMemoryMap& operator=(const RunMemoryMap&) = delete;

private:
    db::Database& database_;
};

// Rolls back the run's writes to the tree after a failure. A failed COMMIT may already have
// ended the transaction, so a refused ROLLBACK changes nothing either.
void RollBack(db::Database& database) {
    if (!database.InTransaction()) {
        return;
    }
    try {
        database.Rollback();
    } catch (const db::StoreError&) {
    }
}

// The local date and time of now, to the minute: 2026-12-12T21:40.
std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M", &local));
}

// What the run published, kept in the tree inside the run's transaction, so that it is there
// exactly when the pages are.
void RememberPublished(db::Database& database, const HtmlOptions& o, const ReportOutcome& out,
                       long pages) {
    db::WriteSetting(database, "LastPublished.Folder", o.DirName);
    db::WriteSetting(database, "LastPublished.FirstPage", PageWriter(o, "").PathOf(out.firstPage));
    db::WriteSetting(database, "LastPublished.Report", ReportCaption(o.RepType));
    db::WriteSetting(database, "LastPublished.Date", LocalDateTime());
    db::WriteSetting(database, "LastPublished.Pages", std::to_string(pages));
}

// A banner title the program filled in with the start person's name names them as the pages
// show them: "Descendants of Living SMITH", or "Private" for a person left out. A title the
// user typed is theirs and stays.
void NameStartPersonAsShown(db::TreeDatabase& tree, const privacy::LivingPeople& living,
                            HtmlOptions& o) {
    if (o.RepType == ReportType::FamilyGroupRecords || o.BannTitle != o.FilledBannTitle ||
        ShownAs(living, o.Living, o.StartRIN) < Shown::AsLiving) {
        return;
    }
    const std::unique_ptr<db::RecordSet> indi = tree.Db().OpenRecordSet("IndiTbl");
    indi->SetRowFilter(IndividualsFilter(*indi, living, o.Living));
    if (db::FindIndividual(*indi, o.StartRIN)) {
        ChooseStartPerson(o, *indi);
    }
}

} // namespace

std::string ReportCaption(ReportType type) {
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
    return {};
}

std::string PublishedText(const ReportOutcome& outcome, const HtmlOptions& options) {
    return std::to_string(outcome.pagesWritten) +
           (outcome.pagesWritten == 1 ? " page was" : " pages were") + " written to " +
           options.DirName + "." +
           (outcome.frontPageNote.empty() ? std::string() : " " + outcome.frontPageNote);
}

ReportOutcome GenerateReport(db::TreeDatabase& tree, const HtmlOptions& options, Interaction ui,
                             const std::string& updateDate) {
    ReportOutcome outcome;
    // PrepareRun checked the same options with the user, warnings included.
    if (!OptionsValid(options, ui.prompter, ContrastWarnings::Skip)) {
        return outcome;
    }
    const Builder builder = BuilderOf(options.RepType);
    if (builder != nullptr) {
        privacy::LivingPeople living =
            privacy::LivingPeople::Find(tree.Db(), {options.LivingYears, privacy::ThisYear()});
        HtmlOptions runOptions = options;
        if (options.Living == LivingMode::ShowAll && living.LivingCount() > 0) {
            switch (ui.prompter.AskPublishLiving(privacy::LivingWarning(living.LivingCount()))) {
            case LivingAnswer::Protect:
                runOptions.Living = LivingMode::NameOnly;
                break;
            case LivingAnswer::Cancel:
                outcome.cancelled = true;
                return outcome;
            case LivingAnswer::Publish:
                break;
            }
        }
        NameStartPersonAsShown(tree, living, runOptions);
        ReportRun run(tree, runOptions, ui, updateDate, std::move(living));
        outcome.ran = true;
        outcome.firstPage =
            options.RepType == ReportType::FamilyGroupRecords && options.GenSurnameList
                ? run.pages.SurnamePage()
                : run.pages.PageName(1);
        std::optional<SiteStaging> staging;
        try {
            // The open tree's own file is never a page of the run, whatever its name.
            staging.emplace(options.DirName, tree.Db().Path());
            run.pages.StageInto(&*staging);
            run.pages.ReportTitle = runOptions.BannTitle;
            if (run.pages.Modern()) {
                SetUpModernPages(run);
                if (!run.frontPage.empty()) {
                    outcome.firstPage = run.frontPage;
                }
                if (run.frontPage != "index." + options.FileExtension) {
                    outcome.frontPageNote =
                        run.frontPage.empty()
                            ? "index." + options.FileExtension +
                                  " in this folder was not written by Rootweave and was kept; "
                                  "no front page was written."
                            : "index." + options.FileExtension +
                                  " in this folder was not written by Rootweave and was kept; "
                                  "the front page is " +
                                  run.frontPage + ".";
                }
            }
            const RunMemoryMap map(tree.Db());
            tree.Db().BeginTrans();
            // What the run chose is kept with its pages: a failed or cancelled run leaves the
            // tree exactly as it was, its choices included.
            RememberRun(tree.Db(), options);
            const bool completed = builder(run);
            run.pages.AbandonPage(); // a builder stopped by Cancel may leave its page open
            if (completed) {
                if (run.pages.Modern()) {
                    WriteModernSite(run);
                }
                run.FinishProgress();
                RememberPublished(tree.Db(), options, outcome, run.pages.PagesClosed());
                staging->Publish(OldPages(options));
                try {
                    tree.Db().CommitTrans();
                } catch (...) {
                    staging->Unpublish();
                    throw;
                }
                outcome.completed = true;
                outcome.pagesWritten = run.pages.PagesClosed();
            } else {
                tree.Db().Rollback();
                outcome.cancelled = true;
            }
        } catch (const std::exception& e) {
            run.pages.AbandonPage();
            RollBack(tree.Db());
            ui.prompter.Message(MessageIcon::Critical, "Generate HTML",
                                db::FailureText(e) + std::string(LineBreak) +
                                    std::string(kPagesNotChanged));
        }
        run.pages.StageInto(nullptr);
        staging.reset(); // the new files of a failed run, or the old files a completed run replaced
        outcome.fileMax = run.pages.FileMax();
    }
    return outcome;
}

} // namespace rw::html
