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
#include "options/PageStyleChoice.h"
#include "options/ReportChoice.h"
#include "options/StoredOptions.h"
#include "privacy/PrivacyChoice.h"
#include "text/LongDate.h"
#include "text/NoCase.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <optional>

namespace rw::cli {

namespace {

// The report as the usage message names it.
const char* UsageName(ReportType type) {
    // ReportType::None has no usage name and falls through to the generic "report".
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

// "show, omit-dates, name-only, living or leave-out": the words --living and Living take.
std::string LivingModeWords() {
    std::string words;
    for (std::size_t i = 0; i < std::size(kLivingModes); ++i) {
        // The first keyword gets no separator, the last gets " or " and the others ", ": for
        // keywords a, b, c, d the text is "a, b, c or d".
        words += i == 0 ? "" : i + 1 == std::size(kLivingModes) ? " or " : ", ";
        words += LivingModeKeyword(kLivingModes[i]);
    }
    return words;
}

// The mode a word names, letter case ignored.
std::optional<LivingMode> LivingModeOfWord(std::string_view word) {
    // Compares the word with each keyword in kLivingModes, letter case ignored; no match gives
    // nullopt, which the callers turn into an error text or a kept value.
    for (const LivingMode mode : kLivingModes) {
        if (text::EqualNoCase(LivingModeKeyword(mode), word)) {
            return mode;
        }
    }
    return std::nullopt;
}

// Only classic and modern are tried, letter case ignored; any other word gives nullopt, which the
// --style validator and the Style setting report as an error.
std::optional<PageStyle> PageStyleOfWord(std::string_view word) {
    for (const PageStyle style : {PageStyle::Classic, PageStyle::Modern}) {
        if (text::EqualNoCase(PageStyleKeyword(style), word)) {
            return style;
        }
    }
    return std::nullopt;
}

// The text both the --living-years validator and the LivingYears setting use in their error
// messages.
std::string LivingYearsRange() {
    return "a whole number from " + std::to_string(kFewestLivingYears) + " to " +
           std::to_string(kMostLivingYears);
}

// The generate flags. An unset optional or a false flag leaves the value NewRunOptions gave; the
// notes and surnames flags come in exclusive pairs.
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
    std::optional<std::string> living;
    std::optional<std::string> livingYears;
    std::optional<std::string> style;
};

// Builds the run's options from the tree, lays the flags over them, prepares the run, then
// generates under an interrupt watch. The exit status is kExitUsage for a missing start person,
// 128 plus the signal number for an interrupted run, kExitFailed for other failures.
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
        // Family group records need no start person; the other reports need --start or the start
        // RIN of the tree's last run, where 0 stands for none remembered.
        if (!a.start && a.report != ReportType::FamilyGroupRecords && o.StartRIN == 0) {
            std::cerr << "--start RIN is required for the " << UsageName(a.report)
                      << ": the database remembers no start person of an earlier run" << std::endl;
            return kExitUsage;
        }
        if (a.start) {
            // An unknown RIN ends the run before the start person is chosen, so the options keep
            // the remembered start person.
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
        // --dir is required, so it always replaces the stored directory.
        o.DirName = a.dir;
        if (a.prefix) {
            o.FilePrefix = *a.prefix;
        }
        if (a.ext) {
            o.FileExtension = *a.ext;
        }
        if (a.perFile) {
            // FileMax is held as text: --per-file 25 stores "25".
            o.FileMax = std::to_string(*a.perFile);
        }
        // These two flags can only turn a choice on; a stored true stays true without them.
        o.NewPage = o.NewPage || a.newPage;
        // A stored choice is kept unless a flag overrides it: stored false with --notes gives
        // true, stored true with --no-notes gives false, neither flag keeps the stored value.
        o.InclNotes = (o.InclNotes || a.notes) && !a.noNotes;
        o.GenSurnameList = (o.GenSurnameList || a.surnames) && !a.noSurnames;
        o.GENDEXList = o.GENDEXList || a.gendex;
        if (a.omitAfter) {
            // A year turns date omission on and stores the year as given, as text.
            o.OmitDates = true;
            o.AftYear = *a.omitAfter;
        }
        if (a.noUpdateDate) {
            o.IncludeDate = false;
        }
        // This run's choice for the living, the tree's stored one left as it is; the words
        // were checked when the flags were read.
        if (a.living) {
            // The validators accepted only matching words, so the value_or fallbacks keep the
            // current value only for a word that does not match.
            o.Living = LivingModeOfWord(*a.living).value_or(o.Living);
        }
        if (a.livingYears) {
            o.LivingYears = privacy::LivingYearsFromText(*a.livingYears).value_or(o.LivingYears);
        }
        if (a.style) {
            o.Style = PageStyleOfWord(*a.style).value_or(o.Style);
        }
        // A refusal from PrepareRun ends the run with kExitFailed before any progress bar or
        // signal watch exists.
        if (!html::PrepareRun(tree, o, prompter)) {
            return kExitFailed;
        }
        StderrProgress progress;
        // The watch is installed only now, so a Ctrl+C during the preparation above still ends the
        // program at once.
        InterruptPump pump;
        const html::ReportOutcome outcome = html::GenerateReport(
            tree, o, {prompter, progress, pump}, a.date ? *a.date : LongDateText());
        // A signal after the report completed does not undo it: the published text is still
        // printed and the exit status is kExitDone.
        if (pump.Signal() != 0 && !outcome.completed) {
            std::cerr << "Generate HTML: interrupted; the pages and the database were not changed"
                      << std::endl;
            return pump.ExitStatus();
        }
        if (!outcome.completed) {
            return kExitFailed;
        }
        // The first page path joins DirName and the outcome's page name with "/": dir "out" and
        // page "index.html" print "out/index.html".
        std::cout << html::PublishedText(outcome, o) << "\nFirst page: " << o.DirName << "/"
                  << outcome.firstPage << std::endl;
    } catch (const db::StoreError& e) {
        prompter.Message(MessageIcon::Critical, "Generate HTML", db::FailureText(e));
        return kExitFailed;
    }
    return kExitDone;
}

// Sets one of the tree's choices for the living that the options command shows beside the
// Options row; false when name is not one of them.
bool SetPrivacyOption(HtmlOptions& o, std::string_view name, std::string_view value,
                      std::string& error) {
    // A known name returns true even when its value is refused; error then holds the message, so
    // the caller does not also try the name as a stored option.
    if (text::EqualNoCase(name, "Living")) {
        if (const auto mode = LivingModeOfWord(value)) {
            o.Living = *mode;
        } else {
            error = "Living takes " + LivingModeWords() + ", not \"" + std::string(value) + "\"";
        }
        return true;
    }
    if (text::EqualNoCase(name, "Style")) {
        if (const auto style = PageStyleOfWord(value)) {
            o.Style = *style;
        } else {
            error = "Style takes classic or modern, not \"" + std::string(value) + "\"";
        }
        return true;
    }
    if (text::EqualNoCase(name, "LivingYears")) {
        if (const auto years = privacy::LivingYearsFromText(value)) {
            o.LivingYears = *years;
        } else {
            error =
                "LivingYears takes " + LivingYearsRange() + ", not \"" + std::string(value) + "\"";
        }
        return true;
    }
    return false;
}

// With no settings, opens the tree for reading and prints every stored option, then Living,
// LivingYears and Style. With settings, opens it for writing, applies them in order to the current
// values, checks the whole set, and saves it in one transaction.
int Options(const std::string& database, const std::vector<std::string>& settings) {
    StderrPrompter prompter;
    db::TreeDatabase tree;
    if (!OpenTree(tree, database, prompter,
                  settings.empty() ? db::OpenFor::Reading : db::OpenFor::Writing)) {
        return kExitFailed;
    }
    try {
        db::RecordSet& row = *tree.Options;
        row.MoveFirst();
        const privacy::PrivacyChoice stored = privacy::ReadPrivacyChoice(tree.Db());
        if (settings.empty()) {
            for (const std::string& name : StoredOptionNames()) {
                std::cout << name << "=" << row.Text(name) << "\n";
            }
            std::cout << "Living=" << LivingModeKeyword(stored.mode) << "\n"
                      << "LivingYears=" << stored.years << "\n"
                      << "Style=" << PageStyleKeyword(ReadPageStyle(tree.Db())) << std::endl;
            return kExitDone;
        }
        // Starts from every current value, so names not given keep their stored values when all
        // the texts are saved back.
        HtmlOptions o = InitialHtmlOptions();
        LoadOptions(row, o, TextsLoaded::All); // every text as the row holds it, cleared ones too
        o.Living = stored.mode;
        o.LivingYears = stored.years;
        o.Style = ReadPageStyle(tree.Db());
        for (const std::string& setting : settings) {
            // Splits at the first "=", so "Title=a=b" sets Title to "a=b" and "Title=" sets it to
            // an empty value.
            const auto eq = setting.find('=');
            std::string error;
            if (eq == std::string::npos) {
                error = "\"" + setting + "\" is not NAME=VALUE";
            } else {
                const std::string_view name = std::string_view(setting).substr(0, eq);
                const std::string_view value = std::string_view(setting).substr(eq + 1);
                // Names other than Living, Style and LivingYears go to SetStoredOption, which may
                // fill error.
                if (!SetPrivacyOption(o, name, value, error)) {
                    SetStoredOption(o, name, value, error);
                }
            }
            // The first bad setting stops the command with kExitUsage before anything is checked
            // or saved.
            if (!error.empty()) {
                prompter.Message(MessageIcon::Exclamation, "HTML Output Options", error);
                return kExitUsage;
            }
        }
        // The whole set is checked only after every setting is applied, so settings that depend on
        // one another are judged together.
        if (!OptionsValid(o, prompter)) {
            return kExitFailed;
        }
        // The change always returns true, so the transaction commits unless a write throws; then
        // the row, the privacy choice and the style are rolled back together and the StoreError
        // reaches the catch below.
        InOneTransaction(tree.Db(), [&] {
            SaveOptions(o, row, TextsLoaded::All);
            privacy::WritePrivacyChoice(tree.Db(), {o.Living, o.LivingYears});
            WritePageStyle(tree.Db(), o.Style);
            return true;
        });
    } catch (const db::StoreError& e) {
        prompter.Message(MessageIcon::Critical, "HTML Output Options", db::FailureText(e));
        return kExitFailed;
    }
    return kExitDone;
}

} // namespace

void AddReportCommands(CLI::App& app, CommandResult& result) {
    // Shared so the option bindings and the callback use one storage that lives as long as the
    // callback holding it.
    auto a = std::make_shared<GenerateArgs>();
    CLI::App* gen = app.add_subcommand("generate", "Generate the HTML pages of one report");
    gen->add_option("DB", a->database, "Database file")->required();
    std::map<std::string, ReportType> reports;
    // Turns the keyword table into the name-to-type map CheckedTransformer needs, so --report
    // accepts only those keywords, letter case ignored, and stores the matching ReportType.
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
    // Only html and htm are accepted; without --ext the extension of the tree's options stays.
    gen->add_option("--ext", a->ext, "Page file extension")->check(CLI::IsMember({"html", "htm"}));
    gen->add_option("--per-file", a->perFile, "Individuals per page (family group records)");
    gen->add_flag("--new-page", a->newPage, "One page per generation (register)");
    // Pairs of plain flags: this CLI11 gives an optional flag a value even when it is absent.
    gen->add_flag("--notes", a->notes, "Include the notes")
        ->excludes(gen->add_flag("--no-notes", a->noNotes, "Leave the notes out"));
    // excludes makes giving both flags of a pair a parse error, so Generate never sees both set.
    gen->add_flag("--surnames", a->surnames,
                  "Write the surname list and name index (family group records)")
        ->excludes(gen->add_flag("--no-surnames", a->noSurnames, "No surname list and name index"));
    gen->add_flag("--gendex", a->gendex, "Write gendex.txt (family group records)");
    gen->add_option("--omit-dates-after", a->omitAfter,
                    "Leave out the dates of people born after this year");
    gen->add_flag("--no-update-date", a->noUpdateDate, "No update date in the page foot");
    gen->add_option("--date", a->date, "The update date text (default: today, long form)");
    gen->add_option("--title", a->title, "The banner title");
    // A validator returns an empty string to accept a word and the error text to refuse it; the
    // word is checked here, when the flags are read, so a bad word never reaches Generate.
    gen->add_option("--style", a->style, "The page style, this run only: classic or modern")
        ->check(CLI::Validator(
            [](const std::string& word) {
                return PageStyleOfWord(word) ? std::string()
                                             : "\"" + word + "\" is not classic or modern";
            },
            ""))
        ->type_name("STYLE");
    gen->add_option("--living", a->living,
                    "How the pages show the people treated as living, this run only: " +
                        LivingModeWords())
        ->check(CLI::Validator(
            [](const std::string& word) {
                return LivingModeOfWord(word) ? std::string()
                                              : "\"" + word + "\" is not " + LivingModeWords();
            },
            ""))
        ->type_name("MODE");
    // The same range check the LivingYears setting of the options command uses, so both accept the
    // same numbers.
    gen->add_option("--living-years", a->livingYears,
                    "Years after a birth in which a person without a death may be living, this "
                    "run only (" +
                        std::to_string(kFewestLivingYears) + " to " +
                        std::to_string(kMostLivingYears) + ")")
        ->check(CLI::Validator(
            [](const std::string& years) {
                return privacy::LivingYearsFromText(years)
                           ? std::string()
                           : "\"" + years + "\" is not " + LivingYearsRange();
            },
            ""))
        ->type_name("N");
    gen->callback([a, &result] { result.status = Generate(*a); });

    // The options subcommand has its own shared storage, separate from generate's.
    auto db = std::make_shared<std::string>();
    auto settings = std::make_shared<std::vector<std::string>>();
    CLI::App* opts = app.add_subcommand(
        "options", "Show the stored options and the choice for the living, or set them "
                   "(NAME=VALUE, checked before saving)");
    opts->add_option("DB", *db, "Database file")->required();
    // Any number of NAME=VALUE strings; none at all makes the command show the options instead of
    // setting them.
    opts->add_option("SETTINGS", *settings,
                     "NAME=VALUE pairs (Yes/No fields take 1/0; Living takes " + LivingModeWords() +
                         ", LivingYears " + std::to_string(kFewestLivingYears) + " to " +
                         std::to_string(kMostLivingYears) + ")");
    opts->callback([db, settings, &result] { result.status = Options(*db, *settings); });
}

} // namespace rw::cli
