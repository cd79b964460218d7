// The options side of the main window.
#include "gui/app/OptionsHost.h"

#include "gui/app/BrowserSetupDialog.h"
#include "gui/app/DatabaseBrowser.h"
#include "gui/html/GenStatusDialog.h"
#include "gui/options/OptionsDialog.h"
#include "html/PageWriter.h"
#include "html/ReportDriver.h"
#include "options/OptionsRecord.h"
#include "options/ReportChoice.h"
#include "text/Dates.h"
#include "text/LongDate.h"

namespace rw::app {

OptionsHost::OptionsHost(ui::Platform& platform) : platform_(platform) {}

OptionsHost::~OptionsHost() = default;

void OptionsHost::DatabaseClosing() {
    dialog_.reset();
}

options::OptionsDialog& OptionsHost::DialogFor(db::TreeDatabase& tree, QWidget* parent) {
    if (!dialog_) {
        dialog_ = std::make_unique<options::OptionsDialog>(
            platform_, tree, live_,
            [this, &tree] {
                DatabaseBrowser browser(
                    platform_, tree, "Ok",
                    [this](const db::RecordSet& indi) { ChooseStartPerson(live_, indi); },
                    dialog_.get(), live_.LivingYears);
                // The chooser opens on the last person used: the one chosen, or the start
                // person of the tree's last run.
                browser.MoveToPerson(live_.StartRIN > 0 ? live_.StartRIN
                                                        : RememberedStartRIN(tree.Db()));
                browser.exec();
            },
            parent);
    }
    return *dialog_;
}

void OptionsHost::ReportOptions(db::TreeDatabase& tree, QWidget* parent) {
    DialogFor(tree, parent).ShowModal(options::OptionsDialog::Mode::Options);
}

void OptionsHost::GenHTML(db::TreeDatabase& tree, QWidget* parent) {
    using Dialog = options::OptionsDialog;
    if (DialogFor(tree, parent).ShowModal(Dialog::Mode::Run) != Dialog::Outcome::Accepted) {
        return;
    }
    platform_.pump.SetCancelled(false);
    html::GenStatusDialog status(platform_.pump, parent);
    status.show();
    const Interaction ui{platform_.prompter, status, platform_.pump};
    const html::ReportOutcome outcome = html::GenerateReport(tree, live_, ui, LongDateText());
    status.hide();
    // Cancel in the question before publishing the living ran nothing: the user needs no word
    // that the run they stopped was cancelled.
    if (outcome.cancelled && outcome.ran) {
        platform_.prompter.Message(MessageIcon::Information, "Generate HTML",
                                   "The run was cancelled." + std::string(LineBreak) +
                                       std::string(html::kPagesNotChanged));
    }
    // Family group records never put more people on a page than the tree holds; the
    // dialog shows the number the run used.
    if (outcome.ran && live_.RepType == ReportType::FamilyGroupRecords &&
        outcome.fileMax < LeadingNumber(live_.FileMax)) {
        live_.FileMax = std::to_string(outcome.fileMax);
    }
    if (!outcome.completed) {
        return;
    }
    // The closing question says what the run wrote and where, and opens either.
    switch (html::AskAfterPublishing(parent, html::PublishedText(outcome, live_))) {
    case html::SiteChoice::OpenSite:
        OpenInBrowser(platform_, parent, html::PageWriter(live_, "").PathOf(outcome.firstPage));
        break;
    case html::SiteChoice::OpenFolder:
        if (!platform_.starter.OpenWithDesktop(live_.DirName)) {
            platform_.prompter.Message(MessageIcon::Exclamation, "Generate HTML",
                                       "The folder " + live_.DirName + " cannot be opened.");
        }
        break;
    case html::SiteChoice::Close:
        break;
    }
}

void OptionsHost::ViewDatabase(db::TreeDatabase& tree, QWidget* parent) {
    // The browser's OK makes its individual the start person of the options dialog, which is
    // created for that if it was not shown yet. Who is living follows the years the dialog
    // shows, once there is one.
    DatabaseBrowser browser(
        platform_, tree, "Close",
        [this, &tree, parent](const db::RecordSet& indi) {
            DialogFor(tree, parent);
            ChooseStartPerson(live_, indi);
        },
        parent, dialog_ ? std::optional<int>(live_.LivingYears) : std::nullopt);
    browser.exec();
}

} // namespace rw::app
