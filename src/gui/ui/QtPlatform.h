// The Qt implementations of the platform services.
#pragma once

#include "gui/ui/Platform.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

namespace rw::ui {

class QtPrompter : public Prompter {
public:
    void Message(MessageIcon icon, std::string_view title, std::string_view text) override;
    bool AskYesNo(std::string_view title, std::string_view text) override;
    bool AskYesNoDefaultNo(std::string_view title, std::string_view text) override;
    // A warning with "Protect them" (the default), "Publish anyway" and "Cancel" (Esc).
    LivingAnswer AskPublishLiving(std::string_view text) override;
};

// Services the window at most about every 20 ms, so a Cancel click lands between two units
// of work and servicing never dominates a run.
class QtEventPump : public EventPump {
public:
    void ProcessEvents() override;

private:
    QElapsedTimer sinceLast_;
};

class QtFileChooser : public FileChooser {
public:
    std::optional<std::string> ChooseOpenFile(const std::string& title,
                                              const std::string& typeDescription,
                                              const std::string& pattern,
                                              const std::string& initialName) override;
    std::optional<std::string> ChooseDirectory(const std::string& title,
                                               const std::string& start) override;
};

class QtColorChooser : public ColorChooser {
public:
    std::int32_t ChooseColor(std::int32_t preset) override;
};

class QtBrowserSetting : public BrowserSetting {
public:
    std::string Path() const override;
    void SetPath(const std::string& path) override;
};

class QtProgramStarter : public ProgramStarter {
public:
    bool StartDetached(const std::string& program, const std::vector<std::string>& args) override;
    bool OpenWithDesktop(const std::string& path) override;
};

// The Qt platform of the desktop program: every service with its Qt implementation; prompter
// and help viewer are given, so benchmarks and tools can quiet them.
struct QtPlatformParts {
    QtEventPump pump;
    QtFileChooser files;
    QtColorChooser colors;
    QtBrowserSetting browser;
    QtProgramStarter starter;

    Platform With(Prompter& prompter, HelpViewer& help) {
        return Platform{prompter, pump, files, colors, browser, starter, help};
    }
};

} // namespace rw::ui
