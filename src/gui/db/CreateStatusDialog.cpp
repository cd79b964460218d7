// The "Create Database" dialog.
#include "gui/db/CreateStatusDialog.h"

#include "gui/ui/BusyPointer.h"
#include "gui/ui/FormPlacement.h"
#include "text/TextProcs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

namespace rw::db {

namespace {
// Passes the length explicitly, so string views that are not null-terminated convert correctly.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

CreateStatusDialog::CreateStatusDialog(ui::Platform& platform, std::string databasePath,
                                       QWidget* parent)
    : QDialog(parent), platform_(platform), path_(std::move(databasePath)) {
    setWindowTitle("Create Database");
    setObjectName("CreateStatus");
    ok_ = new QPushButton("Ok");
    ok_->setObjectName("OkButton");
    cancel_ = new QPushButton("Cancel");
    cancel_->setObjectName("CancelButton");
    fileInfo_ = new QLabel("Create " + Q(ShortenPath(path_)));
    fileInfo_->setObjectName("FileInfo");
    fileInfo_->setMinimumWidth(360);
    progress_ = new QProgressBar;
    progress_->setObjectName("ProgressBar1");
    // The bar starts at 0 to 11 until SetRange replaces that range. It stays hidden until Ok
    // starts the creation.
    progress_->setRange(0, 11);
    progress_->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileInfo_);
    layout->addWidget(progress_);
    layout->addLayout(buttons);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CreateStatusDialog::OkClicked);
    connect(cancel_, &QPushButton::clicked, this, &CreateStatusDialog::CancelClicked);
    adjustSize();
    ui::CenterForm(this);
}

void CreateStatusDialog::SetText(std::string_view text) {
    fileInfo_->setText(Q(text));
}

void CreateStatusDialog::SetRange(std::int64_t minimum, std::int64_t maximum) {
    // The sink's 64-bit values are narrowed straight to int, with no scaling.
    progress_->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
}

void CreateStatusDialog::SetValue(std::int64_t value) {
    progress_->setValue(static_cast<int>(value));
}

void CreateStatusDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc goes through the Cancel button, so it follows the same state rules as a click,
        // including stopping a running creation.
        cancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CreateStatusDialog::OkClicked() {
    // After a successful creation the button reads Close, and clicking it closes the dialog as
    // accepted.
    if (state_ == State::Done) {
        accept();
        return;
    }
    // Disabled so that a second click cannot start another creation while the question or the
    // creation is running.
    ok_->setEnabled(false);
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) {
        // Yes wipes a whole tree, so Enter answers No.
        if (!platform_.prompter.AskYesNoDefaultNo("Create Database",
                                                  ShortenPath(path_) + " Already Exists" +
                                                      std::string(LineBreak) + "Overwrite?")) {
            // Declining leaves the existing file in place and records the refusal, so the caller
            // can offer another name.
            outcome_ = CreateOutcome::Cancelled;
            overwriteDeclined_ = true;
            hide();
            return;
        }
        // Errors from exists and remove land in ec instead of throwing. Creation goes ahead either
        // way.
        std::filesystem::remove(path_, ec);
    }
    state_ = State::Creating;
    progress_->show();
    {
        // The busy cursor lasts only for this block and is restored before the outcome is
        // examined.
        const ui::BusyPointer busy(Qt::BusyCursor);
        // The dialog itself receives progress. The platform's pump carries the cancel flag that
        // Cancel raises.
        outcome_ = rw::CreateTree(path_, {platform_.prompter, *this, platform_.pump});
    }
    state_ = State::Done;
    // Any result other than Created hides the dialog at once, and the caller reads Outcome.
    if (outcome_ != CreateOutcome::Created) {
        hide();
        return;
    }
    ok_->setEnabled(true);
    ok_->setText("Close");
    cancel_->setEnabled(false);
    progress_->hide();
    fileInfo_->setText("DataBase " + Q(ShortenPath(path_)) + " has been created");
}

void CreateStatusDialog::CancelClicked() {
    // Only once creation has started does Cancel raise the pump's cancel flag. In Ready it just
    // hides, leaving Outcome empty.
    if (state_ != State::Ready) {
        platform_.pump.SetCancelled(true);
    }
    hide();
}

} // namespace rw::db
