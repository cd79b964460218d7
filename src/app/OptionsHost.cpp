// The options side of the main window.
#include "app/OptionsHost.h"

namespace rw::app {

// Only a reference to the platform is kept, so the platform must outlive the host.
OptionsHost::OptionsHost(ui::Platform& platform) : platform_(platform) {}

OptionsHost::~OptionsHost() = default;

void OptionsHost::DatabaseOpened(db::TreeDatabase&) {}

void OptionsHost::DatabaseClosing() {}

void OptionsHost::ReportOptions(db::TreeDatabase&, QWidget*) {}

void OptionsHost::GenHTML(db::TreeDatabase&, QWidget*) {}

void OptionsHost::ViewDatabase(db::TreeDatabase&, QWidget*) {}

} // namespace rw::app
