// Ctrl+C and a stop request during a batch import: the import rolls back, one line says so,
// the exit status is the signal's, and no journal is left beside the tree.
#include "support/TestSupport.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace rw::test;

namespace {

// A file of `people` individuals in families of four, large enough that its import is still
// running when the test interrupts it.
std::string LargeGedcom(int people) {
    std::string ged = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= people; ++i) {
        ged += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Person" + std::to_string(i) +
               " /Example/\n1 SEX " + (i % 2 ? "M" : "F") + "\n1 BIRT\n2 DATE 1 JAN 1900\n";
    }
    return ged + "0 TRLR\n";
}

// Runs the CLI with args, its stderr in errPath; once started() holds, sends the signal.
// Returns the exit status, or -1 when the program did not exit by itself.
int RunAndSignal(const std::vector<std::string>& args, const std::string& errPath,
                 const std::function<bool()>& started, int signal) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(RW_CLI_PATH)};
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(RW_CLI_PATH, argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!started() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, signal);
    int raw = 0;
    waitpid(pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(InterruptCli, AnInterruptedImportRollsBackAndSaysSo) {
    TempDir dir;
    const std::string ged = dir.File("large.ged");
    WriteFile(ged, LargeGedcom(60000));
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        const std::string db = dir.File("tree" + std::to_string(signal) + ".rwdb");
        MakeDatabase(db);
        const std::string before = ReadFile(db);
        const auto writing = [&db] { return std::filesystem::exists(db + "-journal"); };
        EXPECT_EQ(RunAndSignal({"import", db, ged}, dir.File("err.txt"), writing, signal), status);
        const std::string err = ReadFile(dir.File("err.txt"));
        EXPECT_NE(err.find(ged + ": interrupted; its import was rolled back"), std::string::npos)
            << err;
        EXPECT_FALSE(std::filesystem::exists(db + "-journal"));
        EXPECT_EQ(ReadFile(db), before) << "signal " << signal;
    }
}

// The run is interrupted once its staging folder appears in the output folder.
TEST(InterruptCli, AnInterruptedRunLeavesTheSiteAndTheTree) {
    TempDir dir;
    const std::string ged = dir.File("large.ged");
    WriteFile(ged, LargeGedcom(60000));
    const std::string db = dir.File("tree.rwdb");
    MakeDatabase(db);
    ASSERT_EQ(RunProgram(RW_CLI_PATH, "import '" + db + "' '" + ged + "'", dir).status, 0);
    const std::string out = dir.File("site");
    std::filesystem::create_directories(out);
    WriteFile(out + "/fr0001.html", "the old first page");
    const std::string tree = ReadFile(db);

    const auto staged = [&out] {
        for (const auto& entry : std::filesystem::directory_iterator(out)) {
            if (entry.path().filename().string().starts_with(".")) {
                return true;
            }
        }
        return false;
    };
    const std::string err = dir.File("err.txt");
    EXPECT_EQ(RunAndSignal({"generate", db, "--report", "family", "--dir", out, "--per-file", "5"},
                           err, staged, SIGINT),
              130);
    EXPECT_NE(ReadFile(err).find("interrupted; the pages and the database were not changed"),
              std::string::npos)
        << ReadFile(err);
    EXPECT_EQ(ReadFile(db), tree);
    EXPECT_FALSE(std::filesystem::exists(db + "-journal"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"fr0001.html"});
    EXPECT_EQ(ReadFile(out + "/fr0001.html"), "the old first page");
}

} // namespace
