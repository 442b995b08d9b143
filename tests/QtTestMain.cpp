// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

// Runs the tests under one QApplication; platform, test paths and locale are set before it is
// built, and an unset or empty QT_QPA_PLATFORM becomes offscreen.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Arab test");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
