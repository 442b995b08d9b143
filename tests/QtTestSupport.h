// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestSupport.h"

#include "ZU_Platform.h"

#include <string>
#include <utility>

// The real data set for widget tests: a settings file in the test's folder (the executable's
// folder) naming the bundled alphabet, font and dictionary by absolute paths, loaded into
// GL_Settings with the Qt platform installed (the real font is added), and the alphabet created.
// extraGeneral lines go to section "general" (they win over the defaults: first occurrence wins).
class TQtDataTest : public TAppFolderTest {
protected:
    TQtDataTest();
    ~TQtDataTest() override;

    // Writes Arab.ini, loads the settings and creates the alphabet.
    void LoadData(const std::string& extraGeneral = "", const std::string& dictionaryFile = "");

    static std::string DataDir() { return ARAB_DATA_DIR; }
};

// Puts a document opener in place for its lifetime and restores the one before.
class TDocumentOpenerGuard {
public:
    explicit TDocumentOpenerGuard(TDocumentOpener opener) : FPrevious(SetDocumentOpener(std::move(opener))) {}
    ~TDocumentOpenerGuard() { SetDocumentOpener(std::move(FPrevious)); }
    TDocumentOpenerGuard(const TDocumentOpenerGuard&) = delete;
    TDocumentOpenerGuard& operator=(const TDocumentOpenerGuard&) = delete;

private:
    TDocumentOpener FPrevious;
};

// Puts a speech synthesizer in place for its lifetime and restores the one before.
class TSpeechSynthesizerGuard {
public:
    explicit TSpeechSynthesizerGuard(TSpeechSynthesizer synthesizer)
        : FPrevious(SetSpeechSynthesizer(std::move(synthesizer)))
    {
    }
    ~TSpeechSynthesizerGuard() { SetSpeechSynthesizer(std::move(FPrevious)); }
    TSpeechSynthesizerGuard(const TSpeechSynthesizerGuard&) = delete;
    TSpeechSynthesizerGuard& operator=(const TSpeechSynthesizerGuard&) = delete;

private:
    TSpeechSynthesizer FPrevious;
};
