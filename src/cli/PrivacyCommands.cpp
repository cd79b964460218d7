// rootweave-cli's privacy command: the people the pages treat as living, why, and how the pages
// show them; the user's marks on people (deceased, private, none).
#include "cli/CliInteraction.h"
#include "cli/Commands.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "privacy/LivingPeople.h"
#include "privacy/PersonMarks.h"
#include "privacy/PrivacyChoice.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

namespace rw::cli {

namespace {

// The RINs of each repeatable mark flag; one RIN may appear under several flags and several times
// under one.
struct PrivacyArgs {
    std::string database;
    std::vector<std::int64_t> markedDeceased;
    std::vector<std::int64_t> markedPrivate;
    std::vector<std::int64_t> cleared;
};

// "3 of 120 people are treated as living; the pages show them: Name only (name and family
// links only)."
std::string SummaryText(std::int64_t living, std::int64_t people, LivingMode mode) {
    // Each plural follows its own count: living 1 of people 1 gives "1 of 1 person is treated as
    // living"; living 3 of people 120 gives "3 of 120 people are treated as living".
    return std::to_string(living) + " of " + std::to_string(people) +
           (people == 1 ? " person " : " people ") + (living == 1 ? "is" : "are") +
           " treated as living; the pages show them: " + std::string(LivingModeCaption(mode)) +
           " (" + std::string(LivingModeEffect(mode)) + ").";
}

int Privacy(const PrivacyArgs& a) {
    StderrPrompter prompter;
    // One mark for each person named; the same person named with two different marks is a
    // mistake the command cannot settle.
    std::map<std::int64_t, privacy::Mark> marks;
    // Flags are walked in this fixed order, so a RIN given under two flags is refused whichever
    // order they had on the command line, while a RIN repeated under one flag is kept once.
    const std::pair<const std::vector<std::int64_t>*, privacy::Mark> given[] = {
        {&a.markedDeceased, privacy::Mark::Deceased},
        {&a.markedPrivate, privacy::Mark::Private},
        {&a.cleared, privacy::Mark::None}};
    for (const auto& [rins, mark] : given) {
        for (const std::int64_t rin : *rins) {
            // emplace leaves the first mark in place and reports added false for a repeated RIN;
            // only a different mark is an error, found before the tree is even opened.
            if (const auto [it, added] = marks.emplace(rin, mark); !added && it->second != mark) {
                prompter.Message(MessageIcon::Exclamation, CommandName(),
                                 "RIN " + std::to_string(rin) + " is given two different marks.");
                return kExitUsage;
            }
        }
    }
    db::TreeDatabase tree;
    // Opened for writing only when there are marks to set; a plain listing opens for reading,
    // which leaves the stored format as it is.
    if (!OpenTree(tree, a.database, prompter,
                  marks.empty() ? db::OpenFor::Reading : db::OpenFor::Writing)) {
        return kExitFailed;
    }
    try {
        db::Database& database = tree.Db();
        std::int64_t unknown = 0;
        // With no marks the transaction is skipped. Marks are set in ascending RIN order, as the
        // map holds them; the first RIN that SetMark does not find is recorded and ends the change
        // with false, which rolls back every mark set before it, so the tree takes all the marks
        // or none.
        const bool marked = marks.empty() || InOneTransaction(database, [&] {
                                for (const auto& [rin, mark] : marks) {
                                    if (!privacy::SetMark(database, rin, mark)) {
                                        unknown = rin;
                                        return false;
                                    }
                                }
                                return true;
                            });
        if (!marked) {
            prompter.Message(MessageIcon::Exclamation, CommandName(),
                             "No individual has RIN " + std::to_string(unknown) + ".");
            return kExitFailed;
        }
        // The listing runs after the marks, so it already reflects them; the living are found with
        // the stored years and the current year.
        const privacy::PrivacyChoice choice = privacy::ReadPrivacyChoice(database);
        const privacy::LivingPeople people =
            privacy::LivingPeople::Find(database, {choice.years, privacy::ThisYear()});
        // Every row shows the same effect text, the one of the stored mode.
        const std::string_view shown = LivingModeEffect(choice.mode);
        for (const privacy::LivingEntry& e : privacy::ListLiving(database, people)) {
            std::cout << e.rin << '\t' << e.name << '\t' << e.reason << '\t' << shown << '\n';
        }
        std::cout << SummaryText(people.LivingCount(), people.PersonCount(), choice.mode)
                  << std::endl;
    } catch (const db::StoreError& e) {
        prompter.Message(MessageIcon::Critical, CommandName(), db::FailureText(e));
        return kExitFailed;
    }
    return kExitDone;
}

} // namespace

void AddPrivacyCommands(CLI::App& app, CommandResult& result) {
    // Shared so the option bindings and the callback use one storage that lives as long as the
    // callback holding it.
    auto a = std::make_shared<PrivacyArgs>();
    CLI::App* privacy = app.add_subcommand(
        "privacy", "List the people treated as living and why; mark people deceased or private");
    privacy->add_option("DB", a->database, "Database file")->required();
    // expected(1) with TakeAll makes each occurrence take one RIN and keeps all occurrences:
    // --mark-deceased 4 --mark-deceased 9 gives the list 4, 9.
    privacy
        ->add_option("--mark-deceased", a->markedDeceased,
                     "Treat the individual with this RIN as deceased, whatever the dates say")
        ->type_name("RIN")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    privacy
        ->add_option(
            "--mark-private", a->markedPrivate,
            "Keep the individual with this RIN private: treated as living, whatever the dates say")
        ->type_name("RIN")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    privacy->add_option("--clear", a->cleared, "Remove the mark of the individual with this RIN")
        ->type_name("RIN")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    privacy->callback([a, &result] { result.status = Privacy(*a); });
}

} // namespace rw::cli
