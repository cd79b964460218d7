// The help viewer: a window of our own showing the help file RW32E.HLP (HTML whose anchors
// are the topic numbers) from the program's directory.
#pragma once

#include "gui/ui/Platform.h"

#include <QTextBrowser>
#include <memory>
#include <string>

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

    QTextBrowser* Viewer() { return viewer_.get(); }
    const std::string& FilePath() const { return path_; }

private:
    void Show(const QString& anchor);
    std::string path_;
    std::unique_ptr<QTextBrowser> viewer_;
};

} // namespace rw::ui
