// The help window on the real help file: Ctrl+F finds words, Back retraces a link, Esc closes.
#include "gui/ui/HelpWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// The help file named by RW_HELP_FILE must contain "GEDCOM" at least twice, since the second Enter
// must land further on, and it must have an anchor named import.
TEST(HelpWindow, FindBackAndEscByKeyboard) {
    rw::ui::HelpWindow help(RW_HELP_FILE);
    help.ShowHelpContents();
    QWidget* window = help.Window();
    ASSERT_NE(window, nullptr);
    // The window is made active first, so that focusWidget shows where Ctrl+F moved the focus.
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    auto* find = window->findChild<QLineEdit*>("HelpFind");
    EXPECT_EQ(window->focusWidget(), find);
    QTest::keyClicks(find, "GEDCOM");
    QTest::keyClick(find, Qt::Key_Return);
    // The selection is compared in upper case, so a match in any letter case passes.
    EXPECT_EQ(help.Viewer()->textCursor().selectedText().toUpper(), "GEDCOM");
    const int first = help.Viewer()->textCursor().position();
    QTest::keyClick(find, Qt::Key_Return); // the next place
    EXPECT_GT(help.Viewer()->textCursor().position(), first);

    auto* back = window->findChild<QPushButton*>("HelpBack");
    EXPECT_FALSE(back->isEnabled());
    // Going to the import anchor adds one step of history, which enables Back. Back then returns
    // to the first page, and with no earlier step it disables itself again.
    help.Viewer()->setSource(QUrl::fromLocalFile(RW_HELP_FILE).resolved(QUrl("#import")),
                             QTextDocument::HtmlResource);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_FALSE(back->isEnabled());

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
