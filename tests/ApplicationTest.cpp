// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the program's own application object; this executable runs on it instead of a plain one.
#include "QtTestSupport.h"

#include "ArabApplication.h"
#include "ArabDictionary.h"
#include "FormAlphabet.h"
#include "FormLetterInfo.h"
#include "FormMain.h"
#include "ZU_ControlUtils.h"

#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace {

// The caption that the desktop platforms (xcb, Wayland) hand to the window manager for a window
// title: QPlatformWindow's formatting with their separator.
class TDesktopCaption : public QPlatformWindow {
public:
    static QString Of(const QWidget& window)
    {
        return formatWindowTitle(window.windowHandle()->title(), QString::fromUtf8(" \u2014 "));
    }
};

class ApplicationTest : public TQtDataTest {
protected:
    ApplicationTest()
    {
        LoadData();
        // The data has no sound theme: the main window's start sound fails into a message.
        SetErrorMessageHandler([](const std::string&) {});
    }
    ~ApplicationTest() override { SetErrorMessageHandler(nullptr); }

    static void ExpectCaption(QWidget& window, const std::string& caption)
    {
        SCOPED_TRACE(caption);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->title().toStdString(), caption);
        EXPECT_EQ(TDesktopCaption::Of(window).toStdString(), caption);
    }
};

} // namespace

TEST_F(ApplicationTest, TheWindowManagerGetsEveryCaptionAsItStands)
{
    TfrmMain main;
    main.setWindowState(Qt::WindowNoState);
    ExpectCaption(main, "Orvanov Arabski Rječnik v4.0 - Traži korijen");
    TfrmLetterInfo letterInfo;
    ExpectCaption(letterInfo, "Orvan's Arabski Rječnik - Harf info");
    TfrmAlphabet info(main.Dictionary());
    ExpectCaption(info, "Orvan's Arabski Rječnik - Info");
    // A window of any other caption too.
    QWidget other;
    other.setWindowTitle("Arabski");
    ExpectCaption(other, "Arabski");
}

TEST_F(ApplicationTest, MessageBoxesAreCaptionedWithTheApplicationTitle)
{
    EXPECT_EQ(QApplication::applicationName().toStdString(), "Arab");
    EXPECT_EQ(QApplication::applicationDisplayName().toStdString(), "Arab");
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), "text", QMessageBox::Ok);
    ExpectCaption(box, "Arab");
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    TArabApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
