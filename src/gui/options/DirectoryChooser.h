// The "Create HTML In Directory" chooser: a drive list and a directory list; every directory
// opened goes at once into the options' output directory. Hidden, not discarded, when closed.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QComboBox;
class QListWidget;

namespace rw::app {

class DirectoryChooser : public QDialog {
    Q_OBJECT
public:
    // onDirectory receives the open directory at every navigation.
    explicit DirectoryChooser(std::function<void(const std::string&)> onDirectory,
                              QWidget* parent = nullptr);
    // Shows it modally; the first showing places it against the right edge of the screen.
    void Choose(const std::string& startDirectory);
    QString OpenDirectory() const { return directory_; }
    void OpenDir(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();
    std::function<void(const std::string&)> onDirectory_;
    QComboBox* drives_;
    QListWidget* dirs_;
    QString directory_;
    bool placed_ = false;
};

} // namespace rw::app
