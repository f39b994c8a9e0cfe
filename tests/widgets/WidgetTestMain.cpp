#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Fonts.h"

// Widget tests need one QApplication for the whole run, with the program's own UI fonts, so
// that every window renders the face the program shows.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    huesnap::platform::loadUiFonts();
    return RUN_ALL_TESTS();
}
