// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormGrammarVerbs.h"

#include "GrammarFormUtils.h"

// Two table pages in one modal window: the pages are added first, FormCreate fills them, and
// growing comes last, once the tables are built. ShowVerbGrammarWindow returns when it closes.
TfrmGrammarVerbs::TfrmGrammarVerbs(QWidget* parent) : TfrmBaseFormGrammar(parent)
{
    setObjectName("frmGrammarVerbs");
    setWindowTitle(QString::fromUtf8("Orvan's Arabski Rječnik - Verb info"));
    AnchorPageControl();
    AddPage("TabSheet1");
    AddPage("TabSheet2");
    FormCreate();
    GrowToShowAllRows();
}

void TfrmGrammarVerbs::FormCreate()
{
    BuildTimingTable(*this);
    BuildSubjunctiveTable(*this);
}

void ShowVerbGrammarWindow(QWidget* parent)
{
    TfrmGrammarVerbs window(parent);
    window.exec();
}
