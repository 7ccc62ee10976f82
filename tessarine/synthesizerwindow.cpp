#include "tessarine/synthesizerwindow.h"

#include "evalkit/clockoutwindow.h"
#include "evalkit/synthesizerwindow.h"
#include "platform/core/numbers.h"
#include "platform/listchoice.h"
#include "platform/named.h"
#include "tessarine/calc/modulation.h"
#include "tessarine/frontpanel.h"
#include "tessarine/tessarineapp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessarine {

namespace {

using platform::named;

QLabel* label(const char* name, const QString& text) {
    return platform::namedLabel(name, text);
}

} // namespace

synthform::synthform(TessarineApp& app) : app_(app) {
    setObjectName(QLatin1String(DesignName));
    setWindowTitle(QStringLiteral("RF Output Frequency"));
    txtVCOout1 = named(new QLineEdit, "txtVCOout1");
    txtpfd1 = named(new QLineEdit, "txtpfd1");
    TxtCrystal1 = named(new QLineEdit, "TxtCrystal1");
    optDoubler = named(new QCheckBox(QStringLiteral("Doubler")), "optDoubler");
    cmbVCODivide = platform::namedList(
        "cmbVCODivide", {QStringLiteral("NO VCO Divider"), QStringLiteral("Divide by 2"),
                         QStringLiteral("Divide by 4"), QStringLiteral("Divide by 8")});
    CmdCalculate = platform::namedButton("CmdCalculate", QStringLiteral("Calculate"));
    CmdCalculate->setToolTip(QStringLiteral("This will update the values on screen and "
                                            "internally. It does not write to the parallel port."));
    CmdCalculate->setDefault(true);
    returnToPanel = platform::namedButton("Command1", QStringLiteral("Return to Front Panel"));
    returnToPanel->setToolTip(
        QStringLiteral("This will return you to the front panel with nothing written yet"));
    cmdfdown = named(new QToolButton, "cmdfdown");
    cmdfdown->setArrowType(Qt::DownArrow);
    cmdfdown->setToolTip(QStringLiteral("F - 1"));
    CmdFup = named(new QToolButton, "CmdFup");
    CmdFup->setArrowType(Qt::UpArrow);
    CmdFup->setToolTip(QStringLiteral("F + 1"));
    LblR = label("LblR", QString());
    LblN = label("LblN", QString());
    LblF = label("LblF", QString());
    Lblprescaler1 = label("Lblprescaler1", QString());
    for (QLabel* l : {LblR, LblN, LblF})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("88888")));

    auto prompt = [](const char* name, const QString& text, QWidget* buddy) {
        QLabel* l = label(name, text);
        l->setBuddy(buddy);
        return l;
    };
    auto* entries = new QGroupBox(QStringLiteral("Frequencies"));
    auto* entryGrid = new QGridLayout(entries);
    entryGrid->addWidget(
        prompt("Label1", QStringLiteral("Enter Desired RF Channel Frequency (MHz):"), txtVCOout1),
        0, 0);
    entryGrid->addWidget(txtVCOout1, 0, 1);
    entryGrid->addWidget(
        prompt("Label2", QStringLiteral("Enter PFD Reference Frequency (MHz):"), txtpfd1), 1, 0);
    entryGrid->addWidget(txtpfd1, 1, 1);
    entryGrid->addWidget(
        prompt("Label3", QStringLiteral("Enter the Crystal Frequency (MHz)"), TxtCrystal1), 2, 0);
    entryGrid->addWidget(TxtCrystal1, 2, 1);
    entryGrid->addWidget(optDoubler, 3, 1);
    entryGrid->addWidget(new QLabel(QStringLiteral("Output Divider")), 4, 0);
    entryGrid->addWidget(cmbVCODivide, 4, 1);

    auto* dividers = new QGroupBox(QStringLiteral("Dividers"));
    auto* dividerGrid = new QGridLayout(dividers);
    dividerGrid->addWidget(label("Label4", QStringLiteral("R:")), 0, 0);
    dividerGrid->addWidget(LblR, 0, 1);
    dividerGrid->addWidget(label("Label5", QStringLiteral("N: (integer)")), 1, 0);
    dividerGrid->addWidget(LblN, 1, 1);
    dividerGrid->addWidget(label("Label6", QStringLiteral("F:")), 2, 0);
    dividerGrid->addWidget(LblF, 2, 1);
    dividerGrid->addWidget(new QLabel(QStringLiteral("/")), 2, 2);
    dividerGrid->addWidget(label("Label7", QStringLiteral("4096")), 2, 3);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(CmdFup);
    arrows->addWidget(cmdfdown);
    dividerGrid->addLayout(arrows, 1, 4, 2, 1);
    dividerGrid->addWidget(label("Label8", QStringLiteral("Prescaler")), 3, 0);
    dividerGrid->addWidget(Lblprescaler1, 3, 1);
    dividerGrid->setColumnStretch(5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdCalculate);
    buttons->addStretch();
    buttons->addWidget(returnToPanel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(entries);
    layout->addWidget(dividers);
    layout->addLayout(buttons);

    connect(CmdCalculate, &QPushButton::clicked, this, &synthform::cmdCalculate_Click);
    connect(cmdfdown, &QToolButton::clicked, this, &synthform::cmdfdown_Click);
    connect(CmdFup, &QToolButton::clicked, this, &synthform::CmdFup_Click);
    connect(returnToPanel, &QPushButton::clicked, this, &synthform::returnToPanel_Click);
    connect(optDoubler, &QCheckBox::toggled, this, &synthform::optDoubler_Click);
    platform::onChoice(cmbVCODivide, this, &synthform::cmbVCODivide_Click);
}

void synthform::Form_Load() {
    auto& w = app_.w();
    const auto& f = app_.f();
    txtVCOout1->setText(calc::boxText(w.RfFrequencyMHz));
    txtpfd1->setText(calc::boxText(w.PfdFrequencyMHz));
    TxtCrystal1->setText(calc::boxText(w.CrystalFrequencyMHz));
    // Only the working values: the register fields keep the last plan.
    w.IntegerN = calc::FormLoadIntegerN;
    w.FracN = calc::FormLoadFracN;
    showPrescaler();
    // The doubler of the plan in force; a tick that no calculation took went with the window.
    optDoubler->setChecked(f.DoublerField != 0);
    optDoubler_Click();
    if (const std::optional<int> index = calc::vcoDivideIndex(f.VcoDivideField))
        cmbVCODivide->setCurrentIndex(*index);
    noteInForce();
}

void synthform::showPrescaler() {
    Lblprescaler1->setText(calc::prescalerText(app_.f().PrescalerField));
}

void synthform::showEvent(QShowEvent* event) {
    showPrescaler();
    platform::Form::showEvent(event);
}

calc::SynthInputs synthform::inputs() const {
    return {txtVCOout1->text(), txtpfd1->text(), TxtCrystal1->text(), app_.w().DoublerFactor,
            app_.f().PrescalerField};
}

void synthform::cmdCalculate_Click() {
    apply(calc::cmdCalculate(inputs()));
}

void synthform::cmdfdown_Click() {
    apply(calc::stepFraction(inputs(), false));
}

void synthform::CmdFup_Click() {
    apply(calc::stepFraction(inputs(), true));
}

calc::FollowingSetUp synthform::followingInForce() const {
    Main& panel = app_.main();
    return {panel.cmbModulation->currentIndex(), panel.TxtFSKdev->text()};
}

std::optional<platform::Message>
synthform::followUpRefusal(const calc::SynthResult& r, const calc::FollowingSetUp& next) const {
    // In FSK the deviation is counted again in steps of the new PFD; the Gaussian settings and
    // the clock-out do not depend on it in a way that can be refused.
    if (!r.applied || next.scheme != calc::FskItem || !r.PfdFrequencyMHz ||
        *r.PfdFrequencyMHz == app_.w().PfdFrequencyMHz)
        return std::nullopt;
    return calc::planDeviation({next.deviation, calc::SchemeFsk, *r.PfdFrequencyMHz}).setUpRefusal;
}

void synthform::apply(const calc::SynthResult& r) {
    // A plan whose deviation the new PFD cannot hold is refused as a whole.
    const std::optional<platform::Message> refusal = followUpRefusal(r, followingInForce());
    const evalkit::SynthEntryBoxes boxes{txtVCOout1, txtpfd1, TxtCrystal1};
    if (r.applied && !refusal) {
        app_.show(r.messages);
        boxes.showTexts(r);
        store(r);
        return;
    }
    // Nothing of it is kept: the doubler ticked for it and the entries typed for it go back
    // to the plan in force, and the last message says what that is. A box whose entry is no
    // number is emptied for the entry to be typed again.
    std::vector<platform::Message> said = r.messages;
    if (refusal)
        said.push_back(*refusal);
    putBackInForce();
    if (r.validationFailed)
        boxes.showTexts(r);
    if (!said.empty())
        said.back().text += QStringLiteral("\n\n") + keptText();
    app_.show(said);
    boxes.focus(r.focus);
}

void synthform::store(const calc::SynthResult& r) {
    auto& f = app_.f();
    evalkit::storeSynthPlan(f, app_.w(), r);
    // The doubler goes into R with the divider planned for it.
    f.DoublerField = calc::doublerSetting(optDoubler->isChecked()).DoublerField;
    Main& panel = app_.main();
    evalkit::showFrequencyReadouts(panel.lblvcofreq, panel.lblpfd_freq, panel.lblcrystal, r);
    evalkit::showDividers(LblR, LblN, LblF, r);
    noteInForce();
    followUps();
}

bool synthform::isPlanInForce(const calc::SynthResult& r, double rfMHz) const {
    const auto& f = app_.f();
    const TessarineWorking& w = app_.w();
    return r.IntegerNField == f.IntegerNField && r.FracNField == f.FracNField &&
           r.RDividerField == f.RDividerField &&
           calc::doublerSetting(optDoubler->isChecked()).DoublerField == f.DoublerField &&
           r.PfdFrequencyMHz == w.PfdFrequencyMHz &&
           r.CrystalFrequencyMHz == w.CrystalFrequencyMHz &&
           platform::toSingle(rfMHz) == w.RfFrequencyMHz;
}

void synthform::noteInForce() {
    inForce_ = {txtVCOout1->text(), txtpfd1->text(), TxtCrystal1->text(), optDoubler->isChecked()};
}

void synthform::putBackInForce() {
    txtVCOout1->setText(inForce_.rf);
    txtpfd1->setText(inForce_.pfd);
    TxtCrystal1->setText(inForce_.crystal);
    optDoubler->setChecked(inForce_.doubler);
}

QString synthform::keptText() const {
    const TessarineWorking& w = app_.w();
    const auto mhz = [](float v) {
        return platform::formatSingle(v, u"#0.00000");
    };
    return QStringLiteral("The synthesizer is left at %1 MHz (PFD %2 MHz, crystal %3 MHz, "
                          "doubler %4).")
        .arg(mhz(w.RfFrequencyMHz), mhz(w.PfdFrequencyMHz), mhz(w.CrystalFrequencyMHz),
             app_.f().DoublerField != 0 ? QStringLiteral("on") : QStringLiteral("off"));
}

void synthform::followUps() {
    Main& panel = app_.main();
    panel.fnGuiWrite();
    // The deviation count and the Gaussian settings are counted in steps of the PFD.
    const int scheme = panel.cmbModulation->currentIndex();
    if (scheme == calc::FskItem) {
        panel.TxtFSKdev_Change();
    } else if (scheme == calc::GfskItem || scheme == calc::GookItem) {
        panel.FnUpdateGaussian();
        panel.fnGuiWrite();
    }
    // The clock-out frequency is the crystal's, divided.
    app_.frmClockOut().UpdateClockout();
    panel.fnGuiWrite();
}

void synthform::optDoubler_Click() {
    // The factor the next calculation plans with; the doubler goes into R with that plan, so
    // R never holds the doubler beside a divider planned without it.
    app_.w().DoublerFactor = calc::doublerSetting(optDoubler->isChecked()).DoublerFactor;
}

void synthform::cmbVCODivide_Click() {
    platform::assignIfSet(app_.f().VcoDivideField,
                          calc::vcoDivideField(cmbVCODivide->currentIndex()));
    app_.fnGuiWrite();
}

void synthform::returnToPanel_Click() {
    unload();
}

evalkit::SynthesizerImport synthform::applySettings(const calc::SynthesizerPlan& p) {
    // The PFD is the doubled crystal divided by R, so the calculation gives the same R back.
    const bool doubled = p.doubler.value_or(app_.w().DoublerFactor == 2);
    evalkit::SynthesizerImport import = evalkit::putSynthesizerEntries(
        {txtVCOout1, txtpfd1, TxtCrystal1}, p.entries, doubled ? 2 : 1);
    if (p.doubler)
        optDoubler->setChecked(*p.doubler);
    evalkit::setIndex(cmbVCODivide, p.vcoDivide);
    return import;
}

calc::SynthResult
synthform::withSavedFraction(const calc::SynthResult& plan,
                             const std::optional<evalkit::calc::SavedChannel>& saved,
                             const calc::FollowingSetUp& next) const {
    const std::optional<evalkit::calc::SavedChannel> other =
        evalkit::calc::anotherFraction(saved, *plan.IntegerN, *plan.FracN);
    if (!other)
        return plan;
    const calc::SynthResult step = calc::withDividers(inputs(), other->n, other->f);
    // A fraction that is not the file's channel, or that the set-up cannot follow, is simply
    // not used: the plan from the frequency stands.
    if (!step.applied ||
        !evalkit::calc::givesSavedChannel(*other, *step.RfFrequencyMHz,
                                          double{*step.PfdFrequencyMHz} / calc::FracModulus) ||
        followUpRefusal(step, next))
        return plan;
    return step;
}

void synthform::calculateSettings(calc::KeyReader& r, evalkit::SynthesizerImport import,
                                  const calc::FollowingSetUp& next,
                                  const std::optional<evalkit::calc::SavedChannel>& saved) {
    const evalkit::SynthEntryBoxes boxes{txtVCOout1, txtpfd1, TxtCrystal1};
    import.given = evalkit::synthesizerEntries(boxes);
    const calc::SynthResult plan = calc::cmdCalculate(inputs());
    const std::optional<platform::Message> refusal = followUpRefusal(plan, next);
    const double rfTolerance = import.given.pfdMHz / calc::RfStepsPerPfd;
    std::vector<calc::Key> notTaken;
    if (plan.applied && !refusal)
        notTaken = evalkit::calc::entriesNotTaken(
            import.entries, import.given,
            {*plan.RfFrequencyMHz, *plan.PfdFrequencyMHz, *plan.CrystalFrequencyMHz}, rfTolerance);
    if (plan.applied && !refusal && notTaken.empty()) {
        const calc::SynthResult taken = withSavedFraction(plan, saved, next);
        // Its warnings go into the import's message.
        app_.show(taken.messages);
        // A file of the plan in force (saved as the program started, where the panel shows the
        // frequency entered rather than the channel reached) leaves the panel as it is, so
        // that the file loads back to what was shown when it was saved.
        if (isPlanInForce(taken, import.given.rfMHz)) {
            putBackInForce();
            return;
        }
        boxes.showTexts(taken);
        store(taken);
        return;
    }
    // Refused whole: each entry that differs from the plan in force is named, with the words
    // that refused or corrected it.
    const TessarineWorking& w = app_.w();
    const QString why = calc::importRefusalReason(plan, refusal);
    for (const calc::Key& k : evalkit::calc::entriesNotTaken(
             import.entries, import.given,
             {w.RfFrequencyMHz, w.PfdFrequencyMHz, w.CrystalFrequencyMHz}, rfTolerance))
        r.skip(k, why);
    if (optDoubler->isChecked() != inForce_.doubler)
        r.skip(calc::keys::RefDoubler, why);
    putBackInForce();
}

calc::SynthesizerRecord synthform::settingsInForce() const {
    // Boxes whose frequencies the last calculation did not keep are written as it kept them.
    const TessarineWorking& w = app_.w();
    return {evalkit::frequencyInForce(txtVCOout1, w.RfFrequencyMHz,
                                      w.PfdFrequencyMHz / calc::RfStepsPerPfd,
                                      calc::boxText(w.RfFrequencyMHz)),
            evalkit::frequencyInForce(TxtCrystal1, w.CrystalFrequencyMHz, 5e-6,
                                      calc::boxText(w.CrystalFrequencyMHz)),
            // The divider as its field holds it, also while the list shows no choice.
            calc::vcoDivideIndex(app_.f().VcoDivideField).value_or(cmbVCODivide->currentIndex())};
}

} // namespace tessarine
