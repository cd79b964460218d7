// The help viewer.
#include "gui/ui/HelpWindow.h"

#include "text/Utf8.h"

#include <QFileInfo>
#include <QUrl>

namespace rw::ui {

namespace {
const char* const kHelpOnHelp =
    "<h2>Using Help</h2>"
    "<p>This window shows the Rootweave help. Click a link to move to another topic; use the "
    "Back and Forward mouse buttons or Alt+Left and Alt+Right to retrace your steps. "
    "Help, Contents in the main window brings you back to the list of topics, and the Help "
    "button of a dialog opens the topic that describes it.</p>"
    "<p>Close this window when you are done; closing the main window closes it too.</p>";
} // namespace

HelpWindow::HelpWindow(std::string helpFilePath) : path_(std::move(helpFilePath)) {}

HelpWindow::~HelpWindow() = default;

std::string HelpWindow::HelpFilePath(const std::string& programDir) {
    const std::string_view trimmed = text::TrimBlanks(programDir);
    return std::string(trimmed) + (trimmed.ends_with('/') ? "" : "/") + "RW32E.HLP";
}

void HelpWindow::Show(const QString& anchor) {
    if (!viewer_) {
        viewer_ = std::make_unique<QTextBrowser>();
        viewer_->setObjectName("HelpViewer");
        viewer_->setWindowTitle("Rootweave Help");
        viewer_->resize(640, 560);
        viewer_->setOpenExternalLinks(true);
    }
    const QString path = QString::fromStdString(path_);
    if (!QFileInfo(path).isFile()) {
        viewer_->setHtml("<h2>Help is not available</h2><p>The help file " + path.toHtmlEscaped() +
                         " cannot be found. Install Rootweave again to restore it.</p>");
    } else {
        QUrl url = QUrl::fromLocalFile(path);
        url.setFragment(anchor);
        // The file has no .html name; tell the viewer it is HTML.
        viewer_->setSource(url, QTextDocument::HtmlResource);
        if (!anchor.isEmpty()) {
            viewer_->scrollToAnchor(anchor);
        }
    }
    viewer_->show();
    viewer_->raise();
}

void HelpWindow::ShowHelpTopic(int topic) {
    Show(QString::number(topic));
}

void HelpWindow::ShowHelpContents() {
    Show(QString());
}

void HelpWindow::ShowHelpOnHelp() {
    Show(QString());
    viewer_->setHtml(kHelpOnHelp);
}

void HelpWindow::CloseHelp() {
    if (viewer_) {
        viewer_->close();
    }
}

} // namespace rw::ui
