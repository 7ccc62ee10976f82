#include "evalkit/calc/synthsaved.h"

#include "platform/core/numbers.h"

#include <cmath>

namespace evalkit::calc {

namespace {

// A whole number from `low` to `high`, as the save writes one ("44"); nothing for any other
// text.
std::optional<int> wholeNumber(const KeyReader& r, const Key& k, int low, int high) {
    const std::optional<QString> text = r.text(k);
    if (!text)
        return std::nullopt;
    const std::optional<double> v = platform::textToNumber(*text);
    if (!v || !std::isfinite(*v) || std::floor(*v) != *v || *v < low || *v > high)
        return std::nullopt;
    return static_cast<int>(*v);
}

QString atFiveDecimals(double mhz) {
    return platform::formatNumber(mhz, u"#0.00000");
}

} // namespace

std::optional<SavedChannel> savedChannel(const KeyReader& r, int maxN, int fracModulus) {
    const std::optional<QString> frequency = r.text(keys::Frequency);
    if (!frequency || !platform::textToNumber(*frequency))
        return std::nullopt;
    const std::optional<int> n = wholeNumber(r, keys::Int, 0, maxN);
    const std::optional<int> f = wholeNumber(r, keys::Frac, 0, fracModulus - 1);
    if (!n || !f)
        return std::nullopt;
    return SavedChannel{*frequency, *n, *f};
}

std::optional<SavedChannel> anotherFraction(const std::optional<SavedChannel>& saved, int plannedN,
                                            int plannedF) {
    // A fraction stepped past 0 or past its last count lands in the neighbouring N: the channel
    // is the same, so the file's own N is taken with it.
    if (!saved || std::abs(saved->n - plannedN) > 1 ||
        (saved->n == plannedN && saved->f == plannedF))
        return std::nullopt;
    return saved;
}

bool givesSavedChannel(const SavedChannel& saved, double channelMHz, double countMHz) {
    const std::optional<double> file = platform::textToNumber(saved.frequencyText);
    if (!file || !std::isfinite(*file) || !std::isfinite(channelMHz))
        return false;
    return atFiveDecimals(*file) == atFiveDecimals(channelMHz) ||
           std::abs(*file - channelMHz) <= countMHz / 2;
}

} // namespace evalkit::calc
