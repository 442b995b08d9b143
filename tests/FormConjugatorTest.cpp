// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "ArabAlphabet.h"
#include "ArabEdit.h"
#include "ArabVerbRoot.h"
#include "FormConjugator.h"
#include "QtText.h"
#include "ZU_ControlUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A sound form I case (imperfect -1-S-2-R-3-, perfect -1-P-2-P-3-) of verb type 1 with the given
// id, form and sample verbs; extra lines go to the end of the section.
std::string SoundCase(const std::string& section, int id, int typeId, int formNr, const std::string& verbs,
                      const std::string& extra = "")
{
    // Fixed pattern lines come first and the caller's extra lines last, so an extra must end in
    // its own newline when another section follows. In a pattern the digits stand for the radicals
    // and the dashes drop out: with the verb vcb, -1-S-2-R-3- becomes vScRb, the stem that most
    // expected texts below are built on.
    return "[" + section + "]\nId=" + std::to_string(id) + "\nVerbTypeId=" + std::to_string(typeId) +
           "\nVerbFormNr=" + std::to_string(formNr) +
           "\ndbia=-1-S-2-R-3-\ndbpa=-1-P-2-P-3-\ndbip=-1-S-2-P-3-\ndbpp=-1-R-2-Q-3-\nverbs=" + verbs + "\n" +
           extra;
}

// Indexed by the vp person constants, so the order here must match their numeric values; a swapped
// pair would make the tests look at the wrong label.
const char* const PersonNames[] = {"lblPersonI",     "lblPersonYouM", "lblPersonYouF",  "lblPersonHe",
                                   "lblPersonShe",   "lblPersonWe",   "lblPersonYouMP", "lblPersonYouFP",
                                   "lblPersonTheyM", "lblPersonTheyF"};

// The persons that have no imperative.
const std::vector<int> NoImperative = {vpI, vpHe, vpShe, vpWe, vpTheyM, vpTheyF};

// The real alphabet and font, a rule file of the test; a recorder stands in for the message box.
class FormConjugatorTest : public TQtDataTest {
protected:
    // The recorder captures this, so it must be taken out again before the fixture goes; the
    // destructor does that.
    FormConjugatorTest()
    {
        SetErrorMessageHandler([this](const std::string& message) { FMessages.push_back(message); });
    }

    // The window is destroyed first, while the recorder and its message list still exist, so a
    // message raised during its teardown would still have a place to go. Left to the members' own
    // destruction, FMessages would go before FWindow, as it is declared after it.
    ~FormConjugatorTest() override
    {
        FWindow.reset();
        SetErrorMessageHandler(nullptr);
    }

    // Creates and shows the window on the rule file's text.
    TfrmConjugator& Open(const std::string& rules) { return OpenFile(FFolder.Write("rules.ini", rules)); }

    // The path reaches the window through the loaded settings, not through a constructor argument,
    // so LoadData has to run before the window is created. The returned reference is valid until
    // FWindow is reset or replaced.
    TfrmConjugator& OpenFile(const std::string& rulesFile)
    {
        LoadData("ConjugationIniFile=" + rulesFile + "\n");
        // The new window is built before the assignment deletes a previous one. Tests that open
        // several windows therefore reset FWindow first, so that two never exist at once.
        FWindow = std::make_unique<TfrmConjugator>();
        FWindow->show();
        // Key and mouse events need a window that is really on screen. EXPECT is used here and in
        // Find because the ASSERT macros can return only from functions without a result.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        return *FWindow;
    }

    // Searches the whole widget tree by object name and type, so a widget of the right name but
    // another class also counts as missing. A miss is recorded with the name and gives null.
    template <typename T> T* Find(const char* name) const
    {
        T* widget = FWindow->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QLabel* Person(int person) const { return Label(PersonNames[person]); }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }

    // Chooses an item of a closed drop-down list with the keyboard, as a person would.
    void Choose(const char* name, int index)
    {
        QComboBox* box = Combo(name);
        box->setFocus();
        // Home gives a known start at item 0, whatever was chosen before, and each Down moves one
        // item on. The window therefore also reacts to the items passed on the way: going from
        // item 1 to item 2 visits 0, 1 and 2.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        // ASSERT leaves only this helper, not the calling test, which goes on with the wrong item
        // after the failure is recorded.
        ASSERT_EQ(box->currentIndex(), index) << name;
    }

    // Chooses "Upiši korijen" with a click and types the keys into the root box.
    void TypeRoot(const char* keys)
    {
        QRadioButton* option = Find<QRadioButton>("optTyped");
        // The click goes near the left edge, onto the round indicator. The default is the widget's
        // centre, which may lie outside the area that reacts when the button is wider than its
        // caption.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        ASSERT_TRUE(option->isChecked());
        QWidget* box = Find<QWidget>("edtRoot");
        QTest::mouseClick(box, Qt::LeftButton);
        box->setFocus();
        // Keys arrive one at a time, so the window also sees the incomplete roots on the way. The
        // keys are Latin letters that the box turns into Arabic ones; their ids differ from the
        // keys, as with ktb, which becomes vcb.
        QTest::keyClicks(box, keys);
    }

    // Describes the complete empty state: no texts, no current case, and mode and voice locked.
    // The form list is left out because choosing another form is a way out of this state.
    void ExpectNoResults() const
    {
        for (const char* name : {"lblActPart", "lblPassPart", "lblVerbalNoun"})
            EXPECT_EQ(Label(name)->text(), "") << name;
        for (int person = 0; person < VerbPersonCount; ++person)
            EXPECT_EQ(Person(person)->text(), "") << PersonNames[person];
        EXPECT_EQ(FWindow->Case(), nullptr);
        EXPECT_FALSE(Combo("cboVerbMode")->isEnabled());
        EXPECT_FALSE(Combo("cboActive")->isEnabled());
    }

    // Turns a string of letter ids into the text a label holds, so expected values can be written
    // as ids and compared with QLabel::text() directly.
    static QString Font(const std::string& id) { return FontTextToQString(GetArabAlphabet().IdToFont(id)); }

    std::unique_ptr<TfrmConjugator> FWindow;
    std::vector<std::string> FMessages;
};

// Declares verb type 1, the type whose cases the window shows. It ends in a newline so that case
// sections can be appended directly.
const std::string General =
    "[general]\nStatusText=Primjeri\ntypecount=1\n[VerbType0]\nId=1\nDescription=Zdravi\n";

} // namespace

// Form II gets a case too, so the test also shows that the window starts with form I. Of the two
// sample verbs vcb and dxl, the first is conjugated.
TEST_F(FormConjugatorTest, OpensOnThePresentActiveOfTheFormIVerb)
{
    TfrmConjugator& window = Open(General + SoundCase("Case1", 7, 1, 1, "vcb,dxl", "noun=-1-P-2-S-3-X\n") +
                                  SoundCase("Case2", 8, 1, 2, "jvs"));

    EXPECT_EQ(window.windowTitle().toStdString(), "Orvan's Arabski Rječnik - Promjena glagola");
    EXPECT_EQ(Combo("cboVerbForm")->currentText(), "I");
    EXPECT_EQ(Combo("cboVerbMode")->currentText(), "Prezent");
    EXPECT_EQ(Combo("cboActive")->currentText(), "Aktiv");
    EXPECT_TRUE(Combo("cboVerbMode")->isEnabled());
    EXPECT_TRUE(Combo("cboActive")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("optRegular")->isChecked());
    EXPECT_EQ(window.Verb(), "vcb");

    // Each expected text is a prefix, the stem vScRb and an ending: for vpHe BP + vScRb + R, for
    // vpYouF cP + vScRb + QByP.
    const struct {
        int Person;
        const char* Id;
    } rows[] = {{vpI, "EPvScRbR"},  {vpYouF, "cPvScRbQByP"},  {vpHe, "BPvScRbR"},
                {vpWe, "yPvScRbR"}, {vpYouMP, "cPvScRbRzyP"}, {vpTheyF, "BPvScRbSyP"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(PersonNames[row.Person]);
        EXPECT_EQ(Person(row.Person)->text(), Font(row.Id));
    }
    for (int person = 0; person < VerbPersonCount; ++person)
        EXPECT_TRUE(Person(person)->isVisible()) << PersonNames[person];
    // Both participles put xR before a stem: the active one uses dbia (vScRb), the passive one
    // dbpa (vPcPb). The verbal noun has no prefix and comes from the extra noun line, where
    // -1-P-2-S-3-X gives vPcSbX.
    EXPECT_EQ(Label("lblActPart")->text(), Font("xRvScRb"));
    EXPECT_EQ(Label("lblPassPart")->text(), Font("xRvPcPb"));
    EXPECT_EQ(Label("lblVerbalNoun")->text(), Font("vPcSbX"));
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(FormConjugatorTest, ResultsAreInTheArabicFontMasculineNavyAndFeminineMaroon)
{
    Open(General + SoundCase("Case1", 1, 1, 1, "vcb"));
    const QString face = QString::fromStdString(GetArabAlphabet().FontName());
    for (const char* name : {"lblActPart", "lblPassPart", "lblVerbalNoun"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Label(name)->font().family(), face);
        EXPECT_EQ(Label(name)->font().pixelSize(), 32);
    }
    const QColor navy(0, 0, 0x80), maroon(0x80, 0, 0);
    for (int person = 0; person < VerbPersonCount; ++person) {
        SCOPED_TRACE(PersonNames[person]);
        QLabel* label = Person(person);
        EXPECT_EQ(label->font().family(), face);
        EXPECT_EQ(label->font().pixelSize(), 37);
        const bool feminine = person == vpYouF || person == vpShe || person == vpYouFP || person == vpTheyF;
        // The first persons do not distinguish gender, so they are black; the other eight labels
        // split into four maroon and four navy.
        const QColor expected = person == vpI || person == vpWe ? QColor(Qt::black)
                                : feminine                      ? maroon
                                                                : navy;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected);
    }
    QLabel* status = Label("lblStatus");
    EXPECT_TRUE(status->wordWrap());
    EXPECT_TRUE(status->font().bold());
    EXPECT_EQ(status->font().pixelSize(), 13);
    EXPECT_EQ(status->palette().color(QPalette::WindowText), maroon);
}

TEST_F(FormConjugatorTest, OfTwoCasesOfAFormTheLaterOneIsShown)
{
    const std::string later =
        "[Case3]\nId=3\nVerbTypeId=1\nVerbFormNr=1\ndbia=-1-S-2-Q-3-\ndbpa=-1-P-2-Q-3-\n"
        "verbs=dxl\n";
    TfrmConjugator& window =
        Open(General + SoundCase("Case1", 1, 1, 1, "vcb") + SoundCase("Case2", 2, 1, 2, "jvs") + later +
             SoundCase("Case4", 4, 2, 1, "bbb"));
    ASSERT_NE(window.Case(), nullptr);
    EXPECT_EQ(window.Case()->Id(), 3);
    // Both texts come from Case3's own patterns: dbia with dxl gives dSxQl between BP and R, and
    // dbpa gives dPxQl after xR. Case1 would have given vScRb and vPcPb.
    EXPECT_EQ(Person(vpHe)->text(), Font("BPdSxQlR"));
    EXPECT_EQ(Label("lblPassPart")->text(), Font("xRdPxQl"));
}

TEST_F(FormConjugatorTest, TheLaterCaseIsConjugatedAlsoWhenItRepeatsAnId)
{
    const std::string later =
        "[Case1b]\nId=1\nVerbTypeId=1\nVerbFormNr=1\ndbia=-1-S-2-Q-3-\ndbpa=-1-P-2-Q-3-\n"
        "verbs=dxl\n";
    Open(General + SoundCase("Case1", 1, 1, 1, "vcb") + later);
    EXPECT_EQ(Person(vpHe)->text(), Font("BPdSxQlR"));
    EXPECT_EQ(Label("lblActPart")->text(), Font("xRdSxQl"));
    // Changing the mode conjugates again, which must still use the later case: dPxQl from its dbpa
    // pattern, then the ending P.
    Choose("cboVerbMode", vmPerfect);
    EXPECT_EQ(Person(vpHe)->text(), Font("dPxQlP"));
}

TEST_F(FormConjugatorTest, TheImperativeHidesSixPersonsAndFixesTheVoiceUntilAnotherMode)
{
    Open(General + SoundCase("Case1", 1, 1, 1, "vcb", "Vowel=u\n") + SoundCase("Case2", 2, 1, 2, "jvs"));
    // Passive is chosen first so that the imperative has something to change; starting from
    // active, the index check below would prove nothing.
    Choose("cboActive", vvPassive);
    EXPECT_EQ(Person(vpHe)->text(), Font("BRvScPbR"));

    // GIVEN the imperative
    Choose("cboVerbMode", vmImperative);
    EXPECT_EQ(Combo("cboActive")->currentIndex(), vvActive);
    EXPECT_FALSE(Combo("cboActive")->isEnabled());
    for (int person = 0; person < VerbPersonCount; ++person) {
        SCOPED_TRACE(PersonNames[person]);
        const bool hidden = std::find(NoImperative.begin(), NoImperative.end(), person) != NoImperative.end();
        EXPECT_EQ(Person(person)->isVisible(), !hidden);
    }
    // The prefix is aR here because Case1 has Vowel=u. Case2 has no Vowel line, and its imperative
    // further down starts with aQ.
    EXPECT_EQ(Person(vpYouM)->text(), Font("aRvScRb"));
    EXPECT_EQ(Person(vpYouFP)->text(), Font("aRvScRbSyP"));

    // WHEN another form is chosen, THEN the voice stays fixed
    Choose("cboVerbForm", 1);
    EXPECT_EQ(FWindow->Verb(), "jvs");
    EXPECT_TRUE(Combo("cboVerbMode")->isEnabled());
    EXPECT_FALSE(Combo("cboActive")->isEnabled());
    EXPECT_FALSE(Person(vpHe)->isVisible());
    EXPECT_EQ(Person(vpYouM)->text(), Font("aQjSvRs"));

    // WHEN another mode is chosen, THEN the voice is free and all ten persons show
    Choose("cboVerbMode", vmPerfect);
    // The voice is free again but stays on active: the passive chosen before the imperative is not
    // restored. That is why the next text is the active jPvPsP, from dbpa, and passive has to be
    // chosen anew.
    EXPECT_TRUE(Combo("cboActive")->isEnabled());
    for (int person = 0; person < VerbPersonCount; ++person)
        EXPECT_TRUE(Person(person)->isVisible()) << PersonNames[person];
    EXPECT_EQ(Person(vpHe)->text(), Font("jPvPsP"));
    Choose("cboActive", vvPassive);
    EXPECT_EQ(Person(vpHe)->text(), Font("jRvQsP"));
}

TEST_F(FormConjugatorTest, PrimjeriShowsTheChosenFormsVerbAfresh)
{
    Open(General + SoundCase("Case1", 1, 1, 1, "vcb") + SoundCase("Case2", 2, 1, 2, "jvs"));
    Choose("cboVerbForm", 1);
    Choose("cboVerbMode", vmPerfect);
    // Overwrites the labels so that the checks below can pass only if the click writes them again.
    // Without this, the old correct texts would hide a click that does nothing.
    for (QLabel* label : FWindow->findChildren<QLabel*>())
        if (label->objectName().startsWith("lblPerson") || label->objectName().endsWith("Part"))
            label->setText("stale");

    QRadioButton* option = Find<QRadioButton>("optRegular");
    // This option is already checked, so the click changes no state and Qt emits clicked but not
    // toggled. The refresh must not depend on a change of the checked state, and form and mode
    // must survive it.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));

    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(Combo("cboVerbForm")->currentIndex(), 1);
    EXPECT_EQ(Combo("cboVerbMode")->currentIndex(), vmPerfect);
    EXPECT_EQ(FWindow->Verb(), "jvs");
    EXPECT_EQ(Person(vpHe)->text(), Font("jPvPsP"));
    EXPECT_EQ(Person(vpI)->text(), Font("jPvPsScR"));
    EXPECT_EQ(Label("lblActPart")->text(), Font("xRjSvRs"));
}

TEST_F(FormConjugatorTest, TheStatusLabelShowsTheStatusTextExactly)
{
    // Each row brings its own general section in place of the shared one. The rule file is in
    // Windows-1250, one byte for each Bosnian letter, while the expected text is written in UTF-8.
    const struct {
        const char* Name;
        std::string General;
        QString Expected;
    } rows[] = {
        {"missing", "[general]\n", ""},
        {"Bosnian letters", "[general]\nStatusText=Glagoli \xE8\x9A\x9E \x8A\n",
         QString::fromUtf8("Glagoli čšž Š")},
        {"markup stays text", "[general]\nStatusText=<b>a</b> & b\n", "<b>a</b> & b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Open(row.General + SoundCase("Case1", 1, 1, 1, "vcb"));
        EXPECT_EQ(Label("lblStatus")->text(), row.Expected);
        FWindow.reset();
    }
}

// Case2 announces two irregular forms but lists one, and loading stops there. Case3 is sound but
// comes after the error, so it is not loaded either: one case remains, and forms II and III are
// empty.
TEST_F(FormConjugatorTest, ALoadErrorIsReportedOnceAndTheCasesBeforeItStay)
{
    TfrmConjugator& window = Open(General + SoundCase("Case1", 1, 1, 1, "vcb") +
                                  SoundCase("Case2", 2, 1, 2, "jvs", "IrrCount=2\n0IrrForm=0,3,0,-1-P\n") +
                                  SoundCase("Case3", 3, 1, 3, "dxl"));
    ASSERT_EQ(FMessages.size(), 1u);
    // Compared only up to the line number, which depends on the length of the sections before it.
    EXPECT_TRUE(FMessages[0].starts_with("Irrform item must have four items! (ArabVerbConjugator, line "))
        << FMessages[0];
    EXPECT_EQ(window.Conjugator().CaseCount(), 1);
    EXPECT_EQ(Person(vpHe)->text(), Font("BPvScRbR"));
    EXPECT_EQ(Label("lblStatus")->text(), "Primjeri");

    for (int form : {1, 2}) {
        SCOPED_TRACE(form);
        Choose("cboVerbForm", form);
        EXPECT_EQ(window.Case(), nullptr);
        EXPECT_EQ(Person(vpHe)->text(), "");
    }
    // Choosing the forms without a case must add no message; the load error stays the only one.
    EXPECT_EQ(FMessages.size(), 1u);
}

TEST_F(FormConjugatorTest, AFormWithoutAVerbOfTypeOneShowsNothingAndDisablesTheSelectors)
{
    TfrmConjugator& window =
        Open(General + SoundCase("Case1", 1, 2, 1, "vcb") + SoundCase("Case2", 2, 1, 2, "jvs"));
    EXPECT_EQ(window.Case(), nullptr);
    EXPECT_FALSE(Combo("cboVerbMode")->isEnabled());
    EXPECT_FALSE(Combo("cboActive")->isEnabled());
    EXPECT_TRUE(Combo("cboVerbForm")->isEnabled());
    for (const char* name : {"lblActPart", "lblPassPart", "lblVerbalNoun"})
        EXPECT_EQ(Label(name)->text(), "") << name;
    for (int person = 0; person < VerbPersonCount; ++person)
        EXPECT_EQ(Person(person)->text(), "") << PersonNames[person];

    // A form that has its case shows it; going back empties everything again.
    Choose("cboVerbForm", 1);
    EXPECT_EQ(Person(vpHe)->text(), Font("BRjSvRsR"));
    EXPECT_TRUE(Combo("cboActive")->isEnabled());
    Choose("cboVerbForm", 0);
    EXPECT_EQ(Person(vpHe)->text(), "");
    EXPECT_EQ(Label("lblActPart")->text(), "");
    EXPECT_FALSE(Combo("cboVerbMode")->isEnabled());
    EXPECT_TRUE(FMessages.empty());
}

// The path points into the test folder, but no file is written there. A missing file counts as a
// file without rules: no cases, no status text and no message, unlike a file with an error in it.
TEST_F(FormConjugatorTest, AMissingRuleFileOpensAnEmptyWindow)
{
    LoadData("ConjugationIniFile=" + FFolder.File("none.ini") + "\n");
    FWindow = std::make_unique<TfrmConjugator>();
    FWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
    EXPECT_EQ(FWindow->Conjugator().CaseCount(), 0);
    EXPECT_EQ(Label("lblStatus")->text(), "");
    EXPECT_FALSE(Combo("cboVerbMode")->isEnabled());
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(FormConjugatorTest, ZatvoriAndEscapeClose)
{
    for (const char* way : {"Zatvori", "Escape"}) {
        SCOPED_TRACE(way);
        TfrmConjugator& window = Open(General + SoundCase("Case1", 1, 1, 1, "vcb"));
        // Focus is put on a drop-down list so that Escape has to pass from the closed list to the
        // dialog.
        Combo("cboVerbMode")->setFocus();
        if (std::string(way) == "Escape")
            QTest::keyClick(Combo("cboVerbMode"), Qt::Key_Escape);
        else
            QTest::mouseClick(Find<QPushButton>("btnClose"), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        // The window is hidden but still exists, as FWindow owns it, so its result can be read
        // until the reset below.
        EXPECT_EQ(window.result(), QDialog::Rejected);
        FWindow.reset();
    }
}

// Form, mode and the locked voice are all changed in the first window, to show that none of them
// carries over to the next.
TEST_F(FormConjugatorTest, EachOpeningStartsFromFormIPresentActive)
{
    const std::string rules =
        General + SoundCase("Case1", 1, 1, 1, "vcb") + SoundCase("Case2", 2, 1, 2, "jvs");
    Open(rules);
    Choose("cboVerbForm", 1);
    Choose("cboVerbMode", vmImperative);
    FWindow.reset();

    Open(rules);
    EXPECT_EQ(Combo("cboVerbForm")->currentIndex(), 0);
    EXPECT_EQ(Combo("cboVerbMode")->currentIndex(), vmPresent);
    EXPECT_TRUE(Combo("cboActive")->isEnabled());
    EXPECT_EQ(Person(vpHe)->text(), Font("BPvScRbR"));
}

// Sample verbs are not checked while loading, so the messages are empty until the form is chosen.
// Only the first item of the list counts: ",vcb" fails on radical 1 although a good verb follows,
// and "vc" fails on radical 3.
TEST_F(FormConjugatorTest, ABadSampleVerbIsReportedAndLeavesNoVerbSelected)
{
    const struct {
        const char* Name;
        std::string Verbs;
        std::string Message;
    } rows[] = {
        {"no sample verb", "", "List index out of bounds (0)"},
        {"an empty sample verb", ",vcb", "The pattern \"-1-S-2-R-3-\" needs radical 1"},
        {"two radicals", "vc", "The pattern \"-1-S-2-R-3-\" needs radical 3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The recorder outlives each window, so messages of the previous row must go before the
        // counts below.
        FMessages.clear();
        TfrmConjugator& window =
            Open(General + SoundCase("Case1", 1, 1, 1, "jvs") + SoundCase("Case2", 2, 1, 2, row.Verbs));
        EXPECT_TRUE(FMessages.empty());
        Choose("cboVerbForm", 1);
        ASSERT_EQ(FMessages.size(), 1u);
        EXPECT_TRUE(FMessages[0].starts_with(row.Message)) << FMessages[0];
        EXPECT_EQ(window.Case(), nullptr);
        EXPECT_EQ(Person(vpHe)->text(), "");
        EXPECT_EQ(Label("lblActPart")->text(), "");
        EXPECT_FALSE(Combo("cboVerbMode")->isEnabled());
        EXPECT_FALSE(Combo("cboActive")->isEnabled());

        // A failed form must not spoil the others: going back conjugates jvs of Case1 as usual.
        Choose("cboVerbForm", 0);
        EXPECT_EQ(Person(vpHe)->text(), Font("BPjSvRsR"));
        FWindow.reset();
    }
}

// geometry() is relative to the parent widget, so the places of controls inside a group box count
// from that box, not from the window.
TEST_F(FormConjugatorTest, ControlsStandAtTheirDesignPlacesAndCaptionsClearOfTheirControls)
{
    Open(General + SoundCase("Case1", 1, 1, 1, "vcb"));
    const struct {
        const char* Name;
        QRect Geometry;
    } rows[] = {
        {"GroupBox1", {24, 16, 345, 160}},      {"optRegular", {20, 29, 92, 17}},
        {"cboVerbForm", {246, 52, 61, 28}},     {"GroupBox3", {16, 184, 361, 193}},
        {"lblVerbalNoun", {162, 25, 203, 37}},  {"lblActPart", {162, 81, 138, 37}},
        {"lblPassPart", {162, 137, 162, 37}},   {"lblStatus", {18, 392, 359, 153}},
        {"GroupBox4", {392, 8, 385, 513}},      {"cboVerbMode", {157, 32, 164, 28}},
        {"cboActive", {157, 72, 164, 28}},      {"lblPersonI", {96, 116, 274, 55}},
        {"lblPersonYouM", {93, 180, 129, 55}},  {"lblPersonYouF", {225, 180, 148, 55}},
        {"lblPersonTheyM", {93, 436, 129, 55}}, {"lblPersonTheyF", {225, 436, 148, 55}},
        {"btnClose", {704, 536, 75, 25}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        QWidget* widget = Find<QWidget>(row.Name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), row.Geometry);
    }
    EXPECT_EQ(Find<QPushButton>("btnClose")->text(), "Zatvori");
    EXPECT_EQ(Find<QRadioButton>("optRegular")->text(), "Primjeri");
    EXPECT_EQ(Find<QRadioButton>("optTyped")->text(), QString::fromUtf8("Upiši korijen"));
    // The typed root's controls stand in the option box, clear of the form's drop-down list.
    for (const char* name : {"optTyped", "edtRoot", "cboVowels"}) {
        SCOPED_TRACE(name);
        QWidget* widget = Find<QWidget>(name);
        EXPECT_EQ(widget->parentWidget(), Find<QWidget>("GroupBox1"));
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
        // Option box and drop-down list are compared in window coordinates, hence the mapping; the
        // list's own geometry is used as it is, so it must be a direct child of the window.
        const QRect inWindow(widget->mapTo(FWindow.get(), QPoint(0, 0)), widget->size());
        EXPECT_FALSE(inWindow.intersects(Find<QWidget>("cboVerbForm")->geometry()));
    }

    const struct {
        const char* Caption;
        const char* Control;
        const char* Text;
    } captions[] = {
        {"lblStaticForm", "cboVerbForm", "Vrsta"}, {"Label9", "lblVerbalNoun", "Glagolska imenica"},
        {"Label5", "lblActPart", "Akt. particip"}, {"Label7", "lblPassPart", "Pas. particip"},
        {"Label8", "cboVerbMode", "Vrijeme"},      {"Label10", "cboActive", "Aktiv"},
        {"lblVowels", "cboVowels", "Vokali"}};
    for (const auto& row : captions) {
        SCOPED_TRACE(row.Caption);
        QLabel* caption = Label(row.Caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QString::fromUtf8(row.Text));
        // right() is the last column inside the caption, so it must be strictly less than the
        // control's x. For cboVerbMode at 157 the caption may reach 156. The comparison needs both
        // widgets to have the same parent.
        EXPECT_LT(caption->geometry().right(), Find<QWidget>(row.Control)->x());
        EXPECT_GE(caption->x(), 0);
    }
}

// Runs on the real rule file and keeps one window throughout, so each step starts from the form,
// vowels, mode and voice that the steps before it left.
TEST_F(FormConjugatorTest, ATypedRootFollowsFormVowelsModeAndVoice)
{
    TfrmConjugator& window = OpenFile(DataDir() + "/conjugation.ini");
    TypeRoot("rmy");
    EXPECT_EQ(Find<TArabEdit>("edtRoot")->IdText(), "jxB");
    EXPECT_TRUE(window.TypedRoot());
    // au is the first pair: ramaa has none of that pair.
    EXPECT_EQ(Combo("cboVowels")->currentText(), QString::fromUtf8("a – u (kataba yaktubu)"));
    EXPECT_EQ(
        Label("lblStatus")->text(),
        QString::fromUtf8("Za ovakav korijen (treći yaa) nema pravila u vrsti I s vokalima au: ovaj glagol "
                          "se ne može promijeniti."));
    ExpectNoResults();

    Choose("cboVowels", 1);
    EXPECT_EQ(Combo("cboVowels")->currentText(), QString::fromUtf8("a – i (daraba yadribu)"));
    // The status label has two uses: it gives the reason when a root has no rules, and goes back
    // to the file's own status text, converted from Windows-1250, once a case is found.
    EXPECT_EQ(Label("lblStatus")->text(), Cp1250ToQString(window.Conjugator().StatusText()));
    EXPECT_EQ(window.Verb(), "jxB");
    EXPECT_EQ(Person(vpHe)->text(), Font("BPjSxQB"));
    EXPECT_EQ(Person(vpTheyM)->text(), Font("BPjSxRzyP"));
    EXPECT_EQ(Label("lblActPart")->text(), Font("jPaxY"));
    EXPECT_EQ(Label("lblPassPart")->text(), Font("xPjSxQBW"));
    EXPECT_EQ(Label("lblVerbalNoun")->text(), Font("jPxSBZ")); // ramaa is a sample verb of its case

    Choose("cboVerbMode", vmJussive);
    // The jussive loses the final B that the present has: BPjSxQB becomes BPjSxQ.
    EXPECT_EQ(Person(vpHe)->text(), Font("BPjSxQ"));
    Choose("cboActive", vvPassive);
    EXPECT_EQ(Person(vpHe)->text(), Font("BRjSxP"));
    Choose("cboVerbMode", vmPerfect);
    EXPECT_EQ(Person(vpHe)->text(), Font("jRxQBP"));
    Choose("cboActive", vvActive);
    EXPECT_EQ(Person(vpWe)->text(), Font("jPxPBSyPa"));

    Choose("cboVerbMode", vmImperative);
    EXPECT_FALSE(Combo("cboActive")->isEnabled());
    EXPECT_FALSE(Person(vpHe)->isVisible());
    EXPECT_EQ(Person(vpYouM)->text(), Font("aQjSxQ"));
    EXPECT_EQ(Person(vpYouF)->text(), Font("aQjSxQB"));

    // A derived form: no vowel pair, the imperative stays, the verbal noun is the form's.
    Choose("cboVerbForm", 1);
    EXPECT_FALSE(Combo("cboVowels")->isEnabled());
    EXPECT_FALSE(Combo("cboActive")->isEnabled());
    EXPECT_EQ(Person(vpYouM)->text(), Font("jPxU"));
    EXPECT_EQ(Label("lblVerbalNoun")->text(), Font("cPjSxQBPCZ"));
    // Mode before voice: the imperative keeps the voice list disabled, so passive can be chosen
    // only after leaving it.
    Choose("cboVerbMode", vmPerfect);
    Choose("cboActive", vvPassive);
    EXPECT_EQ(Person(vpHe)->text(), Font("jRxUBP"));
    Choose("cboVerbForm", 0);
    EXPECT_TRUE(Combo("cboVowels")->isEnabled());
    // The same text as before the visit to form II. The a – u pair gives this root no result, so
    // the chosen vowel pair must have been kept while its list was disabled.
    EXPECT_EQ(Person(vpHe)->text(), Font("jRxQBP"));
    EXPECT_TRUE(FMessages.empty());
}

// Both roots are conjugated, but only ktb is among the sample verbs and gets a verbal noun; for
// skn the label is empty rather than guessed.
TEST_F(FormConjugatorTest, TheFormIVerbalNounOfATypedRootOnlyForASampleVerb)
{
    OpenFile(DataDir() + "/conjugation.ini");
    TypeRoot("ktb");
    EXPECT_EQ(Person(vpHe)->text(), Font("BPvScRbR"));
    EXPECT_EQ(Person(vpYouF)->text(), Font("cPvScRbQByP"));
    EXPECT_EQ(Label("lblVerbalNoun")->text(), Font("vQcPabPCZ"));

    // Editing the root conjugates the new one at once.
    QWidget* box = Find<QWidget>("edtRoot");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(Label("lblStatus")->text(), QString::fromUtf8("Korijen mora imati tri suglasnika."));
    ExpectNoResults();
    QTest::keyClicks(box, "skn");
    EXPECT_EQ(Label("lblActPart")->text(), Font("lPavQyZ"));
    EXPECT_EQ(Label("lblPassPart")->text(), Font("xPlSvRzyZ"));
    EXPECT_EQ(Label("lblVerbalNoun")->text(), "");
    Choose("cboVerbMode", vmPerfect);
    EXPECT_EQ(Person(vpWe)->text(), Font("lPvPyTa"));

    // A pasted root with its vowel signs.
    Find<TArabEdit>("edtRoot")->Clear();
    // The clipboard text has a vowel sign after each consonant, and the root must come out as the
    // three consonants lvc. The box is cleared first, since pasting adds to what is there.
    QApplication::clipboard()->setText(QString::fromUtf8("سَكَتَ"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FWindow->Verb(), "lvc");
    // The perfect is still chosen from the step above, hence the ending V after the stem lPvPc.
    EXPECT_EQ(Person(vpI)->text(), Font("lPvPcV"));
}

TEST_F(FormConjugatorTest, ARootThatCannotBeConjugatedShowsWhyAndNoResults)
{
    TfrmConjugator& window = OpenFile(DataDir() + "/conjugation.ini");
    TypeRoot("wqy");
    // List positions start at 0 and form numbers at 1, so item 6 is form VII, the 7 passed for the
    // expected message. The vowel argument is empty because a derived form has no vowel pair.
    Choose("cboVerbForm", 6);
    EXPECT_TRUE(Label("lblStatus")->text().startsWith("Za ovakav korijen ("));
    EXPECT_EQ(Label("lblStatus")->text().toStdString(),
              UncoveredRootMessageBosnian(TVerbRoot::FromIdText("zuB"), 7, ""));
    ExpectNoResults();
    // The same root where a case serves it.
    Choose("cboVerbForm", 7);
    EXPECT_EQ(window.Verb(), "zuB");
    EXPECT_NE(Person(vpHe)->text(), "");

    const struct {
        const char* Name;
        const char* Keys;
    } rows[] = {{"two letters", "kt"}, {"four letters", "trjm"}, {"empty", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Clear alone must already update the window: the row "empty" sends no keys after it.
        Find<TArabEdit>("edtRoot")->Clear();
        QTest::keyClicks(Find<QWidget>("edtRoot"), row.Keys);
        EXPECT_EQ(Label("lblStatus")->text(), QString::fromUtf8("Korijen mora imati tri suglasnika."));
        ExpectNoResults();
    }
    // An unusable root is explained in the status label and is not an error for the message box.
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(FormConjugatorTest, PrimjeriAfterATypedRootShowsTheSampleVerbAgain)
{
    // The roots and vowels lines let these cases serve typed roots as well as their sample verbs.
    // Without them the typed root would have no case to follow.
    Open(General + SoundCase("Case1", 7, 1, 1, "vcb,dxl", "noun=-1-P-2-S-3-X\nroots=sound\nvowels=au\n") +
         SoundCase("Case2", 8, 1, 2, "jvs", "roots=sound\n"));
    TypeRoot("drs");
    Choose("cboVerbForm", 1);
    EXPECT_EQ(FWindow->Verb(), Find<TArabEdit>("edtRoot")->IdText());
    EXPECT_NE(Person(vpHe)->text(), Font("BRjSvRsR"));
    // Leaves two letters, so the option is clicked while the root is invalid. The reason in the
    // status label must then give way to the file's status text, and the sample verb of the chosen
    // form must return.
    QTest::keyClick(Find<QWidget>("edtRoot"), Qt::Key_Backspace);
    EXPECT_EQ(Label("lblStatus")->text(), QString::fromUtf8("Korijen mora imati tri suglasnika."));

    QRadioButton* option = Find<QRadioButton>("optRegular");
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    EXPECT_TRUE(option->isChecked());
    EXPECT_FALSE(FWindow->TypedRoot());
    EXPECT_EQ(Label("lblStatus")->text(), "Primjeri");
    EXPECT_EQ(FWindow->Verb(), "jvs");
    EXPECT_EQ(FWindow->Case()->Id(), 8);
    EXPECT_EQ(Person(vpHe)->text(), Font("BRjSvRsR"));
    Choose("cboVerbForm", 0);
    EXPECT_EQ(FWindow->Verb(), "vcb");
    EXPECT_EQ(Label("lblVerbalNoun")->text(), Font("vPcSbX"));
    EXPECT_TRUE(FMessages.empty());
}
