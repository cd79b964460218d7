// The options side of the main window: the live options and the options dialog, created once
// and kept for the whole run, the database browser, and the Generate HTML command.
#pragma once

#include "db/TreeDatabase.h"
#include "options/HtmlOptions.h"
#include "ui/Platform.h"

#include <memory>

class QWidget;

namespace rw::app {

class OptionsHost {
public:
    explicit OptionsHost(ui::Platform& platform);
    ~OptionsHost();

    void DatabaseOpened(db::TreeDatabase& tree);
    void DatabaseClosing();

    void ReportOptions(db::TreeDatabase& tree, QWidget* parent);
    void GenHTML(db::TreeDatabase& tree, QWidget* parent);
    void ViewDatabase(db::TreeDatabase& tree, QWidget* parent);

private:
    ui::Platform& platform_;
};

} // namespace rw::app
