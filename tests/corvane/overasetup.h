#pragma once
// Set-ups whose synthesizer plan the deviation or the data rate of another set-up could not
// follow, or would be warned of: saved through the menu, each loads back whole and without a
// word, into a fresh start from the command line and into a program where that other set-up is
// in force through the menu, since the import plans the synthesizer with the deviation and rate
// the file sets after it.
#include "roundtrips.h"

#include <QAction>
#include <QPushButton>

namespace corvanetest {

struct OverASetUp {
    const char* name;
    std::function<void(CorvaneApp&)> setUp;
    // The other set-up, in force where the file is loaded.
    std::function<void(CorvaneApp&)> inForce;
};

// The synthesizer window's entries (nullptr: as it shows them), calculated and taken back to
// the front panel; the divide-by-2 switched on where the external inductor lets the user.
inline void planSynthesizer(CorvaneApp& app, const char* rf, const char* pfd, const char* crystal,
                            bool divideBy2 = false) {
    app.main().cmdSynthform->click();
    corvane::synthform& s = app.synthform();
    if (divideBy2 && !s.lblVCOdiv2->isOn())
        s.lblVCOdiv2->click();
    if (rf)
        evaltest::typeInto(s.txtVCOout1, QString::fromLatin1(rf));
    if (crystal)
        evaltest::typeInto(s.TxtCrystal1, QString::fromLatin1(crystal));
    if (pfd)
        evaltest::typeInto(s.txtpfd1, QString::fromLatin1(pfd));
    s.CmdCalculate->click();
    s.returnToPanel->click();
}

inline const std::vector<OverASetUp>& overASetUps() {
    static const std::vector<OverASetUp> all{
        // 433.92 MHz takes the divide-by-2, which doubles the deviation count; over a PFD of
        // 3.936 MHz (R = 5) 62 kHz would need 2064 steps, more than R2 holds.
        {"433.92 MHz over a PFD of 3.936 MHz, over a deviation of 62 kHz",
         [](CorvaneApp& a) { planSynthesizer(a, "433.92", "3.936", nullptr); },
         [](CorvaneApp& a) {
             enter(a.main().TxtFSKdev, "62");
         }},
        // The same with the external inductor, whose divide-by-2 the user switches on.
        {"the external inductor at 315 MHz over a PFD of 3.936 MHz, over a deviation of 62 kHz",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbVCO, 1);
             planSynthesizer(a, "315", "3.936", nullptr, true);
         },
         [](CorvaneApp& a) {
             enter(a.main().TxtFSKdev, "62");
         }},
        // At a crystal of 24 MHz, 0.5 kHz is one step of 366 Hz, for which the demodulator
        // clock would need a divider of 28, more than R3 holds.
        {"a crystal of 24 MHz, over a deviation of 0.5 kHz",
         [](CorvaneApp& a) { planSynthesizer(a, nullptr, "24", "24"); },
         [](CorvaneApp& a) {
             enter(a.main().TxtFSKdev, "0.5");
         }},
        // At a crystal of 3.5 MHz the clock recovery misses 32 x 9.6 kbit/s by more than 3%,
        // which 10 kbit/s does not: the warning for the rate in force, planned at the file's
        // crystal on the way, is not the import's to say.
        {"a crystal of 3.5 MHz, over a data rate of 9.6 kbit/s",
         [](CorvaneApp& a) { planSynthesizer(a, nullptr, "3.5", "3.5"); },
         [](CorvaneApp& a) {
             enter(a.main().txtDatarate, "9.6");
         }},
        // Choosing transmit, and the synthesizer plan of receive, plan the deviation and the
        // receiver clocks in force (0.5 kHz through the linear demodulator, 50 kbit/s) at the
        // file's crystal before the file's own replace them: what those say is not the import's.
        {"transmit at a crystal of 24 MHz, over receive with the linear demodulator at 0.5 kHz",
         [](CorvaneApp& a) {
             planSynthesizer(a, nullptr, "24", "24");
             a.main().optTx->click();
         },
         [](CorvaneApp& a) {
             enter(a.main().TxtFSKdev, "0.5");
             evaltest::chooseItem(a.main().cmbDemod, 0);
         }},
        {"receive at a crystal of 24 MHz, over transmit at 50 kbit/s",
         [](CorvaneApp& a) { planSynthesizer(a, nullptr, "24", "24"); },
         [](CorvaneApp& a) {
             a.main().optTx->click();
             enter(a.main().txtDatarate, "50");
         }},
        // The file's scheme chooses its demodulator and plans R13 with it before the file's
        // demodulator is chosen, also where that scheme is in force already.
        {"GFSK with the linear demodulator, over GFSK with the 4FSK demodulator",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 1);
             evaltest::chooseItem(a.main().cmbDemod, 0);
         },
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 1);
             evaltest::chooseItem(a.main().cmbDemod, 3);
         }},
        // The 4FSK threshold in R13, planned with the file's deviation counted at the file's
        // PFD of 13 MHz: the box shows "12.5" already, counted at 19.68 MHz.
        {"4FSK transmit at 12.5 kHz over a PFD of 13 MHz, then the linear demodulator, over "
         "transmit at 12.5 kHz",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 3);
             planSynthesizer(a, nullptr, "13", "26");
             enter(a.main().TxtFSKdev, "12.5");
             a.main().optTx->click();
             evaltest::chooseItem(a.main().cmbDemod, 0);
         },
         [](CorvaneApp& a) {
             enter(a.main().TxtFSKdev, "12.5");
             a.main().optTx->click();
         }},
    };
    return all;
}

// The synthesizer window as its button opens it and its "Calculate" plans from what it shows.
inline QStringList synthesizerState(CorvaneApp& app) {
    app.main().cmdSynthform->click();
    corvane::synthform& s = app.synthform();
    s.CmdCalculate->click();
    return controlsState(&s);
}

template <class App> void expectEachLoadsBackOverAnotherSetUp(const QString& folder) {
    int n = 0;
    for (const OverASetUp& t : overASetUps()) {
        SCOPED_TRACE(t.name);
        evaltest::OtherProgram<App> saved;
        corvane::Main& m = saved.app->start();
        t.setUp(*saved.app);
        ASSERT_TRUE(saved.services.messages.texts().empty())
            << saved.services.messages.texts().front().toStdString();
        const QString path = folder + QStringLiteral("/over%1.txt").arg(++n);
        saved.services.files.answers.push_back(path);
        m.mnuWriteOmbrelle->trigger();
        const QStringList panel = panelState(*saved.app);
        const QStringList synthesizer = synthesizerState(*saved.app);

        evaltest::OtherProgram<App> fresh;
        fresh.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
        EXPECT_EQ(fresh.services.messages.texts(), std::vector<QString>{});
        EXPECT_EQ(differences(panelState(*fresh.app), panel), QStringList());
        EXPECT_EQ(differences(synthesizerState(*fresh.app), synthesizer), QStringList());

        evaltest::OtherProgram<App> other;
        corvane::Main& o = other.app->start();
        t.inForce(*other.app);
        ASSERT_TRUE(other.services.messages.texts().empty())
            << other.services.messages.texts().front().toStdString();
        other.services.files.answers.push_back(path);
        o.mnuOpen->trigger();
        EXPECT_EQ(other.services.messages.texts(), std::vector<QString>{});
        EXPECT_EQ(differences(panelState(*other.app), panel), QStringList());
        EXPECT_EQ(differences(synthesizerState(*other.app), synthesizer), QStringList());
    }
}

} // namespace corvanetest
