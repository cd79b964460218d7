// How the engines talk to a person: a prompter, a progress sink and an event pump with the
// cancel flag. The desktop program implements them with windows, the CLI and the tests plainly.
#pragma once

#include <cstdint>
#include <string_view>

namespace rw {

// Texts the whole program shares.
inline constexpr std::string_view VersionText = "1.3c";
inline constexpr std::string_view LineBreak = "\r\n";
inline constexpr std::string_view ProgramName = "Rootweave";

enum class MessageIcon { None, Information, Exclamation, Critical, Question };

// The answers to a run that would publish the details of people who may be living.
enum class LivingAnswer {
    Protect, // run with "Name only" for the living, this time
    Publish, // publish their details anyway
    Cancel,  // write nothing
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // A message box with one OK button.
    virtual void Message(MessageIcon icon, std::string_view title, std::string_view text) = 0;
    // A Yes/No question with the question icon; true for Yes.
    virtual bool AskYesNo(std::string_view title, std::string_view text) = 0;
    // The same question where Yes destroys something: No is the default answer, so Enter
    // keeps what exists. Where there is no default answer to choose it is AskYesNo.
    virtual bool AskYesNoDefaultNo(std::string_view title, std::string_view text) {
        return AskYesNo(title, text);
    }
    // Asked once before a run publishes the details of people who may be living (text says
    // how many). Where no one can choose, the text is a warning and the run goes on.
    virtual LivingAnswer AskPublishLiving(std::string_view text) {
        Message(MessageIcon::Exclamation, "Generate HTML", text);
        return LivingAnswer::Publish;
    }
};

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual void SetRange(std::int64_t minimum, std::int64_t maximum) = 0;
    virtual void SetValue(std::int64_t value) = 0;
};

// Lets pending window events run between two units of work, and carries the application's
// cancel flag: a Cancel button sets it, the running loop tests it right after each pump.
// Engines call ProcessEvents once per unit (line, record, page); a windowed pump services
// the window at most about every 20 ms, so that servicing never dominates a run.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessEvents() = 0;
    bool Cancelled() const { return cancelled_; }
    void SetCancelled(bool cancelled) { cancelled_ = cancelled; }

private:
    bool cancelled_ = false;
};

struct Interaction {
    Prompter& prompter;
    ProgressSink& progress;
    EventPump& pump;
};

// Stand-ins for runs without a person watching: messages and progress go nowhere, questions
// are answered No, events need no pump.
class SilentPrompter : public Prompter {
public:
    void Message(MessageIcon, std::string_view, std::string_view) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

class NullProgress : public ProgressSink {
public:
    void SetText(std::string_view) override {}
    void SetRange(std::int64_t, std::int64_t) override {}
    void SetValue(std::int64_t) override {}
};

class NullPump : public EventPump {
public:
    void ProcessEvents() override {}
};

} // namespace rw
