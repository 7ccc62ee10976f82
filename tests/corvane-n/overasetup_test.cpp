// A set-up saved loads back whole into a fresh start of Corvane-N and over another set-up, whose
// deviation or data rate could not follow its synthesizer plan.
#include "../corvane/overasetup.h"
#include "corvanenfixture.h"

#include <QTemporaryDir>

TEST(OverASetUp, EachSetUpLoadsBackOverAnotherWhoseDeviationCouldNotFollowIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    corvanetest::expectEachLoadsBackOverAnotherSetUp<corvanen::test::CorvaneNApp>(folder.path());
}
