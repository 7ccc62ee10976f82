// The front panel's part of the settings file.
#include "evalkit/calc/gaussian.h"
#include "evalkit/settingsfile.h"
#include "platform/core/numbers.h"
#include "platform/entrymark.h"
#include "tessarine/calc/modulation.h"
#include "tessarine/frontpanel.h"
#include "tessarine/tessarineapp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace tessarine {

using evalkit::setIndex;
using evalkit::setValue;

void Main::applyChargePump(const calc::FrontPanelPlan& p) {
    setIndex(cmbIcp, p.icp);
}

void Main::applyModulation(const calc::FrontPanelPlan& p, calc::KeyReader& r) {
    if (!p.scheme)
        return;
    cmbModulation->setCurrentIndex(*p.scheme);
    // The synthesizer's follow-ups counted the FSK deviation in force at the file's PFD before
    // the file's scheme came in; under another scheme that count is not acted on, and the
    // hidden box keeps no refusal of it (FSK chosen later counts it again).
    if (*p.scheme != calc::FskItem && platform::isMarkedRefused(TxtFSKdev))
        TxtFSKdev_Change();
    switch (*p.scheme) {
    case calc::FskItem:
        if (p.deviation) {
            // A count that does not fit the field at the PFD planned is left out, with the
            // limit it meets.
            const calc::DeviationResult d = calc::planDeviation(
                {*p.deviation, app_.f().ModulationSchemeField, app_.w().PfdFrequencyMHz});
            if (d.TxDeviationField)
                TxtFSKdev->setText(*p.deviation);
            else
                r.skip(calc::keys::Deviation, d.setUpRefusal ? d.setUpRefusal->text : QString());
        }
        setValue(paLevel, p.paLevel);
        break;
    case calc::GfskItem:
    case calc::GookItem:
        setIndex(cmbIndexCount, p.gaussian.indexCount);
        if (p.gaussian.divider)
            txtDivider->setText(*p.gaussian.divider);
        setIndex(cmbModCtrl, p.gaussian.modControl);
        setValue(paLevel, p.paLevel);
        FnUpdateGaussian();
        break;
    case calc::AskItem:
        setValue(paLevelLow, p.paLevelLow);
        setValue(paLevel, p.paLevel);
        break;
    case calc::OokItem:
        setValue(paLevel, p.paLevel);
        break;
    default:
        break;
    }
}

calc::FollowingSetUp Main::followingSetUp(const calc::FrontPanelPlan& p) const {
    // The scheme the import chooses, or the one in force; in FSK the file's deviation, or the
    // one in force.
    calc::FollowingSetUp next{p.scheme.value_or(cmbModulation->currentIndex()),
                              platform::textInForce(TxtFSKdev)};
    if (next.scheme == calc::FskItem && p.deviation)
        next.deviation = *p.deviation;
    return next;
}

calc::FrontPanelRecord Main::settingsInForce() const {
    // Each list as its field holds it: a list without a choice shows its design text, and its
    // field holds what is in force.
    auto& store = app_.store();
    const auto item = [&store](const QComboBox* list, std::string_view field,
                               const std::vector<int>& codes = {}) {
        return evalkit::itemOfField(list, store, field, codes).value_or(list->currentIndex());
    };
    calc::FrontPanelRecord r;
    r.modulation =
        evalkit::textOfField(cmbModulation, store, "ModulationSchemeField", calc::SchemeCodes);
    r.scheme = item(cmbModulation, "ModulationSchemeField", calc::SchemeCodes);
    r.icp = evalkit::indexOfField(cmbIcp, store, "ChargePumpField");
    r.paLevel = evalkit::valueText(paLevel);
    r.paLevelLow = evalkit::valueText(paLevelLow);
    r.deviation = platform::textInForce(TxtFSKdev);
    r.indexCount = item(cmbIndexCount, "GfskIndexCounterField");
    r.indexCountIndex = platform::numberText(r.indexCount);
    // The number the chip takes from the box ("1e1" is 10), as a whole number.
    r.divider = platform::textInForce(txtDivider);
    if (const std::optional<evalkit::calc::GaussianDivider> d =
            evalkit::calc::gaussianDivider(r.divider))
        r.divider = platform::numberText(d->divider);
    r.modControl = evalkit::indexOfField(cmbModCtrl, store, "GfskModControlField");
    return r;
}

} // namespace tessarine
