// A choice in a list is taken whole or not at all: a demodulator or modulation whose receiver
// plan is refused is not chosen, and a test-data item whose word went nowhere is not shown.
#include "../support/userinput.h"
#include "pellionfixture.h"
#include "platform/entrymark.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace pellion;
using namespace pellion::test;
using Mark = reglink::RegisterReadout::Mark;

namespace {

constexpr int FskItem = 0, GfskItem = 1, AskItem = 2;
constexpr int CorrelatorItem = 1, AskDemodItem = 2;
constexpr int Pn9 = 1, Invert = 2;

const QString CdrRefusal =
    QStringLiteral("CDR divide of 494 is above the maximum of 255. Please raise the data rate");

struct RefusedChoice : PellionFixture {
    Main* m = nullptr;
    // ASK at 0.7 kbit/s: the ASK demodulator's clock (11.0592 MHz / 2) gives a clock-recovery
    // divider of 247; the FSK demodulators' (the whole crystal) would need 494.
    void askAtLowRate() {
        m = &startConnected();
        evaltest::chooseItem(m->cmbModulation, AskItem);
        evaltest::enterInto(m->txtDatarate, QStringLiteral("0.7"));
        ASSERT_EQ(f().CdrClockDividerField, 247 << 8);
        clearRecords();
    }
    std::vector<uint32_t> receiverWords() { return {word(2), word(3), word(4), word(6)}; }
};

} // namespace

// "2FSK Correlator" would plan the receiver clocks for 0.7 kbit/s anew, with a divider above
// eight bits: the choice is refused whole, with the plan's message and the demodulator kept;
// the list shows ASK again, and R3, R4 and R6 stay as they were, marks included.
TEST_F(RefusedChoice, ACorrelatorTheRateCannotFollowIsNotChosen) {
    askAtLowRate();
    const std::vector<uint32_t> before = receiverWords();
    m->cmdUpdateAll->click();
    evaltest::chooseItem(m->cmbDemod, CorrelatorItem);
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0],
              CdrRefusal + QStringLiteral("\n\nThe demodulator is left at ASK."));
    EXPECT_EQ(m->cmbDemod->currentIndex(), AskDemodItem);
    EXPECT_EQ(f().DemodTypeField, calc::DemodAsk);
    EXPECT_EQ(receiverWords(), before);
    EXPECT_EQ(m->lblDEMODhex->mark(), Mark::Normal);
    EXPECT_FALSE(platform::isMarkedRefused(m->txtDatarate));

    // A rate the correlator can follow lets it be chosen.
    evaltest::chooseItem(m->cmbDemod, AskDemodItem);
    evaltest::enterInto(m->txtDatarate, QStringLiteral("10"));
    clearRecords();
    evaltest::chooseItem(m->cmbDemod, CorrelatorItem);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(f().DemodTypeField, calc::DemodCorrelator);
    EXPECT_EQ(f().CdrClockDividerField, 35 << 8);
}

// FSK brings the correlator with it: at 0.7 kbit/s the modulation list goes back to ASK and
// nothing of FSK is set.
TEST_F(RefusedChoice, AModulationWhoseReceiverPlanIsRefusedIsNotChosen) {
    askAtLowRate();
    const std::vector<uint32_t> before = receiverWords();
    evaltest::chooseItem(m->cmbModulation, FskItem);
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], CdrRefusal + QStringLiteral("\n\nThe modulation is left at ASK."));
    EXPECT_EQ(m->cmbModulation->currentIndex(), AskItem);
    EXPECT_EQ(m->cmbDemod->currentIndex(), AskDemodItem);
    EXPECT_EQ(receiverWords(), before);
    EXPECT_FALSE(m->FrASK->isHidden());
}

// Over a closed USB link a test-data item sends nothing: the list shows the choice in force
// (its design text at first), and the invert bit it would toggle stays. Once the link is open
// the same choices go out and stay shown.
// A Gaussian scheme takes its rate from its window; closed with its close box, the window
// plans none, and the correlator cannot follow 0.7 kbit/s: the choice is put back whole (the
// scheme, its demodulator, its clocks), with the plan's message and the scheme kept. A rate the
// window plans lets the scheme be chosen.
TEST_F(RefusedChoice, AGaussianSchemeWhoseWindowPlansNoUsableRateIsNotChosen) {
    askAtLowRate();
    const std::vector<uint32_t> before = receiverWords();
    services.shower.whileModal = [](QWidget* window) {
        window->close();
    };
    evaltest::chooseItem(m->cmbModulation, GfskItem);
    evaltest::settle();
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], CdrRefusal + QStringLiteral("\n\nThe modulation is left at ASK."));
    EXPECT_EQ(m->cmbModulation->currentIndex(), AskItem);
    EXPECT_EQ(f().ModulationSchemeField, calc::ModulationAsk);
    EXPECT_EQ(f().DemodTypeField, calc::DemodAsk);
    EXPECT_EQ(receiverWords(), before);
    EXPECT_EQ(m->txtDatarate->text(), QStringLiteral("0.7"));
    EXPECT_FALSE(platform::isMarkedRefused(m->txtDatarate));

    clearRecords();
    services.shower.whileModal = [](QWidget* window) {
        auto* gfsk = static_cast<frmGFSK*>(window);
        gfsk->cmdCalculate->click();
        gfsk->cmdUpdate->click();
    };
    evaltest::chooseItem(m->cmbModulation, GfskItem);
    evaltest::settle();
    EXPECT_TRUE(messageTexts().empty()) << messageTexts().front().toStdString();
    EXPECT_EQ(f().ModulationSchemeField, calc::ModulationGfsk);
    EXPECT_NE(m->txtDatarate->text(), QStringLiteral("0.7"));
}

TEST_F(RefusedChoice, ATestDataItemThatWentNowhereIsNotShown) {
    Main& main = start();
    const int32_t invert = f().TxDataInvertField;
    clearRecords();
    for (int item : {Invert, Pn9}) {
        SCOPED_TRACE(item);
        evaltest::chooseItem(main.cmbTestdata, item);
        QCoreApplication::processEvents();
        EXPECT_EQ(messageTexts(), std::vector<QString>{evalkit::ProgramContext::UsbLinkClosedText});
        EXPECT_EQ(main.cmbTestdata->currentIndex(), -1);
        EXPECT_EQ(f().TxDataInvertField, invert);
        EXPECT_EQ(main.lblMODhex->text(), reglink::readoutText(word(2)));
        clearRecords();
    }
    EXPECT_TRUE(usb.writtenWords().empty());

    connectUsb();
    evaltest::chooseItem(main.cmbTestdata, Pn9);
    EXPECT_EQ(usb.writtenWords(), std::vector<uint32_t>{2060});
    evaltest::chooseItem(main.cmbTestdata, Invert);
    EXPECT_NE(f().TxDataInvertField, invert);
    // The link closed again: the next choice goes back to the invert item, the last sent.
    main.ConnectUSB->click();
    clearRecords();
    evaltest::chooseItem(main.cmbTestdata, Pn9);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.cmbTestdata->currentIndex(), Invert);
    EXPECT_NE(f().TxDataInvertField, invert);
    EXPECT_EQ(messageTexts().size(), 1u);
}
