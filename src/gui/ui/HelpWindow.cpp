// The help viewer.
#include "gui/ui/HelpWindow.h"

#include "text/Utf8.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace rw::ui {

namespace {
// Fixed HTML that ShowHelpOnHelp puts in place of the help file's content.
const char* const kHelpOnHelp =
    "<h2>Using Help</h2>"
    "<p>This window shows the Rootweave help. Click a link to move to another topic; the Back "
    "button (or Alt+Left) retraces your steps. Ctrl+F moves to the Find field: type a word and "
    "press Enter to find it, Enter again for the next place. "
    "Help, Contents in the main window brings you back to the list of topics, and the Help "
    "button of a dialog opens the topic that describes it.</p>"
    "<p>Esc closes this window; closing the main window closes it too.</p>";
} // namespace

// Only stores the path; the window is built on the first Show.
HelpWindow::HelpWindow(std::string helpFilePath) : path_(std::move(helpFilePath)) {}

HelpWindow::~HelpWindow() = default;

// Trims blanks and adds "/" unless the path already ends with one. " /opt/rw " gives
// "/opt/rw/RW32E.HLP", while an empty directory gives "/RW32E.HLP".
std::string HelpWindow::HelpFilePath(const std::string& programDir) {
    const std::string_view trimmed = text::TrimBlanks(programDir);
    return std::string(trimmed) + (trimmed.ends_with('/') ? "" : "/") + "RW32E.HLP";
}

void HelpWindow::Build() {
    // A top-level window with no parent, owned by window_.
    window_ = std::make_unique<QWidget>();
    window_->setObjectName("HelpWindow");
    window_->setWindowTitle("Rootweave Help");
    auto* back = new QPushButton("&Back");
    back->setObjectName("HelpBack");
    // Stays disabled until backwardAvailable reports history to go back to.
    back->setEnabled(false);
    auto* findLabel = new QLabel("&Find:");
    find_ = new QLineEdit;
    find_->setObjectName("HelpFind");
    find_->setClearButtonEnabled(true);
    findLabel->setBuddy(find_);
    viewer_ = new QTextBrowser;
    viewer_->setObjectName("HelpViewer");
    // External links open outside the viewer instead of replacing the help page.
    viewer_->setOpenExternalLinks(true);
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addStretch();
    bar->addWidget(findLabel);
    bar->addWidget(find_);
    auto* layout = new QVBoxLayout(window_.get());
    layout->addLayout(bar);
    layout->addWidget(viewer_, 1);
    window_->resize(640, 560);

    QObject::connect(back, &QPushButton::clicked, viewer_, &QTextBrowser::backward);
    QObject::connect(viewer_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(find_, &QLineEdit::returnPressed, window_.get(), [this] { FindNext(); });
    auto* findKey = new QShortcut(QKeySequence::Find, window_.get());
    QObject::connect(findKey, &QShortcut::activated, find_, [this] {
        find_->setFocus(Qt::ShortcutFocusReason);
        find_->selectAll();
    });
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), window_.get());
    QObject::connect(closeKey, &QShortcut::activated, window_.get(), &QWidget::close);
}

// An empty search does nothing. When there is no match after the cursor, the search moves to the
// top and tries once more, so a second Enter wraps around; if there is still no match, the cursor
// stays at the top.
void HelpWindow::FindNext() {
    const QString wanted = find_->text();
    if (wanted.isEmpty()) {
        return;
    }
    if (!viewer_->find(wanted)) {
        QTextCursor top = viewer_->textCursor();
        top.movePosition(QTextCursor::Start);
        viewer_->setTextCursor(top);
        viewer_->find(wanted);
    }
}

// The first call builds the window. A missing file shows a notice in place of the help. Otherwise
// the file is loaded with the anchor as the URL fragment, and the window is shown and raised.
void HelpWindow::Show(const QString& anchor) {
    if (!window_) {
        Build();
    }
    const QString path = QString::fromStdString(path_);
    if (!QFileInfo(path).isFile()) {
        viewer_->setHtml("<h2>Help is not available</h2><p>The help file " + path.toHtmlEscaped() +
                         " cannot be found. Install Rootweave again to restore it.</p>");
    } else {
        QUrl url = QUrl::fromLocalFile(path);
        // Setting an empty anchor leaves the URL without a fragment, so the file opens at its top.
        url.setFragment(anchor);
        // The file has no .html name; tell the viewer it is HTML.
        viewer_->setSource(url, QTextDocument::HtmlResource);
        if (!anchor.isEmpty()) {
            viewer_->scrollToAnchor(anchor);
        }
    }
    window_->show();
    window_->raise();
}

void HelpWindow::ShowHelpTopic(int topic) {
    // The topic number is the anchor: topic 12 opens the file at "#12".
    Show(QString::number(topic));
}

void HelpWindow::ShowHelpContents() {
    Show(QString());
}

void HelpWindow::ShowHelpOnHelp() {
    // Show comes first so the window and viewer exist; setHtml then replaces the loaded file.
    Show(QString());
    viewer_->setHtml(kHelpOnHelp);
}

void HelpWindow::CloseHelp() {
    // Does nothing when help was never shown. close hides the window but keeps it, so a later Show
    // reuses it.
    if (window_) {
        window_->close();
    }
}

} // namespace rw::ui
