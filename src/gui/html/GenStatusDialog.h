// The "Generate HTML" progress window: the page being written, a bar of the units written of
// those expected, and a Cancel button; and the question that closes a completed run.
#pragma once

#include "base/Interaction.h"

#include <QDialog>
#include <string>

class QLabel;
class QProgressBar;

namespace rw::html {

class GenStatusDialog : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    GenStatusDialog(EventPump& pump, QWidget* parent = nullptr);

    void SetText(std::string_view text) override;
    void SetRange(std::int64_t minimum, std::int64_t maximum) override;
    void SetValue(std::int64_t value) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    EventPump& pump_;
    QLabel* fileInfo_;
    QProgressBar* bar_;
};

// What the user does with the pages of a completed run.
enum class SiteChoice { OpenSite, OpenFolder, Close };
// The closing question of a completed run ("Published", over parent): text says how many
// pages were written and where; Open site, Open folder or Close (also Esc and the close box).
SiteChoice AskAfterPublishing(QWidget* parent, const std::string& text);

} // namespace rw::html
