// A set-up saved loads back into a fresh start of Corvane-N, with its own bandwidths and tones:
// every word and every front-panel control.
#include "../corvane/roundtrips.h"
#include "corvanenfixture.h"

#include <QTemporaryDir>

TEST(RoundTrip, EverySetUpLoadsBackIntoAFreshStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    corvanetest::expectEveryRoundTripLoadsBack<corvanen::test::CorvaneNApp>(folder.path());
}
