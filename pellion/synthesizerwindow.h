#pragma once
// The synthesizer window: RF channel, PFD and crystal frequencies in; R, N and F out, with
// the RF divide-by-2 the band or the external inductor calls for and single steps of F down.
#include "evalkit/settingsfile.h"
#include "evalkit/synthesizerwindow.h"
#include "pellion/calc/datarate.h"
#include "pellion/calc/deviation.h"
#include "pellion/calc/settingsplan.h"
#include "pellion/calc/synthesizer.h"

namespace pellion {

class PellionApp;

// What the front panel plans after a synthesizer plan, which the plan must leave room for: the
// scheme, the FSK deviation entry and the data-rate plan's inputs (its crystal aside). A
// settings import gives those it sets after the synthesizer.
struct FollowingSetUp {
    int16_t ModulationSchemeField = calc::ModulationFsk;
    QString deviation;
    calc::DataRateInputs rate;
};

// What a settings import sets after the synthesizer, which its plan is checked with: the
// file's set-up, and the one the import leaves when the file's deviation and data rate are left
// out by their own steps (as they are when they cannot go with the plan).
struct SettingsFollowUps {
    FollowingSetUp file;
    FollowingSetUp withoutEntries;
};

class synthform : public evalkit::DivideBy2SynthWindow {
    Q_OBJECT
public:
    explicit synthform(PellionApp& app);

    void Form_Load() override;
    // 0 when the three boxes read as numbers; 1 after the message (the box is emptied and
    // focused).
    int16_t ValidateSynthInputs();
    // False when the plan was refused (said, and nothing of it kept).
    bool CmdCalculate_Click();
    // Applies the dividers now in IntegerN, FracN and RDivider with this PFD and crystal.
    void UpdateSynthValues(float pfdMHz, float crystalMHz, int resolution = 15);
    void cmdfdown_Click();
    // F + 1 after a fresh calculation; no button calls it.
    void StepFracUp();
    void returnToPanel_Click();
    void lblVCOdiv2_Change();
    // The messages with which the calculation, run with the external inductor `external`,
    // would be refused (its VCO range, or what follows the plan); nothing when it is taken.
    // Nothing is planned or shown.
    std::optional<std::vector<platform::Message>> inductorRefusal(bool external) const;

    // A settings file's part of the window: the three entries, the divide-by-2, and the
    // calculation that then plans from them, each when the import's order of steps reaches it.
    void applySettingsEntries(const calc::SynthesizerPlan& p);
    // Why the calculation would refuse a settings file's entries, divide-by-2 and inductor
    // (`external`; nothing: the check box as it stands) taken together, with the scheme,
    // deviation and data rate the file sets after them (`next`; refused only when neither of
    // its set-ups can follow the plan); nothing when it takes them.
    // A plan that would not keep the entries as the file holds them (a crystal it replaces) is
    // refused too, and the keys of those entries come with the reason. Nothing is planned or
    // shown.
    struct SettingsRefusal {
        QString why;
        std::vector<calc::Key> corrected;
    };
    std::optional<SettingsRefusal> settingsRefusal(const calc::SynthesizerPlan& p,
                                                   std::optional<bool> external,
                                                   const SettingsFollowUps& next) const;
    // What the calculation makes of a settings file's entries, divide-by-2 and inductor, as
    // settingsRefusal plans them; nothing when it plans nothing. Nothing is planned or shown.
    std::optional<calc::SynthResult> settingsPlan(const calc::SynthesizerPlan& p,
                                                  std::optional<bool> external) const;
    // What the front panel's deviation and receiver clocks plan with after the plan `r`, for
    // the demodulator `demodType` (`demodIndex` in its list): the new PFD, divide-by-2 and
    // crystal, and the demodulator clock planned again for a new crystal or demodulator.
    struct PlannedClocks {
        float PfdFrequencyMHz = 0;
        int32_t VcoDiv2Field = 0;
        float CrystalFrequencyMHz = 0;
        float DemodClockMHz = 0;
    };
    PlannedClocks clocksAfter(const calc::SynthResult& r, int16_t demodType, int demodIndex) const;
    void applyDivideBy2(const calc::SynthesizerPlan& p);
    // The calculation of the entries put in, which settingsRefusal took. The receiver clocks
    // of a new crystal are planned at once when they take the rate in force; otherwise they
    // are left to the rate and scheme the import sets next, which the plan was checked with,
    // and the result is true. The fraction the file saved of its channel (`saved`) then goes in
    // when it is another than the frequency alone gives and gives the file's frequency back.
    bool calculateSettings(const std::optional<evalkit::calc::SavedChannel>& saved = std::nullopt);
    // The frequencies in force as a settings file holds them.
    calc::SynthesizerRecord settingsInForce() const;

    // Besides the divide-by-2 window's controls.
    QLineEdit* synthesizerFrequency; // Text1

private:
    void buildLayout();
    bool externalInductor() const;
    // The switch and the prompt the inductor in force calls for.
    void showInductor();
    calc::SynthInputs inputs() const;
    // The window's inputs with a settings file's entries, divide-by-2 and inductor put in.
    calc::SynthInputs settingsInputs(const calc::SynthesizerPlan& p,
                                     std::optional<bool> external) const;
    // False when nothing of the plan was kept: it failed, or what follows it refused it.
    bool apply(const calc::SynthResult& r);
    // Stores and shows a plan, with its messages; `planRate`: the data-rate plan runs for the
    // new crystal.
    void store(const calc::SynthResult& r, bool planRate);
    void apply(const calc::FractionStepResult& r);
    // The saved fraction through the path of the fraction button's step: the dividers applied
    // with the PFD and crystal as the boxes read after the calculation.
    void takeSavedFraction(const evalkit::calc::SavedChannel& saved);
    // The warning with which a plan that follows this one (the receiver clocks for a new
    // crystal, the FSK deviation for a new PFD) would refuse it; nothing when they take it.
    std::optional<platform::Message> followUpRefusal(const calc::SynthResult& r) const;
    // The same for a settings import, with what it sets after the synthesizer: the set-up it
    // leaves is planned as a whole (the deviation at the new PFD, then the receiver clocks for
    // the new crystal with the deviation that gives).
    std::optional<platform::Message> followUpRefusal(const calc::SynthResult& r,
                                                     const FollowingSetUp& next) const;
    // Shows the messages that come first, the plan's own and the refusal, when a follow-up
    // refuses the plan; the caller then keeps nothing of it.
    bool refusedByFollowUps(const calc::SynthResult& r,
                            const std::vector<platform::Message>& before = {});

    PellionApp& app_;
};

} // namespace pellion
