// A set-up saved loads back whole into a fresh start and over another set-up, whose deviation or
// data rate could not follow its synthesizer plan; a plan that would replace the file's crystal
// is not applied.
#include "importexportfixture.h"
#include "overasetup.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace importexport;

TEST(OverASetUp, EachSetUpLoadsBackOverAnotherWhoseDeviationCouldNotFollowIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    corvanetest::expectEachLoadsBackOverAnotherSetUp<corvane::CorvaneApp>(folder.path());
}

// A crystal of 45 MHz is above what the calculation takes, which puts the PFD (15 MHz) in its
// place: that plan would not restore the file, and nothing of it is applied. The summary names
// the crystal, followed by the calculation's words, and the synthesizer window, the read-outs
// and the words stay as they were.
TEST_F(Settings, APlanThatWouldReplaceTheFilesCrystalIsNotApplied) {
    const QStringList before = corvanetest::panelState(*app);
    const QStringList synthesizer = corvanetest::synthesizerState(*app);
    // The set-up in force, but for the crystal and the reference divider.
    const QString path = temp("crystal.txt");
    ExportSettings(*app, path);
    QString text = QString::fromLatin1(readBytes(path));
    text.replace(QRegularExpression(QStringLiteral("CrystalFreq=[0-9.]+")),
                 QStringLiteral("CrystalFreq=45"));
    text.replace(QStringLiteral("RefDivider=1"), QStringLiteral("RefDivider=3"));
    writeBytes(path, text.toLatin1());
    clearRecords();
    ImportSettings(*app, path);
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{
                  evaltest::summaryMessage(path, QStringLiteral("[PLL] CrystalFreq"), {}, {}) +
                  QStringLiteral("\n\nInvalid Crystal Frequency")});
    EXPECT_EQ(w().CrystalFrequencyMHz, 19.68f);
    EXPECT_EQ(corvanetest::differences(corvanetest::panelState(*app), before), QStringList());
    EXPECT_EQ(corvanetest::differences(corvanetest::synthesizerState(*app), synthesizer),
              QStringList());
}
