// rootweave-cli: the batch front end over the same engines as the desktop program.
#include "cli/CliInteraction.h"
#include "cli/Commands.h"
#include "db/StoreError.h"

#include <CLI/CLI.hpp>
#include <csignal>

int main(int argc, char** argv) {
    try {
        CLI::App app{"Rootweave: publish a family tree as linked web pages", "rootweave-cli"};
        app.require_subcommand(1);
        app.set_version_flag("--version", std::string("rootweave-cli ") + rw::cli::Version());
        rw::cli::CommandResult result;
        rw::cli::AddDatabaseCommands(app, result);
        rw::cli::AddReportCommands(app, result);
        rw::cli::AddImportCommands(app, result);
        rw::cli::AddPrivacyCommands(app, result);
        for (CLI::App* command : app.get_subcommands({})) {
            command->preparse_callback(
                [name = command->get_name()](std::size_t) { rw::cli::SetCommandName(name); });
        }
        // A file-size limit ends a write with an error the command reports ("the disk is
        // full"), not with a signal that kills the program in the middle of a change.
        std::signal(SIGXFSZ, SIG_IGN);
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& e) {
            const int rc = app.exit(e);
            return rc == 0 ? 0 : rw::cli::kExitUsage;
        }
        return result.status;
    } catch (const std::exception& e) {
        // A failure no command expected still gets a message that names it, never an abort.
        rw::cli::StderrPrompter prompter;
        prompter.Message(rw::MessageIcon::Critical, "", rw::db::FailureText(e));
        return rw::cli::kExitFailed;
    }
}
