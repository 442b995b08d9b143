// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseFormGrammar.h"

class QWidget;

// "Verb info": the verb timing and the use of the subjunctive.
class TfrmGrammarVerbs : public TfrmBaseFormGrammar {
    Q_OBJECT
public:
    explicit TfrmGrammarVerbs(QWidget* parent = nullptr);

private:
    void FormCreate();
};

// Creates the window, shows it modally and destroys it when it closes (F5 of the main window).
void ShowVerbGrammarWindow(QWidget* parent = nullptr);
