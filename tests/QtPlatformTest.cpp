// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ZU_ControlUtils.h"
#include "ZU_MediaUtils.h"
#include "ZU_Platform.h"
#include "ZU_QtPlatform.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdint>

namespace {

// A silent 16-bit mono PCM wave file of the given length.
std::string SilentWav(int milliseconds, uint32_t sampleRate = 8000)
{
    // Two bytes per sample: 250 ms at 8000 Hz gives 8000 * 2 * 250 / 1000 = 4000 bytes. The
    // product is formed in 32 bits before the division, so long sounds at high rates would wrap.
    const uint32_t dataSize = sampleRate * 2 * static_cast<uint32_t>(milliseconds) / 1000;
    std::string bytes;
    // RIFF numbers are stored lowest byte first; shifting gives that order whatever the host's own
    // byte order is.
    const auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto put16 = [&](uint16_t v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>(v >> 8);
    };
    bytes += "RIFF";
    put32(36 + dataSize);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(sampleRate);
    put32(sampleRate * 2);
    put16(2);
    put16(16);
    // An extra chunk stands between the format and the samples, so a reader has to step from chunk
    // to chunk instead of expecting the data at a fixed offset.
    bytes += "LIST";
    put32(4);
    bytes += "INFO";
    bytes += "data";
    put32(dataSize);
    bytes += std::string(dataSize, '\0');
    return bytes;
}

} // namespace

TEST(WavDuration, ReadsTheLengthFromTheHeader)
{
    TTempFolder folder;
    EXPECT_EQ(WavDurationMs(folder.Write("a.wav", SilentWav(250))), 250);
    // Another sample rate shows that the rate is taken from the header: 66150 bytes at 44100 bytes
    // per second are 1500 ms.
    EXPECT_EQ(WavDurationMs(folder.Write("b.wav", SilentWav(1500, 22050))), 1500);
    // The markers are right here but no chunk follows; the next file lacks even the markers.
    EXPECT_EQ(WavDurationMs(folder.Write("c.wav", "RIFF....WAVE")), std::nullopt);
    EXPECT_EQ(WavDurationMs(folder.Write("d.wav", "not a wave file at all")), std::nullopt);
    EXPECT_EQ(WavDurationMs(folder.File("missing.wav")), std::nullopt);
}

// There may be no audio device here: waiting play must come back all the same.
TEST(QtWavPlayer, WaitingPlayReturnsAfterTheSound)
{
    TTempFolder folder;
    const std::string sound = folder.Write("short.wav", SilentWav(200));
    EXPECT_TRUE(QtPlayWav(sound, false));
    EXPECT_EQ(QtPlayerSource(), sound);
    const std::string other = folder.Write("other.wav", SilentWav(100));
    // The first sound may still be playing; the new one replaces it as the source, and waiting for
    // its end is what makes the last check hold.
    EXPECT_TRUE(QtPlayWav(other, true));
    EXPECT_EQ(QtPlayerSource(), other);
    EXPECT_FALSE(QtPlayerIsPlaying());
}

// The folder fixture is needed because these tests read the log written there.
class QtWavPlayerLog : public TAppFolderTest {};

// Qt would hang in its sample cache on such a file: it never reaches the player.
TEST_F(QtWavPlayerLog, AFileThatIsNotAWaveFileIsSkippedAndLoggedOnce)
{
    const std::string good = FFolder.Write("good.wav", SilentWav(50));
    ASSERT_TRUE(QtPlayWav(good, false));
    const std::string broken = FFolder.Write("sounds/broken.wav", "junk that is no wave file");
    // Both ways of playing are refused, and the player keeps its earlier source. Comparing the
    // whole log shows that the second refusal added no line.
    EXPECT_FALSE(QtPlayWav(broken, true));
    EXPECT_FALSE(QtPlayWav(broken, false));
    EXPECT_EQ(QtPlayerSource(), good);
    EXPECT_EQ(FFolder.Read("Log.txt"), "Sound file is not a wave file: " + broken + "\r\n");
    // The player still plays what it can.
    const std::string next = FFolder.Write("next.wav", SilentWav(50));
    EXPECT_TRUE(QtPlayWav(next, true));
    EXPECT_EQ(QtPlayerSource(), next);
}

TEST(QtPlatform, InstallsTheQtPlayerAndFontInstaller)
{
    InstallQtPlatform();
    TTempFolder folder;
    EXPECT_FALSE(AddFontResource(folder.Write("junk.ttf", "this is not a font")));
    // Installed with the offscreen platform's fonts.
    const std::string dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Checked first, so that a missing font is not mistaken for a failing installer.
    ASSERT_TRUE(QFile::exists(QString::fromStdString(dejaVu)));
    EXPECT_TRUE(AddFontResource(dejaVu));
    EXPECT_TRUE(PlayWav(folder.Write("s.wav", SilentWav(50)), false));
    // Qt reads the file on a thread of its own: the folder (and the process) must outlive that.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QtPlayerIsLoading(); }, 5000));
    // The hooks outlive this test, so they are cleared for the tests that run after it.
    SetWavPlayer(nullptr);
    SetFontInstaller(nullptr);
}

TEST(ControlUtils, PageScrollingMovesByOnePage)
{
    QScrollArea box;
    box.resize(200, 100);
    auto* content = new QLabel("content");
    content->setFixedSize(150, 1000);
    // The scroll area takes ownership of the label, which is why nothing deletes it here.
    box.setWidget(content);
    box.show();
    QScrollBar* bar = box.verticalScrollBar();
    // With a page step of 0 the comparisons below would pass without any scrolling.
    ASSERT_GT(bar->pageStep(), 0);
    ScrollPageDown(&box);
    EXPECT_EQ(bar->value(), bar->pageStep());
    ScrollPageDown(&box);
    ScrollPageUp(&box);
    EXPECT_EQ(bar->value(), bar->pageStep());
    ScrollPageUp(&box);
    // One page up is enough to reach the top; the second checks that the value stops at 0.
    ScrollPageUp(&box);
    EXPECT_EQ(bar->value(), 0);
}

TEST(ControlUtils, AboutBoxShowsTheAboutTextUnderTheApplicationTitle)
{
    QString title, text;
    // Starts as an icon the box must not have, so the last check passes only if the timer's code
    // ran.
    QMessageBox::Icon icon = QMessageBox::Warning;
    // The message box blocks until it is closed, so its inspection is queued beforehand and runs
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Closes the box; otherwise ShowAboutMessage would not return.
        box->accept();
    });
    ShowAboutMessage("4.0", "12-04-2008");
    // This is the display name that main in QtTestMain.cpp gives the application.
    EXPECT_EQ(title, "Arab test");
    EXPECT_EQ(text.toStdString(),
              "App version: 4.0\n\rApp date: 12-04-2008\n\rLib version: 138\n\rLib date: 29-10-2002");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}
