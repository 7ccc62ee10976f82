// An import plans with the file's values together and applies each plan whole or not at all:
// the inductor and the divide-by-2 go with the frequency the synthesizer plans them for, the
// Gaussian settings with the scheme and rate they give. What is left out is named, with the
// reason, in the import's one message, and the state in force saves and loads back.
#include "settingsfilefixture.h"

using namespace pellion;
using namespace pellion::test;

namespace {

struct PlansWhole : Settings {
    // The words and texts of the synthesizer and the modulation, as the panel shows them.
    QStringList synthesizerAndModulation() {
        QStringList s;
        for (int n : {0, 1, 2, 3, 4, 6})
            s << QStringLiteral("R%1=%2").arg(n).arg(word(n), 8, 16, QLatin1Char('0'))
              << m->readout(n)->text();
        s << m->lblvcofreq->text() << m->lblpfd_freq->text() << m->lblcrystal->text()
          << QString::number(m->chkInductor->isChecked()) << m->cmbModulation->currentText()
          << m->Lblfskdev->text() << m->txtDatarate->text() << m->TxtFSKdev->text();
        return s;
    }
    void expectNamedWithReason(const QString& path, const QString& named) {
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_TRUE(messageTexts()[0].startsWith(evaltest::skippedMessage(path, named)))
            << messageTexts()[0].toStdString();
    }
};

} // namespace

// The external inductor does not reach 868.3 MHz: the check box, the VCO bias and the plan
// stay as they are, and the summary names the inductor with the synthesizer's reason.
TEST_F(PlansWhole, AnInductorTheFrequencyRefusesIsLeftOutWithIt) {
    const QStringList before = synthesizerAndModulation();
    const int32_t bias = f().VcoBiasField;
    clearRecords();
    const QString path =
        settingsFile({QStringLiteral("VCO/Lext=1"), QStringLiteral("Tx/Frequency=868.3"),
                      QStringLiteral("PLL/IcpIndex=2"), QStringLiteral("Rx/IF_BW=1")});
    ImportSettings(*app, path);
    expectNamedWithReason(
        path, QStringLiteral("[VCO] Lext (Frequency outside of VCO Range for Pellion-1 External "
                             "VCO Inductor!), [Tx] Frequency"));
    EXPECT_EQ(synthesizerAndModulation(), before);
    EXPECT_EQ(f().ExtInductorField, 0);
    EXPECT_EQ(f().VcoBiasField, bias);
    EXPECT_FALSE(app->synthform().lblVCOdiv2->isEnabled());
    clearRecords();
    expectRoundTrip(QStringLiteral("kept.txt"));
}

// The divide-by-2 belongs to the frequency it is planned with: one the synthesizer refuses
// keeps R0, R1 and R2 as they are, with the divide-by-2 off as the panel's 868.3 MHz has it.
TEST_F(PlansWhole, ADivideBy2WithAnUnusableFrequencyIsLeftOutWithIt) {
    const QStringList before = synthesizerAndModulation();
    for (const char* rf : {"1000", "-868.3"}) {
        SCOPED_TRACE(rf);
        clearRecords();
        const QString path =
            settingsFile({QStringLiteral("VCO/VCODivider=1"),
                          QStringLiteral("Tx/Frequency=") + QLatin1String(rf),
                          QStringLiteral("PLL/IcpIndex=2"), QStringLiteral("Rx/IF_BW=1")});
        ImportSettings(*app, path);
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("[VCO] VCODivider")))
            << messageTexts()[0].toStdString();
        EXPECT_EQ(synthesizerAndModulation(), before);
        EXPECT_EQ(f().VcoDiv2Field, 0);
        EXPECT_FALSE(app->synthform().lblVCOdiv2->isOn());
    }
    clearRecords();
    expectRoundTrip(QStringLiteral("kept.txt"));
}

// A GFSK file whose divider (0, taken as 1) and index counter (-1, left out) give 691.2
// kbit/s, more than the receiver takes: the scheme, its Gaussian settings and its rate are
// left out together, the scheme named with the Gaussian window's reason; R2 keeps the FSK
// count the panel shows.
TEST_F(PlansWhole, AGaussianPlanThatIsRefusedLeavesTheSchemeAsItIs) {
    const QStringList before = synthesizerAndModulation();
    clearRecords();
    const QString path = settingsFile(
        {QStringLiteral("Phy/Modulation=GFSK"), QStringLiteral("Phy/DIVIDER_FACTOR=0"),
         QStringLiteral("Phy/INDEX_COUNTER=-1"), QStringLiteral("Phy/GFSK_MOD_CONTROL=0"),
         QStringLiteral("Phy/BaudRate=691200"), QStringLiteral("Tx/PALevel=48"),
         QStringLiteral("PLL/IcpIndex=2"), QStringLiteral("Rx/IF_BW=1")});
    ImportSettings(*app, path);
    expectNamedWithReason(
        path,
        QStringLiteral(
            "[Phy] INDEX_COUNTER (not from 0 to 3), [Phy] Modulation (Data rate of 691.200 kbit/s "
            "is above the maximum of 201.4 kbit/s. Please raise the Divider "
            "Number or the Index Counter), [Phy] DIVIDER_FACTOR, "
            "[Phy] GFSK_MOD_CONTROL, [Phy] BaudRate"));
    EXPECT_EQ(synthesizerAndModulation(), before);
    EXPECT_EQ(f().TxDeviationField, 30 << 15);
    EXPECT_EQ(m->Lblfskdev->text(), QStringLiteral("20.250"));
}
