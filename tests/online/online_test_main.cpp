#include <QCoreApplication>
#include <gtest/gtest.h>

// Sockets deliver their events through the application's event loop.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
