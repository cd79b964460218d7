// A slot wrapped by Guarded shows a failure through the prompter; the window goes on.
#include "gui/ui/Guarded.h"

#include "db/StoreError.h"
#include "gui/GuiTestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace rw;

namespace {

// Both thrown kinds are covered: the first click throws a store error and the second a plain
// runtime_error; clicks reaching 2 shows that the button still delivered its signal after the
// first failure.
TEST(Guarded, AFailureOfASlotIsShownAndTheNextSignalStillArrives) {
    test::ScriptedPrompter prompter;
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button,
                     ui::Guarded(prompter, "Browse Surname List", [&clicks] {
                         if (++clicks == 1) {
                             throw db::StoreError(db::kErrNoCurrentRecord, "No current record.");
                         }
                         throw std::runtime_error("The page could not be written.");
                     }));
    // A store error is expected as an error-number line, then CRLF, then its own text; the other
    // exception is expected as its message alone.
    prompter.Expect("Browse Surname List", "Error 3021 has occurred\r\nNo current record.");
    prompter.Expect("Browse Surname List", "The page could not be written.");
    button.click();
    button.click();
    EXPECT_EQ(clicks, 2);

    // The slot takes the signal's arguments when it wants them.
    QComboBox list;
    list.addItems({"a", "b"});
    int chosen = -1;
    // The wrapped lambda takes an int, so Guarded must pass on the index that currentIndexChanged
    // carries; addItems made index 0 current, so setting 1 emits a change.
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list,
                     ui::Guarded(prompter, "List", [&chosen](int index) { chosen = index; }));
    list.setCurrentIndex(1);
    EXPECT_EQ(chosen, 1);
}

} // namespace
