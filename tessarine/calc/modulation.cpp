#include "tessarine/calc/modulation.h"

#include "evalkit/calc/deviationcount.h"
#include "evalkit/calc/gaussian.h"
#include "evalkit/calc/limitwarning.h"
#include "evalkit/calc/takenrange.h"
#include "platform/core/numbers.h"

#include <array>
#include <cmath>

namespace tessarine::calc {

namespace {

constexpr std::array<int32_t, 5> Schemes{SchemeFsk, SchemeGfsk, SchemeAsk, SchemeOok, SchemeGook};
constexpr int MaxModControl = 7;
// The deviation box has no length of its own: a line edit's.
constexpr int MaxTextLength = 32767;

QString threePlaces(double v) {
    return platform::formatNumber(v, u"#0.000");
}

// The count of a deviation, when it fits the field.
std::optional<evalkit::calc::DeviationCount> fittingCount(double kHz, float PfdFrequencyMHz) {
    const std::optional<evalkit::calc::DeviationCount> c =
        evalkit::calc::deviationCount(kHz, PfdFrequencyMHz, DeviationStepsPerPfd, false);
    if (!c || c->count > MaxDeviationCount)
        return std::nullopt;
    return c;
}

// The entries whose count fits the field, from 0 up to the one that rounds to 511 steps;
// nothing without a PFD to step in.
std::optional<evalkit::calc::TakenRange> takenDeviations(float PfdFrequencyMHz) {
    const float step = evalkit::calc::deviationStepHz(PfdFrequencyMHz, DeviationStepsPerPfd);
    if (!std::isfinite(step) || !(step > 0))
        return std::nullopt;
    const double beyond = (MaxDeviationCount + 1) * static_cast<double>(step) / 1000.0;
    return evalkit::calc::takenRange(
        [PfdFrequencyMHz](double kHz) { return fittingCount(kHz, PfdFrequencyMHz).has_value(); }, 0,
        beyond, MaxTextLength);
}

} // namespace

std::optional<int32_t> modulationSchemeField(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(Schemes.size()))
        return std::nullopt;
    return Schemes[static_cast<std::size_t>(listIndex)];
}

QString deviationAccepts(float PfdFrequencyMHz) {
    const QString box = QStringLiteral("Desired deviation in kHz: ");
    const std::optional<evalkit::calc::TakenRange> range = takenDeviations(PfdFrequencyMHz);
    if (!range)
        return box + QStringLiteral("none at this PFD frequency");
    QString accepts = box + QStringLiteral("a number ") + evalkit::calc::rangeText(*range) +
                      QStringLiteral(" at this set-up");
    // Within half a step of 0 the count is 0: taken, and the carrier goes out undeviated.
    const std::optional<double> zeroTo = evalkit::calc::largestZeroCountEntry(
        [PfdFrequencyMHz](double kHz) {
            const auto c = fittingCount(kHz, PfdFrequencyMHz);
            return c && c->count == 0;
        },
        evalkit::calc::deviationStepHz(PfdFrequencyMHz, DeviationStepsPerPfd), MaxTextLength);
    if (range->from == 0 && zeroTo)
        accepts +=
            QStringLiteral(" (") + evalkit::calc::zeroCountText(*zeroTo) + QStringLiteral(")");
    return accepts;
}

std::optional<QString> largestDeviationEntry(float PfdFrequencyMHz) {
    const std::optional<evalkit::calc::TakenRange> range = takenDeviations(PfdFrequencyMHz);
    if (!range)
        return std::nullopt;
    return evalkit::calc::endText(range->to);
}

DeviationResult planDeviation(const DeviationInputs& in) {
    DeviationResult r;
    if (in.ModulationSchemeField != SchemeFsk)
        return r;
    // Without a PFD there is no step to count in, and the entry is not at fault.
    const float step = platform::toSingle(double{in.PfdFrequencyMHz} * 1e6 / DeviationStepsPerPfd);
    if (!std::isfinite(step) || !(step > 0))
        return r;
    std::optional<evalkit::calc::DeviationCount> count;
    if (const std::optional<double> kHz = platform::textToNumber(in.text))
        count =
            evalkit::calc::deviationCount(*kHz, in.PfdFrequencyMHz, DeviationStepsPerPfd, false);
    // No count (no number, or a negative one), or one above 511 that would reach into the
    // neighbouring fields.
    if (!count || count->count > MaxDeviationCount) {
        r.refusal = deviationAccepts(in.PfdFrequencyMHz);
        if (count)
            r.setUpRefusal = evalkit::calc::aboveMaximumWarning(
                QStringLiteral("Deviation count"), static_cast<double>(count->count),
                MaxDeviationCount,
                QStringLiteral("Please lower the deviation or raise the PFD frequency"));
        const int32_t held = (in.TxDeviationField >> 11) & MaxDeviationCount;
        r.actualDeviation =
            threePlaces(held * static_cast<double>(step) / 1000.0) + QStringLiteral(" kHz");
        return r;
    }
    r.DeviationStepHz = count->DeviationStepHz;
    r.TxDeviationField = static_cast<int32_t>(count->count) << 11;
    r.actualDeviation = threePlaces(count->actualKHz) + QStringLiteral(" kHz");
    return r;
}

GaussianResult planGaussian(const GaussianInputs& in) {
    GaussianResult r;
    // The mod control (no selection counts as 0) and the index counter's count.
    const int m =
        in.modControlIndex >= 0 && in.modControlIndex <= MaxModControl ? in.modControlIndex : 0;
    const int32_t c = evalkit::calc::indexCounter(in.indexCountIndex).value_or(0);
    // The divider, held to its limits (the box then shows the limit); one that is no number,
    // or no whole one, changes nothing: the chip would take another number than the box shows.
    const std::optional<double> entry = platform::textToNumber(in.dividerText);
    const std::optional<evalkit::calc::GaussianDivider> divider =
        evalkit::calc::gaussianDivider(in.dividerText);
    if (!divider || (entry && std::isfinite(*entry) && *entry != std::trunc(*entry))) {
        r.refusal = DividerAcceptsText;
        return r;
    }
    const int32_t d = divider->divider;
    if (divider->limited)
        r.dividerAtLimit = platform::numberText(d);
    // Without an index count there is nothing more to plan.
    if (c <= 0)
        return r;
    // The deviation field holds the divider; GOOK keeps mod control 0.
    r.TxDeviationField = d << 11;
    r.GfskModControlField = in.ModulationSchemeField == SchemeGook ? 0 : int32_t{m} << 20;
    r.GfskIndexCounterField = int32_t{in.indexCountIndex} << 23;
    // The deviation and the data rate these settings give at this PFD.
    const double pfd = in.PfdFrequencyMHz;
    const double deviationKHz = evalkit::calc::gaussianDeviationKHz(pfd, m, false);
    const double rateKbps = evalkit::calc::gaussianDataRateKbps(pfd, d, c);
    // Only GFSK shows its deviation, in the label and in the entry.
    if (in.ModulationSchemeField == SchemeGfsk) {
        r.actualDeviation = threePlaces(deviationKHz) + QStringLiteral(" kHz");
        r.deviationEntry = threePlaces(deviationKHz);
    }
    // The data rate, for GFSK and GOOK alike.
    r.dataRate = threePlaces(rateKbps) + QStringLiteral(" kbps");
    return r;
}

QString settingText(int level) {
    return QStringLiteral("Setting ") + platform::strText(level);
}

AskDataLabels askDataLabels(int32_t DataInvertField) {
    if (DataInvertField != 0)
        return {QStringLiteral("Data = 0"), QStringLiteral("Data = 1")};
    return {QStringLiteral("Data = 1"), QStringLiteral("Data = 0")};
}

} // namespace tessarine::calc
