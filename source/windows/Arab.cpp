// SPDX-License-Identifier: GPL-3.0-or-later
// Arab: the program. Creates the main window and runs the message loop.
#include "ArabApplication.h"
#include "ArabSettings.h"
#include "FormMain.h"
#include "ZU_ESpeak.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"
#include "ZU_QtPlatform.h"

#include <QStandardPaths>

int main(int argc, char** argv)
{
    TArabApplication application(argc, argv);
    InstallQtPlatform();
    InstallESpeakSynthesizer();
    UseInstalledSettings(AppIniFileName(ApplicationExeName(), ExecutablesHaveExtension()),
                         QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString());
    TfrmMain window;
    window.show();
    return application.exec();
}
