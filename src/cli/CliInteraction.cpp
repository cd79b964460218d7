// The CLI's prompter, progress bar and opening of a tree.
#include "cli/CliInteraction.h"

#include "db/Database.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "privacy/LivingMode.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace rw::cli {

namespace {
std::string commandName; // the subcommand that runs, for the titles of its failures

// Message texts use the program's CR LF line break; a terminal wants plain line ends.
std::string PlainLines(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c != '\r') {
            s += c;
        }
    }
    return s;
}
} // namespace

void StderrPrompter::Message(MessageIcon, std::string_view title, std::string_view text) {
    const std::string_view shown = !title.empty()         ? title
                                   : !commandName.empty() ? std::string_view(commandName)
                                                          : ProgramName;
    std::cerr << shown << ": " << PlainLines(text) << std::endl;
}

bool StderrPrompter::AskYesNo(std::string_view title, std::string_view text) {
    std::cerr << (title.empty() ? ProgramName : title) << ": " << PlainLines(text) << " No"
              << std::endl;
    return false;
}

LivingAnswer StderrPrompter::AskPublishLiving(std::string_view text) {
    std::cerr << "Generate HTML: " << PlainLines(text) << " Add --living "
              << LivingModeKeyword(LivingMode::NameOnly) << " to protect them." << std::endl;
    return LivingAnswer::Publish;
}

StderrProgress::StderrProgress() : terminal_(isatty(STDERR_FILENO) == 1) {}

StderrProgress::~StderrProgress() {
    if (drawn_) {
        std::fputs("\n", stderr);
    }
}

void StderrProgress::SetText(std::string_view text) {
    text_ = PlainLines(text);
}

void StderrProgress::SetRange(std::int64_t minimum, std::int64_t maximum) {
    min_ = minimum;
    max_ = maximum;
}

void StderrProgress::SetValue(std::int64_t value) {
    value_ = value;
    const auto now = std::chrono::steady_clock::now();
    if (terminal_ && (now - lastDraw_ > std::chrono::milliseconds(50) || value_ >= max_)) {
        lastDraw_ = now;
        Draw();
    }
}

void StderrProgress::Draw() {
    constexpr int width = 40;
    const double span = static_cast<double>(max_ - min_);
    const double part = span > 0 ? static_cast<double>(value_ - min_) / span : 1.0;
    const int filled = static_cast<int>(std::clamp(part, 0.0, 1.0) * width);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(width, '.');
    std::fprintf(stderr, "\r[%s] %3d%% %s", bar.c_str(), static_cast<int>(part * 100),
                 text_.c_str());
    std::fflush(stderr);
    drawn_ = true;
}

void SetCommandName(std::string name) {
    commandName = std::move(name);
}

const std::string& CommandName() {
    return commandName;
}

bool OpenTree(db::TreeDatabase& tree, const std::string& path, Prompter& prompter,
              db::OpenFor purpose) {
    try {
        tree.OpenTables(path, purpose);
        return true;
    } catch (const db::StoreError& e) {
        // The store's description names the cause: no such file, not a tree, a damaged tree,
        // no permission, the tree in use, a full disk.
        prompter.Message(MessageIcon::Exclamation, commandName, e.Description());
    } catch (const std::exception& e) {
        prompter.Message(MessageIcon::Critical, commandName, db::FailureText(e));
    }
    return false;
}

bool InOneTransaction(db::Database& database, const std::function<bool()>& change) {
    database.BeginTrans();
    try {
        if (change()) {
            database.CommitTrans();
            return true;
        }
    } catch (...) {
        // A failed COMMIT may have ended the transaction already; a refused ROLLBACK then
        // changes nothing, and the failure that matters is the one that goes on.
        if (database.InTransaction()) {
            try {
                database.Rollback();
            } catch (const db::StoreError&) {
            }
        }
        throw;
    }
    database.Rollback();
    return false;
}

} // namespace rw::cli
