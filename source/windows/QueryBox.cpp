// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueryBox.h"

#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "QtText.h"

TQueryBox::~TQueryBox()
{
    // The base's destructor cannot reach this class's FreeRows any more.
    FreeRows();
}

void TQueryBox::Create()
{
    // CreateStemLabel stores by index, so the slots must exist before the base creates rows.
    FResultStemLabels.resize(static_cast<size_t>(LabelCount()));
    TDictionaryBox::Create();
}

void TQueryBox::FreeRows()
{
    TDictionaryBox::FreeRows();
    // A label that Qt has already destroyed leaves its QPointer null, and deleting null does
    // nothing.
    for (QPointer<QLabel>& label : FResultStemLabels)
        delete label;
    // Leaves nothing to delete for a second call.
    FResultStemLabels.clear();
}

void TQueryBox::UpdateRowVisibility()
{
    TDictionaryBox::UpdateRowVisibility();
    const int rowCount = RowCount();
    for (size_t row = 0; row < FResultStemLabels.size(); ++row)
        FResultStemLabels[row]->setVisible(static_cast<int>(row) < rowCount);
}

void TQueryBox::CreateRow(int row)
{
    TDictionaryBox::CreateRow(row);
    CreateStemLabel(row);
}

void TQueryBox::CreateStemLabel(int row)
{
    TRowLabel* label = NewRowLabel(row);
    QFont font(QString::fromStdString(GetArabAlphabet().FontName()));
    font.setPointSize(24);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->resize(label->width(), 44);
    FResultStemLabels[static_cast<size_t>(row)] = label;
}

void TQueryBox::FillRow(int row)
{
    TDictionaryBox::FillRow(row);
    // An example has no stem of its own here; it is reached through its entry.
    const TADStem* stem =
        IsEntryRow(row) ? EntryAt(row)->Stem() : ExampleAt(RowToExampleIndex(row))->Entry()->Stem();
    QLabel* label = FResultStemLabels[static_cast<size_t>(row)];
    label->setText(FontTextToQString(stem->Arab().Font()));
    // PlaceRow right-aligns the label by its width, so that must match the new text.
    label->adjustSize();
}

// From the left: the root ending at 20 % of the width, the item's Arabic text ending at 50 %, its
// marker and its translation.
void TQueryBox::PlaceRow(int row)
{
    // For a width of 600, a is 300 and s is 120: the root ends at 120, the Arabic at 300, the
    // marker starts at 310 and the translation at 330.
    const int width = Panel()->width();
    const int a = static_cast<int>(width * 0.5);
    const int s = static_cast<int>(width * 0.2);
    const int top = RowTop(row);
    QLabel* stem = FResultStemLabels[static_cast<size_t>(row)];
    WrapRow(row, a - s, a + 30);
    // Its width is read only after WrapRow has run for the row.
    QLabel* arab = ArabLabel(row);
    arab->move(a - arab->width(), top);
    MarkLabel(row)->move(a + 10, top + SmallTextOffset());
    TranslationLabel(row)->move(a + 30, top + SmallTextOffset());
    stem->move(s - stem->width(), top);
}

QLabel* TQueryBox::StemLabel(int row) const
{
    // Must come before the access, as the vector's operator[] does not check its index.
    CheckRow(row);
    return FResultStemLabels[static_cast<size_t>(row)];
}
