// The CLI's prompter, progress bar and event pump: messages to stderr as "Title: text",
// a progress bar only when stderr is a terminal.
#pragma once

#include "base/Interaction.h"
#include "db/TreeDatabase.h"

#include <chrono>
#include <functional>
#include <string>

namespace rw::cli {

// The subcommand that runs ("stats", "import", ...): the title of its failures that have no
// title of their own, such as the opening of its tree.
void SetCommandName(std::string name);
const std::string& CommandName();

// Opens the tree; on failure shows the cause (no such file, not a tree of this program, a
// damaged tree, no permission, the tree in use) under the command's name. A tree opened for
// reading is never upgraded to this version's stored format.
bool OpenTree(db::TreeDatabase& tree, const std::string& path, Prompter& prompter,
              db::OpenFor purpose = db::OpenFor::Writing);

// Runs change in one transaction of database: committed when change returns true, rolled back
// when it returns false or throws (the exception goes on to the caller).
bool InOneTransaction(db::Database& database, const std::function<bool()>& change);

class StderrPrompter : public Prompter {
public:
    void Message(MessageIcon icon, std::string_view title, std::string_view text) override;
    // Questions have no one to answer them in a batch run: the answer is No.
    bool AskYesNo(std::string_view title, std::string_view text) override;
    // Nobody chooses in a batch run either: the warning names the flag that protects the
    // living, and the run publishes as its options say.
    LivingAnswer AskPublishLiving(std::string_view text) override;
};

class StderrProgress : public ProgressSink {
public:
    StderrProgress();
    ~StderrProgress() override;
    void SetText(std::string_view text) override;
    void SetRange(std::int64_t minimum, std::int64_t maximum) override;
    void SetValue(std::int64_t value) override;

private:
    void Draw();
    bool terminal_;
    bool drawn_ = false;
    std::string text_;
    std::int64_t min_ = 0;
    std::int64_t max_ = 100;
    std::int64_t value_ = 0;
    std::chrono::steady_clock::time_point lastDraw_{};
};

} // namespace rw::cli
