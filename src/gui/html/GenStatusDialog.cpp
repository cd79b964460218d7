// The "Generate HTML" progress window and the question that closes a completed run.
#include "gui/html/GenStatusDialog.h"

#include "gui/ui/FormPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace rw::html {

namespace {
// QProgressBar counts in int: larger counts are scaled into its range.
constexpr std::int64_t kBarMax = std::numeric_limits<int>::max();
} // namespace

GenStatusDialog::GenStatusDialog(EventPump& pump, QWidget* parent) : QDialog(parent), pump_(pump) {
    setObjectName("GenStatus");
    // Modal: nothing else in the program can act on the tree while a run lasts.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle("Generate HTML");
    fileInfo_ = new QLabel;
    fileInfo_->setObjectName("FileInfo");
    fileInfo_->setMinimumWidth(420);
    bar_ = new QProgressBar;
    bar_->setObjectName("ProgressBar");
    bar_->setRange(0, 0); // busy until the report says how much it expects
    bar_->setFormat("%v of %m");
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("CancelButton");
    connect(cancel, &QPushButton::clicked, this, [this] { pump_.SetCancelled(true); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileInfo_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    adjustSize();
    ui::CenterForm(this);
    setWindowTitle("Generate HTML Code");
}

void GenStatusDialog::SetText(std::string_view text) {
    fileInfo_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void GenStatusDialog::SetRange(std::int64_t minimum, std::int64_t maximum) {
    bar_->setRange(static_cast<int>(std::clamp<std::int64_t>(minimum, 0, kBarMax)),
                   static_cast<int>(std::clamp<std::int64_t>(maximum, 0, kBarMax)));
}

void GenStatusDialog::SetValue(std::int64_t value) {
    bar_->setValue(static_cast<int>(std::clamp<std::int64_t>(value, 0, kBarMax)));
}

void GenStatusDialog::closeEvent(QCloseEvent* event) {
    pump_.SetCancelled(true); // closing the window stops the run, like Cancel
    event->ignore();
}

SiteChoice AskAfterPublishing(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Information, "Generate HTML", QString::fromStdString(text),
                    QMessageBox::NoButton, parent);
    box.setObjectName("Published");
    QPushButton* site = box.addButton("Open &site", QMessageBox::AcceptRole);
    site->setObjectName("OpenSite");
    QPushButton* folder = box.addButton("Open &folder", QMessageBox::ActionRole);
    folder->setObjectName("OpenFolder");
    QPushButton* close = box.addButton("&Close", QMessageBox::RejectRole);
    close->setObjectName("CloseButton");
    box.setDefaultButton(site);
    box.setEscapeButton(close);
    box.exec();
    if (box.clickedButton() == site) {
        return SiteChoice::OpenSite;
    }
    if (box.clickedButton() == folder) {
        return SiteChoice::OpenFolder;
    }
    return SiteChoice::Close;
}

} // namespace rw::html
