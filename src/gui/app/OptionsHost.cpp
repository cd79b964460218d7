// The options side of the main window.
#include "gui/app/OptionsHost.h"

#include "gui/app/BrowserSetupDialog.h"
#include "gui/app/DatabaseBrowser.h"
#include "gui/html/GenStatusDialog.h"
#include "gui/options/OptionsDialog.h"
#include "html/ReportDriver.h"
#include "options/ReportChoice.h"
#include "text/Dates.h"
#include "text/LongDate.h"

namespace rw::app {

namespace {

// The browser start of the closing step, through the browser setting.
class SettingBrowser : public html::PageBrowser {
public:
    SettingBrowser(ui::Platform& platform, QWidget* parent)
        : platform_(platform), parent_(parent) {}
    void Browse(const std::string& pagePath) override {
        OpenInBrowser(platform_, parent_, pagePath);
    }

private:
    ui::Platform& platform_;
    QWidget* parent_;
};

} // namespace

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
                    dialog_.get());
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
    if (outcome.cancelled) {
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
    SettingBrowser browser(platform_, parent);
    html::OfferFirstPage(outcome, live_, ui, browser);
}

void OptionsHost::ViewDatabase(db::TreeDatabase& tree, QWidget* parent) {
    // The browser's OK makes its individual the start person of the options dialog, which is
    // created for that if it was not shown yet.
    DatabaseBrowser browser(
        platform_, tree, "Close",
        [this, &tree, parent](const db::RecordSet& indi) {
            DialogFor(tree, parent);
            ChooseStartPerson(live_, indi);
        },
        parent);
    browser.exec();
}

} // namespace rw::app
