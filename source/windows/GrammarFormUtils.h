// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TLabelGrid;
class TfrmGrammar;
class TfrmGrammarVerbs;

// The tables of the grammar reference windows, each built on its page with its caption.
// Arabic cells are written as id text and shown as font text in the alphabet's font.

// The verb window: first page, then second page.
TLabelGrid* BuildTimingTable(TfrmGrammarVerbs& window);
// Its width follows the page control's width at the time it is built.
TLabelGrid* BuildSubjunctiveTable(TfrmGrammarVerbs& window);

// The grammar window: first, second and third page.
TLabelGrid* BuildAccusativeTable(TfrmGrammar& window);
TLabelGrid* BuildNegationTable(TfrmGrammar& window);
TLabelGrid* BuildCardinalNumbersTable(TfrmGrammar& window);
