// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZU_ControlUtils.h"

#include <QWidget>

#include <memory>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;
class TADEntry;
class TADStem;
class TADTranslation;
class TArabDictionary;
class TArabEdit;
class TDictionaryBox;
class TSoundTheme;
class TStemLabel;

enum TMainView { mvStem, mvEntry };

// The program's one permanent window: find a root by typing it in Arabic or by stepping through the
// roots, see its words and a word's examples, hear the theme's sounds, and leave through "Izlaz".
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // What the window shows, for its owner and tests.
    TArabDictionary& Dictionary() const { return *FDictionary; }
    int CurrentStemIndex() const { return FCurrentStem; }
    TMainView View() const { return FView; }
    bool CreateFailed() const { return FCreateFailed; }
    TArabEdit* ArabEdit() const { return FArabEdit; }
    TDictionaryBox* DictionaryBox() const { return FDictionaryBox.get(); }
    QLabel* StemTitle() const { return lblStem; }
    QLabel* StemLabel(int index) const;
    QTimer* SoundTimer() const { return timSound; }
    // The stems visited, oldest first, and the place in them that Alt+Left and Alt+Right move.
    const std::vector<int>& History() const { return FHistory; }
    int HistoryPosition() const { return FHistoryPosition; }
    // The Arabic text's size in percent (Ctrl++, Ctrl+-, Ctrl+0).
    int Zoom() const;

    // Leaves in the orderly way: the whole "Exit" sound, the three settings written, the end.
    void ExitProgram();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateLayout();
    void FormCreate();
    void FormShow();
    // Handles a key before the focused control; false when the key is to go on to it.
    bool FormKeyDown(int key);
    // The chords: copy, back and forward, zoom; true when the key was one of them.
    bool FormShortcut(const QKeyEvent& event);
    void FormResize();
    void CreateStemLabels();
    void ResetArabEdit();

    TADStem* CurrentStem() const;
    void GoToStem(int index);
    void FillStemLabels();
    void ShowStem(TADStem* stem);
    void ShowEntry(TADEntry* entry);
    void EntryClicked(QLabel* label, TADTranslation* item);
    void BoxBackgroundClick();
    void ArabEditChanged();
    bool ArabEditPaste(std::string& pasted);
    void StemLabelClick(TStemLabel* label);
    void timSoundTimer();
    void btnShowInfoClick();
    void btnExitClick();
    // Plays one event of the current theme (every sound request fetches the theme first).
    void PlayThemeSound(const std::string& (TSoundTheme::*soundOf)() const, bool wait = false);
    void SetTitleColors(const QColor& title, const QColor& currentStem);

    // Copies the current stem (stem view) or the shown entry's Arabic (entry view) as Unicode.
    void CopyCurrent();
    // Speaks the shown entry (entry view) or the current stem's first entry (stem view).
    void SpeakCurrent();
    // The current stem becomes the newest visit, unless it is the visit where the history stands;
    // the visits after that place are dropped.
    void RecordVisit();
    void GoBack();
    void GoForward();
    // Sets the zoom (kept within its limits) for the list and the title, and remembers it.
    void SetZoom(int percent);
    // The title grows with its text beyond the design's height; the list starts below it.
    void PlaceTitle();

    TADEntry* FShownEntry = nullptr;
    TMainView FView = mvStem;
    std::unique_ptr<TArabDictionary> FDictionary;
    std::vector<TStemLabel*> FStemLabels;
    int FCurrentStem = 0;
    TArabEdit* FArabEdit = nullptr;
    std::unique_ptr<TDictionaryBox> FDictionaryBox;
    bool FCreateFailed = false;
    bool FShown = false;
    std::vector<int> FHistory;
    int FHistoryPosition = -1;

    QWidget* imgPtStemEdit = nullptr;
    QWidget* pnlEntries = nullptr;
    QLabel* lblStem = nullptr;
    QWidget* pnlEntryList = nullptr;
    QWidget* pnlStemList = nullptr;
    QPushButton* btnShowInfo = nullptr;
    QPushButton* btnExit = nullptr;
    QTimer* timSound = nullptr;

    TAnchors FAnchors;
};
