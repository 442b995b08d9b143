// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_QtPlatform.h"

#include "ZU_FileUtils.h"
#include "ZU_MediaUtils.h"
#include "ZU_Platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontDatabase>
#include <QSoundEffect>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// Time beyond a sound's length after which a waiting play gives up (a machine without an audio
// device must not hang).
constexpr int WaitMarginMs = 500;
constexpr int MaxWaitMs = 30000;

QSoundEffect& SharedPlayer()
{
    // Parented to the application so that it is destroyed before Qt shuts down.
    static QSoundEffect* player = new QSoundEffect(QCoreApplication::instance());
    return *player;
}

} // namespace

bool QtPlayWav(const std::string& fileName, bool wait)
{
    // Qt waits without end in its sample cache once it was given a file it cannot decode: what the
    // header reader cannot read is skipped, and logged once.
    const std::optional<int> length = WavDurationMs(fileName);
    if (!length) {
        static std::set<std::string> logged;
        if (logged.insert(fileName).second)
            WriteToLog("Sound file is not a wave file: " + fileName);
        return false;
    }
    QSoundEffect& player = SharedPlayer();
    player.stop();
    player.setSource(QUrl::fromLocalFile(QString::fromStdString(fileName)));
    player.play();
    if (!wait)
        return true;

    QEventLoop loop;
    bool started = player.isPlaying();
    QObject::connect(&player, &QSoundEffect::playingChanged, &loop, [&] {
        if (player.isPlaying())
            started = true;
        else if (started)
            loop.quit();
    });
    QObject::connect(&player, &QSoundEffect::statusChanged, &loop, [&] {
        if (player.status() == QSoundEffect::Error)
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(std::min(*length, MaxWaitMs) + WaitMarginMs);
    if (player.status() != QSoundEffect::Error)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Past its length (a machine without an audio device may never report the end): over.
    player.stop();
    return true;
}

std::string QtPlayerSource()
{
    return SharedPlayer().source().toLocalFile().toStdString();
}

bool QtPlayerIsPlaying()
{
    return SharedPlayer().isPlaying();
}

bool QtPlayerIsLoading()
{
    return SharedPlayer().status() == QSoundEffect::Loading;
}

bool QtAddFont(const std::string& fontFile)
{
    return QFontDatabase::addApplicationFont(QString::fromStdString(fontFile)) != -1;
}

bool QtOpenDocument(const std::string& fileName)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fileName)));
}

void InstallQtPlatform()
{
    SetWavPlayer(QtPlayWav);
    SetFontInstaller(QtAddFont);
    SetDocumentOpener(QtOpenDocument);
}
