// Helpers every test shares: a temporary directory, a scripted prompter, fresh databases.
#pragma once

#include "base/Interaction.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rw::test {

// A directory of its own for each test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

struct ShownMessage {
    MessageIcon icon;
    std::string title;
    std::string text;
};

// A prompter for tests that must say in advance what the code under test will show.
// Expect declares the next message: by its title, or by its title and exact text. Messages
// must come in the declared order; any other message fails the test at once, and so does a
// declared message that never came (checked when the prompter goes). Every message shown is
// kept in messages. Questions are answered from a script: one without an answer fails the
// test.
class ScriptedPrompter : public Prompter {
public:
    ScriptedPrompter() = default;
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;
    ~ScriptedPrompter() override;

    void Message(MessageIcon icon, std::string_view title, std::string_view text) override;
    bool AskYesNo(std::string_view title, std::string_view text) override;
    // Not scripted: the warning is kept in livingWarnings and the answer is livingAnswer.
    LivingAnswer AskPublishLiving(std::string_view text) override {
        livingWarnings.emplace_back(text);
        return livingAnswer;
    }

    void Expect(std::string title) { expected_.push_back({std::move(title), std::nullopt}); }
    void Expect(std::string title, std::string text) {
        expected_.push_back({std::move(title), std::move(text)});
    }
    void Answer(bool yes) { answers_.push_back(yes); }

    std::vector<ShownMessage> messages;
    std::vector<std::string> questions;
    std::vector<std::string> livingWarnings;
    LivingAnswer livingAnswer = LivingAnswer::Publish;

private:
    struct ExpectedMessage {
        std::string title;
        std::optional<std::string> text; // nothing: any text
    };
    std::deque<ExpectedMessage> expected_;
    std::deque<bool> answers_;
};

// Records the progress it is given.
class RecordingProgress : public ProgressSink {
public:
    void SetText(std::string_view text) override { texts.emplace_back(text); }
    void SetRange(std::int64_t minimum, std::int64_t maximum) override {
        rangeMin = minimum;
        rangeMax = maximum;
    }
    void SetValue(std::int64_t value) override { values.push_back(value); }

    std::vector<std::string> texts;
    std::vector<std::int64_t> values;
    std::int64_t rangeMin = 0;
    std::int64_t rangeMax = 0;
};

// A pump that runs a callback at each call (a Cancel click, for example).
class ScriptedPump : public EventPump {
public:
    void ProcessEvents() override {
        ++calls;
        if (onPump) {
            onPump(calls);
        }
    }
    int calls = 0;
    std::function<void(int)> onPump;
};

// Makes a new family tree database at path with the real creation steps.
void MakeDatabase(const std::string& path);

// Path of a file of the shared public GEDCOM data, or nothing when it is absent (a test then
// skips itself, so a fresh clone without ../shared still passes).
std::optional<std::string> SharedDataFile(const std::string& name);

// The outcome of running a program: its exit status and what it wrote.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};
// Runs program with args (a shell-quoted argument text), stdin empty, its output captured in
// files of dir.
ProgramRun RunProgram(const std::string& program, const std::string& args, const TempDir& dir);

// The whole content of a file.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

// Every entry of dir, hidden ones too: a regular file by its content, a link by where it
// leads, anything else by its kind. Equal snapshots show a folder left exactly as it was.
std::map<std::string, std::string> FolderSnapshot(const std::string& dir);

} // namespace rw::test
