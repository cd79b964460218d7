// Slots that report a failure instead of letting it run into Qt's event loop, which cannot
// carry an exception: the message names what failed and the window goes on.
#pragma once

#include "base/Interaction.h"
#include "db/StoreError.h"

#include <string>
#include <type_traits>
#include <utility>

namespace rw::ui {

// A slot for connect that shows a failure of slot through the prompter under title. Like any
// slot, it may take fewer arguments than the signal gives: a call slot cannot take does not
// exist, so Qt passes the arguments it can.
template <typename Slot> class GuardedSlot {
public:
    GuardedSlot(Prompter& prompter, std::string title, Slot slot)
        : prompter_(&prompter), title_(std::move(title)), slot_(std::move(slot)) {}

    template <typename... Args>
    auto operator()(Args&&... args) const
        -> std::enable_if_t<std::is_invocable_v<const Slot&, Args...>> {
        try {
            slot_(std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            prompter_->Message(MessageIcon::Critical, title_, db::FailureText(e));
        }
    }

private:
    Prompter* prompter_;
    std::string title_;
    Slot slot_;
};

template <typename Slot>
GuardedSlot<Slot> Guarded(Prompter& prompter, std::string title, Slot slot) {
    return GuardedSlot<Slot>(prompter, std::move(title), std::move(slot));
}

} // namespace rw::ui
