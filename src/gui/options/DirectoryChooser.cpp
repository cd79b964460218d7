// The directory chooser.
#include "gui/options/DirectoryChooser.h"

#include "gui/ui/FormPlacement.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace rw::app {

DirectoryChooser::DirectoryChooser(std::function<void(const std::string&)> onDirectory,
                                   QWidget* parent)
    : QDialog(parent), onDirectory_(std::move(onDirectory)) {
    setObjectName("DirList");
    setWindowTitle("Create HTML In Directory");
    auto* label = new QLabel("Choose a Directory in which to create the HTML File(s) with a "
                             "Double-Click of the Mouse.");
    label->setObjectName("Label1");
    label->setWordWrap(true);
    drives_ = new QComboBox;
    drives_->setObjectName("Drive1");
    // Only valid, ready volumes are listed. Their root paths are later matched by prefix in Fill.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) {
            drives_->addItem(volume.rootPath());
        }
    }
    dirs_ = new QListWidget;
    dirs_->setObjectName("Dir1");
    auto* ok = new QPushButton("Ok");
    ok->setObjectName("OkButton");
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("CanButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(drives_);
    layout->addWidget(dirs_);
    layout->addLayout(buttons);
    resize(320, 420);

    // Picking a drive opens its root directory.
    connect(drives_, &QComboBox::textActivated, this,
            [this](const QString& root) { OpenDir(root); });
    // Double-clicking resolves the entry against the open directory, and OpenDir's canonical path
    // turns ".." into the parent.
    connect(dirs_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        OpenDir(QDir(directory_).absoluteFilePath(item->text()));
    });
    // A single click reports the open directory, not the clicked entry, in native separators.
    connect(dirs_, &QListWidget::itemClicked, this,
            [this] { onDirectory_(QDir::toNativeSeparators(directory_).toStdString()); });
    // Both buttons only hide the chooser; neither brings back an earlier directory.
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void DirectoryChooser::keyPressEvent(QKeyEvent* event) {
    // Esc only hides the chooser, the same as both buttons.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DirectoryChooser::Choose(const std::string& startDirectory) {
    // The start directory is used only on the first call. Later calls reopen at the last directory
    // opened.
    if (directory_.isEmpty()) {
        directory_ = QDir(QString::fromStdString(startDirectory)).absolutePath();
        Fill();
    }
    // The placement happens once, so a position the user gives the chooser afterwards is kept.
    if (!placed_) {
        ui::PlaceFormRight(this);
        placed_ = true;
    }
    exec();
}

void DirectoryChooser::OpenDir(const QString& path) {
    const QDir dir(path);
    // A path that does not exist is ignored, leaving the list and the callback untouched.
    if (!dir.exists()) {
        return;
    }
    // The canonical path resolves ".." and symbolic links, so both the list and the callback get a
    // normalized path.
    directory_ = dir.canonicalPath();
    Fill();
    onDirectory_(directory_.toStdString());
}

void DirectoryChooser::Fill() {
    dirs_->clear();
    QDir dir(directory_);
    if (!dir.isRoot()) {
        // ".." is offered everywhere except at a filesystem root.
        dirs_->addItem("..");
    }
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        dirs_->addItem(name);
    }
    // For example, "/home/ann" matches both "/" and "/home", and the loop leaves the later match
    // selected. When no root matches, the selection does not change.
    for (int i = 0; i < drives_->count(); ++i) {
        if (directory_.startsWith(drives_->itemText(i))) {
            drives_->setCurrentIndex(i); // the longest matching root comes last
        }
    }
}

} // namespace rw::app
