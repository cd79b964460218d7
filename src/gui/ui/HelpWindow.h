// The help viewer: a window of our own showing the help file RW32E.HLP (HTML whose anchors
// are the topic numbers) from the program's directory.
#pragma once

#include "gui/ui/Platform.h"

#include <QWidget>
#include <memory>
#include <string>

class QLineEdit;
class QTextBrowser;

namespace rw::ui {

class HelpWindow : public HelpViewer {
public:
    explicit HelpWindow(std::string helpFilePath);
    ~HelpWindow() override;

    // The help file of a program directory: the directory, then "RW32E.HLP" (after a "/" unless
    // the trimmed directory already ends in one).
    static std::string HelpFilePath(const std::string& programDir);

    void ShowHelpTopic(int topic) override;
    void ShowHelpContents() override;
    void ShowHelpOnHelp() override;
    void CloseHelp() override;

    // The help window, once it was shown; its page is Viewer().
    QWidget* Window() { return window_.get(); }
    QTextBrowser* Viewer() { return viewer_; }
    const std::string& FilePath() const { return path_; }

private:
    void Show(const QString& anchor);
    void Build();
    // Finds the text of the search field after the cursor, from the top again at the end.
    void FindNext();
    std::string path_;
    std::unique_ptr<QWidget> window_;
    QTextBrowser* viewer_ = nullptr;
    QLineEdit* find_ = nullptr;
};

} // namespace rw::ui
