// The front panel's part of the settings file.
#include "corvane/corvaneapp.h"
#include "corvane/frontpanel.h"
#include "evalkit/settingsfile.h"
#include "platform/entrymark.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace corvane {

using evalkit::setIndex;
using evalkit::setText;
using evalkit::setValue;

void Main::applyVcoChoice(const calc::FrontPanelPlan& p) {
    setIndex(cmbVCO, p.vcoChoice);
}

void Main::applyChargePump(const calc::FrontPanelPlan& p) {
    setIndex(cmbIcp, p.icp);
}

bool Main::applyDirection(const calc::FrontPanelPlan& p) {
    // A new direction plans from the synthesizer's boxes as they stand, as its option does for
    // the user (and the synthesizer window goes as after that plan).
    if (!p.transmit)
        return true;
    const QScopedValueRollback<bool> fromFile(directionFromFile_, true);
    (*p.transmit ? optTx : optRx)->setChecked(true);
    return optTx->isChecked() == *p.transmit;
}

void Main::applyModulation(const calc::FrontPanelPlan& p) {
    // The deviation and the scheme plan the receiver clocks again with the rate in force,
    // before the file's own rate goes in: what those plans say of a rate the file's then
    // replaces is not the import's to say.
    std::vector<platform::Message> said;
    if (p.modulation) {
        const platform::MessageService::Hold hold(app_.messages(), said);
        {
            // What the receiver makes of the deviation is told at the import's end, when the
            // rest of the set-up it is planned with (the demodulator, the rate) is in. It is
            // planned also when the box shows the file's text already: the synthesizer plan may
            // have moved the PFD it is counted at, which the scheme's plan then uses.
            const QScopedValueRollback<bool> quiet(deviationFromFile_, true);
            setText(TxtFSKdev, p.deviation, [this] { TxtFSKdev_Change(); });
        }
        setValue(paLevel, p.paLevel);
        // Its handler runs also when the list shows the file's scheme already: it chooses the
        // scheme's demodulator and plans the receiver clocks with it, as it did before the file's
        // demodulator was chosen in the saving program.
        setIndex(cmbModulation, p.modulation, [this] { cmbModulation_Click(); });
    }
    setText(txtDatarate, p.rate);
    if (!p.rate || platform::isMarkedRefused(txtDatarate))
        app_.show(said);
    if (calc::isRaisedCosine(cmbModulation->currentIndex()))
        setIndex(gaussianAlpha, p.alpha);
}

void Main::applyIfBandwidth(const calc::FrontPanelPlan& p) {
    setIndex(cmbIFBW, p.ifBandwidth);
}

void Main::applyDemodulator(const calc::FrontPanelPlan& p) {
    setIndex(cmbDemod, p.demod);
}

void Main::finishSettingsImport(calc::KeyReader& r, const calc::FrontPanelPlan& p) {
    // What the receiver makes of the deviation is named with the rate below.
    const QScopedValueRollback<bool> quiet(deviationFromFile_, true);
    TxtFSKdev_Change();
    txtDatarate_Change();
    // A box that refused the file's entry at the set-up the import made names its key, with why
    // (what the box takes, or why the set-up gives the rate no plan), and plans its entry in
    // force again at that set-up: the box shows what the fields hold.
    if (p.deviation && platform::isMarkedRefused(TxtFSKdev)) {
        r.skip(calc::keys::Deviation, platform::refusalAccepts(TxtFSKdev));
        TxtFSKdev->setText(platform::textInForce(TxtFSKdev));
    }
    if (p.rate && platform::isMarkedRefused(txtDatarate)) {
        const std::optional<platform::Message> setUp = planDataRate().setUpRefusal;
        r.skip(calc::keys::BaudRate, setUp ? setUp->text : platform::refusalAccepts(txtDatarate));
        txtDatarate->setText(platform::textInForce(txtDatarate));
    }
}

int Main::modulationChoice() const {
    return cmbModulation->currentIndex();
}

QString Main::dataRateInForce() const {
    return platform::textInForce(txtDatarate);
}

calc::FrontPanelRecord Main::settingsInForce() const {
    // Each list as its field holds it: a list the start-up leaves without a choice shows its
    // design text, and its field holds the start-up value.
    auto& store = app_.store();
    const auto item = [&store](const QComboBox* list, std::string_view field) {
        return evalkit::itemOfField(list, store, field).value_or(list->currentIndex());
    };
    calc::FrontPanelRecord r;
    r.vcoChoice = item(cmbVCO, "ExtInductorField");
    r.modulation = evalkit::textOfField(cmbModulation, store, "ModulationSchemeField");
    r.modulationIndex = item(cmbModulation, "ModulationSchemeField");
    r.receive = optRx->isChecked();
    r.paLevel = evalkit::valueText(paLevel);
    r.deviationShown = Lblfskdev->text();
    r.ifBandwidth = evalkit::indexOfField(cmbIFBW, store, "IFFilterBandwidthField");
    r.demod = evalkit::indexOfField(cmbDemod, store, "DemodTypeField");
    r.icp = evalkit::indexOfField(cmbIcp, store, "ChargePumpField");
    r.alpha = item(gaussianAlpha, "RcAlphaField");
    return r;
}

} // namespace corvane
