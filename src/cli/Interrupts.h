// Interrupts of a batch run: Ctrl+C (SIGINT) or a stop request (SIGTERM) cancels the running
// import or report run at its next unit of work, so that it rolls back as a cancel does.
#pragma once

#include "base/Interaction.h"

#include <csignal>

namespace rw::cli {

// The event pump of a batch run that watches for SIGINT and SIGTERM while it exists: a signal
// sets the cancel flag, which the engine tests after each unit. A second signal ends the
// program at once, as it would without the watch.
class InterruptPump : public EventPump {
public:
    InterruptPump();
    ~InterruptPump() override;
    InterruptPump(const InterruptPump&) = delete;
    InterruptPump& operator=(const InterruptPump&) = delete;

    void ProcessEvents() override;
    // The signal that arrived, 0 when none did.
    int Signal() const;
    // The exit status of a program ended by that signal: 128 + its number (130, 143).
    int ExitStatus() const { return 128 + Signal(); }

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

} // namespace rw::cli
