// The "Generate HTML" progress window: the page being written and a Cancel button.
#pragma once

#include "base/Interaction.h"

#include <QDialog>

class QLabel;

namespace rw::html {

class GenStatusDialog : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    GenStatusDialog(EventPump& pump, QWidget* parent = nullptr);

    void SetText(std::string_view text) override;
    void SetRange(std::int64_t, std::int64_t) override {}
    void SetValue(std::int64_t) override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    EventPump& pump_;
    QLabel* fileInfo_;
};

} // namespace rw::html
