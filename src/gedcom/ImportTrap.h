// The error trap every handler runs its steps in: an error shows the handler's message and
// ends the import, which is then rolled back.
#pragma once

#include "gedcom/GedcomImport.h"

#include <exception>

namespace rw::gedcom {

// Thrown once the message of a failed step has been shown; ReadGed rolls the import back.
struct ImportAborted {};

template <class Body> void GedcomImport::Trap(const char* message, Body&& body) {
    try {
        body();
    } catch (const ImportAborted&) {
        throw;
    } catch (const std::exception& e) {
        ShowHandlerError(message, e);
        throw ImportAborted{};
    }
}

} // namespace rw::gedcom
