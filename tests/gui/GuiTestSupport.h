// Widget tests on Qt's offscreen platform: scripted choosers, a recording help viewer, a pump
// that really services the windows, and a way to act on the next modal window.
#pragma once

#include "gui/ui/Platform.h"
#include "gui/ui/QtPlatform.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace rw::app {
class MainWindow;
} // namespace rw::app

namespace rw::test {

class ScriptedFiles : public ui::FileChooser {
public:
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string&,
                                              const std::string&, const std::string&) override {
        titles.push_back(title);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file chooser: " << title;
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> ChooseDirectory(const std::string& title,
                                               const std::string& start) override {
        titles.push_back(title);
        directoryStarts.push_back(start);
        if (directoryAnswers.empty()) {
            ADD_FAILURE() << "unexpected folder chooser: " << title;
            return std::nullopt;
        }
        auto answer = directoryAnswers.front();
        directoryAnswers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;
    std::deque<std::optional<std::string>> directoryAnswers;
    std::vector<std::string> titles;
    std::vector<std::string> directoryStarts;
};

class ScriptedColors : public ui::ColorChooser {
public:
    std::int32_t ChooseColor(std::int32_t preset) override {
        presets.push_back(preset);
        if (answers.empty()) {
            return preset;
        }
        const std::int32_t c = answers.front();
        answers.pop_front();
        return c;
    }
    std::deque<std::int32_t> answers;
    std::vector<std::int32_t> presets;
};

class RecordingHelp : public ui::HelpViewer {
public:
    void ShowHelpTopic(int topic) override { calls.push_back("topic " + std::to_string(topic)); }
    void ShowHelpContents() override { calls.emplace_back("contents"); }
    void ShowHelpOnHelp() override { calls.emplace_back("help on help"); }
    void CloseHelp() override { calls.emplace_back("close"); }
    std::vector<std::string> calls;
};

// Services the windows at every call, after an optional scripted action.
class ServicingPump : public EventPump {
public:
    void ProcessEvents() override {
        ++calls;
        if (onPump) {
            onPump(calls);
        }
        QCoreApplication::processEvents();
    }
    int calls = 0;
    std::function<void(int)> onPump;
};

// Runs action on the next modal window that appears (inside its own event loop).
void OnNextModal(std::function<void(QWidget*)> action);
// Runs action on the first visible modal window named name (other modal windows may come
// first: a progress window, a chooser).
void OnModalNamed(const QString& name, std::function<void(QWidget*)> action);
// Runs action on the question before publishing people who may be living (the real box of the
// desktop program, which RealLivingQuestion shows).
void OnPublishLiving(std::function<void(QMessageBox*)> action);
// Clicks the push button objectName of w.
void Click(QWidget* w, const char* objectName);
// Chooses the menu item name ("CloseDb", "GenHTML", ...) of window as a user does; the test
// fails, and nothing runs, when the window has no such item or the item is disabled.
void TriggerAction(app::MainWindow& window, const char* name);

// The real program starter, except that opening a file with the desktop's program is only
// recorded, and succeeds when desktopOpens says so.
class TestStarter : public ui::ProgramStarter {
public:
    bool StartDetached(const std::string& program, const std::vector<std::string>& args) override {
        return real_.StartDetached(program, args);
    }
    bool OpenWithDesktop(const std::string& path) override {
        desktopOpened.push_back(path);
        return desktopOpens;
    }
    bool desktopOpens = false;
    std::vector<std::string> desktopOpened;

private:
    ui::QtProgramStarter real_;
};

// The scripted prompter, except that the question before publishing people who may be living
// is the desktop program's own message box: a test answers it with OnPublishLiving, and the
// answers it gave are kept.
class RealLivingQuestion : public ScriptedPrompter {
public:
    LivingAnswer AskPublishLiving(std::string_view text) override {
        livingWarnings.emplace_back(text);
        return livingAnswers.emplace_back(boxes_.AskPublishLiving(text));
    }
    std::vector<LivingAnswer> livingAnswers; // what the box answered, in order

private:
    ui::QtPrompter boxes_;
};

// Turns each complaint of Qt's model tester (a warning of its logging category) into a failure
// of the running test, for as long as it lives.
class ModelTesterComplaints {
public:
    ModelTesterComplaints();
    ~ModelTesterComplaints();
    ModelTesterComplaints(const ModelTesterComplaints&) = delete;
    ModelTesterComplaints& operator=(const ModelTesterComplaints&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static inline QtMessageHandler previous_ = nullptr;
};

// A platform of scripted parts, with the real browser setting (kept under a temporary
// XDG_CONFIG_HOME, emptied with the recent trees for each test) and the real program starter
// (TestStarter).
struct TestPlatform {
    TestPlatform();
    ScriptedPrompter prompter;
    ServicingPump pump;
    ScriptedFiles files;
    ScriptedColors colors;
    ui::QtBrowserSetting browser;
    TestStarter starter;
    RecordingHelp help;
    ui::Platform platform{prompter, pump, files, colors, browser, starter, help};
    TempDir dir;
};

} // namespace rw::test
