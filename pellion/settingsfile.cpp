#include "pellion/settingsfile.h"

#include "evalkit/biaswindow.h"
#include "evalkit/settingsfile.h"
#include "evalkit/syncwordwindow.h"
#include "pellion/calc/settingsplan.h"
#include "pellion/frontpanel.h"
#include "pellion/gaussianwindow.h"
#include "pellion/pellionapp.h"
#include "pellion/statuscaptions.h"
#include "pellion/synthesizerwindow.h"
#include "platform/core/numbers.h"
#include "platform/entrymark.h"
#include "platform/messages.h"

#include <QCheckBox>

#include <vector>

namespace pellion {

namespace {

using platform::bit;
using platform::numberText;

// The front panel's handlers know an import is running while this lives.
class SettingsLoading {
public:
    explicit SettingsLoading(PellionWorking& w) : w_(w) { w_.SettingsLoaded = -1; }
    ~SettingsLoading() { w_.SettingsLoaded = 0; }
    SettingsLoading(const SettingsLoading&) = delete;
    SettingsLoading& operator=(const SettingsLoading&) = delete;

private:
    PellionWorking& w_;
};

// What the front panel plans after the synthesizer once the import is done: the file's scheme
// (and the demodulator it chooses), and with `entries` its FSK deviation and its data rate, each
// where the file sets one the box takes as a number; the rest as it stands.
FollowingSetUp followingSetUp(PellionApp& app, const calc::FrontPanelPlan& p, bool entries) {
    Main& m = app.main();
    FollowingSetUp next{app.f().ModulationSchemeField, m.TxtFSKdev->text(), m.dataRateInputs()};
    if (p.scheme) {
        next.ModulationSchemeField =
            static_cast<int16_t>(calc::SchemeCodes[size_t(*p.scheme)] * bit(6));
        calc::useSchemeDemodulator(next.rate, calc::isAskScheme(*p.scheme));
        if (entries && *p.scheme == calc::FskScheme && p.deviation)
            next.deviation = numberText(*p.deviation);
    }
    if (entries && p.rate) {
        calc::DataRateInputs file = next.rate;
        file.rateText = numberText(*p.rate);
        file.rateFromCode = *p.rate;
        // A rate the box refuses whatever the set-up is left out, and the rate in force stays.
        const calc::DataRatePlan plan = calc::planDataRate(file);
        if (plan.ran || plan.setUpRefusal)
            next.rate = file;
    }
    return next;
}

// The synthesizer's part of a file (the inductor, the divide-by-2 and the three entries) is
// one plan, checked with what the file sets after it (`next`): when the calculation refuses
// it taken together, none of it is applied and each of its keys that would have changed
// something is named, the first with the reason.
bool synthesizerTakes(PellionApp& app, calc::KeyReader& r, const calc::SettingsPlan& p,
                      const SettingsFollowUps& next) {
    const std::optional<synthform::SettingsRefusal> refusal =
        app.synthform().settingsRefusal(p.synthesizer, p.panel.externalInductor, next);
    if (!refusal)
        return true;
    // An entry the calculation would have replaced comes first, with the words that say so
    // (the reader notes a key named twice once, with its first reason).
    std::vector<calc::Key> named = refusal->corrected;
    if (p.panel.externalInductor &&
        *p.panel.externalInductor != app.main().chkInductor->isChecked())
        named.push_back(calc::keys::Lext);
    if (p.synthesizer.divideBy2 && *p.synthesizer.divideBy2 != (app.f().VcoDiv2Field != 0))
        named.push_back(calc::keys::VcoDivider);
    const evalkit::calc::SynthesizerEntries& e = p.synthesizer.entries;
    if (e.rf)
        named.push_back(e.keys.frequency);
    if (e.crystal)
        named.push_back(e.keys.crystal);
    if (e.refDivider)
        named.push_back(e.keys.refDivider);
    if (named.empty())
        named.push_back(e.keys.frequency);
    r.skip(named.front(), refusal->why);
    for (size_t i = 1; i < named.size(); ++i)
        r.skip(named[i]);
    return false;
}

// A Gaussian scheme and its settings are one plan: when the Gaussian calculation the scheme
// runs would be refused, the scheme, its settings and the data rate they give are left out.
// It runs at the synthesizer plan the import takes (`synthesizer`), or at the one in force.
std::optional<platform::Message>
gaussianRefusal(PellionApp& app, const calc::SettingsPlan& p,
                const std::optional<calc::SynthResult>& synthesizer = std::nullopt) {
    if (!p.panel.scheme || !calc::isGaussianScheme(*p.panel.scheme))
        return std::nullopt;
    const auto code = static_cast<int16_t>(calc::SchemeCodes[size_t(*p.panel.scheme)] * bit(6));
    return frmGFSK::settingsRefusal(app, p.gaussian, code, synthesizer);
}

// Names the Gaussian plan refused (`refusal`), the scheme with the reason.
bool gaussianTakes(calc::KeyReader& r, const calc::SettingsPlan& p,
                   const std::optional<platform::Message>& refusal) {
    if (!refusal)
        return true;
    r.skip(calc::keys::Modulation, refusal->text);
    for (const calc::Key& k :
         {calc::keys::IndexCounter, calc::keys::DividerFactor, calc::keys::ModControl})
        r.skip(k);
    if (p.panel.rate)
        r.skip(calc::keys::BaudRate);
    return false;
}

// 2 - 16. The controls' own handlers store the fields, as the user's edits would; nothing goes
// to the board. Each control set here runs its handler also when it already shows the value:
// the field it stands for may have been changed meanwhile by another window (the lock code by
// the demodulator window, the VCO bias by the inductor check box), and must hold what the
// control shows.
void applyPlan(PellionApp& app, calc::KeyReader& r, calc::SettingsPlan p) {
    const SettingsLoading loading(app.w());
    Main& m = app.main();
    // The synthesizer plans with the set-up the file leaves, so that every set-up the program
    // saves loads back. A Gaussian scheme that its plan would refuse leaves the scheme and the
    // rate in force to follow it.
    const std::optional<calc::SynthResult> planned =
        app.synthform().settingsPlan(p.synthesizer, p.panel.externalInductor);
    const std::optional<platform::Message> gaussianWithPlan =
        planned ? gaussianRefusal(app, p, planned) : std::nullopt;
    calc::FrontPanelPlan following = p.panel;
    if (gaussianWithPlan) {
        following.scheme.reset();
        following.rate.reset();
    }
    const bool synthesizer = synthesizerTakes(
        app, r, p, {followingSetUp(app, following, true), followingSetUp(app, following, false)});
    bool clocksToPlan = false;
    if (synthesizer) {
        m.applyInductor(p.panel);
        app.synthform().applySettingsEntries(p.synthesizer);
        m.applyChargePump(p.panel);
        app.synthform().applyDivideBy2(p.synthesizer);
        app.biasWindow().applyVcoSettings(p.bias);
        clocksToPlan = app.synthform().calculateSettings(p.savedChannel);
    } else {
        m.applyChargePump(p.panel);
        app.biasWindow().applyVcoSettings(p.bias);
    }
    // A new PFD or divide-by-2 gives the FSK deviation in force another count, which R2 keeps
    // in FSK and OOK: it is planned again, as the return from the synthesizer window plans it,
    // before the file's own deviation, scheme and rate follow.
    if (synthesizer && app.f().ModulationSchemeField == calc::ModulationFsk &&
        !m.deviationRefusal(m.TxtFSKdev->text()))
        m.TxtFSKdev_Change();
    if (!m.applyDeviation(p.panel))
        r.skip(calc::keys::Deviation,
               m.deviationRefusal(numberText(*p.panel.deviation)).value_or(QString()));
    // The Gaussian plan as the synthesizer was checked with it, when that was taken: the
    // receiver clocks of a new crystal may wait for the file's rate.
    if (!gaussianTakes(r, p, synthesizer ? gaussianWithPlan : gaussianRefusal(app, p))) {
        // The PA level still goes in: every scheme's bar holds the one level.
        p.panel.scheme.reset();
        p.panel.rate.reset();
    }
    if (p.panel.scheme && calc::isGaussianScheme(*p.panel.scheme))
        frmGFSK::storeSettings(app.f(), p.gaussian);
    // A scheme plans the receiver clocks again with the rate in force, before the file's own
    // rate goes in: what that plan says against a rate the file's then replaces is not the
    // import's to say.
    std::vector<platform::Message> said;
    bool rateTaken = true;
    {
        const platform::MessageService::Hold hold(app.messages(), said);
        m.applyModulation(p.panel);
        const QString refusedOnTheWay = platform::isMarkedRefused(m.txtDatarate)
                                            ? platform::refusalAccepts(m.txtDatarate)
                                            : QString();
        rateTaken = m.applyDataRate(p.panel);
        if (!rateTaken)
            r.skip(calc::keys::BaudRate, m.dataRateRefusal(*p.panel.rate).value_or(QString()));
        if (!refusedOnTheWay.isEmpty() && p.panel.rate && rateTaken &&
            !platform::isMarkedRefused(m.txtDatarate))
            std::erase_if(said, [&refusedOnTheWay](const platform::Message& message) {
                return refusedOnTheWay.startsWith(message.text);
            });
    }
    app.show(said);
    // The clocks the new crystal left to the file's scheme and rate, when neither came in.
    if (clocksToPlan && !p.panel.scheme && !(p.panel.rate && rateTaken))
        m.txtDatarate_Change();
    m.applyIfBandwidth(p.panel);
    // The bias window's list shows the mixer linearity as the field holds it, so the next save
    // writes what was loaded.
    if (p.bias.mixerLinearity)
        app.biasWindow().applyMixerSetting(p.bias);
    if (p.lnaMode)
        app.f().LnaModeField = *p.lnaMode * bit(15);
    app.frmSWD().applySettings(p.sync);
    app.UpdateAllRegisterLabels();
    showStatusCaptions(app);
}

} // namespace

void ExportSettings(PellionApp& app, const QString& path) {
    Main& m = app.main();
    std::optional<calc::SettingsRecord> record =
        evalkit::beginSettingsRecord<calc::SettingsRecord>(app, path);
    if (!record)
        return;
    calc::SettingsRecord& s = *record;
    // The windows are loaded unseen when they are not open, and stay so, as an import leaves
    // them; what a window shows that its field no longer holds is written as the field holds it.
    s.synthesizer = app.synthform().settingsInForce();
    evalkit::BiasWindow& bias = app.biasWindow();
    evalkit::frmSWD& swd = app.frmSWD();
    s.sync = swd.settingsInForce();
    const PellionFields& f = app.f();
    s.panel = m.settingsInForce();
    // The dividers the chip is programmed with, not the working values the synthesizer window
    // resets when it is loaded.
    s.fields.integerN = numberText(f.IntegerNField / double(bit(19)));
    s.fields.fracN = numberText(f.FracNField / double(bit(4)));
    s.gaussian = frmGFSK::settingsInForce(f);
    s.bias = bias.settingsInForce();
    s.fields.lnaMode = numberText(f.LnaModeField / double(bit(15)));
    s.fields.refDivider = numberText(app.w().RDivider);
    s.fields.divideBy2 = f.VcoDiv2Field != 0;
    evalkit::exportSettings(
        app, path, [&s](const evalkit::calc::KeyWriter& write) { calc::writeSettings(s, write); });
}

void ImportSettings(PellionApp& app, const QString& path) {
    // 1. There is no check of the chip: both variants read the same file.
    evalkit::importSettings(app, path, [&app](calc::KeyReader& r) {
        // Every value is checked before the first control changes.
        const calc::SettingsPlan plan = calc::planSettings(r);
        applyPlan(app, r, plan);
    });
}

} // namespace pellion
