// A set-up saved loads back into a fresh start: every word and every front-panel control.
#include "roundtrips.h"

#include <QTemporaryDir>

TEST(RoundTrip, EverySetUpLoadsBackIntoAFreshStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    corvanetest::expectEveryRoundTripLoadsBack<corvane::CorvaneApp>(folder.path());
}
