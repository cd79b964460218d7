// The subcommands of rootweave-cli.
#pragma once

namespace CLI {
class App;
}

namespace rw::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitFailed = 2;

struct CommandResult {
    int status = kExitDone;
};

const char* Version();
// Each group registers its subcommands on app; the one that runs puts its exit status in
// result.
void AddDatabaseCommands(CLI::App& app, CommandResult& result);
void AddReportCommands(CLI::App& app, CommandResult& result);
void AddImportCommands(CLI::App& app, CommandResult& result);
void AddPrivacyCommands(CLI::App& app, CommandResult& result);

} // namespace rw::cli
