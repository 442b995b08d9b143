// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormGrammar.h"

#include "GrammarFormUtils.h"

// Three table pages in one modal window: the constructor adds the pages, FormCreate then fills
// them, and the window grows last, once the tables are built. ShowGrammarWindow runs it on the
// stack.
TfrmGrammar::TfrmGrammar(QWidget* parent) : TfrmBaseFormGrammar(parent)
{
    setObjectName("frmGrammar");
    setWindowTitle(QString::fromUtf8("Orvan's Arabski Rječnik - Grammar info"));
    AnchorPageControl();
    AddPage("TabSheet1");
    AddPage("TabSheet2");
    AddPage("TabSheet3");
    FormCreate();
    GrowToShowAllRows();
}

void TfrmGrammar::FormCreate()
{
    BuildAccusativeTable(*this);
    BuildNegationTable(*this);
    BuildCardinalNumbersTable(*this);
}

void ShowGrammarWindow(QWidget* parent)
{
    TfrmGrammar window(parent);
    window.exec();
}
