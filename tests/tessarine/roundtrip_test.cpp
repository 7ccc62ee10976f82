// Every set-up the program can reach and save loads back: made through the windows as a user
// makes it, saved from the menu, and loaded on the command line of a fresh program, every
// read-out and every control of the front panel and of the windows the file holds comes back.
#include "../support/userinput.h"
#include "tessarinefixture.h"

#include "../support/settingstests.h"
#include "../testfiles.h"

#include "evalkit/clockoutwindow.h"
#include "evalkit/muxoutwindow.h"
#include "platform/core/numbers.h"
#include "platform/entrymark.h"
#include "platform/selector.h"
#include "platform/toggle.h"
#include "tessarine/calc/modulation.h"
#include "tessarine/calc/synthesizer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

using namespace tessarine;
using namespace tessarine::test;

namespace {

using evaltest::chooseItem;
using evaltest::enterInto;
using Program = evaltest::OtherProgram<TessarineApp>;

// A set-up on the bench, as the user makes it; what is not given stays as the program starts.
struct Bench {
    const char* name;
    // The synthesizer window.
    const char* rf = "868.3";
    const char* pfd = "3.6864";
    const char* crystal = "11.0592";
    bool doubler = false;
    int outputDivider = 0;
    int fractionSteps = 0; // up (positive) or down, after the calculation
    // The front panel.
    int gfskModControlFirst = -1; // GFSK chosen with this mod control before the scheme
    int scheme = calc::FskItem;
    const char* deviation = nullptr;
    int modControl = -1;
    int indexCount = -1;
    const char* divider = nullptr;
    int paLevel = 56;
    int paLevelLow = -1;
    int icp = 2;
    // The windows.
    bool prescaler89 = false;
    bool dataInvert = false;
    bool fiveCycles = true;
    int paBias = 5, vcoAdjust = 0, vcoBias = 5, clockOut = 0, muxOut = 4;
};

void clickToggle(platform::Toggle* t, bool on) {
    if (t->isOn() != on)
        t->click();
}

void make(TessarineApp& app, const Bench& s) {
    Main& m = app.main();
    // The prescaler first: it sets the PFD the synthesizer warns below.
    m.otherFeatures->click();
    frmOtherFeatures& other = app.frmOtherFeatures();
    clickToggle(other.togprescaler, s.prescaler89);

    chooseItem(m.cmbIcp, s.icp);
    if (s.gfskModControlFirst >= 0) {
        chooseItem(m.cmbModulation, calc::GfskItem);
        chooseItem(m.cmbModCtrl, s.gfskModControlFirst);
    }
    chooseItem(m.cmbModulation, s.scheme);
    if (s.deviation)
        enterInto(m.TxtFSKdev, QString::fromLatin1(s.deviation));
    if (s.indexCount >= 0)
        chooseItem(m.cmbIndexCount, s.indexCount);
    if (s.modControl >= 0)
        chooseItem(m.cmbModCtrl, s.modControl);
    if (s.divider)
        enterInto(m.txtDivider, QString::fromLatin1(s.divider));
    m.paLevel->setValue(s.paLevel);
    if (s.paLevelLow >= 0)
        m.paLevelLow->setValue(s.paLevelLow);

    // The synthesizer after the scheme: its plan counts the deviation again.
    m.synthSettings->click();
    synthform& synth = app.synthform();
    evaltest::typeInto(synth.txtVCOout1, QString::fromLatin1(s.rf));
    evaltest::typeInto(synth.txtpfd1, QString::fromLatin1(s.pfd));
    evaltest::typeInto(synth.TxtCrystal1, QString::fromLatin1(s.crystal));
    if (synth.optDoubler->isChecked() != s.doubler)
        QTest::mouseClick(synth.optDoubler, Qt::LeftButton);
    chooseItem(synth.cmbVCODivide, s.outputDivider);
    synth.CmdCalculate->click();
    for (int i = 0; i < std::abs(s.fractionSteps); ++i)
        (s.fractionSteps > 0 ? synth.CmdFup : synth.cmdfdown)->click();
    synth.returnToPanel->click();

    m.cmdBias->click();
    BiasWindow& bias = app.biasWindow();
    bias.HScrPAbias->setValue(s.paBias);
    bias.HScrVCOAdjust->setValue(s.vcoAdjust);
    bias.HScrVCObias->setValue(s.vcoBias);
    bias.returnToPanel->click();
    m.mnuClkOut->trigger();
    app.frmClockOut().SelClockoutDivide->setPosition(s.clockOut);
    app.frmClockOut().cmdokclock->click();
    m.muxmenu->trigger();
    app.muxform().lblmux[static_cast<std::size_t>(s.muxOut)]->click();
    app.muxform().returnToPanel->click();
    clickToggle(other.TogDataInvert, s.dataInvert);
    clickToggle(other.TogLDP, s.fiveCycles);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString number(const QLineEdit* box) {
    // The synthesizer window's boxes show one frequency in the form of its load ("868.300171")
    // or of its calculation ("868.30017"): the same single-precision number.
    return QString::number(double{platform::toSingle(box->text().toDouble())}, 'g', 9);
}

// Every read-out and every control a user sees on the front panel, with the rows the scheme
// shows, and in the windows the file holds, each opened as the user opens it.
QStringList everything(TessarineApp& app) {
    QStringList seen;
    Main& m = app.main();
    for (int n = 0; n < 4; ++n)
        seen << QStringLiteral("R%1 %2 %3")
                    .arg(n)
                    .arg(m.readout(n)->text())
                    .arg(int(m.readout(n)->mark()));
    const auto shown = [&m](const QWidget* w) {
        return w->isVisibleTo(&m);
    };
    for (QComboBox* c : {m.cmbMB, m.cmbModulation, m.cmbIcp, m.cmbModCtrl, m.cmbIndexCount})
        if (shown(c))
            seen << c->objectName() + QLatin1Char('=') + c->currentText();
    for (QLabel* l : {static_cast<QLabel*>(m.lblvcofreq), static_cast<QLabel*>(m.lblpfd_freq),
                      static_cast<QLabel*>(m.lblcrystal), m.Lblfskdev, m.lblDatarate, m.LblFSKpower,
                      m.paLevelLowSetting, m.paLevelCaption, m.paLevelLowCaption,
                      static_cast<QLabel*>(m.LblMuxOut), static_cast<QLabel*>(m.LblClockout)})
        if (shown(l))
            seen << l->objectName() + QLatin1Char('=') + l->text();
    if (shown(m.TxtFSKdev))
        seen << QStringLiteral("TxtFSKdev=") + m.TxtFSKdev->text() +
                    (platform::isMarkedRefused(m.TxtFSKdev) ? QStringLiteral(" refused")
                                                            : QString());
    // The divider box shows the whole number in force as it was typed ("12.0", "1e1"); the
    // file holds the number.
    if (shown(m.txtDivider))
        seen << QStringLiteral("txtDivider=%1%2")
                    .arg(platform::textToNumber(m.txtDivider->text()).value_or(-1))
                    .arg(platform::isMarkedRefused(m.txtDivider) ? QStringLiteral(" refused")
                                                                 : QString());
    for (QScrollBar* b : {m.paLevel, m.paLevelLow})
        if (shown(b))
            seen << b->objectName() + QLatin1Char('=') + QString::number(b->value());
    for (platform::Toggle* t : {m.TogPLL, m.TogOutput, m.TogVCO, m.TogCrystal, m.chipEnable})
        seen << t->objectName() + QLatin1Char('=') + QString::number(t->isOn());

    m.synthSettings->click();
    synthform& s = app.synthform();
    seen << QStringLiteral("synth %1 %2 %3 doubler=%4 divide=%5 prescaler=%6")
                .arg(number(s.txtVCOout1), number(s.txtpfd1), number(s.TxtCrystal1))
                .arg(s.optDoubler->isChecked())
                .arg(s.cmbVCODivide->currentIndex())
                .arg(s.Lblprescaler1->text());
    m.cmdBias->click();
    const BiasWindow& bias = app.biasWindow();
    seen << QStringLiteral("bias %1 %2 %3 %4 %5 %6")
                .arg(bias.HScrPAbias->value())
                .arg(bias.HScrVCOAdjust->value())
                .arg(bias.HScrVCObias->value())
                .arg(bias.lblPABias->text(), bias.lblVCOAdjust->text(), bias.lblVCObias->text());
    m.mnuClkOut->trigger();
    seen << QStringLiteral("clock out %1 %2")
                .arg(app.frmClockOut().SelClockoutDivide->position())
                .arg(app.frmClockOut().lblclkoutfrequency->text());
    m.muxmenu->trigger();
    for (std::size_t k = 0; k < app.muxform().lblmux.size(); ++k)
        if (app.muxform().lblmux[k]->isChecked())
            seen << QStringLiteral("mux %1").arg(k);
    m.otherFeatures->click();
    const frmOtherFeatures& other = app.frmOtherFeatures();
    seen << QStringLiteral("invert %1 prescaler %2 ldp %3")
                .arg(other.TogDataInvert->isOn())
                .arg(other.togprescaler->isOn())
                .arg(other.TogLDP->isOn());
    return seen;
}

// Calculate in the synthesizer window, as it stands: the plan in force again, nothing changed.
QStringList calculatedAgain(TessarineApp& app) {
    synthform& s = app.synthform();
    s.CmdCalculate->click();
    QStringList seen{s.LblR->text(), s.LblN->text(), s.LblF->text()};
    for (int n = 0; n < 4; ++n)
        seen << QString::number(app.store().wordBits(n), 16);
    return seen;
}

} // namespace

TEST(TessarineRoundTrip, EverySetUpSavedLoadsBackWhole) {
    const Bench benches[] = {
        // The deviation is one the file's own PFD counts, not the one in force before.
        {.name = "FSK 50 kHz at 433.92 MHz, PFD 1.8432 MHz",
         .rf = "433.92",
         .pfd = "1.8432",
         .deviation = "50"},
        // A deviation a tenth of a step below half a step: the box and the count come back
        // as typed, not as three decimals would count them (1.526 is past half a step).
        {.name = "FSK 1.5258 kHz at PFD 10 MHz",
         .pfd = "10",
         .crystal = "20",
         .deviation = "1.5258"},
        // Mod control 7 gives one step more than FSK holds: the box shows what FSK sends.
        {.name = "FSK after GFSK mod control 7", .gfskModControlFirst = 7},
        {.name = "FSK 30 kHz, PA 33", .deviation = "30", .paLevel = 33},
        {.name = "FSK 0.1 kHz (no steps), doubler, divide by 4",
         .rf = "869.1",
         .pfd = "7.3728",
         .crystal = "14.7456",
         .doubler = true,
         .outputDivider = 2,
         .deviation = "0.1"},
        {.name = "FSK, fraction stepped up past 4095",
         .rf = "869.9895",
         .fractionSteps = 1,
         .deviation = "75"},
        {.name = "FSK, fraction stepped down twice", .fractionSteps = -2, .icp = 0},
        {.name = "GFSK mod control 3, index 64, divider 90",
         .scheme = calc::GfskItem,
         .modControl = 3,
         .indexCount = 2,
         .divider = "90"},
        {.name = "GFSK mod control 6 at 915 MHz, PFD 11.0592, divider 12.0",
         .rf = "915",
         .pfd = "11.0592",
         .outputDivider = 1,
         .scheme = calc::GfskItem,
         .modControl = 6,
         .indexCount = 1,
         .divider = "12.0",
         .paLevel = 60},
        {.name = "GOOK index 128, divider 10, doubler",
         .rf = "433.92",
         .doubler = true,
         .scheme = calc::GookItem,
         .indexCount = 3,
         .divider = "1e1"},
        {.name = "ASK low level 12, data inverted",
         .scheme = calc::AskItem,
         .paLevel = 40,
         .paLevelLow = 12,
         .dataInvert = true},
        {.name = "OOK at PFD 1.8432 MHz with the 8-9 prescaler",
         .rf = "433.92",
         .pfd = "1.8432",
         .scheme = calc::OokItem,
         .paLevel = 20,
         .prescaler89 = true},
        {.name = "FSK 100 kHz at PFD 11.0592, bias, clock-out, mux-out, 3 cycles",
         .pfd = "11.0592",
         .deviation = "100",
         .icp = 3,
         .fiveCycles = false,
         .paBias = 7,
         .vcoAdjust = 3,
         .vcoBias = 11,
         .clockOut = 5,
         .muxOut = 9},
    };
    QTemporaryDir dir;
    for (const Bench& s : benches) {
        SCOPED_TRACE(s.name);
        Program saver;
        saver.app->start();
        make(*saver.app, s);
        // The plan's own warning of a low PFD, with the 4/5 prescaler; nothing else.
        const bool lowPfd =
            !s.prescaler89 && QString::fromLatin1(s.pfd).toDouble() < calc::LowPfdMHz;
        const std::vector<QString> warned =
            lowPfd ? std::vector<QString>{calc::PfdTooLowText} : std::vector<QString>{};
        ASSERT_EQ(saver.services.messages.texts(), warned);
        const QString path = dir.filePath(QString::fromLatin1(s.name) + QStringLiteral(".txt"));
        saver.services.files.answers = {path};
        saver.app->main().mnuSave->trigger();

        Program fresh;
        fresh.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
        EXPECT_EQ(fresh.services.messages.texts(), warned);
        EXPECT_TRUE(fresh.usb.writtenWords().empty());
        saver.services.messages.clear();
        fresh.services.messages.clear();
        EXPECT_EQ(everything(*fresh.app), everything(*saver.app));
        EXPECT_EQ(calculatedAgain(*fresh.app), calculatedAgain(*saver.app));
        EXPECT_EQ(fresh.services.messages.texts(), warned);
    }
}

// A divider box takes whole numbers only, and shows the one in force: "12.6" would give the
// chip 13 beside a box of 12.6. Refused, it puts the divider in force back, and the file
// holds that divider as a whole number.
TEST(TessarineRoundTrip, TheDividerBoxTakesWholeNumbersOnly) {
    Program p;
    Main& m = p.app->start();
    chooseItem(m.cmbModulation, calc::GfskItem);
    enterInto(m.txtDivider, QStringLiteral("12"));
    const uint32_t twelve = p.app->store().wordBits(2);
    p.services.messages.clear();
    enterInto(m.txtDivider, QStringLiteral("12.6"));
    EXPECT_EQ(p.services.messages.texts(),
              std::vector<QString>{calc::DividerAcceptsText +
                                   QStringLiteral("\n\nThe divider number is left at 12.")});
    EXPECT_EQ(m.txtDivider->text(), QStringLiteral("12"));
    EXPECT_EQ(p.app->store().wordBits(2), twelve);
    EXPECT_EQ(m.lblDatarate->text(), QStringLiteral("19.200 kbps"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("divider.txt"));
    enterInto(m.txtDivider, QStringLiteral("12.000"));
    p.services.files.answers = {path};
    m.mnuSave->trigger();
    EXPECT_EQ(evaltest::profileValue(path, "Phy", "DIVIDER_FACTOR"), QStringLiteral("12"));
    Program fresh;
    fresh.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
    EXPECT_TRUE(fresh.services.messages.texts().empty());
    EXPECT_EQ(fresh.app->main().txtDivider->text(), QStringLiteral("12"));
    EXPECT_EQ(fresh.app->store().wordBits(2), twelve);
}

// The set-up the program starts with shows the RF frequency entered (868.29999 MHz), not the
// channel a calculation reaches (868.30017 MHz): a file of it, saved at once or left by an
// import whose synthesizer was refused, loads back to that read-out, not to a calculation.
TEST(TessarineRoundTrip, TheStartUpSetUpLoadsBackAsShown) {
    QTemporaryDir dir;
    const QString refused = dir.filePath(QStringLiteral("refused.txt"));
    testfiles::writeBytes(refused, evaltest::settingsText({
                                       QStringLiteral("File/Version=1"),
                                       QStringLiteral("Tx/Frequency=433.92"),
                                       QStringLiteral("PLL/CrystalFreq=11.0592"),
                                       QStringLiteral("PLL/RefDivider=6"),
                                       QStringLiteral("VCO/VCODivider=1"),
                                   }));
    for (const bool import : {false, true}) {
        SCOPED_TRACE(import ? "after a refused import" : "at start-up");
        Program saver;
        Main& m = saver.app->start();
        if (import) {
            saver.services.files.answers = {refused};
            m.mnuOpen->trigger();
            ASSERT_EQ(saver.services.messages.texts().size(), 1u);
            ASSERT_TRUE(
                saver.services.messages.texts()[0].contains(QStringLiteral("[Tx] Frequency")));
        }
        EXPECT_EQ(m.lblvcofreq->text(), QStringLiteral("868.29999MHz"));
        const QString path = dir.filePath(QStringLiteral("start.txt"));
        saver.services.files.answers = {path};
        m.mnuSave->trigger();

        Program fresh;
        fresh.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
        EXPECT_TRUE(fresh.services.messages.texts().empty());
        EXPECT_EQ(fresh.app->main().lblvcofreq->text(), QStringLiteral("868.29999MHz"));
        EXPECT_EQ(everything(*fresh.app), everything(*saver.app));
    }
}
