// The platform services the windows use, behind interfaces so tests can script them: message
// boxes, file choosers, the browser setting, the program starter and the help viewer.
#pragma once

#include "base/Interaction.h"

#include <optional>
#include <string>
#include <vector>

namespace rw::ui {

// The open-file dialog. A chosen file makes its folder the program's current directory, as
// on the original desktop; cancelling gives nothing.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> ChooseOpenFile(const std::string& title,
                                                      const std::string& typeDescription,
                                                      const std::string& pattern,
                                                      const std::string& initialName) = 0;
    // The desktop's folder dialog (a path field, new folder, places), opened at start; the
    // folder chosen, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseDirectory(const std::string& title,
                                                       const std::string& start) = 0;
};

// The colour chooser: the colour chosen, or the preset one when the user cancels.
class ColorChooser {
public:
    virtual ~ColorChooser() = default;
    virtual std::int32_t ChooseColor(std::int32_t preset) = 0;
};

// The per-user setting of the web browser's path (application "Rootweave", group "Browser",
// key "Path").
class BrowserSetting {
public:
    virtual ~BrowserSetting() = default;
    virtual std::string Path() const = 0;
    virtual void SetPath(const std::string& path) = 0;
};

// Starts another program without waiting for it; false when it could not be started.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool StartDetached(const std::string& program,
                               const std::vector<std::string>& args) = 0;
    // Opens a file with the program the desktop chooses for it (a page: the user's default
    // web browser); false when the desktop has none.
    virtual bool OpenWithDesktop(const std::string& path) = 0;
};

// The help viewer: topics by number, the contents, help on the viewer itself, close.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void ShowHelpTopic(int topic) = 0;
    virtual void ShowHelpContents() = 0;
    virtual void ShowHelpOnHelp() = 0;
    virtual void CloseHelp() = 0;
};

// A help viewer that shows nothing (benchmarks and tools).
class NoHelp : public HelpViewer {
public:
    void ShowHelpTopic(int) override {}
    void ShowHelpContents() override {}
    void ShowHelpOnHelp() override {}
    void CloseHelp() override {}
};

struct Platform {
    Prompter& prompter;
    EventPump& pump;
    FileChooser& files;
    ColorChooser& colors;
    BrowserSetting& browser;
    ProgramStarter& starter;
    HelpViewer& help;
};

// The program and arguments that show page in the browser the setting names: the whole
// trimmed setting when it names an executable file, otherwise the setting split like a shell
// command line; the page path is always one argument of its own.
std::pair<std::string, std::vector<std::string>> BrowserCommand(const std::string& setting,
                                                                const std::string& page);

} // namespace rw::ui
