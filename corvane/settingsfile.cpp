#include "corvane/settingsfile.h"

#include "corvane/calc/deviation.h"
#include "corvane/calc/settingsplan.h"
#include "corvane/corvaneapp.h"
#include "corvane/statuscaptions.h"
#include "corvane/windows.h"
#include "evalkit/settingsfile.h"
#include "platform/core/numbers.h"
#include "platform/toggle.h"

#include <QComboBox>

namespace corvane {

namespace {

using platform::bit;
using platform::numberText;

// What the file's synthesizer plan changes before the synthesizer plans it: the inductor (with
// the VCO bias it sets) and the divide-by-2. They go back with a channel the synthesizer cannot
// plan.
struct SynthesizerChoices {
    int inductor = -1;
    int32_t VcoBiasField = 0;
    int32_t VcoDiv2Field = 0;
};

SynthesizerChoices synthesizerChoices(CorvaneApp& app) {
    return {app.main().cmbVCO->currentIndex(), app.f().VcoBiasField, app.f().VcoDiv2Field};
}

// Puts the choices back, naming each the file had changed.
void restoreSynthesizerChoices(CorvaneApp& app, calc::KeyReader& r, const calc::SettingsPlan& p,
                               const SynthesizerChoices& before) {
    const QString why = QStringLiteral("the synthesizer could not plan the RF channel with it");
    Main& m = app.main();
    if (p.panel.vcoChoice && *p.panel.vcoChoice != before.inductor) {
        r.skip(calc::keys::Lext, why);
        m.cmbVCO->setCurrentIndex(before.inductor);
    }
    const int32_t divideBy2 = p.synthesizer.divideBy2.value_or(false) ? calc::VcoDiv2On : 0;
    if (p.synthesizer.divideBy2 && divideBy2 != before.VcoDiv2Field)
        r.skip(calc::keys::VcoDivider, why);
    auto& f = app.f();
    f.VcoBiasField = before.VcoBiasField;
    app.synthform().lblVCOdiv2->setOn(before.VcoDiv2Field == calc::VcoDiv2On);
    f.VcoDiv2Field = before.VcoDiv2Field;
    if (app.isLoaded<BiasWindow>())
        app.biasWindow().Form_Load();
    app.UpdateAllRegisterLabels();
}

// What the front panel plans after the synthesizer once the import is done: the demodulator
// the file or its modulation chooses, and with `entries` the file's deviation (with a
// modulation the file names) and its data rate where the box takes it as a number; the rest as
// it stands.
FollowingSetUp followingSetUp(CorvaneApp& app, const calc::FrontPanelPlan& p, bool entries) {
    Main& m = app.main();
    FollowingSetUp next{m.TxtFSKdev->text(), m.dataRateInputs(), m.planDataRate().ran};
    if (entries && p.modulation && p.deviation)
        next.deviation = *p.deviation;
    next.rate.deviationText = next.deviation;
    if (const std::optional<int> demod =
            p.demod ? p.demod
                    : (p.modulation ? std::optional<int>(calc::modulationDemod(*p.modulation))
                                    : std::nullopt))
        next.rate.DemodTypeField = static_cast<int16_t>(*demod * bit(4));
    if (entries && p.rate) {
        calc::DataRateInputs file = next.rate;
        file.rateText = *p.rate;
        file.rateFromCode.reset();
        // A rate the box refuses whatever the set-up is left out, and the rate in force stays.
        const calc::DataRatePlan plan = calc::planDataRate(file);
        if (plan.ran || plan.setUpRefusal) {
            next.rate = file;
            next.ratePlanned = true;
        }
    }
    return next;
}

// The fraction the file saved of its channel, when it is another than the frequency alone
// gives (a fraction stepped with the arrows, or one finer than the frequency's decimals).
void takeSavedFraction(CorvaneApp& app, const calc::SettingsPlan& p) {
    const auto& f = app.f();
    if (const std::optional<evalkit::calc::SavedChannel> saved = evalkit::calc::anotherFraction(
            p.savedChannel, f.IntegerNField / bit(19), f.FracNField / bit(4)))
        app.synthform().takeSavedFraction(*saved);
}

// The inductor, the divide-by-2, the three entries and the direction are one synthesizer plan,
// planned with the file's values together and with what the file sets after them (its
// deviation, rate and demodulator): the direction's own plan takes them all, or the
// calculation of the import's step takes what goes without the direction. What the calculation
// does not take goes back (the inductor and the divide-by-2 with the channel they belong to)
// and is named with why; the direction is then tried again with the set-up that stands.
void applySynthesizerPlan(CorvaneApp& app, calc::KeyReader& r, const calc::SettingsPlan& p) {
    Main& m = app.main();
    const SettingsFollowUps next{followingSetUp(app, p.panel, true),
                                 followingSetUp(app, p.panel, false), app.f().VcoDiv2Field};
    const SynthesizerChoices before = synthesizerChoices(app);
    m.applyVcoChoice(p.panel);
    evalkit::SynthesizerImport entries = app.synthform().applySettingsEntries(p.synthesizer, next);
    m.applyChargePump(p.panel);
    bool direction = m.applyDirection(p.panel);
    // A direction whose plan is refused took the synthesizer window, and the entries in it, with
    // it: they go in again. A plan taken closed it too: it is loaded afresh from that plan.
    if (!direction)
        entries = app.synthform().applySettingsEntries(p.synthesizer, next);
    const bool planned = app.synthform().calculateSettings(r, entries, next);
    if (!planned)
        restoreSynthesizerChoices(app, r, p, before);
    if (!direction)
        direction = m.applyDirection(p.panel);
    if (!direction)
        r.skip(calc::keys::Mode,
               QStringLiteral("the synthesizer could not plan the RF channel in this direction"));
    // The channel the direction planned last, with the fraction the file saved of it.
    if (planned)
        takeSavedFraction(app, p);
    // The window's calculations are the user's own again.
    if (app.isLoaded<synthform>())
        app.synthform().endSettingsImport();
}

// The controls' own handlers recompute the fields, as the user's edits would; nothing goes to
// the board. The windows stay loaded unseen from one file to the next: a control that shows the
// value already has its handler run all the same, since another window may have changed its
// field meanwhile (the VCO list the VCO bias, the synthesizer the calibration tones).
void applyPlan(CorvaneApp& app, calc::KeyReader& r, const calc::SettingsPlan& p) {
    Main& m = app.main();
    applySynthesizerPlan(app, r, p);
    // The VCO band and bias of the bias window stand beside the synthesizer plan.
    app.biasWindow().applyVcoSettings(p.bias);
    m.applyModulation(p.panel);
    app.biasWindow().applyPaBiasSetting(p.bias);
    m.applyIfBandwidth(p.panel);
    app.biasWindow().applyMixerSetting(p.bias);
    m.applyDemodulator(p.panel);
    if (p.sync)
        app.frmSWD().applySettings(*p.sync);
    if (p.afc)
        app.frmAFC().applySettings(*p.afc);
    if (p.ifFilter)
        app.frmIFCal().applySettings(*p.ifFilter);
    if (p.agc)
        app.frmAGC().applySettings(*p.agc);
    m.finishSettingsImport(r, p.panel);
    app.UpdateAllRegisterLabels();
    // The front panel's status captions follow from the fields these set.
    showStatusCaptions(app);
}

} // namespace

void ExportSettings(CorvaneApp& app, const QString& path) {
    Main& m = app.main();
    std::optional<calc::SettingsRecord> record =
        evalkit::beginSettingsRecord<calc::SettingsRecord>(app, path);
    if (!record)
        return;
    calc::SettingsRecord& s = *record;
    const auto& f = app.f();
    // Written as the divider the chip is programmed with, not the working values the
    // synthesizer window resets when it is loaded.
    s.fields.integerN = numberText(f.IntegerNField / bit(19));
    s.fields.fracN = numberText(f.FracNField / bit(4));
    // The windows are loaded unseen when they are not open, and stay so; what a window shows
    // that its field no longer holds (the VCO list sets the VCO bias, the synthesizer the
    // calibration tones) is written as the field holds it.
    s.synthesizer = app.synthform().settingsInForce();
    BiasWindow& bias = app.biasWindow();
    frmSWD& swd = app.frmSWD();
    frmAFC& afc = app.frmAFC();
    frmIFCal& cal = app.frmIFCal();
    frmAGC& agc = app.frmAGC();
    s.panel = m.settingsInForce();
    s.bias = bias.settingsInForce();
    s.sync = swd.settingsInForce();
    s.afc = afc.settingsInForce();
    s.ifFilter = cal.settingsInForce();
    s.agc = agc.settingsInForce();
    s.fields.lnaMode = numberText(f.LnaModeField / double(bit(15)));
    s.fields.refDivider = numberText(app.w().RDivider);
    s.fields.divideBy2 = f.VcoDiv2Field != 0;
    evalkit::exportSettings(
        app, path, [&s](const evalkit::calc::KeyWriter& write) { calc::writeSettings(s, write); });
}

void ImportSettings(CorvaneApp& app, const QString& path) {
    evalkit::importSettings(app, path, [&app](calc::KeyReader& r) {
        if (const std::optional<QString> refusal = calc::chipRefusal(r)) {
            app.messages().message(*refusal);
            return;
        }
        // Every value is checked before the first control changes.
        const calc::SettingsPlan plan = calc::planSettings(r, app.main().modulationChoice());
        applyPlan(app, r, plan);
    });
}

} // namespace corvane
