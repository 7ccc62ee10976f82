// The channel a settings file saves beside its frequency: its dividers read as the save writes
// them, without a word in the import's summary, and held against the frequency.
#include "evalkit/calc/synthsaved.h"
#include "tests/qtprinters.h"

#include <gtest/gtest.h>

using namespace evalkit::calc;

namespace {

platform::ProfileDocument document(const char* tx) {
    return platform::ProfileDocument::parse(QByteArray("[Tx]\r\n") + tx);
}

} // namespace

// Both dividers whole numbers within their fields, beside a frequency that is a number; any
// other file gives nothing, and the summary names none of them either way.
TEST(SavedChannel, TheDividersAsTheSaveWritesThem) {
    const struct {
        const char* tx;
        bool read;
    } cases[] = {
        {"Frequency=868.30109\r\nINT=254\r\nFRAC=10511\r\n", true},
        {"Frequency=868.3\r\nINT=0\r\nFRAC=32767\r\n", true},
        {"Frequency=868.3\r\nINT=254\r\n", false},
        {"Frequency=868.3\r\nFRAC=10511\r\n", false},
        {"INT=254\r\nFRAC=10511\r\n", false},
        {"Frequency=abc\r\nINT=254\r\nFRAC=10511\r\n", false},
        {"Frequency=868.3\r\nINT=256\r\nFRAC=10511\r\n", false},
        {"Frequency=868.3\r\nINT=-1\r\nFRAC=10511\r\n", false},
        {"Frequency=868.3\r\nINT=254\r\nFRAC=32768\r\n", false},
        {"Frequency=868.3\r\nINT=254\r\nFRAC=10511.5\r\n", false},
        {"Frequency=868.3\r\nINT=254\r\nFRAC=12abc\r\n", false},
        {"Frequency=868.3\r\nINT=254\r\nFRAC=\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tx);
        const platform::ProfileDocument d = document(c.tx);
        KeyReader r(d);
        const std::optional<SavedChannel> saved = savedChannel(r, 255, 32768);
        EXPECT_EQ(saved.has_value(), c.read);
        EXPECT_EQ(r.summary(QStringLiteral("f.txt")), QString());
    }
}

// Only another fraction of the planned N counts; the channel it gives is the file's when it
// shows the same at 5 decimals, or lies within half a count of it (which the 5 decimals cannot
// tell apart below a count of 10 Hz).
TEST(SavedChannel, AnotherFractionThatGivesTheFilesFrequencyBack) {
    const SavedChannel saved{QStringLiteral("433.920408"), 254, 3946};
    EXPECT_TRUE(anotherFraction(saved, 254, 3947).has_value());
    EXPECT_FALSE(anotherFraction(saved, 254, 3946).has_value());
    // The neighbouring N (a fraction stepped past 0 or past its last count) is the file's
    // too; one further is another channel.
    EXPECT_TRUE(anotherFraction(saved, 253, 3947).has_value());
    EXPECT_TRUE(anotherFraction(saved, 255, 0).has_value());
    EXPECT_FALSE(anotherFraction(saved, 252, 3947).has_value());
    EXPECT_FALSE(anotherFraction(std::nullopt, 254, 3947).has_value());

    const struct {
        double channelMHz, countMHz;
        bool gives;
    } cases[] = {
        {433.920408, 52e-6, true},  {433.920433, 52e-6, true}, // within half a count
        {433.920436, 52e-6, false},                            // beyond it, and another text
        {433.920412, 2e-6, true}, // beyond half a count, the same text at 5 decimals
        {433.920416, 2e-6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channelMHz);
        EXPECT_EQ(givesSavedChannel(saved, c.channelMHz, c.countMHz), c.gives);
    }
}
