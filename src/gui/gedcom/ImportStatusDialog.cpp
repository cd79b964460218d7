// The "Import GEDCOM" dialog.
#include "gui/gedcom/ImportStatusDialog.h"

#include "gedcom/ImportGedcom.h"
#include "gui/ui/BusyPointer.h"
#include "gui/ui/FormPlacement.h"
#include "text/TextProcs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

namespace rw::gedcom {

namespace {
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

ImportStatusDialog::ImportStatusDialog(ui::Platform& platform, db::TreeDatabase& tree,
                                       std::string gedcomPath, QWidget* parent)
    : QDialog(parent), platform_(platform), tree_(tree), path_(std::move(gedcomPath)) {
    setObjectName("ImportStatus");
    setWindowTitle("Import GEDCOM");
    start_ = new QPushButton("Start");
    start_->setObjectName("OkButton");
    cancel_ = new QPushButton("Cancel");
    cancel_->setObjectName("CancelButton");
    fileInfo_ = new QLabel("Import " + Q(ShortenPath(path_)));
    fileInfo_->setObjectName("FileInfo");
    fileInfo_->setMinimumWidth(380);
    progress_ = new QProgressBar;
    progress_->setObjectName("ProgressBar1");
    progress_->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileInfo_);
    layout->addWidget(progress_);
    layout->addLayout(buttons);
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &ImportStatusDialog::Start);
    // The cancel flag is raised in every state. Whether the dialog also closes depends on whether
    // an import is running.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        platform_.pump.SetCancelled(true);
        if (!running_) {
            reject(); // before Start the dialog closes; while reading, the engine asks
        }
    });
    adjustSize();
    ui::CenterForm(this);
}

void ImportStatusDialog::SetText(std::string_view text) {
    fileInfo_->setText(Q(text));
}

void ImportStatusDialog::SetRange(std::int64_t minimum, std::int64_t maximum) {
    // Counts beyond int are scaled into range. For example, a maximum of 4,294,967,294 gives a
    // scale of 0.5 and a bar range up to 2,147,483,647.
    scale_ = maximum > INT_MAX ? static_cast<double>(INT_MAX) / static_cast<double>(maximum) : 1.0;
    progress_->setRange(static_cast<int>(static_cast<double>(minimum) * scale_),
                        static_cast<int>(static_cast<double>(maximum) * scale_));
}

void ImportStatusDialog::SetValue(std::int64_t value) {
    // Values use the same scale, so with a scale of 0.5 a value of 1,000,000 shows as 500,000 and
    // the bar keeps its proportion.
    progress_->setValue(static_cast<int>(static_cast<double>(value) * scale_));
}

void ImportStatusDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc goes through Cancel, so before Start it closes the dialog and during the import it
        // only asks to stop.
        cancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ImportStatusDialog::closeEvent(QCloseEvent* event) {
    // While the import runs, the window refuses to close.
    if (running_) {
        platform_.pump.SetCancelled(true); // the close box asks to stop, like Cancel
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ImportStatusDialog::Start() {
    // A call after the import has been started accepts without importing again.
    if (!pending_) {
        accept();
        return;
    }
    pending_ = false;
    // Clears any flag left over from earlier, so the run begins uncancelled.
    platform_.pump.SetCancelled(false);
    progress_->show();
    start_->setEnabled(false);
    fileInfo_->setText("Importing from " + Q(ShortenPath(path_)));
    // Set before the import, so that Cancel and the close box ask the engine to stop instead of
    // closing the dialog.
    running_ = true;
    // The lambda confines the busy cursor to the import call itself.
    const ImportResult result = [this] {
        const ui::BusyPointer busy(Qt::BusyCursor);
        return ImportGedcom(tree_, path_, {platform_.prompter, *this, platform_.pump});
    }();
    running_ = false;
    // Only a Completed outcome counts. The report is kept for every outcome.
    completed_ = result.outcome == ImportOutcome::Completed;
    report_ = result.report;
    // The dialog is accepted whatever the outcome, so callers must check Completed.
    accept();
}

} // namespace rw::gedcom
