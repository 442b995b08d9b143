// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DictionaryBox.h"

#include <QPointer>

#include <vector>

// The list of the search window's results: each row also shows, at its far left, the root the
// row's entry or example belongs to.
class TQueryBox : public TDictionaryBox {
    friend class ::TDictionaryBox;

public:
    ~TQueryBox() override;

    // The stem label of a row of 0 .. LabelCount() - 1; other rows fail "Illegal index".
    QLabel* StemLabel(int row) const;

protected:
    using TDictionaryBox::TDictionaryBox;

    void FreeRows() override;
    void UpdateRowVisibility() override;
    void CreateRow(int row) override;
    void PlaceRow(int row) override;
    void FillRow(int row) override;
    void Create() override;

    void CreateStemLabel(int row);

private:
    std::vector<QPointer<QLabel>> FResultStemLabels;
};
