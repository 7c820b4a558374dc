#include <gtest/gtest.h>
#include <QGuiApplication>

// The views need a real display and a GUI event loop; the tests run under xvfb-run.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
