#include "corvane/synthesizerwindow.h"

#include "corvane/calc/followups.h"
#include "corvane/corvaneapp.h"
#include "corvane/frontpanel.h"
#include "corvane/windows.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/named.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::named;

QLabel* label(const char* name, const QString& text) {
    return platform::namedLabel(name, text);
}

constexpr int32_t DivideBy2On = 1 << 18;
constexpr int32_t Receive = 1 << 27;
constexpr double FracModulus = 32768; // F counts per PFD cycle

// The PFD and crystal entries as the calculation keeps them when it takes them: it shows each
// in its box to 5 decimals and reads the working value back from there, so a PFD of 23.9 / 7
// MHz is kept as 3.41429.
evalkit::calc::SynthesizerValues asKept(evalkit::calc::SynthesizerValues v) {
    v.pfdMHz = platform::textToNumber(platform::formatNumber(v.pfdMHz, u"#0.00000")).value_or(0);
    v.crystalMHz = platform::textToNumber(
                       platform::formatSingle(platform::toSingle(v.crystalMHz), u"#0.00000"))
                       .value_or(0);
    return v;
}

} // namespace

synthform::synthform(CorvaneApp& app, calc::VcoUpperLimits fractionStepLimits)
    : DivideBy2SynthWindow(
          {.rfPromptInternal = QStringLiteral(" Enter Desired RF Channel Frequency (MHz):"),
           .rfPromptExternal = QStringLiteral("Enter Desired RF Channel Frequency (MHz)"),
           .crystalPrompt = QStringLiteral("Enter the TCXO/Crystal Frequency (MHz)"),
           .synthCaption = QStringLiteral("Synthesizer Frequency"),
           .lblHeading = QStringLiteral("Receiver LO Frequency"),
           .NoteText =
               QStringLiteral("The Divide by 2 halves the Synthesizer frequency.This Divide by "
                              "2 is outside the synthesizer loop so the synthesizer is "
                              "running at twice the RF ouput frequency.                    "
                              "To compensate for this, the feedback divider number (N + F) "
                              "must be doubled."),
           .cmdfdownTip = QStringLiteral("F - 1"),
           .returnTip =
               QStringLiteral("This will return you to the front panel and change the register "
                              "values. The user must then program the appropriate registers by "
                              "pressing the update button.")}),
      app_(app), limits_(fractionStepLimits) {
    actualChannelCaption = label("Label6", QStringLiteral("Actual RF Channel Frequency"));
    LblActualChnFreq = label("LblActualChnFreq", QString());
    synthesizerFrequency = label("Label3", QString());
    frequencyStep = label("Label9", QStringLiteral("Fstep = "));
    calculateNote =
        label("Label4", QStringLiteral("Calculate updates the register values in the Main Panel"));
    CmdFup = named(new QToolButton, "CmdFup");
    CmdFup->setArrowType(Qt::UpArrow);
    CmdFup->setToolTip(QStringLiteral("F + 1"));
    buildLayout();

    connect(CmdCalculate, &QPushButton::clicked, this, &synthform::CmdCalculate_Click);
    connect(returnToPanel, &QPushButton::clicked, this, &synthform::returnToPanel_Click);
    connect(cmdfdown, &QToolButton::clicked, this, &synthform::cmdfdown_Click);
    connect(CmdFup, &QToolButton::clicked, this, &synthform::CmdFup_Click);
    connect(lblVCOdiv2, &platform::Toggle::toggled, this, &synthform::lblVCOdiv2_Change);
}

void synthform::buildLayout() {
    QGridLayout* dividers = layoutFrames();
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(CmdFup);
    arrows->addWidget(cmdfdown);
    dividers->addLayout(arrows, 1, 4, 2, 1);
    dividers->addWidget(frequencyStep, 3, 0, 1, 5);

    QVBoxLayout* layout = startWindowLayout(0);
    auto* results = new QGridLayout;
    results->addWidget(actualChannelCaption, 0, 0);
    results->addWidget(LblActualChnFreq, 0, 1);
    results->addWidget(lblHeading, 1, 0);
    results->addWidget(lblRxLO, 1, 1);
    results->addWidget(synthCaption, 2, 0);
    results->addWidget(synthesizerFrequency, 2, 1);
    layout->addWidget(Note);
    layout->addLayout(results);
    layout->addWidget(calculateNote);
    layout->addLayout(buttonRow());
}

void synthform::Form_Load() {
    const auto& f = app_.f();
    const auto& w = app_.w();
    if (f.TxRxField == Receive) {
        lblHeading->setText(QStringLiteral("Receiver LO Frequency (MHz)"));
        lblHeading->setVisible(true);
        lblRxLO->setVisible(true);
    } else if (f.TxRxField == 0) {
        lblHeading->setVisible(false);
        lblRxLO->setVisible(false);
    }
    const bool external = f.ExtInductorField != 0;
    // With the internal inductor the band decides the divide-by-2.
    lblVCOdiv2->setEnabled(external);
    rfPromptInternal->setVisible(!external);
    for (QWidget* l :
         {static_cast<QWidget*>(rfPromptExternal), static_cast<QWidget*>(synthesizerFrequency),
          static_cast<QWidget*>(synthCaption)})
        l->setVisible(external);
    txtVCOout1->setText(platform::formatNumber(w.RfFrequencyMHz, u".000000"));
    txtpfd1->setText(platform::formatNumber(w.PfdFrequencyMHz, u".000000"));
    TxtCrystal1->setText(platform::formatSingle(w.CrystalFrequencyMHz, u".000000"));
    frmVCOdiv2->setVisible(true);
    lblVCOdiv2->setVisible(true);
    if (f.VcoDiv2Field == DivideBy2On)
        lblVCOdiv2->setOn(true);
    else if (f.VcoDiv2Field == 0)
        lblVCOdiv2->setOn(false);
    app_.w().IntegerN = 78;
    app_.w().FracN = 16836;
}

std::optional<platform::Message> synthform::followUpRefusal(const calc::SynthResult& r) const {
    const auto& f = app_.f();
    const auto& w = app_.w();
    const double pfd = r.PfdFrequencyMHz.value_or(w.PfdFrequencyMHz);
    const int32_t divideBy2 = r.VcoDiv2Field.value_or(f.VcoDiv2Field);
    const float crystal = r.CrystalFrequencyMHz.value_or(w.CrystalFrequencyMHz);
    // An import's plan that would not keep the file's entries as they stand would not restore
    // the file: the calculation's own words say why.
    if (importing_ && importing_->entries && r.IntegerNField) {
        if (const std::optional<evalkit::EntriesCorrected> corrected = evalkit::entriesCorrected(
                *importing_->entries,
                {r.RfFrequencyMHz.value_or(w.RfFrequencyMHz), pfd, double{crystal}}, r.messages,
                calc::RfToleranceMHz))
            return corrected->why;
    }
    // Only what the plan changes can make the deviation and the receiver clocks, planned
    // again on the return to the front panel, refuse it.
    const int32_t divideBy2InForce = importing_ ? importing_->next.VcoDiv2Field : f.VcoDiv2Field;
    if (pfd == w.PfdFrequencyMHz && divideBy2 == divideBy2InForce &&
        crystal == w.CrystalFrequencyMHz)
        return std::nullopt;
    const auto refusalWith = [&](const FollowingSetUp& next) {
        calc::FollowUpInputs in{{next.deviation, pfd, divideBy2}, next.rate, next.ratePlanned};
        in.rate.CrystalFrequencyMHz = crystal;
        return calc::followUpRefusal(std::move(in));
    };
    if (!importing_) {
        Main& panel = app_.main();
        return refusalWith(
            {panel.TxtFSKdev->text(), panel.dataRateInputs(), panel.planDataRate().ran});
    }
    // A settings import plans with the deviation and rate it sets after the synthesizer. When
    // they cannot go with the plan, their own steps leave them out: the plan is refused only
    // when the set-up without them cannot follow it either.
    std::optional<platform::Message> refusal = refusalWith(importing_->next.file);
    if (refusal && !refusalWith(importing_->next.withoutEntries))
        refusal.reset();
    return refusal;
}

bool synthform::apply(const calc::SynthResult& r) {
    // A plan the deviation or the receiver clocks could not follow is refused as a whole.
    if (!evalkit::showSynthesizerPlan(app_, r.messages, followUpRefusal(r)))
        return false;
    auto& f = app_.f();
    applyCommon(f, app_.w(), r);
    // An AFC window open beside the panel shows the scaling the new crystal sets.
    if (r.AfcScalingField && app_.isLoaded<frmAFC>())
        app_.frmAFC().Form_Load();
    platform::assignIfSet(f.IFCalUpperToneField, r.IFCalUpperToneField);
    platform::assignIfSet(f.IFCalLowerToneField, r.IFCalLowerToneField);
    using evalkit::showIfSet;
    showIfSet(LblActualChnFreq, r.actualChannel);
    showIfSet(synthesizerFrequency, r.synthesizerFrequency);
    showIfSet(frequencyStep, r.frequencyStep);
    showNote(r);
    Main& panel = app_.main();
    evalkit::showFrequencyReadouts(panel.lblvcofreq, panel.lblpfd_freq, panel.lblcrystal, r);
    entryBoxes().focus(r.focus);
    if (r.refreshReadouts)
        app_.UpdateAllRegisterLabels();
    // A plan that went through sets the dividers' fields.
    return r.IntegerNField.has_value();
}

calc::SynthInputs synthform::inputs() const {
    const auto& f = app_.f();
    const auto& w = app_.w();
    return {txtVCOout1->text(),
            txtpfd1->text(),
            TxtCrystal1->text(),
            lblVCOdiv2->isOn(),
            f.VcoDiv2Field,
            f.ExtInductorField,
            f.TxRxField,
            w.CrystalFrequencyMHz,
            w.IntegerN,
            w.FracN,
            app_.variant().tones.divisorsFor(f.IFFilterBandwidthField)};
}

bool synthform::CmdCalculate_Click() {
    return apply(calc::CmdCalculate(inputs()));
}

void synthform::UpdatesynthF() {
    const auto& f = app_.f();
    apply(calc::UpdatesynthF({txtVCOout1->text(), txtpfd1->text(), TxtCrystal1->text(),
                              LblN->text(), LblF->text(), lblVCOdiv2->isOn(), f.ExtInductorField,
                              f.TxRxField, app_.w().RDivider},
                             limits_));
}

void synthform::stepFraction(bool up) {
    const auto step = calc::stepFraction(LblN->text(), LblF->text(), up);
    if (!step)
        return; // no calculation since the window was loaded
    const auto& f = app_.f();
    // N and F change only through the fraction-step path, so a step the band
    // check rejects leaves them as they were.
    apply(calc::UpdatesynthF({txtVCOout1->text(), txtpfd1->text(), TxtCrystal1->text(),
                              step->nCaption, step->fCaption, lblVCOdiv2->isOn(),
                              f.ExtInductorField, f.TxRxField, app_.w().RDivider},
                             limits_));
}

void synthform::cmdfdown_Click() {
    stepFraction(false);
}

void synthform::CmdFup_Click() {
    stepFraction(true);
}

void synthform::returnToPanel_Click() {
    // In a settings import (a new direction plans the synthesizer again) the deviation and the
    // rate planned here are those in force before the file's own, which the import plans at its
    // end and then says what they make of the set-up: what is said here is not the import's.
    const platform::MessageService::Drop replaced(app_.messages(), importing_.has_value());
    unload();
    app_.main().TxtFSKdev_Change();
    app_.UpdateAllRegisterLabels();
}

void synthform::lblVCOdiv2_Change() {
    app_.f().VcoDiv2Field = lblVCOdiv2->isOn() ? DivideBy2On : 0;
    app_.UpdateAllRegisterLabels();
}

evalkit::SynthesizerImport synthform::applySettingsEntries(const calc::SynthesizerPlan& p,
                                                           const SettingsFollowUps& next) {
    if (p.divideBy2) {
        lblVCOdiv2->setOn(*p.divideBy2);
        app_.f().VcoDiv2Field = *p.divideBy2 ? DivideBy2On : 0;
    }
    evalkit::SynthesizerImport import = evalkit::putSynthesizerEntries(entryBoxes(), p.entries);
    import.given = asKept(evalkit::synthesizerEntries(entryBoxes()));
    importing_ = SettingsImport{next, import};
    return import;
}

bool synthform::calculateSettings(calc::KeyReader& r, const evalkit::SynthesizerImport& import,
                                  const SettingsFollowUps& next) {
    importing_ = SettingsImport{next, import};
    const calc::SynthResult plan = calc::CmdCalculate(inputs());
    const std::optional<platform::Message> refusal = followUpRefusal(plan);
    // A direction planned after this plans from the boxes as they then stand.
    importing_->entries.reset();
    if (plan.IntegerNField && !refusal)
        return apply(plan);
    // Nothing of it is kept (not even the tones and the scaling of a channel it could not
    // plan): its messages say why.
    evalkit::showSynthesizerPlan(app_, plan.messages, refusal);
    const CorvaneWorking& w = app_.w();
    evalkit::refuseSynthesizerImport(r, import, entryBoxes(),
                                     {w.RfFrequencyMHz, w.PfdFrequencyMHz, w.CrystalFrequencyMHz},
                                     calc::RfToleranceMHz);
    return false;
}

void synthform::takeSavedFraction(const evalkit::calc::SavedChannel& saved) {
    const auto& f = app_.f();
    const calc::SynthResult step =
        calc::UpdatesynthF({txtVCOout1->text(), txtpfd1->text(), TxtCrystal1->text(),
                            platform::numberText(saved.n), platform::numberText(saved.f),
                            lblVCOdiv2->isOn(), f.ExtInductorField, f.TxRxField, app_.w().RDivider},
                           limits_);
    if (!step.IntegerNField || !step.RfFrequencyMHz || !step.PfdFrequencyMHz)
        return;
    // One count of F at the channel: half as much with the divide-by-2.
    const bool divideBy2 = step.VcoDiv2Field.value_or(f.VcoDiv2Field) == DivideBy2On;
    const double countMHz = *step.PfdFrequencyMHz / FracModulus / (divideBy2 ? 2 : 1);
    // A fraction that is not the file's channel, or that the set-up cannot follow, is simply
    // not used: the plan from the frequency stands.
    if (!evalkit::calc::givesSavedChannel(saved, *step.RfFrequencyMHz, countMHz) ||
        followUpRefusal(step))
        return;
    apply(step);
}

void synthform::endSettingsImport() {
    importing_.reset();
}

calc::SynthesizerRecord synthform::settingsInForce() const {
    // A box whose frequency the last calculation did not keep is written as it kept it.
    const CorvaneWorking& w = app_.w();
    return {evalkit::frequencyInForce(txtVCOout1, w.RfFrequencyMHz, calc::RfToleranceMHz,
                                      platform::formatNumber(w.RfFrequencyMHz, u".000000")),
            evalkit::frequencyInForce(TxtCrystal1, w.CrystalFrequencyMHz, 5e-6,
                                      platform::formatSingle(w.CrystalFrequencyMHz, u".000000"))};
}

} // namespace corvane
