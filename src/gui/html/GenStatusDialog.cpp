// The "Generate HTML" progress window.
#include "gui/html/GenStatusDialog.h"

#include "gui/ui/FormPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rw::html {

GenStatusDialog::GenStatusDialog(EventPump& pump, QWidget* parent) : QDialog(parent), pump_(pump) {
    setObjectName("GenStatus");
    // Modal: nothing else in the program can act on the tree while a run lasts.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle("Generate HTML");
    fileInfo_ = new QLabel;
    fileInfo_->setObjectName("FileInfo");
    fileInfo_->setMinimumWidth(420);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("CancelButton");
    connect(cancel, &QPushButton::clicked, this, [this] { pump_.SetCancelled(true); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileInfo_);
    layout->addLayout(buttons);
    adjustSize();
    ui::CenterForm(this);
    setWindowTitle("Generate HTML Code");
}

void GenStatusDialog::SetText(std::string_view text) {
    fileInfo_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void GenStatusDialog::closeEvent(QCloseEvent* event) {
    pump_.SetCancelled(true); // closing the window stops the run, like Cancel
    event->ignore();
}

} // namespace rw::html
