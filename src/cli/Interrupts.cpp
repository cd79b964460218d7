// Interrupts of a batch run.
#include "cli/Interrupts.h"

namespace rw::cli {

namespace {

// Holds the number of the last caught signal, 0 when none; a volatile sig_atomic_t is the type the
// standards let a handler write.
volatile std::sig_atomic_t gSignal = 0;

extern "C" void NoteSignal(int signal) {
    gSignal = signal;
}

} // namespace

// Clears the flag first so a signal caught under an earlier pump cannot cancel this run; the old
// actions are kept for the destructor to restore.
InterruptPump::InterruptPump() {
    gSignal = 0;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND; // the second signal takes its usual course
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
}

InterruptPump::~InterruptPump() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
}

void InterruptPump::ProcessEvents() {
    if (gSignal != 0) {
        SetCancelled(true);
    }
}

int InterruptPump::Signal() const {
    return static_cast<int>(gSignal);
}

} // namespace rw::cli
