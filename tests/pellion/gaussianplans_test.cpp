// The Gaussian window's calculation with the front-panel plans it runs: the receiver is
// planned for the exact rate the divider gives, and a calculation the front panel would refuse
// keeps nothing and says why.
#include "pellionfixture.h"

#include "../support/settingstests.h"
#include "../support/userinput.h"
#include "pellion/settingsfile.h"
#include "platform/entrymark.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace pellion;
using namespace pellion::test;

namespace {

constexpr int GfskItem = 1;

struct GaussianPlan : PellionFixture {
    Main* m = nullptr;
    frmGFSK* g = nullptr;
    void SetUp() override {
        PellionFixture::SetUp();
        m = &start();
        evaltest::chooseItem(m->cmbModulation, GfskItem);
        g = &app->frmGFSK();
        clearRecords();
    }
    // The user's entries, each committed, then "Calculate !".
    void calculate(int modControl, int indexCounter, const char* divider) {
        evaltest::chooseItem(g->cmbModCtrl, modControl);
        evaltest::chooseItem(g->cmbIndexCount, indexCounter);
        evaltest::enterInto(g->txtDivider, QString::fromLatin1(divider));
        g->cmdCalculate->click();
    }
};

} // namespace

// Divider 7 with index counter 16 gives 11059.2 / 112 = 98.742857 kbit/s. The box shows
// 98.743; the receiver is planned for the exact rate, whose clock recovery divides the
// demodulator clock by 112 / 32 = 3.5, rounded to 4 (the rounded text would give 3).
TEST_F(GaussianPlan, TheReceiverIsPlannedForTheExactRate) {
    ASSERT_EQ(services.shower.names(), QStringList{QStringLiteral("frmGFSK")}); // on the choice
    calculate(0, 0, "7");
    EXPECT_EQ(m->txtDatarate->text(), QStringLiteral("98.743"));
    EXPECT_EQ(g->lblDatarate->text(), QStringLiteral("98.743 kbits/s"));
    EXPECT_EQ(f().CdrClockDividerField, 4 << 8);
    EXPECT_EQ(word(3), 0x6F0453u);
    EXPECT_EQ(m->lblRxCLKhex->text(), reglink::readoutText(word(3)));
    EXPECT_EQ(m->lblRxCLK->text(), QStringLiteral("86.40"));
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_FALSE(platform::isMarkedRefused(m->txtDatarate));
}

// Divider 1 would give 691.2 kbit/s, which the data-rate box does not take: the calculation
// is refused with a message naming the limit and the set-up kept, nothing of it is stored, and
// the window's controls show the set-up in force again. The front panel's greyed rate box is
// not marked: it never received the rate.
TEST_F(GaussianPlan, ARateTheFrontPanelRefusesIsToldAndKeepsNothing) {
    calculate(0, 0, "7");
    const std::vector<uint32_t> before{word(2), word(3), word(4), word(6)};
    const QString rate = m->txtDatarate->text();
    const QString shown = g->lblDatarate->text();
    clearRecords();
    calculate(2, 1, "1");
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{QStringLiteral(
                  "Data rate of 345.600 kbit/s is above the maximum of 201.4 kbit/s. Please "
                  "raise the Divider Number or the Index Counter\n\nThe Gaussian set-up is left "
                  "at Mod Control 0, Index Counter 16 and Divider Number 7.")});
    EXPECT_EQ(services.messages.messages[0].title, QStringLiteral("Warning"));
    EXPECT_EQ((std::vector<uint32_t>{word(2), word(3), word(4), word(6)}), before);
    EXPECT_EQ(m->txtDatarate->text(), rate);
    EXPECT_EQ(g->lblDatarate->text(), shown);
    EXPECT_FALSE(platform::isMarkedRefused(m->txtDatarate));
    EXPECT_EQ(g->txtDivider->text(), QStringLiteral("7"));
    EXPECT_EQ(g->cmbModCtrl->currentIndex(), 0);
    EXPECT_EQ(g->cmbIndexCount->currentIndex(), 0);
    EXPECT_FALSE(platform::isMarkedRefused(g->txtDivider));

    // A divider that is taken goes through.
    clearRecords();
    calculate(0, 0, "4");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(m->txtDatarate->text(), QStringLiteral("172.8"));
}

// Index Counter 128 with Divider 127 gives 0.680 kbit/s, below what the receiver takes: R2
// keeps the divider 30 and index counter 16 of the FSK set-up, and so does the window.
TEST_F(GaussianPlan, ARefusedCalculationPutsTheWindowBack) {
    const uint32_t r2 = word(2);
    calculate(0, 3, "127");
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_TRUE(messageTexts()[0].endsWith(
        QStringLiteral("The Gaussian set-up is left at Mod Control 0, Index Counter 16 and "
                       "Divider Number 30.")));
    EXPECT_EQ(word(2), r2);
    EXPECT_EQ(g->txtDivider->text(), QStringLiteral("30"));
    EXPECT_EQ(g->cmbIndexCount->currentText(), QStringLiteral("16"));
}

// The divider box refuses what is no whole number as every box does: one message when the
// entry is committed, saying what was kept, the comma hint where a comma stands for the
// point, and the box back at the divider in force; the click that committed it then
// calculates with that divider. Return commits the box and presses no button.
TEST_F(GaussianPlan, TheDividerBoxRefusesWithAWord) {
    calculate(0, 2, "64");
    clearRecords();
    for (const char* typed : {"abc", "", "9,6"}) {
        SCOPED_TRACE(typed);
        evaltest::typeInto(g->txtDivider, QString::fromLatin1(typed));
        EXPECT_TRUE(platform::isMarkedRefused(g->txtDivider));
        QTest::mouseClick(g->cmdCalculate, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral("Divider Number: a whole number")))
            << messageTexts()[0].toStdString();
        EXPECT_TRUE(messageTexts()[0].endsWith(QStringLiteral("The divider number is left at 64.")))
            << messageTexts()[0].toStdString();
        EXPECT_EQ(messageTexts()[0].contains(QStringLiteral("9.6")), typed == std::string("9,6"));
        EXPECT_EQ(g->txtDivider->text(), QStringLiteral("64"));
        EXPECT_EQ(f().TxDeviationField, 64 << 15);
        clearRecords();
    }
    evaltest::enterInto(g->txtDivider, QStringLiteral("abc"));
    EXPECT_EQ(messageTexts().size(), 1u);
    EXPECT_TRUE(app->isLoaded(QStringLiteral("frmGFSK"))); // Update was not pressed
}

// A divider with a fraction is rounded, as the window reads it, and the box shows the whole
// number the chip gets; the file holds that number, and loads back to it.
TEST_F(GaussianPlan, AFractionShowsTheWholeNumberInForce) {
    calculate(0, 2, "64.7");
    EXPECT_EQ(g->txtDivider->text(), QStringLiteral("65"));
    EXPECT_EQ(f().TxDeviationField, 65 << 15);
    g->cmdUpdate->click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fraction.txt"));
    ExportSettings(*app, path);
    EXPECT_EQ(evaltest::profileValue(path, "Phy", "DIVIDER_FACTOR"), QStringLiteral("65"));
    evaltest::OtherProgram<PellionApp> other;
    other.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
    EXPECT_EQ(other.app->store().wordBits(2), word(2));
    EXPECT_EQ(other.app->frmGFSK().txtDivider->text(), QStringLiteral("65"));
}

// The limits the window names are the ones the panel's data-rate box names at the same set-up,
// worked out once: 201.4 kbit/s above (the box takes rates that round below 202), and below
// the 1.353 kbit/s whose clock-recovery divider still fits its eight bits at 11.0592 MHz.
TEST_F(GaussianPlan, ItsRateLimitsAreThePanelsOwn) {
    // What the panel's box would say on its mark (the box itself is greyed in GFSK).
    const QString panelMark = calc::dataRateAccepts(m->dataRateInputs());
    ASSERT_TRUE(panelMark.contains(QStringLiteral("from 1.353 to 201.4 at this set-up")))
        << panelMark.toStdString();
    struct Case {
        int indexCounter;
        const char* divider;
        const char* message;
    } cases[] = {
        {0, "3",
         "Data rate of 230.400 kbit/s is above the maximum of 201.4 kbit/s. Please raise the "
         "Divider Number or the Index Counter"},
        {3, "127",
         "Data rate of 0.680 kbit/s is below the minimum of 1.353 kbit/s. Please lower the "
         "Divider Number or the Index Counter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.divider);
        clearRecords();
        calculate(0, c.indexCounter, c.divider);
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_TRUE(messageTexts()[0].startsWith(QString::fromLatin1(c.message) + "\n\n"))
            << messageTexts()[0].toStdString();
    }
}

// The deviation the window sets is planned by the deviation box with the receiver's
// discriminator: mod control 0 with the divide-by-2 on halves it to 1.35 kHz, a discriminator
// setting of 2046 that does not fit its ten bits. The calculation is refused whole.
TEST_F(GaussianPlan, ADeviationTheDiscriminatorCannotHoldKeepsNothing) {
    f().VcoDiv2Field = bit(13);
    const uint32_t r2 = word(2);
    const QString deviation = m->TxtFSKdev->text();
    calculate(0, 0, "64");
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Discriminator setting of ")))
        << messageTexts().back().toStdString();
    EXPECT_EQ(word(2), r2);
    EXPECT_EQ(m->TxtFSKdev->text(), deviation);
    EXPECT_TRUE(g->lblFdev->text().isEmpty());
}
