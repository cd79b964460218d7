// Helpers every test shares.
#include "support/TestSupport.h"

#include "options/CreateTree.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/wait.h>

namespace rw::test {

// Two random_device draws go into the name, so parallel tests get separate folders.
TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("rootweave-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

ScriptedPrompter::~ScriptedPrompter() {
    // Any expectation still queued when the prompter is destroyed is a declared message that never
    // came.
    for (const ExpectedMessage& e : expected_) {
        ADD_FAILURE() << "expected message not shown: " << e.title << ": "
                      << e.text.value_or("(any text)");
    }
}

void ScriptedPrompter::Message(MessageIcon icon, std::string_view title, std::string_view text) {
    // The message is recorded before it is checked, so messages also holds the unexpected ones.
    messages.push_back({icon, std::string(title), std::string(text)});
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected message: " << title << ": " << text;
        return;
    }
    const ExpectedMessage& next = expected_.front();
    // The text is compared only when the expectation gave one.
    if (next.title != title || (next.text && *next.text != text)) {
        ADD_FAILURE() << "unexpected message: " << title << ": " << text
                      << "\n  the next one expected: " << next.title << ": "
                      << next.text.value_or("(any text)");
        // The expectation is not consumed on a mismatch, so the destructor reports it as well.
        return;
    }
    expected_.pop_front();
}

bool ScriptedPrompter::AskYesNo(std::string_view title, std::string_view text) {
    questions.push_back(std::string(title) + ": " + std::string(text));
    // Once the script runs out, the question fails the test and is answered no.
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << title << ": " << text;
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void MakeDatabase(const std::string& path) {
    ScriptedPrompter prompter;
    NullProgress progress;
    NullPump pump;
    // ASSERT_EQ returns only from MakeDatabase, so the caller carries on after a failure.
    ASSERT_EQ(rw::CreateTree(path, {prompter, progress, pump}), db::CreateOutcome::Created);
    // The prompter expects nothing, so any message shown during creation has already failed the
    // test; this also checks that none was recorded.
    ASSERT_TRUE(prompter.messages.empty());
}

std::optional<std::string> SharedDataFile(const std::string& name) {
    const std::filesystem::path p = std::filesystem::path(RW_SHARED_DATA_DIR) / name;
    if (!std::filesystem::exists(p)) {
        return std::nullopt;
    }
    return p.string();
}

ProgramRun RunProgram(const std::string& program, const std::string& args, const TempDir& dir) {
    const std::string out = dir.File("stdout.txt");
    const std::string err = dir.File("stderr.txt");
    // The program and the output paths are single-quoted, but args goes in as given, so the caller
    // does its quoting.
    const std::string cmd =
        "'" + program + "' " + args + " >'" + out + "' 2>'" + err + "' </dev/null";
    const int raw = std::system(cmd.c_str());
    // A run ended by a signal, or not exiting normally, gives status -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reading in binary keeps CR LF as written; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::map<std::string, std::string> FolderSnapshot(const std::string& dir) {
    std::map<std::string, std::string> entries;
    // This lists only the top level, not subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // symlink_status describes the link itself instead of following it, so a link to a folder
        // is reported as a link.
        const auto status = entry.symlink_status();
        if (std::filesystem::is_symlink(status)) {
            entries[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else if (std::filesystem::is_regular_file(status)) {
            entries[name] = ReadFile(entry.path().string());
        } else if (std::filesystem::is_directory(status)) {
            entries[name] = "folder";
        } else {
            entries[name] = "other";
        }
    }
    return entries;
}

} // namespace rw::test
