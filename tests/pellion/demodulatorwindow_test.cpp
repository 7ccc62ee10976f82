// The advanced demodulator window: what its load shows and stores, its divider, bandwidth and
// discriminator entries, the lock threshold and "Auto Calc Clocks".
#include "pellionfixture.h"

#include "../support/userinput.h"
#include "evalkit/calc/demodfilters.h"
#include "pellion/calc/demod.h"
#include "pellion/zantrelfile.h"
#include "platform/core/profile.h"
#include "platform/entrymark.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pellion;
using namespace pellion::test;

struct Demod : PellionFixture {
    // The receiver clock fields of the power-on state: IF filter 240, baseband code 1,
    // demodulator 1, clock recovery 10, sequencer 120.
    void powerOnClocks() {
        f().IFFilterDividerField = 240.0 * bit(20);
        f().BbOffsetDividerField = 1 << 4;
        f().DemodClockDividerField = 1 << 6;
        f().CdrClockDividerField = 10 << 8;
        f().SeqClockDividerField = 120 << 16;
    }
    frmDemod& open() {
        start();
        return app->frmDemod();
    }
    // The user leaves the control for another one of the window.
    static void leave(QWidget* control, Qt::FocusReason reason = Qt::TabFocusReason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(control, &out);
    }
    // The user's entry: typed, then the box is left with Tab.
    static void enter(QLineEdit* box, const QString& keys) {
        evaltest::typeInto(box, keys);
        evaltest::leaveBox(box);
    }
};

namespace {

QString kept(const char* what, const char* value) {
    return QStringLiteral("\n\nThe %1 is left at %2.")
        .arg(QLatin1String(what), QLatin1String(value));
}

} // namespace

TEST_F(Demod, LoadShowsTheDividersAndTheirClocks) {
    start();
    powerOnClocks();
    clearRecords();
    frmDemod& d = app->frmDemod();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Advanced Demod Settings"));
    EXPECT_EQ(d.txtIFFilter->text(), QStringLiteral("240"));
    EXPECT_EQ(d.txtBBOffset->text(), QStringLiteral("8"));
    EXPECT_EQ(d.txtDemod->text(), QStringLiteral("1"));
    EXPECT_EQ(d.txtCDR->text(), QStringLiteral("10"));
    EXPECT_EQ(d.txtSeq->text(), QStringLiteral("120"));
    EXPECT_EQ(d.lblIFfilterclk->text(), QStringLiteral("46.0800 kHz"));
    EXPECT_EQ(d.lblBBoffsetclk->text(), QStringLiteral("1.3824 MHz"));
    EXPECT_EQ(d.lblDemodclk->text(), QStringLiteral("11.0592 MHz"));
    EXPECT_EQ(d.lblCDRclk->text(), QStringLiteral("1105.9200 kHz"));
    EXPECT_EQ(d.lblSeqclk->text(), QStringLiteral("92.1600 kHz"));
    // The post-demodulator bandwidth and the discriminator of the start-up plan.
    EXPECT_EQ(d.txtDemodBW->text(), QStringLiteral("8.5943"));
    EXPECT_EQ(d.lblDemodBW->text(), QStringLiteral("8.5943kHz"));
    EXPECT_EQ(d.lblDemodBW_disp->text(), QStringLiteral("R4_DB(6:15) = 5"));
    EXPECT_EQ(d.txtT4delay->text(), QStringLiteral("138"));
    EXPECT_EQ(d.lblT4Frequency->text(), QStringLiteral("80.139 kHz"));
    EXPECT_EQ(f().DiscrimBwField, 138 << 4);
    EXPECT_EQ(d.cmbLockmode->currentIndex(), 0);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(usb.lines().empty());
}

// A clock-recovery divider above eight bits is shown balanced against the demodulator divider;
// the fields keep their values.
TEST_F(Demod, ClockRecoveryAboveEightBitsIsShownBalanced) {
    start();
    f().CdrClockDividerField = 600 << 8;
    frmDemod& d = app->frmDemod();
    EXPECT_EQ(d.txtCDR->text(), QStringLiteral("200"));
    EXPECT_EQ(d.txtDemod->text(), QStringLiteral("3"));
    EXPECT_EQ(f().CdrClockDividerField, 600 << 8);
    EXPECT_EQ(f().DemodClockDividerField, 1 << 6);
}

// The divide by 4 is stored as code 0 and shown as 4; the clock recovery and the
// discriminator follow the new demodulator clock.
TEST_F(Demod, DemodulatorBoxOfFour) {
    frmDemod& d = open();
    d.txtDemod->setText(QStringLiteral("4"));
    leave(d.txtDemod);
    EXPECT_EQ(f().DemodClockDividerField, 0);
    EXPECT_EQ(d.txtDemod->text(), QStringLiteral("4"));
    EXPECT_FLOAT_EQ(w().DemodClockMHz, 2.7648f);
    EXPECT_FLOAT_EQ(w().CdrClockKHz, 2764.8f / 35);
    // round(2764.8 / (20.25 x 4)) = 34
    EXPECT_EQ(f().DiscrimBwField, 34 << 4);
    EXPECT_EQ(d.txtT4delay->text(), QStringLiteral("34"));
    EXPECT_EQ(d.lblT4Frequency->text(), QStringLiteral("325.271 kHz"));
    EXPECT_EQ(d.lblDemodclk->text(), QStringLiteral("2.7648 MHz"));
}

// Focus that leaves for another program (or a message box) is no entry.
TEST_F(Demod, FocusToAnotherWindowIsNoEntry) {
    frmDemod& d = open();
    d.txtDemod->setText(QStringLiteral("2"));
    leave(d.txtDemod, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(f().DemodClockDividerField, 1 << 6);
}

TEST_F(Demod, ClockRecoveryOfZeroIsTakenAsOne) {
    frmDemod& d = open();
    d.txtCDR->setText(QStringLiteral("0"));
    leave(d.txtCDR);
    EXPECT_EQ(f().CdrClockDividerField, 1 << 8);
    EXPECT_EQ(d.txtCDR->text(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(w().CdrClockKHz, 11059.2f);
}

// Typed and left with Tab, a divider outside its field, text that is not a number, a decimal
// comma or an empty box is refused with one message that says what it takes and what was
// kept; the box shows the divider in force again (marked), and the field keeps it.
TEST_F(Demod, DividersOutsideTheirFieldsAreRefused) {
    frmDemod& d = open();
    const double before = f().IFFilterDividerField;
    const int16_t demod = f().DemodClockDividerField;
    struct Case {
        QLineEdit* box;
        const char* text;
        QString said;
    } cases[] = {
        {d.txtIFFilter, "600", calc::IFFilterLimitText + kept("IF filter divider", "221")},
        {d.txtIFFilter, "abc", calc::IFFilterLimitText + kept("IF filter divider", "221")},
        {d.txtIFFilter, "", calc::IFFilterLimitText + kept("IF filter divider", "221")},
        {d.txtDemod, "9,6",
         calc::DemodLimitText + QStringLiteral("\nThe decimal mark is a point: 9.6") +
             kept("demod divider", "1")},
        {d.txtBBOffset, "x", calc::BBOffsetLimitText + kept("BB offset divider", "8")},
        {d.txtCDR, "256", calc::CDRLimitText + kept("CDR divider", "35")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString inForce = c.box->text();
        clearRecords();
        enter(c.box, QString::fromLatin1(c.text));
        EXPECT_EQ(messageTexts(), std::vector<QString>{c.said});
        EXPECT_EQ(c.box->text(), inForce);
        EXPECT_TRUE(platform::isMarkedRefused(c.box));
        EXPECT_EQ(f().IFFilterDividerField, before);
        EXPECT_EQ(f().DemodClockDividerField, demod);
    }
    enter(d.txtBBOffset, QStringLiteral("16"));
    EXPECT_EQ(f().BbOffsetDividerField, 2 << 4);
    EXPECT_FALSE(platform::isMarkedRefused(d.txtIFFilter));
}

// "Desired BW" is taken when the user leaves it; a bandwidth the filter code cannot reach (a
// typed "1e9") or a text that is not one is refused once, and the box shows the entry in force
// again.
TEST_F(Demod, PostDemodulatorBandwidthBox) {
    frmDemod& d = open();
    enter(d.txtDemodBW, QStringLiteral("10"));
    EXPECT_EQ(f().PostDemodBwField, 6 << 6);
    EXPECT_EQ(d.lblDemodBW->text(), QStringLiteral("10.3132kHz"));
    EXPECT_EQ(app->main().lblDemodBW->text(), QStringLiteral("10.3132"));
    EXPECT_EQ(d.lblDemodBW_disp->text(), QStringLiteral("R4_DB(6:15) = 6"));
    clearRecords();
    enter(d.txtDemodBW, QStringLiteral("1e9"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{evalkit::calc::PostDemodLimitText +
                                                   QStringLiteral("\n\nThe post-demodulator "
                                                                  "bandwidth is left at 10 kHz.")});
    EXPECT_EQ(d.txtDemodBW->text(), QStringLiteral("10"));
    EXPECT_EQ(f().PostDemodBwField, 6 << 6);
    clearRecords();
    enter(d.txtDemodBW, QStringLiteral("wide"));
    EXPECT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(d.txtDemodBW->text(), QStringLiteral("10"));
    EXPECT_TRUE(platform::isMarkedRefused(d.txtDemodBW));
    EXPECT_EQ(f().PostDemodBwField, 6 << 6);
}

// Return in a box takes its entry (or says its refusal) and presses no button; in the
// sequencer divider, which takes no entry, and in the threshold list it does nothing.
TEST_F(Demod, ReturnPressesNoButton) {
    frmDemod& d = open();
    d.show();
    evaltest::typeInto(d.txtCDR, QStringLiteral("40"));
    evaltest::pressReturn(d.txtCDR);
    EXPECT_EQ(f().CdrClockDividerField, 40 << 8);
    // "Auto Calc Clocks" would put back the dividers of the last load.
    f().IFFilterDividerField = 100.0 * bit(20);
    QTest::keyClick(d.txtSeq, Qt::Key_Return);
    QTest::keyClick(d.cmbLockmode, Qt::Key_Return);
    evaltest::typeInto(d.txtDemodBW, QStringLiteral("x"));
    evaltest::pressReturn(d.txtDemodBW);
    EXPECT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(f().IFFilterDividerField, 100.0 * bit(20));
    EXPECT_TRUE(d.isVisible());
    d.hide();
}

// A clock-recovery divider set here gives the front panel's "TxRx Clock" at once (11059.2 /
// (36 x 32) = 9.60 kbit/s), and so the radio-link file's baud_rate; the demodulator divider
// moves it and the post-demodulator bandwidth the code in force gives.
TEST_F(Demod, TheFrontPanelRatesFollowTheDividers) {
    frmDemod& d = open();
    Main& m = app->main();
    ASSERT_EQ(m.lblRxCLK->text(), QStringLiteral("9.87"));
    enter(d.txtCDR, QStringLiteral("36"));
    EXPECT_EQ(m.lblRxCLK->text(), QStringLiteral("9.60"));
    enter(d.txtDemod, QStringLiteral("2"));
    EXPECT_EQ(m.lblRxCLK->text(), QStringLiteral("4.80"));     // 5529.6 / (36 x 32)
    EXPECT_EQ(m.lblDemodBW->text(), QStringLiteral("4.2972")); // code 5 at 5.5296 MHz
    EXPECT_EQ(d.txtDemodBW->text(), QStringLiteral("4.2972"));
    EXPECT_EQ(f().PostDemodBwField, 5 << 6);
    d.returnToPanel->click();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("link.ini"));
    w().IniRegistersOnly = -1;
    WriteZantrelIni(*app, path);
    EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("Phy"), QStringLiteral("baud_rate"),
                                                QString(), 64, path)
                  .value,
              QStringLiteral("4800"));
}

// Above 600 the discriminator setting warns and is stored all the same; a setting outside the
// ten bits is marked on the box as it is typed, not told in a message, and not stored.
TEST_F(Demod, DiscriminatorBox) {
    frmDemod& d = open();
    clearRecords();
    d.txtT4delay->setText(QStringLiteral("601"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{calc::DiscrimWarningText});
    EXPECT_EQ(f().DiscrimBwField, 601 << 4);
    EXPECT_EQ(d.lblT4Frequency->text(), QStringLiteral("18.401 kHz"));
    clearRecords();
    for (const char* text : {"1024", "0", "x"}) {
        SCOPED_TRACE(text);
        d.txtT4delay->setText(QString::fromLatin1(text));
        EXPECT_TRUE(platform::isMarkedRefused(d.txtT4delay));
        EXPECT_EQ(f().DiscrimBwField, 601 << 4);
    }
    EXPECT_TRUE(messageTexts().empty());
    d.txtT4delay->setText(QStringLiteral("138"));
    EXPECT_FALSE(platform::isMarkedRefused(d.txtT4delay));
    EXPECT_EQ(f().DiscrimBwField, 138 << 4);
}

// Opening the window when the planned discriminator is above 600 warns at once; a deviation
// above 400 kHz would give a discriminator of 0, which changes nothing.
TEST_F(Demod, DiscriminatorOnOpening) {
    start();
    w().ActualDeviationKHz = 2.7f; // K 74
    clearRecords();
    frmDemod& d = app->frmDemod();
    EXPECT_EQ(messageTexts(), std::vector<QString>{calc::DiscrimWarningText});
    EXPECT_EQ(f().DiscrimBwField, 1023 << 4);
    EXPECT_EQ(d.txtT4delay->text(), QStringLiteral("1023"));
    d.returnToPanel->click();

    w().ActualDeviationKHz = 450;
    clearRecords();
    frmDemod& wide = app->frmDemod();
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(f().DiscrimBwField, 1023 << 4);
    EXPECT_EQ(wide.txtT4delay->text(), QStringLiteral("64"));
    EXPECT_EQ(wide.lblT4Frequency->text(), QStringLiteral("172.80 kHz"));
}

// The list shows the lock-threshold code the R4 word carries in bits 25..23.
TEST_F(Demod, LockThresholdList) {
    start();
    struct Case {
        double field;
        int32_t bit23;
        int entry;
    } cases[] = {
        {0, 0, 0},
        {0, bit(23), 1},
        {bit(24), 0, 2},
        {bit(24), bit(23), 3},
        // The sync-word window's code 3 x 2^23 beside the bit-23 field: still code 3.
        {3.0 * bit(23), bit(23), 3},
        {bit(25), 0, -1}, // no entry: the list stays without a choice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + c.bit23);
        f().LockThresholdModeField = c.field;
        f().LockThresholdModeBit23Field = c.bit23;
        frmDemod& d = app->frmDemod();
        EXPECT_EQ(d.cmbLockmode->currentIndex(), c.entry);
        d.returnToPanel->click();
    }
    frmDemod& d = app->frmDemod();
    d.cmbLockmode->setCurrentIndex(2);
    EXPECT_EQ(f().LockThresholdModeField, double(bit(25))); // chosen, not yet left
    leave(d.cmbLockmode);
    EXPECT_EQ(f().LockThresholdModeField, double(bit(24)));
    EXPECT_EQ(f().LockThresholdModeBit23Field, 0);
}

// "Auto Calc Clocks" gives back the dividers of the last load and shows their clocks.
TEST_F(Demod, AutoCalcClocksRestoresTheLastLoad) {
    frmDemod& d = open();
    const int32_t cdr = f().CdrClockDividerField;
    const double ifFilter = f().IFFilterDividerField;
    f().CdrClockDividerField = 50 << 8;
    f().IFFilterDividerField = 100.0 * bit(20);
    d.lblCDRclk->clear();
    d.cmdautoClock->click();
    EXPECT_EQ(f().CdrClockDividerField, cdr);
    EXPECT_EQ(f().IFFilterDividerField, ifFilter);
    // Worked out in single precision, as the crystal is: 11059.2 / 35 = 315.97714.
    EXPECT_EQ(d.lblCDRclk->text(), QStringLiteral("315.9771 kHz"));
}

// The window changes fields only: nothing goes to the board, and the read-outs show each
// change at once.
TEST_F(Demod, EditsChangeFieldsOnlyAndAreShownAtOnce) {
    frmDemod& d = open();
    Main& m = app->main();
    const QString shown = m.lblRxCLKhex->text();
    clearRecords();
    d.txtCDR->setText(QStringLiteral("40"));
    leave(d.txtCDR);
    EXPECT_EQ(f().CdrClockDividerField, 40 << 8);
    EXPECT_EQ(m.lblRxCLKhex->text(), reglink::readoutText(word(3)));
    EXPECT_NE(m.lblRxCLKhex->text(), shown);
    EXPECT_EQ(m.lblRxCLKhex->mark(), reglink::RegisterReadout::Mark::Changed);
    d.returnToPanel->click();
    EXPECT_FALSE(app->isLoaded(QStringLiteral("frmDemod")));
    EXPECT_EQ(m.lblRxCLKhex->text(), reglink::readoutText(word(3)));
    EXPECT_TRUE(usb.lines().empty());
}
