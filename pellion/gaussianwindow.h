#pragma once
// The Gaussian set-up window: the divider number, index counter and mod control of R2 for GFSK
// and GOOK, the deviation and data rate they give, pushed into the front panel's boxes.
#include "evalkit/gaussianwindow.h"
#include "pellion/calc/gfsk.h"
#include "pellion/calc/settingsplan.h"
#include "pellion/calc/synthesizer.h"
#include "pellion/model/registerstore.h"

class QLabel;

namespace pellion {

class PellionApp;

class frmGFSK : public evalkit::GaussianWindow {
    Q_OBJECT
public:
    explicit frmGFSK(PellionApp& app);

    void Form_Load() override;
    // Both are called through the window by the front panel (a settings import runs them
    // without showing it).
    void CmdCalculate_Click();
    void cmdUpdate_Click();
    // The divider box: an entry that is no number is refused when it is committed.
    void txtDivider_Change();

    // A settings file's Gaussian settings go into the fields the window's calculation starts
    // from (the modulation handler runs it next), and come from them; the window need not be
    // loaded.
    static void storeSettings(PellionFields& f, const calc::GaussianPlan& p);
    static calc::GaussianRecord settingsInForce(const PellionFields& f);
    // The warning with which the calculation the modulation handler runs for the scheme
    // `ModulationSchemeField` would refuse a settings file's Gaussian settings (over the fields
    // in force where the file gives none); nothing when it takes them. With `synthesizer`, the
    // calculation and the front panel's plans that follow it run at that synthesizer plan's
    // PFD, divide-by-2 and crystal, as they will once the import has taken it. Nothing changes.
    static std::optional<platform::Message>
    settingsRefusal(PellionApp& app, const calc::GaussianPlan& p, int16_t ModulationSchemeField,
                    const std::optional<calc::SynthResult>& synthesizer = std::nullopt);

    // Besides the Gaussian window's controls.
    QLabel* divideBy2Note; // Label6
    QLabel* LabelGOOK;

private:
    // The controls as the fields in force stand for them.
    void showInForce();
    // The sentence that names the set-up in force.
    QString keptText() const;
    // A calculation refused with `why`: the controls go back to the set-up in force, and one
    // message says why and what was kept.
    void refuse(platform::Message why);
    calc::GfskInputs inputs() const;
    // The front panel's deviation and data-rate plans as they stand, for checking what this
    // window's calculation would push into them.
    calc::GfskFollowUps followUps() const { return followUpsOf(app_); }
    static calc::GfskFollowUps followUpsOf(PellionApp& app);

    PellionApp& app_;
};

} // namespace pellion
