#pragma once
// The channel as a settings file saves it: the frequency as the synthesizer window shows it,
// and beside it the integer and fractional dividers the chip was programmed with ([Tx] INT and
// [Tx] FRAC). An import plans the channel from the frequency, as the window's Calculate does;
// but the frequency is written to a few decimals and the calculation rounds the remainder
// above N further still, so where one count of the fraction is finer than that (a PFD below a
// few MHz), or the fraction was stepped with the window's arrows, the frequency alone may give
// another count than the one saved. The file's own dividers say which count it was: they are
// taken when they hold the integer divider the plan chose and a fraction that gives the file's
// frequency back; otherwise they change nothing (the other tools' files load as they always
// did).
#include "evalkit/calc/settingskeys.h"

#include <QString>

#include <optional>

namespace evalkit::calc {

struct SavedChannel {
    QString frequencyText; // [Tx] Frequency as written
    int n = 0;             // [Tx] INT
    int f = 0;             // [Tx] FRAC
};

// The frequency and the two dividers, when the frequency reads as a number and both dividers
// are whole numbers within their fields (N from 0 to `maxN`, F from 0 to `fracModulus` - 1);
// nothing otherwise. Nothing is noted for the import's summary, whatever they hold: the plan
// comes from the frequency, and these only tell which of its fractions was saved.
std::optional<SavedChannel> savedChannel(const KeyReader& r, int maxN, int fracModulus);

// The saved channel, when its dividers are others than the plan's (`plannedN`, `plannedF`,
// counted as the file counts them) and its N is the plan's or a neighbour of it (a fraction
// stepped past 0 or past its last count); nothing otherwise (the plan already holds the file's
// dividers, or they belong to another channel).
std::optional<SavedChannel> anotherFraction(const std::optional<SavedChannel>& saved, int plannedN,
                                            int plannedF);

// Whether the channel the saved dividers give (`channelMHz`, as the window keeps it) is the
// file's frequency as a save writes it: the same text at 5 decimals, or within half of one
// count of the fraction (`countMHz`, one count's step at the channel).
bool givesSavedChannel(const SavedChannel& saved, double channelMHz, double countMHz);

} // namespace evalkit::calc
