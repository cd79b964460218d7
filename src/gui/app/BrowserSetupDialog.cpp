// The "Browser Selection" dialog and opening a page in the browser.
#include "gui/app/BrowserSetupDialog.h"

#include "gui/ui/BusyPointer.h"
#include "gui/ui/FormPlacement.h"
#include "text/Utf8.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rw::app {

// The dialog edits only the browser path kept by platform.browser: Apply writes it there, Browse
// fills the box from a file chooser, and Cancel sets the platform's cancelled flag, which
// OpenInBrowser reads after exec returns.
BrowserSetupDialog::BrowserSetupDialog(ui::Platform& platform, const QString& cancelCaption,
                                       QWidget* parent)
    : QDialog(parent), platform_(platform) {
    setObjectName("Browser");
    setWindowTitle("Browser Selection");
    auto* label1 = new QLabel("&Path for Browser:");
    label1->setObjectName("Label1");
    // The box starts with the saved path, which is selected at the end of construction so that
    // typing replaces it.
    path_ = new QLineEdit(QString::fromStdString(platform.browser.Path()));
    path_->setObjectName("BrowserPath");
    path_->setMinimumWidth(360);
    label1->setBuddy(path_);
    auto* label2 = new QLabel(
        "Enter the Full Path and File name (Including the drive designation) of your Internet  "
        "Browser or Click the Browse button to find the File. After Entering/Choosing, click "
        "the Apply Button to Save.");
    label2->setObjectName("Label2");
    label2->setWordWrap(true);
    // Access keys on every button; Enter is handled below, so no button is a default one.
    cancel_ = new QPushButton(cancelCaption == "Close" ? "&Close" : "&Cancel");
    cancel_->setObjectName("CancelButton");
    apply_ = new QPushButton("&Apply");
    apply_->setObjectName("ApplyButton");
    auto* help = new QPushButton("&Help");
    help->setObjectName("HelpButton");
    auto* browse = new QPushButton("&Browse");
    browse->setObjectName("BrowseButton");
    for (QPushButton* button : {cancel_, apply_, help, browse}) {
        button->setAutoDefault(false);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(path_, 0, 1, 1, 3);
    grid->addWidget(browse, 0, 4);
    grid->addWidget(label2, 1, 0, 1, 5);
    grid->addWidget(apply_, 2, 1);
    grid->addWidget(cancel_, 2, 2);
    grid->addWidget(help, 2, 3);
    setTabOrder(path_, browse);
    setTabOrder(browse, apply_);
    setTabOrder(apply_, cancel_);
    setTabOrder(cancel_, help);

    path_->selectAll();
    // Apply starts disabled and any edit enables it, including a path filled in by Browse, since
    // setText emits textChanged; nothing disables it again while the dialog is open.
    apply_->setEnabled(false);
    connect(path_, &QLineEdit::textChanged, this, [this] { apply_->setEnabled(true); });
    connect(apply_, &QPushButton::clicked, this, [this] {
        // Blanks around the path are trimmed before it is saved, so a path of only blanks is
        // stored empty, and OpenInBrowser treats an empty path as no browser.
        platform_.browser.SetPath(std::string(text::TrimBlanks(path_->text().toStdString())));
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        if (const auto chosen =
                platform_.files.ChooseOpenFile("Select Internet Browser", "All Files", "*", "*")) {
            path_->setText(QString::fromStdString(*chosen));
        }
    });
    connect(help, &QPushButton::clicked, this, [this] { platform_.help.ShowHelpTopic(30); });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // The flag is set before reject so that the caller, once exec returns, can tell Cancel
        // apart from the close box, which rejects without setting it.
        platform_.pump.SetCancelled(true);
        reject();
    });
    adjustSize();
    ui::CenterForm(this);
}

void BrowserSetupDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancel_->click(); // Esc is the Cancel button
        return;
    }
    // Enter first applies a pending edit, so a typed path is saved even when Apply was never
    // clicked, and then accepts; an unchanged path stays as stored.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter keeps what was typed and closes the dialog.
        if (apply_->isEnabled()) {
            apply_->click();
        }
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OpenInBrowser(ui::Platform& platform, QWidget* parent, const std::string& page) {
    std::string browser = platform.browser.Path();
    // With no browser set, the desktop's default handler is tried first, and the set-up dialog
    // appears only if it reports failure; OpenWithDesktop is never called when a path is set.
    if (text::TrimBlanks(browser).empty() && platform.starter.OpenWithDesktop(page)) {
        return;
    }
    if (text::TrimBlanks(browser).empty()) {
        // The flag is cleared before the dialog runs, so a cancel left over from an earlier
        // command does not end this one.
        platform.pump.SetCancelled(false);
        BrowserSetupDialog setup(platform, "Cancel", parent);
        setup.exec();
        browser = platform.browser.Path();
        // Cancel ends the command, and so does closing the dialog without a browser applied.
        if (platform.pump.Cancelled() || text::TrimBlanks(browser).empty()) {
            return;
        }
    }
    // The busy pointer lasts only while the command line is built and the process is started
    // detached.
    const ui::BusyPointer busy;
    const auto [program, args] = ui::BrowserCommand(browser, page);
    platform.starter.StartDetached(program, args);
}

} // namespace rw::app
