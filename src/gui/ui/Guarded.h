// Slots that report a failure instead of letting it run into Qt's event loop, which cannot
// carry an exception: the message names what failed and the window goes on.
#pragma once

#include "base/Interaction.h"
#include "db/StoreError.h"

#include <concepts>
#include <string>
#include <utility>

namespace rw::ui {

// Wraps slot for connect: a failure it throws is shown through the prompter under title.
// Like any slot, it may take fewer arguments than the signal gives.
template <typename Slot>
auto Guarded(Prompter& prompter, std::string title, Slot slot) {
    return [&prompter, title = std::move(title), slot = std::move(slot)]<typename... Args>(
               Args&&... args) -> void
               requires std::invocable<const Slot&, Args...>
    {
        try {
            slot(std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            prompter.Message(MessageIcon::Critical, title, db::FailureText(e));
        }
    };
}

} // namespace rw::ui
