// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseFormGrammar.h"

class QWidget;

// "Grammar info": the accusative, negation and the cardinal numbers.
class TfrmGrammar : public TfrmBaseFormGrammar {
    Q_OBJECT
public:
    explicit TfrmGrammar(QWidget* parent = nullptr);

private:
    void FormCreate();
};

// Creates the window, shows it modally and destroys it when it closes (F6 of the main window).
void ShowGrammarWindow(QWidget* parent = nullptr);
