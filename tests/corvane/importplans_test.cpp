// An import applies each plan whole or not at all and says so in one message: a channel the
// synthesizer cannot plan takes the inductor and the divide-by-2 of the file back with it, a
// direction is planned with the file's channel, and a deviation or rate a box does not take at
// the file's set-up is named with why while the box shows the entry in force.
#include "importexportfixture.h"

#include "../support/userinput.h"

#include "platform/entrymark.h"
#include "platform/toggle.h"

using namespace importexport;

namespace {

const QString WithIt = QStringLiteral("the synthesizer could not plan the RF channel with it");
const QString CannotAchieve =
    QStringLiteral("Cannot acheive specified RF Channel Frequency. Refer to Corvane datasheet for "
                   "RF Frequency limits");

QString oneMessage(const QString& path, const QString& skipped, const QString& notice) {
    const QString summary = evaltest::summaryMessage(path, skipped, {}, {});
    return notice.isEmpty() ? summary : summary + QStringLiteral("\n\n") + notice;
}

} // namespace

TEST_F(Settings, AChannelTheSynthesizerCannotPlanTakesItsInductorAndDivideBy2Back) {
    const struct {
        QStringList entries;
        QString skipped;
        QString notice;
    } cases[] = {
        // The external inductor's range with the divide-by-2 ends at 330 MHz.
        {{QStringLiteral("VCO/Lext=1"), QStringLiteral("VCO/VCODivider=2")},
         QStringLiteral("[VCO] Lext (%1), [VCO] VCODivider (%1)").arg(WithIt),
         CannotAchieve},
        {{QStringLiteral("VCO/Lext=1"), QStringLiteral("VCO/VCODivider=1"),
          QStringLiteral("Tx/Frequency=1000")},
         QStringLiteral("[Tx] Frequency, [VCO] Lext (%1)").arg(WithIt),
         CannotAchieve},
        {{QStringLiteral("Tx/Frequency=1000")},
         QStringLiteral("[Tx] Frequency"),
         QStringLiteral("Frequency outside of VCO Range for Internal VCO inductor! Please "
                        "consult the Corvane datasheet for achievable frequency ranges")},
        {{QStringLiteral("Tx/Frequency=1e39")},
         QStringLiteral("[Tx] Frequency"),
         QStringLiteral("Invalid entry in RF Frequency.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.join(QLatin1Char(' ')).toStdString());
        const uint32_t r0 = word(0);
        const QString rf = m->lblvcofreq->text();
        const QString path = settingsFile(c.entries);
        clearRecords();
        ImportSettings(*app, path);
        EXPECT_EQ(messageTexts(), std::vector<QString>{oneMessage(path, c.skipped, c.notice)});
        EXPECT_EQ(m->cmbVCO->currentIndex(), 0);
        EXPECT_EQ(f().ExtInductorField, 0);
        EXPECT_EQ(f().VcoBiasField, 10 << 19);
        EXPECT_EQ(f().VcoDiv2Field, 0);
        EXPECT_FALSE(app->synthform().lblVCOdiv2->isOn());
        EXPECT_EQ(app->synthform().txtVCOout1->text().toDouble(), 869.5);
        EXPECT_EQ(app->biasWindow().HScrVCObias->value(), 10);
        EXPECT_EQ(word(0), r0);
        EXPECT_EQ(m->lblvcofreq->text(), rf);
    }
}

// "External L VCO" chosen in transmit at 869.5 MHz is taken as the design has it, without a
// plan. Its file loads back in transmit with the channel planned, and says why the inductor
// was not taken.
TEST_F(Settings, ATransmitSetUpWithTheExternalInductorLoadsBackSayingWhatItDidNotTake) {
    evaltest::chooseItem(m->cmbModulation, 3);
    m->optTx->click();
    evaltest::chooseItem(m->cmbVCO, 1);
    ASSERT_TRUE(messageTexts().empty());
    ASSERT_TRUE(m->optTx->isChecked());
    const QString path = temp("transmit.txt");
    ExportSettings(*app, path);

    evaltest::OtherProgram<CorvaneApp> loaded;
    Main& l = loaded.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
    EXPECT_EQ(loaded.services.messages.texts(),
              std::vector<QString>{
                  oneMessage(path, QStringLiteral("[VCO] Lext (%1)").arg(WithIt), CannotAchieve)});
    EXPECT_TRUE(l.optTx->isChecked());
    EXPECT_EQ(loaded.app->f().TxRxField, 0);
    EXPECT_EQ(l.cmbVCO->currentIndex(), 0);
    for (int n : {0, 2, 3, 4, 13})
        EXPECT_EQ(loaded.app->store().wordBits(n), word(n)) << "R" << n;
}

// The deviation is taken as the box takes it (a count of 0 under half a step, one step that
// the correlator's discriminator cannot hold): the rate is then named with the receiver's
// reason, the rate box shows the rate in force and the clocks stay. A deviation the box does
// not take at the file's PFD is named with what the box takes, and the box plans the one in
// force at that PFD.
TEST_F(Settings, ADeviationOrRateNotTakenAtTheFilesSetUpIsNamedWithWhy) {
    const QStringList correlator{QStringLiteral("Phy/Modulation=2FSK"),
                                 QStringLiteral("Phy/BaudRate=9600"), QStringLiteral("Rx/Demod=1"),
                                 QStringLiteral("Tx/PALevel=46")};
    const struct {
        QStringList entries;
        const char* deviationShown;
        const char* actual;
        QString skipped;
    } cases[] = {
        {{QStringLiteral("Phy/Deviation_kHz=0.1")},
         "0.1",
         "0.0000",
         QStringLiteral("[Phy] BaudRate (The deviation set is 0 kHz, which gives the receiver "
                        "no discriminator. Please raise the deviation)")},
        {{QStringLiteral("Phy/Deviation_kHz=0.3")},
         "0.3",
         "0.3003",
         QStringLiteral("[Phy] BaudRate (Discriminator setting of 1092 is above the maximum of "
                        "1023. Please raise the deviation)")},
        // PFD 3.936 MHz with the divide-by-2: 61.46 kHz at most.
        {{QStringLiteral("Phy/Deviation_kHz=99"), QStringLiteral("Tx/Frequency=433.92"),
          QStringLiteral("PLL/RefDivider=5")},
         "2",
         "1.9819",
         QStringLiteral("[Phy] Deviation_kHz (Desired deviation in kHz of at most 5 characters: "
                        "a number from 0 to 61.46 at this set-up (0 to 0.03, under half a step: "
                        "no deviation))")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviationShown);
        evaltest::OtherProgram<CorvaneApp> p;
        Main& l = p.app->start();
        const uint32_t r3 = p.app->store().wordBits(3);
        const QString path = settingsFile(correlator + c.entries);
        ImportSettings(*p.app, path);
        EXPECT_EQ(p.services.messages.texts(),
                  std::vector<QString>{oneMessage(path, c.skipped, {})});
        EXPECT_EQ(l.TxtFSKdev->text(), QLatin1String(c.deviationShown));
        EXPECT_FALSE(platform::isMarkedRefused(l.TxtFSKdev));
        EXPECT_EQ(l.Lblfskdev->text(), QLatin1String(c.actual));
        EXPECT_EQ(l.txtDatarate->text(), c.skipped.contains(QStringLiteral("BaudRate"))
                                             ? QStringLiteral("4")
                                             : QStringLiteral("9.6"));
        if (c.skipped.contains(QStringLiteral("BaudRate"))) {
            EXPECT_EQ(p.app->store().wordBits(3), r3);
        }
    }
}

// The rate box takes any six characters ("9.6001"), the import three decimals of a kbit/s: a
// finer rate comes back rounded, and the summary says so in the key's bit/s.
TEST_F(Settings, ARateFinerThanTheImportTakesIsNamedAsRead) {
    evaltest::enterInto(m->txtDatarate, QStringLiteral("9.6001"));
    ASSERT_FALSE(platform::isMarkedRefused(m->txtDatarate));
    const QString path = temp("fine.txt");
    ExportSettings(*app, path);
    ASSERT_EQ(value(path, "Phy", "BaudRate"), QStringLiteral("9600.1"));
    evaltest::OtherProgram<CorvaneApp> loaded;
    Main& l = loaded.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
    EXPECT_EQ(loaded.services.messages.texts(),
              std::vector<QString>{evaltest::summaryMessage(
                  path, {}, QStringLiteral("[Phy] BaudRate=9600.1 as 9600"), {})});
    EXPECT_EQ(l.txtDatarate->text(), QStringLiteral("9.6"));
}

// At 896.05 MHz over a PFD of 3.5 MHz, N is 255 in receive (100 kHz below the channel) and 256
// in transmit, more than R0 holds: the channel is taken in receive and the direction named.
TEST_F(Settings, ADirectionTheFilesChannelCannotBePlannedInIsNamed) {
    const QString path =
        settingsFile({QStringLiteral("Tx/Frequency=896.05"), QStringLiteral("PLL/CrystalFreq=3.5"),
                      QStringLiteral("Phy/Mode=Tx")});
    ImportSettings(*app, path);
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{oneMessage(
                  path,
                  QStringLiteral("[Phy] Mode (the synthesizer could not plan the RF channel in "
                                 "this direction)"),
                  QStringLiteral("Integer N divide of 256 is above the maximum of 255. Please "
                                 "raise the PFD frequency"))});
    EXPECT_TRUE(m->optRx->isChecked());
    EXPECT_EQ(f().TxRxField, 1 << 27);
    EXPECT_DOUBLE_EQ(w().RfFrequencyMHz, 896.05);
    EXPECT_EQ(f().IntegerNField, 255 << 19);
}
