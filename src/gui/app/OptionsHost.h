// The options side of the main window: the live options and the options dialog (created at
// its first use for the open tree and kept, hidden, until that tree is closed), the database
// browser, and the Generate HTML command.
#pragma once

#include "db/TreeDatabase.h"
#include "gui/ui/Platform.h"
#include "options/HtmlOptions.h"

#include <memory>

class QWidget;

namespace rw::options {
class OptionsDialog;
}

namespace rw::app {

class OptionsHost {
public:
    explicit OptionsHost(ui::Platform& platform);
    ~OptionsHost();

    // Each tree has its own stored options: the dialog of a closed tree is discarded.
    void DatabaseClosing();

    void ReportOptions(db::TreeDatabase& tree, QWidget* parent);
    void GenHTML(db::TreeDatabase& tree, QWidget* parent);
    void ViewDatabase(db::TreeDatabase& tree, QWidget* parent);

    const HtmlOptions& Live() const { return live_; }
    options::OptionsDialog* Dialog() { return dialog_.get(); }

private:
    options::OptionsDialog& DialogFor(db::TreeDatabase& tree, QWidget* parent);

    ui::Platform& platform_;
    HtmlOptions live_;
    std::unique_ptr<options::OptionsDialog> dialog_;
};

} // namespace rw::app
