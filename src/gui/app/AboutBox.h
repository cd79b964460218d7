// The About box.
#pragma once

#include <QDialog>

namespace rw::app {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // titleLine is the main window's caption.
    explicit AboutBox(const QString& titleLine, QWidget* parent = nullptr);
};

} // namespace rw::app
