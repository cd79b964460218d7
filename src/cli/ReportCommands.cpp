// rootweave-cli's report commands: generate (one report run) and options (show or set the
// stored options).
#include "cli/CliInteraction.h"
#include "cli/Commands.h"
#include "cli/Interrupts.h"
#include "db/Individuals.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "html/PrepareRun.h"
#include "html/ReportDriver.h"
#include "options/OptionChecks.h"
#include "options/OptionsRecord.h"
#include "options/ReportChoice.h"
#include "options/StoredOptions.h"
#include "text/LongDate.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <optional>

namespace rw::cli {

namespace {

// The report as the usage message names it.
const char* UsageName(ReportType type) {
    switch (type) {
    case ReportType::DescendancyList:
        return "descendancy list";
    case ReportType::ModifiedRegister:
        return "register";
    case ReportType::FamilyGroupRecords:
        return "family group records";
    case ReportType::Ahnentafel:
        return "ahnentafel";
    case ReportType::None:
        break;
    }
    return "report";
}

struct GenerateArgs {
    std::string database;
    ReportType report = ReportType::None;
    std::string dir;
    std::optional<long> start;
    std::optional<std::string> prefix;
    std::optional<std::string> ext;
    std::optional<long> perFile;
    bool newPage = false;
    bool notes = false;
    bool noNotes = false;
    bool surnames = false;
    bool noSurnames = false;
    bool gendex = false;
    std::optional<std::string> omitAfter;
    bool noUpdateDate = false;
    std::optional<std::string> date;
    std::optional<std::string> title;
};

int Generate(const GenerateArgs& a) {
    StderrPrompter prompter;
    db::TreeDatabase tree;
    if (!OpenTree(tree, a.database, prompter)) {
        return kExitFailed;
    }
    try {
        // The flags say what this run chooses; of the tree's last run only its start person
        // stands in for --start.
        HtmlOptions o = NewRunOptions(tree, LastRunChoices::StartPerson);
        ChooseReportType(o, a.report);
        if (!a.start && a.report != ReportType::FamilyGroupRecords && o.StartRIN == 0) {
            std::cerr << "--start RIN is required for the " << UsageName(a.report)
                      << ": the database remembers no start person of an earlier run" << std::endl;
            return kExitUsage;
        }
        if (a.start) {
            if (!db::FindIndividual(*tree.IndiTbl, *a.start)) {
                prompter.Message(MessageIcon::Exclamation, "Choose Individual",
                                 "There is no individual with RIN " + std::to_string(*a.start));
                return kExitFailed;
            }
            ChooseStartPerson(o, *tree.IndiTbl);
        }
        if (a.title) {
            o.BannTitle = *a.title;
        }
        o.DirName = a.dir;
        if (a.prefix) {
            o.FilePrefix = *a.prefix;
        }
        if (a.ext) {
            o.FileExtension = *a.ext;
        }
        if (a.perFile) {
            o.FileMax = std::to_string(*a.perFile);
        }
        o.NewPage = o.NewPage || a.newPage;
        o.InclNotes = (o.InclNotes || a.notes) && !a.noNotes;
        o.GenSurnameList = (o.GenSurnameList || a.surnames) && !a.noSurnames;
        o.GENDEXList = o.GENDEXList || a.gendex;
        if (a.omitAfter) {
            o.OmitDates = true;
            o.AftYear = *a.omitAfter;
        }
        if (a.noUpdateDate) {
            o.IncludeDate = false;
        }
        if (!html::PrepareRun(tree, o, prompter)) {
            return kExitFailed;
        }
        StderrProgress progress;
        InterruptPump pump;
        const html::ReportOutcome outcome = html::GenerateReport(
            tree, o, {prompter, progress, pump}, a.date ? *a.date : LongDateText());
        if (pump.Signal() != 0 && !outcome.completed) {
            std::cerr << "Generate HTML: interrupted; the pages and the database were not changed"
                      << std::endl;
            return pump.ExitStatus();
        }
        if (!outcome.completed) {
            return kExitFailed;
        }
        std::cout << html::PublishedText(outcome, o) << "\nFirst page: " << o.DirName << "/"
                  << outcome.firstPage << std::endl;
    } catch (const db::StoreError& e) {
        prompter.Message(MessageIcon::Critical, "Generate HTML", db::FailureText(e));
        return kExitFailed;
    }
    return kExitDone;
}

int Options(const std::string& database, const std::vector<std::string>& settings) {
    StderrPrompter prompter;
    db::TreeDatabase tree;
    if (!OpenTree(tree, database, prompter,
                  settings.empty() ? db::OpenFor::Reading : db::OpenFor::Writing)) {
        return kExitFailed;
    }
    db::RecordSet& row = *tree.Options;
    row.MoveFirst();
    if (settings.empty()) {
        for (const std::string& name : StoredOptionNames()) {
            std::cout << name << "=" << row.Text(name) << "\n";
        }
        return kExitDone;
    }
    HtmlOptions o = InitialHtmlOptions();
    LoadOptions(row, o, TextsLoaded::All); // every text as the row holds it, cleared ones too
    for (const std::string& setting : settings) {
        const auto eq = setting.find('=');
        std::string error;
        if (eq == std::string::npos) {
            error = "\"" + setting + "\" is not NAME=VALUE";
        }
        if (!error.empty() ||
            !SetStoredOption(o, setting.substr(0, eq), setting.substr(eq + 1), error)) {
            prompter.Message(MessageIcon::Exclamation, "HTML Output Options", error);
            return kExitUsage;
        }
    }
    if (!OptionsValid(o, prompter)) {
        return kExitFailed;
    }
    try {
        SaveOptions(o, row, TextsLoaded::All);
    } catch (const db::StoreError& e) {
        prompter.Message(MessageIcon::Critical, "HTML Output Options", db::FailureText(e));
        return kExitFailed;
    }
    return kExitDone;
}

} // namespace

void AddReportCommands(CLI::App& app, CommandResult& result) {
    auto a = std::make_shared<GenerateArgs>();
    CLI::App* gen = app.add_subcommand("generate", "Generate the HTML pages of one report");
    gen->add_option("DB", a->database, "Database file")->required();
    std::map<std::string, ReportType> reports;
    for (const auto& [type, name] : kReportKeywords) {
        reports.emplace(name, type);
    }
    gen->add_option("--report", a->report, "descendancy, register, family or ahnentafel")
        ->required()
        ->transform(CLI::CheckedTransformer(reports, CLI::ignore_case));
    gen->add_option("--dir", a->dir, "Directory the pages are written into")->required();
    gen->add_option("--start", a->start,
                    "RIN of the start person (required for descendancy, register and ahnentafel "
                    "unless the database remembers the start person of its last run)");
    gen->add_option("--prefix", a->prefix, "First letters of the page file names");
    gen->add_option("--ext", a->ext, "Page file extension")->check(CLI::IsMember({"html", "htm"}));
    gen->add_option("--per-file", a->perFile, "Individuals per page (family group records)");
    gen->add_flag("--new-page", a->newPage, "One page per generation (register)");
    // Pairs of plain flags: this CLI11 gives an optional flag a value even when it is absent.
    gen->add_flag("--notes", a->notes, "Include the notes")
        ->excludes(gen->add_flag("--no-notes", a->noNotes, "Leave the notes out"));
    gen->add_flag("--surnames", a->surnames,
                  "Write the surname list and name index (family group records)")
        ->excludes(gen->add_flag("--no-surnames", a->noSurnames, "No surname list and name index"));
    gen->add_flag("--gendex", a->gendex, "Write gendex.txt (family group records)");
    gen->add_option("--omit-dates-after", a->omitAfter,
                    "Leave out the dates of people born after this year");
    gen->add_flag("--no-update-date", a->noUpdateDate, "No update date in the page foot");
    gen->add_option("--date", a->date, "The update date text (default: today, long form)");
    gen->add_option("--title", a->title, "The banner title");
    gen->callback([a, &result] { result.status = Generate(*a); });

    auto db = std::make_shared<std::string>();
    auto settings = std::make_shared<std::vector<std::string>>();
    CLI::App* opts = app.add_subcommand(
        "options", "Show the stored options, or set them (NAME=VALUE, checked before saving)");
    opts->add_option("DB", *db, "Database file")->required();
    opts->add_option("SETTINGS", *settings, "NAME=VALUE pairs (Yes/No fields take 1/0)");
    opts->callback([db, settings, &result] { result.status = Options(*db, *settings); });
}

} // namespace rw::cli
