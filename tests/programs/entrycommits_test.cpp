// An entry the user left open is committed before anything else of the user's acts, in every
// program: a press and release on a button (with a real modal message box, which runs its own
// event loop), a key in another window, a window's close box; and when the program ends it is
// dropped without a word.
#include "../qtprinters.h"
#include "../support/runningprogram.h"
#include "../support/userinput.h"

#include "corvane-n/variant.h"
#include "corvane/corvaneapp.h"
#include "corvane/windows.h"
#include "pellion/pellionapp.h"
#include "pellion/windows.h"
#include "tessarine/tessarineapp.h"
#include "tessarine/windows.h"
#include "testing/recordingparllio.h"
#include "testing/recordingservices.h"
#include "testing/recordingskerry.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Mark = reglink::RegisterReadout::Mark;

// Started with the USB link open; what the start-up did is forgotten.
template <class App> struct Program : evaltest::RunningProgram<App> {
    template <class... Extra>
    explicit Program(const Extra&... extra) : evaltest::RunningProgram<App>(extra...) {
        this->app->main().ConnectUSB->click();
        this->usb.clear();
        this->services.messages.clear();
    }
};

// Each program's front panel: a refused deviation typed, then its register's Update pressed
// and released while a real message box would stand between the two. The button acts once, on
// the set-up put back, and is not left pressed; the message comes after.
template <class App> void expectUpdateActsOnTheSetUpPutBack(Program<App>& p) {
    auto& m = p.app->main();
    constexpr int deviationRegister = 2;
    p.services.messages.modal = true;
    const QString inForce = m.TxtFSKdev->text();
    const uint32_t word = p.app->store().wordBits(deviationRegister);
    evaltest::typeInto(m.TxtFSKdev, QStringLiteral("999"));
    ASSERT_TRUE(p.said().empty());

    QPushButton* update = m.updateButton(deviationRegister);
    evaltest::pressAndRelease(update);
    EXPECT_EQ(p.usb.writtenWords(), std::vector<uint32_t>{word});
    EXPECT_FALSE(update->isDown());
    EXPECT_NE(m.readout(deviationRegister)->mark(), Mark::Changed);
    EXPECT_EQ(m.TxtFSKdev->text(), inForce);
    ASSERT_EQ(p.said().size(), 1u);
    EXPECT_TRUE(p.said()[0].endsWith(
        QStringLiteral("The deviation is left at %1 kHz.").arg(inForce.trimmed())))
        << p.said()[0].toStdString();
}

TEST(EntryCommits, APressAndReleaseActOnTheSetUpPutBackCorvaneEval) {
    Program<corvane::CorvaneApp> p(corvane::corvaneEval(), reglink::currentOsVersion());
    expectUpdateActsOnTheSetUpPutBack(p);
}

TEST(EntryCommits, APressAndReleaseActOnTheSetUpPutBackCorvaneN) {
    Program<corvane::CorvaneApp> p(corvanen::variant(), reglink::currentOsVersion());
    expectUpdateActsOnTheSetUpPutBack(p);
}

TEST(EntryCommits, APressAndReleaseActOnTheSetUpPutBackPellionEval) {
    Program<pellion::PellionApp> p;
    expectUpdateActsOnTheSetUpPutBack(p);
}

TEST(EntryCommits, APressAndReleaseActOnTheSetUpPutBackTessarineEval) {
    Program<tessarine::TessarineApp> p;
    expectUpdateActsOnTheSetUpPutBack(p);
}

// corvane-eval's data rate "300", then R3's Update: R3 goes out with the 4 kbit/s word and its
// read-out is marked written.
TEST(EntryCommits, TypeThenClickUpdateWritesTheRateInForce) {
    Program<corvane::CorvaneApp> p(corvane::corvaneEval(), reglink::currentOsVersion());
    p.services.messages.modal = true;
    auto& m = p.app->main();
    const uint32_t r3 = p.app->store().wordBits(3);
    evaltest::typeInto(m.txtDatarate, QStringLiteral("300"));
    evaltest::pressAndRelease(m.updateButton(3));
    EXPECT_EQ(p.usb.writtenWords(), std::vector<uint32_t>{r3});
    EXPECT_EQ(m.readout(3)->mark(), Mark::Normal);
    EXPECT_EQ(m.txtDatarate->text(), QStringLiteral("4"));
    ASSERT_EQ(p.said().size(), 1u);
    EXPECT_TRUE(p.said()[0].endsWith(QStringLiteral("The data rate is left at 4 kbps.")));
}

// tessarine-eval, with the test-mode and other-features windows open beside the front panel: a
// deviation of 300 typed and left open, then the keyboard in those windows. The entry is settled
// before the first key acts, so the test mode and the data invert the user set stand, and the
// one message names the deviation only.
TEST(EntryCommits, KeysInAnotherWindowSettleTheEntryFirstTessarine) {
    Program<tessarine::TessarineApp> p;
    auto& a = *p.app;
    auto& m = a.main();
    a.showModeless(&a.frmTestModes());
    a.showModeless(&a.frmOtherFeatures());
    ASSERT_FALSE(a.frmOtherFeatures().TogDataInvert->isOn());
    evaltest::typeInto(m.TxtFSKdev, QStringLiteral("300"));

    QTest::keyClick(a.frmTestModes().cmdWriteTest, Qt::Key_Space);
    QTest::keyClick(a.frmOtherFeatures().TogDataInvert, Qt::Key_Space);
    evaltest::settle();
    evaltest::pressReturn(m.TxtFSKdev);
    evaltest::settle();
    EXPECT_EQ(m.lblFhex->text(), QStringLiteral("0x4055A0AF"));
    EXPECT_TRUE(a.frmOtherFeatures().TogDataInvert->isOn());
    EXPECT_NE(a.f().DataInvertField, 0);
    ASSERT_EQ(p.said().size(), 1u);
    EXPECT_TRUE(p.said()[0].contains(QStringLiteral("The deviation is left at")));
}

// corvane-eval with the AFC window open: the AFC switch turned on from the keyboard while a data
// rate of 300 is still open stays on, and R10 with it.
TEST(EntryCommits, KeysInAnotherWindowSettleTheEntryFirstCorvane) {
    Program<corvane::CorvaneApp> p(corvane::corvaneEval(), reglink::currentOsVersion());
    auto& a = *p.app;
    auto& m = a.main();
    a.showModeless(&a.frmAFC());
    ASSERT_FALSE(a.frmAFC().afcStatus->isOn());
    evaltest::typeInto(m.txtDatarate, QStringLiteral("300"));
    QTest::keyClick(a.frmAFC().afcStatus, Qt::Key_Space);
    evaltest::settle();
    evaltest::pressReturn(m.txtDatarate);
    EXPECT_TRUE(a.frmAFC().afcStatus->isOn());
    EXPECT_NE(a.f().AfcEnableField, 0);
    EXPECT_EQ(m.txtDatarate->text(), QStringLiteral("4"));
    EXPECT_EQ(p.said().size(), 1u);
}

// A window's close box commits the entry first: its closing check sees the threshold in force,
// and the one action says one thing.
template <class App> void expectCloseBoxSaysOnce(Program<App>& p) {
    auto& agc = p.app->frmAGC();
    p.app->showModal(&agc);
    evaltest::typeInto(agc.highThreshold, QStringLiteral("81"));
    agc.close();
    evaltest::settle();
    ASSERT_EQ(p.said().size(), 1u) << p.said().back().toStdString();
    EXPECT_FALSE(p.said()[0].contains(QStringLiteral("outside of limits")));
    EXPECT_TRUE(p.said()[0].contains(QStringLiteral("The high threshold is left at")))
        << p.said()[0].toStdString();
}

TEST(EntryCommits, ACloseBoxSettlesTheEntryBeforeTheWindowsCheckCorvane) {
    Program<corvane::CorvaneApp> p(corvane::corvaneEval(), reglink::currentOsVersion());
    expectCloseBoxSaysOnce(p);
}

TEST(EntryCommits, ACloseBoxSettlesTheEntryBeforeTheWindowsCheckPellion) {
    Program<pellion::PellionApp> p;
    expectCloseBoxSaysOnce(p);
}

// The program ends with a refused entry still open, by the front panel's close box or by File >
// Exit: nothing is said, neither as it closes nor as its windows go.
TEST(EntryCommits, AnEntryOpenWhenTheProgramEndsIsDroppedWithoutAWord) {
    {
        Program<corvane::CorvaneApp> p(corvane::corvaneEval(), reglink::currentOsVersion());
        p.app->showModeless(&p.app->frmAFC());
        evaltest::typeInto(p.app->frmAFC().txtAFCRange, QStringLiteral("999"));
        p.app->main().close();
        evaltest::settle();
        p.app.reset();
        EXPECT_TRUE(p.said().empty());
    }
    {
        Program<pellion::PellionApp> p;
        evaltest::typeInto(p.app->main().txtDatarate, QStringLiteral("300"));
        p.app->main().Exitmenu->trigger();
        evaltest::settle();
        EXPECT_TRUE(p.services.system.ended());
        p.app.reset();
        EXPECT_TRUE(p.said().empty());
    }
    {
        // Any other menu item commits first and says so at once.
        Program<corvane::CorvaneApp> p(corvane::corvaneEval(), reglink::currentOsVersion());
        evaltest::typeInto(p.app->main().txtDatarate, QStringLiteral("300"));
        p.app->main().mnuPrint->trigger();
        EXPECT_EQ(p.said().size(), 1u);
        EXPECT_EQ(p.app->main().txtDatarate->text(), QStringLiteral("4"));
    }
}

} // namespace
