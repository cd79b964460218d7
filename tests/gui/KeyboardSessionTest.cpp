// A whole session without the mouse: create a tree, import a file, find a person in the
// browser, choose them as the start person and publish a register, by keys alone.
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace rw;
using namespace rw::test;

namespace {

class KeyboardSession : public ::testing::Test, protected TestPlatform {
protected:
    // Keys go to the window's focused widget, as they do for a user.
    static void Keys(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QApplication::setActiveWindow(window);
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window, key, modifiers);
    }
    static void Type(QWidget* window, const QString& text) {
        QApplication::setActiveWindow(window);
        QTest::keyClicks(window->focusWidget(), text);
    }

    app::MainWindow window{platform};
};

TEST_F(KeyboardSession, CreateImportFindChooseAndPublish) {
    window.show();
    const std::string tree = dir.File("family.rwdb");
    const std::string out = dir.File("site");
    std::filesystem::create_directories(out);

    // Ctrl+N, a name, Enter to create and Enter to close the progress window.
    files.answers.push_back(tree);
    OnNextModal([](QWidget* create) {
        Keys(create, Qt::Key_Return);
        Keys(create, Qt::Key_Return);
    });
    Keys(&window, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(std::filesystem::exists(tree));

    // Ctrl+I, a file, Enter to start; Enter closes the statistics window.
    files.answers.push_back(std::string(RW_SAMPLES_DIR) + "/sample.ged");
    OnNextModal([](QWidget* import) {
        OnNextModal([](QWidget* stats) { Keys(stats, Qt::Key_Return); });
        Keys(import, Qt::Key_Return);
    });
    Keys(&window, Qt::Key_I, Qt::ControlModifier);

    // Alt+V, D opens the browser; a name typed finds the person, Enter goes to the list.
    std::string found;
    OnNextModal([&found](QWidget* list) {
        Type(list, "MILLER,Wal");
        Keys(list, Qt::Key_Return);
        EXPECT_EQ(list->focusWidget(), list->findChild<QTableView*>("DBGrid1"));
        found = list->findChild<QLineEdit*>("Rin")->text().toStdString();
        Keys(list, Qt::Key_Escape);
    });
    Keys(&window, Qt::Key_V, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
    EXPECT_EQ(found, "8");

    // Ctrl+G: the report type by the arrow keys, Alt+S chooses the start person in the
    // browser (typed, Enter), Alt+E the folder, Alt+R runs; Esc closes the closing question.
    files.directoryAnswers.push_back(out);
    OnModalNamed("Published", [](QWidget* box) { Keys(box, Qt::Key_Escape); });
    OnNextModal([](QWidget* options) {
        Keys(options, Qt::Key_Down); // Descendancy List
        Keys(options, Qt::Key_Down); // Modified Register
        OnNextModal([](QWidget* chooser) {
            Type(chooser, "MILLER,Wal");
            OnNextModal([](QWidget* again) {
                Keys(again, Qt::Key_E, Qt::AltModifier);
                Keys(again, Qt::Key_R, Qt::AltModifier);
            });
            Keys(chooser, Qt::Key_Return);
        });
        Keys(options, Qt::Key_S, Qt::AltModifier);
    });
    Keys(&window, Qt::Key_G, Qt::ControlModifier);

    EXPECT_EQ(files.directoryStarts.size(), 1U); // the folder came from the folder dialog
    const std::string page = ReadFile(out + "/mr0001.html");
    EXPECT_NE(page.find("1. <A NAME='1'>Walter John MILLER, Dr.</A>"), std::string::npos) << page;
}

} // namespace
