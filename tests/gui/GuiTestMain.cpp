// The main of the widget tests: one QApplication on the offscreen platform for all of them.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The browser setting of the tests lives in a folder of their own, never the user's.
    char config[] = "/tmp/rootweave-gui-config-XXXXXX";
    qputenv("XDG_CONFIG_HOME", mkdtemp(config));
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Rootweave");
    QApplication::setApplicationName("Rootweave");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
