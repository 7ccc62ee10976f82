#pragma once
// The synthesizer window: RF channel, PFD and crystal frequencies in, R, N and
// F out, with single steps of the fraction.
#include "corvane/calc/datarate.h"
#include "corvane/calc/settingsplan.h"
#include "corvane/calc/synthesizer.h"
#include "evalkit/settingsfile.h"
#include "evalkit/synthesizerwindow.h"

class QToolButton;

namespace corvane {

class CorvaneApp;

// What the front panel plans after a synthesizer plan, which the plan must leave room for: the
// deviation entry, the data-rate plan's inputs (its crystal aside) and whether that plan runs.
// A settings import gives those it sets after the synthesizer.
struct FollowingSetUp {
    QString deviation;
    calc::DataRateInputs rate;
    bool ratePlanned = true;
};

// What a settings import sets after the synthesizer, which its plan is checked with: the
// file's set-up, and the one the import leaves when the file's deviation and data rate are left
// out by their own steps (as they are when they cannot go with the plan).
struct SettingsFollowUps {
    FollowingSetUp file;
    FollowingSetUp withoutEntries;
    // The divide-by-2 the deviation in force is counted with: the import sets the file's before
    // the plan.
    int32_t VcoDiv2Field = 0;
};

class synthform : public evalkit::DivideBy2SynthWindow {
    Q_OBJECT
public:
    explicit synthform(CorvaneApp& app, calc::VcoUpperLimits fractionStepLimits = {});

    void Form_Load() override;
    // False when the plan was refused (said, and nothing of it kept).
    bool CmdCalculate_Click();
    // The fraction-step path for the N and F now shown in LblN and LblF.
    void UpdatesynthF();
    void returnToPanel_Click();
    void cmdfdown_Click();
    void CmdFup_Click();
    void lblVCOdiv2_Change();

    // A settings file's part of the window: the divide-by-2 and the three entries, which the
    // calculation then plans from when the import's order of steps reaches it. Until
    // endSettingsImport, every calculation of the window plans with what the file sets after
    // it (`next`; refused only when neither of its set-ups can follow the plan), and one that
    // would not keep the entries as the file holds them (a crystal it replaces) is refused.
    evalkit::SynthesizerImport applySettingsEntries(const calc::SynthesizerPlan& p,
                                                    const SettingsFollowUps& next);
    // The import's calculation of `import`'s entries, taken whole or not at all: false when it
    // is refused, its messages said, nothing of it kept, each entry not in force named in `r`
    // and the boxes back to what they showed.
    bool calculateSettings(calc::KeyReader& r, const evalkit::SynthesizerImport& import,
                           const SettingsFollowUps& next);
    // The settings file's own fraction of the channel planned (`saved`: another fraction of the
    // N the plan chose), when it gives the file's frequency back: it goes in through the
    // fraction-step path, as the arrows put theirs. Nothing changes otherwise.
    void takeSavedFraction(const evalkit::calc::SavedChannel& saved);
    void endSettingsImport();
    // The frequencies in force as a settings file holds them.
    calc::SynthesizerRecord settingsInForce() const;

    // Besides the divide-by-2 window's controls.
    QLabel* actualChannelCaption; // Label6
    QLabel* LblActualChnFreq;
    QLabel* synthesizerFrequency; // Label3
    QLabel* frequencyStep;        // Label9
    QLabel* calculateNote;        // Label4
    QToolButton* CmdFup;

private:
    // What a settings import puts through the window: what it sets after the synthesizer, and
    // the entries while they stand in the boxes.
    struct SettingsImport {
        SettingsFollowUps next;
        std::optional<evalkit::SynthesizerImport> entries;
    };

    void buildLayout();
    calc::SynthInputs inputs() const;
    // False when nothing of the plan was kept: it failed, or what follows it refused it.
    bool apply(const calc::SynthResult& r);
    // The warning with which the deviation and the receiver clocks, planned again for the
    // plan's new PFD, divide-by-2 and crystal, would refuse it; nothing when they take it.
    std::optional<platform::Message> followUpRefusal(const calc::SynthResult& r) const;
    void stepFraction(bool up);

    CorvaneApp& app_;
    calc::VcoUpperLimits limits_;
    std::optional<SettingsImport> importing_;
};

} // namespace corvane
