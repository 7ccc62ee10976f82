// An import plans the synthesizer with the scheme, deviation and data rate the file sets after
// it, not with those in force: a set-up whose PFD the deviation in force could not follow, or
// whose crystal the rate in force could not, loads back whole, from the command line as over
// another set-up. A file whose own values cannot go together leaves out the part that cannot,
// and a plan that would replace the file's crystal is not applied at all.
#include "../support/controlsstate.h"
#include "../support/userinput.h"
#include "settingsfilefixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <functional>

using namespace pellion;
using namespace pellion::test;

namespace {

using evaltest::controlsState;

// Every register word, the front panel, and the synthesizer window as its button opens it and
// its "Calculate" plans from what it shows.
QStringList everything(PellionApp& app) {
    QStringList s;
    for (int n = 0; n <= 13; ++n)
        s << QStringLiteral("R%1=%2").arg(n).arg(app.store().wordBits(n), 8, 16, QLatin1Char('0'));
    s << controlsState(&app.main(), nullptr, evaltest::Hidden::AsHidden);
    app.main().cmdSynthform->click();
    app.synthform().CmdCalculate->click();
    s << controlsState(&app.synthform(), nullptr, evaltest::Hidden::AsHidden);
    return s;
}

// The lines of `loaded` that differ from those of `saved`, each beside the one saved.
QStringList differences(const QStringList& loaded, const QStringList& saved) {
    QStringList out;
    for (qsizetype i = 0; i < std::max(loaded.size(), saved.size()); ++i) {
        if (loaded.value(i) != saved.value(i))
            out << loaded.value(i) + QStringLiteral(" (saved: ") + saved.value(i) +
                       QLatin1Char(')');
    }
    return out;
}

struct FollowUps : Settings {
    // Loads a file of `entries` through the import: its one message is the summary naming
    // `named`.
    void importNaming(const QStringList& entries, const QString& named) {
        const QString path = settingsFile(entries);
        clearRecords();
        ImportSettings(*app, path);
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_TRUE(messageTexts()[0].startsWith(evaltest::skippedMessage(path, named)))
            << messageTexts()[0].toStdString();
    }

    // The synthesizer window as the user fills it, then "Calculate" and back to the panel.
    void synthesizer(const char* rf, const char* pfd, const char* crystal, bool divideBy2) {
        m->cmdSynthform->click();
        synthform& s = app->synthform();
        evaltest::typeInto(s.txtVCOout1, QString::fromLatin1(rf));
        evaltest::typeInto(s.TxtCrystal1, QString::fromLatin1(crystal));
        evaltest::typeInto(s.txtpfd1, QString::fromLatin1(pfd));
        if (s.lblVCOdiv2->isEnabled())
            s.lblVCOdiv2->setOn(divideBy2);
        s.CmdCalculate->click();
        s.returnToPanel->click();
        evaltest::settle();
    }
    // Deviation 5 kHz, then the external inductor with the divide-by-2 at 300 MHz over a PFD
    // of 1.2 MHz (crystal 8.4 MHz, R = 7): the deviation field holds 5 kHz there (164 steps
    // doubled), not the 20 kHz of a fresh start (546).
    void lowPfd() {
        evaltest::enterInto(m->TxtFSKdev, QStringLiteral("5"));
        synthesizer("433.92", "11.0592", "11.0592", false);
        m->chkInductor->click();
        synthesizer("300", "1.2", "8.4", true);
    }
    // GFSK with the mod control 7, the index counter 16 and the divider 7.
    void gaussian() {
        evaltest::chooseItem(m->cmbModulation, calc::GfskScheme);
        frmGFSK& g = app->frmGFSK();
        evaltest::chooseItem(g.cmbModCtrl, 7);
        evaltest::chooseItem(g.cmbIndexCount, 0);
        evaltest::enterInto(g.txtDivider, QStringLiteral("7"));
        g.cmdCalculate->click();
        g.cmdUpdate->click();
    }
    // Saved through the menu.
    QString save(const char* name) {
        const QString path = temp(name);
        services.files.answers.push_back(path);
        m->mnuWriteOmbrelle->trigger();
        return path;
    }
};

} // namespace

// Each set-up saved through the menu comes back, in a fresh start with the file on its command
// line, without a word and with every word, read-out and control of the front panel and the
// synthesizer window as they were.
TEST_F(FollowUps, ASetUpTheStartUpDeviationCouldNotFollowLoadsBack) {
    const struct {
        const char* name;
        std::function<void(FollowUps&)> setUp;
    } cases[] = {
        {"fsk",
         [](FollowUps& t) {
             t.lowPfd();
         }},
        {"gfsk",
         [](FollowUps& t) {
             t.lowPfd();
             t.gaussian();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        c.setUp(*this);
        ASSERT_TRUE(messageTexts().empty()) << messageTexts().front().toStdString();
        ASSERT_TRUE(m->chkInductor->isChecked());
        ASSERT_EQ(f().VcoDiv2Field, calc::VcoDiv2FieldOn);
        const QString path = save(c.name);

        OtherProgram loaded;
        loaded.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
        EXPECT_EQ(loaded.services.messages.texts(), std::vector<QString>{});
        EXPECT_EQ(differences(everything(*loaded.app), everything(*app)), QStringList{});
    }
}

// Loaded over another set-up through the menu, a file plans with its own rate: at its crystal
// (23.9 MHz, the demodulator clock 11.95 MHz) a rate of 1.4 kbit/s in force would ask for a
// clock-recovery divider of 267, the file's 10 kbit/s for 37.
TEST_F(FollowUps, AFileLoadsOverASetUpWhoseRateItsCrystalCannotPlan) {
    synthesizer("868.3", "11.95", "23.9", false);
    ASSERT_TRUE(messageTexts().empty()) << messageTexts().front().toStdString();
    const QString path = save("crystal.txt");
    const QStringList saved = everything(*app);

    OtherProgram other;
    Main& panel = other.app->start();
    evaltest::enterInto(panel.txtDatarate, QStringLiteral("1.4"));
    ASSERT_EQ(other.app->w().CrystalFrequencyMHz, 11.0592f);
    ASSERT_FALSE(platform::isMarkedRefused(panel.txtDatarate));
    other.services.files.answers.push_back(path);
    panel.mnuOpen->trigger();
    EXPECT_EQ(other.services.messages.texts(), std::vector<QString>{});
    EXPECT_EQ(differences(everything(*other.app), saved), QStringList{});
}

// The external inductor at 300 MHz with the divide-by-2, over a PFD of 1.2 MHz (8.4 MHz / 7).
const QStringList PfdOf1200kHz{
    QStringLiteral("VCO/Lext=1"),       QStringLiteral("VCO/VCODivider=True"),
    QStringLiteral("Tx/Frequency=300"), QStringLiteral("PLL/CrystalFreq=8.4"),
    QStringLiteral("PLL/RefDivider=7"), QStringLiteral("PLL/IcpIndex=2"),
    QStringLiteral("Rx/IF_BW=1")};

// Deviation 20 kHz has 546 steps at the file's PFD with the divide-by-2, more than R2 holds.
// When the deviation in force can follow that PFD, the synthesizer is taken and the file's
// deviation is left out; when it cannot either, the synthesizer's part is left out, named
// with the reason, and the deviation goes in at the PFD in force.
TEST_F(FollowUps, AFileWhoseDeviationCannotFollowItsPfdLeavesOutThePartThatCannot) {
    const QStringList file = PfdOf1200kHz + QStringList{QStringLiteral("Phy/Modulation=FSK"),
                                                        QStringLiteral("Phy/Deviation_kHz=20"),
                                                        QStringLiteral("Phy/BaudRate=10000"),
                                                        QStringLiteral("Tx/PALevel=48")};
    {
        SCOPED_TRACE("the deviation in force is 20 kHz too");
        const QStringList before = readouts(*m);
        importNaming(file,
                     QStringLiteral("[VCO] Lext (Deviation count of 546 is above the maximum of "
                                    "511. Please lower the deviation), [VCO] VCODivider, [Tx] "
                                    "Frequency, [PLL] CrystalFreq, [PLL] RefDivider"));
        EXPECT_EQ(readouts(*m), before);
        EXPECT_FALSE(m->chkInductor->isChecked());
        EXPECT_EQ(m->TxtFSKdev->text(), QStringLiteral("20"));
    }
    {
        SCOPED_TRACE("the deviation in force is 5 kHz");
        evaltest::enterInto(m->TxtFSKdev, QStringLiteral("5"));
        importNaming(file, QStringLiteral("[Phy] Deviation_kHz"));
        EXPECT_TRUE(m->chkInductor->isChecked());
        EXPECT_EQ(m->lblpfd_freq->text(), QStringLiteral("1.20000MHz"));
        EXPECT_EQ(m->TxtFSKdev->text(), QStringLiteral("5"));
        EXPECT_FALSE(platform::isMarkedRefused(m->TxtFSKdev));
        EXPECT_EQ(f().TxDeviationField, 2 * 68 << 15); // 5 kHz in 73.24 Hz steps, doubled
        clearRecords();
        expectRoundTrip(QStringLiteral("taken.txt"));
    }
}

// A crystal of 45 MHz is above what the calculation takes, which puts the PFD (15 MHz) in its
// place: that plan would not restore the file, and nothing of it is applied. The summary names
// the crystal with the calculation's words, and the synthesizer window, the read-outs and the
// words stay as they were.
TEST_F(FollowUps, APlanThatWouldReplaceTheFilesCrystalIsNotApplied) {
    const QStringList before = everything(*app);
    const QString path =
        settingsFile({QStringLiteral("Tx/Frequency=868.3"), QStringLiteral("PLL/CrystalFreq=45"),
                      QStringLiteral("PLL/RefDivider=3"), QStringLiteral("PLL/IcpIndex=2"),
                      QStringLiteral("Rx/IF_BW=1")});
    clearRecords();
    ImportSettings(*app, path);
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_TRUE(messageTexts()[0].startsWith(evaltest::skippedMessage(
        path, QStringLiteral("[PLL] CrystalFreq (Invalid Crystal Frequency), [Tx] Frequency, "
                             "[PLL] RefDivider"))))
        << messageTexts()[0].toStdString();
    EXPECT_EQ(w().CrystalFrequencyMHz, 11.0592f);
    EXPECT_EQ(differences(everything(*app), before), QStringList{});
}

// The same synthesizer part with a Gaussian plan the calculation refuses (divider 0, taken as
// 1, and index counter -1): the scheme in force, FSK, then follows the synthesizer, so its
// deviation decides. 20 kHz cannot follow the file's PFD: both plans are left out, each named
// with its reason, and the panel's PFD and R2's count agree. 5 kHz can: the synthesizer is
// taken, and the deviation is planned again at its PFD. Either set-up saves and loads back.
TEST_F(FollowUps, AGaussianPlanLeftOutLeavesTheSchemeInForceToFollowTheSynthesizer) {
    const QStringList file = PfdOf1200kHz + QStringList{QStringLiteral("Phy/Modulation=GFSK"),
                                                        QStringLiteral("Phy/DIVIDER_FACTOR=0"),
                                                        QStringLiteral("Phy/INDEX_COUNTER=-1"),
                                                        QStringLiteral("Phy/GFSK_MOD_CONTROL=0"),
                                                        QStringLiteral("Phy/BaudRate=691200"),
                                                        QStringLiteral("Tx/PALevel=48")};
    const QString gaussianKeys = QStringLiteral("[Phy] DIVIDER_FACTOR, [Phy] GFSK_MOD_CONTROL, "
                                                "[Phy] BaudRate");
    {
        SCOPED_TRACE("the deviation in force is 20 kHz");
        importNaming(
            file,
            QStringLiteral(
                "[Phy] INDEX_COUNTER (not from 0 to 3), [VCO] Lext (Deviation count of 546 is "
                "above the maximum of 511. Please lower the deviation), [VCO] "
                "VCODivider, [Tx] Frequency, [PLL] CrystalFreq, [PLL] "
                "RefDivider, [Phy] Modulation (Data rate of 691.200 kbit/s is "
                "above the maximum of 201.4 kbit/s. Please raise the Divider "
                "Number or the Index Counter), ") +
                gaussianKeys);
        EXPECT_FALSE(m->chkInductor->isChecked());
        EXPECT_EQ(m->cmbModulation->currentText(), QStringLiteral("FSK"));
        EXPECT_EQ(m->Lblfskdev->text(), QStringLiteral("20.250"));
        EXPECT_EQ(f().TxDeviationField, 30 << 15);
        clearRecords();
        expectRoundTrip(QStringLiteral("kept.txt"));
    }
    {
        SCOPED_TRACE("the deviation in force is 5 kHz");
        evaltest::enterInto(m->TxtFSKdev, QStringLiteral("5"));
        importNaming(
            file,
            QStringLiteral(
                "[Phy] INDEX_COUNTER (not from 0 to 3), [Phy] Modulation (Discriminator setting "
                "of 14332 is above the maximum of 1023. Please raise the "
                "deviation), ") +
                gaussianKeys);
        EXPECT_TRUE(m->chkInductor->isChecked());
        EXPECT_EQ(m->lblpfd_freq->text(), QStringLiteral("1.20000MHz"));
        EXPECT_EQ(m->cmbModulation->currentText(), QStringLiteral("FSK"));
        EXPECT_EQ(f().TxDeviationField, 2 * 68 << 15); // 5 kHz in 73.24 Hz steps, doubled
        clearRecords();
        expectRoundTrip(QStringLiteral("taken.txt"));
    }
}

// A file without a scheme moves the PFD under the FSK deviation in force: its count is planned
// again at the new PFD (5 kHz in 73.24 Hz steps, doubled), as the return from the synthesizer
// window plans it, and R2 saves and loads back.
TEST_F(FollowUps, AFileWithoutASchemePlansTheDeviationInForceAtItsPfd) {
    evaltest::enterInto(m->TxtFSKdev, QStringLiteral("5"));
    const QString path = settingsFile(PfdOf1200kHz);
    clearRecords();
    ImportSettings(*app, path);
    EXPECT_EQ(messageTexts(), std::vector<QString>{});
    EXPECT_EQ(f().TxDeviationField, 2 * 68 << 15);
    clearRecords();
    expectRoundTrip(QStringLiteral("taken.txt"));
}
