// The Qt implementations of the platform services.
#include "gui/ui/QtPlatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace rw::ui {

namespace {
// Takes the pointer and the length together, so a view into a longer string converts only its own
// bytes and needs no terminating zero.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Exclamation becomes Qt's Warning; None falls out of the switch to the NoIcon return.
QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Message texts use the program's CR LF line break.
QString Lines(std::string_view text) {
    return Q(text).replace("\r\n", "\n");
}
} // namespace

// An empty title falls back to ProgramName, as in every prompt below that takes a title.
void QtPrompter::Message(MessageIcon icon, std::string_view title, std::string_view text) {
    QMessageBox box(IconOf(icon), title.empty() ? Q(ProgramName) : Q(title), Lines(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtPrompter::AskYesNo(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Question, title.empty() ? Q(ProgramName) : Q(title), Lines(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

// Yes must be clicked or chosen explicitly, because Enter (the default button) and Esc both answer
// No.
bool QtPrompter::AskYesNoDefaultNo(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Question, title.empty() ? Q(ProgramName) : Q(title), Lines(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

LivingAnswer QtPrompter::AskPublishLiving(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, "Generate HTML", Lines(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // The box and its buttons get object names so they can be looked up by name while the dialog
    // is open.
    box.setObjectName("PublishLiving");
    QPushButton* protect = box.addButton("&Protect them", QMessageBox::AcceptRole);
    protect->setObjectName("ProtectButton");
    QPushButton* publish = box.addButton("Publish &anyway", QMessageBox::DestructiveRole);
    publish->setObjectName("PublishButton");
    QPushButton* cancel = box.addButton("&Cancel", QMessageBox::RejectRole);
    cancel->setObjectName("CancelButton");
    // Enter keeps the living private; publishing them takes a choice of its own.
    box.setDefaultButton(protect);
    box.setEscapeButton(cancel);
    // Any way of closing other than the two buttons below, including Esc and the window's close
    // box, ends as Cancel.
    box.exec();
    if (box.clickedButton() == protect) {
        return LivingAnswer::Protect;
    }
    if (box.clickedButton() == publish) {
        return LivingAnswer::Publish;
    }
    return LivingAnswer::Cancel;
}

void QtEventPump::ProcessEvents() {
    // A timer that has never been started is invalid, so the first call always processes events;
    // after that at most one pass runs per 20 ms, and calls in between return at once.
    if (!sinceLast_.isValid() || sinceLast_.elapsed() >= 20) {
        QCoreApplication::processEvents();
        sinceLast_.restart();
    }
}

std::optional<std::string> QtFileChooser::ChooseOpenFile(const std::string& title,
                                                         const std::string& typeDescription,
                                                         const std::string& pattern,
                                                         const std::string& initialName) {
    // The pattern arrives separated by semicolons ("*.ged;*.txt"), while a Qt name filter
    // separates by blanks, so it becomes "Description (*.ged *.txt)".
    QString patterns = Q(pattern);
    patterns.replace(';', ' ');
    QFileDialog dialog(QApplication::activeWindow(), Q(title), QDir::currentPath(),
                       Q(typeDescription) + " (" + patterns + ")");
    // AnyFile with DontConfirmOverwrite also accepts a name that does not exist yet, with no
    // prompt about replacing it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // An initial name holding '*' is a pattern, not a file name, so nothing is preselected.
    if (initialName.find('*') == std::string::npos) {
        dialog.selectFile(Q(initialName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().front();
    // The folder of the chosen file becomes the current directory, which is where the next
    // ChooseOpenFile dialog opens.
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    return chosen.toStdString();
}

std::optional<std::string> QtFileChooser::ChooseDirectory(const std::string& title,
                                                          const std::string& start) {
    const QString chosen =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(title), Q(start));
    // The Qt dialog returns an empty string on cancel, which becomes nullopt here.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdString();
}

std::int32_t QtColorChooser::ChooseColor(std::int32_t preset) {
    // The preset packs red in the low byte, then green, then blue: 255 is pure red, 65280 pure
    // green.
    const QColor start(preset & 0xFF, (preset >> 8) & 0xFF, (preset >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
    // A cancelled dialog gives an invalid colour, so the preset comes back unchanged.
    if (!chosen.isValid()) {
        return preset;
    }
    // Packs the colour the same way: red 10, green 20, blue 30 give 10 + 5120 + 1966080 = 1971210.
    return chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
}

std::string QtBrowserSetting::Path() const {
    // Organization and application are both "Rootweave"; the key "Browser/Path" is key Path in
    // group Browser, and an unset key reads as an empty string.
    QSettings settings("Rootweave", "Rootweave");
    return settings.value("Browser/Path").toString().toStdString();
}

void QtBrowserSetting::SetPath(const std::string& path) {
    QSettings settings("Rootweave", "Rootweave");
    settings.setValue("Browser/Path", Q(path));
}

bool QtProgramStarter::StartDetached(const std::string& program,
                                     const std::vector<std::string>& args) {
    QStringList list;
    for (const std::string& a : args) {
        list << Q(a);
    }
    return QProcess::startDetached(Q(program), list);
}

bool QtProgramStarter::OpenWithDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}

std::pair<std::string, std::vector<std::string>> BrowserCommand(const std::string& setting,
                                                                const std::string& page) {
    const QString trimmed = Q(setting).trimmed();
    const QFileInfo whole(trimmed);
    std::vector<std::string> args;
    std::string program;
    // A whole setting that is an executable file is used as it stands, so a path with blanks in it
    // is not split.
    if (whole.isFile() && whole.isExecutable()) {
        program = trimmed.toStdString();
    } else {
        // Otherwise it is split like a command line: "browser --new-window" gives the program
        // "browser" and the argument "--new-window". An empty setting gives no parts, so the
        // program stays empty.
        const QStringList parts = QProcess::splitCommand(trimmed);
        if (!parts.isEmpty()) {
            program = parts.front().toStdString();
            for (qsizetype i = 1; i < parts.size(); ++i) {
                args.push_back(parts[i].toStdString());
            }
        }
    }
    // The page is appended last in every case, so "browser --new-window" with page p gives the
    // arguments ["--new-window", p].
    args.push_back(page);
    return {program, args};
}

} // namespace rw::ui
