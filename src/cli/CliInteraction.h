// The CLI's prompter, progress bar and event pump: messages to stderr as "Title: text",
// a progress bar only when stderr is a terminal.
#pragma once

#include "base/Interaction.h"
#include "db/TreeDatabase.h"

#include <chrono>
#include <string>

namespace rw::cli {

// Opens the tree; on failure shows "Database does not exist" as the Open command does. A tree
// opened for reading is never upgraded to this version's stored format.
bool OpenTree(db::TreeDatabase& tree, const std::string& path, Prompter& prompter,
              db::OpenFor purpose = db::OpenFor::Writing);

class StderrPrompter : public Prompter {
public:
    void Message(MessageIcon icon, std::string_view title, std::string_view text) override;
    // Questions have no one to answer them in a batch run: the answer is No.
    bool AskYesNo(std::string_view title, std::string_view text) override;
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
