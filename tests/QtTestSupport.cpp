// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "ArabAlphabet.h"
#include "ArabSettings.h"
#include "ZU_IniUtils.h"
#include "ZU_Platform.h"
#include "ZU_QtPlatform.h"

// Gives widget tests a known start and writes the settings file they load. The constructor
// installs the Qt platform first and then clears the player and the document opener, so a test
// hears and opens nothing until it sets its own. The destructor clears both again and drops the
// global alphabet and settings, which LoadData fills.
TQtDataTest::TQtDataTest()
{
    InstallQtPlatform();
    SetWavPlayer(nullptr);      // widget tests install a recorder when they listen
    SetDocumentOpener(nullptr); // and one when they open documents
}

TQtDataTest::~TQtDataTest()
{
    GL_Alphabet.reset();
    GL_Settings.reset();
    SetWavPlayer(nullptr);
    SetDocumentOpener(nullptr);
}

void TQtDataTest::LoadData(const std::string& extraGeneral, const std::string& dictionaryFile)
{
    const std::string data = DataDir();
    const std::string dictionary = dictionaryFile.empty() ? data + "/dictionary.txt" : dictionaryFile;
    FFolder.Write("Arab.ini", "[general]\n" + extraGeneral + "AlphabetIniFile=" + data +
                                  "/alphabet.ini\nFontPath=" + data +
                                  "/fonts\nfont=0\nDictionaryFile=" + dictionary +
                                  "\nSoundOn=1\nEntryLabelCount=25\nsoundthemecount=0\n[fonts]\n0=" + data +
                                  "/ArabFont.ini\n");
    CreateSettings();
    GetSettings().LoadFromIni(*GetAppIniFile());
    // Comes last because the path of the alphabet is taken from the settings just loaded.
    CreateArabAlphabet(TIniFile(GetSettings().AlphabetIniFile()));
}
