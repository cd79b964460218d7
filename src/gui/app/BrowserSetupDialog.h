// The "Browser Selection" dialog: the path of the web browser the pages open in.
#pragma once

#include "gui/ui/Platform.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace rw::app {

class BrowserSetupDialog : public QDialog {
    Q_OBJECT
public:
    // cancelCaption is "Cancel", or "Close" from the File menu.
    BrowserSetupDialog(ui::Platform& platform, const QString& cancelCaption,
                       QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::Platform& platform_;
    QLineEdit* path_;
    QPushButton* apply_;
    QPushButton* cancel_;
};

// Shows page in the browser of the setting, or without one in the desktop's default browser.
// Only when the desktop has none either is the set-up dialog shown; its Cancel or close box
// ends the command. A browser that cannot be started is ignored.
void OpenInBrowser(ui::Platform& platform, QWidget* parent, const std::string& page);

} // namespace rw::app
