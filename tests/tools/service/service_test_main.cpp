#include <gtest/gtest.h>

#include <QCoreApplication>

// The client's replies and the server processes report through the application's event loop.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
