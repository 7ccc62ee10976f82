#pragma once
// Round trips of the settings file for corvane-eval and Corvane-N: a set-up made as the user
// makes it, saved, and loaded into a fresh start of the same program, which says nothing and
// shows every register word and every front-panel control as the saved-from program did.
#include "../support/controlsstate.h"
#include "../support/settingstests.h"
#include "../support/userinput.h"

#include "corvane/corvaneapp.h"
#include "corvane/settingsfile.h"
#include "corvane/windows.h"
#include "platform/entrymark.h"
#include "platform/toggle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <vector>

namespace corvanetest {

using corvane::CorvaneApp;

using evaltest::controlsState;

// Every register word, and what every named control of the front panel shows. The deviation
// box is the one exception: the file holds the deviation reached, which the box takes to three
// decimals ("4.8" comes back as "4.805"), so it counts by the deviation it sets.
inline QStringList panelState(CorvaneApp& app) {
    QStringList s;
    for (int n = 0; n < 16; ++n)
        s << QStringLiteral("R%1 %2").arg(n).arg(app.store().wordBits(n), 8, 16, QLatin1Char('0'));
    corvane::Main& m = app.main();
    return s + controlsState(&m, m.TxtFSKdev);
}

// The lines of `loaded` that differ from those of `saved`, each beside the one saved.
inline QStringList differences(const QStringList& loaded, const QStringList& saved) {
    QStringList out;
    for (qsizetype i = 0; i < std::max(loaded.size(), saved.size()); ++i) {
        const QString l = loaded.value(i), r = saved.value(i);
        if (l != r)
            out << l + QStringLiteral(" (saved: ") + r + QLatin1Char(')');
    }
    return out;
}

struct RoundTrip {
    const char* name;
    std::function<void(CorvaneApp&)> setUp;
};

// The synthesizer window's entries, calculated and taken back to the front panel.
inline void planChannel(CorvaneApp& app, const char* rf, bool divideBy2 = false) {
    corvane::synthform& s = app.synthform();
    if (s.lblVCOdiv2->isEnabled() && s.lblVCOdiv2->isOn() != divideBy2)
        s.lblVCOdiv2->click();
    evaltest::typeInto(s.txtVCOout1, QString::fromLatin1(rf));
    s.CmdCalculate->click();
    s.returnToPanel->click();
}

inline void enter(QLineEdit* box, const char* text) {
    evaltest::enterInto(box, QString::fromLatin1(text));
}

// Set-ups over the modulations, both directions, both inductors and the divide-by-2.
inline const std::vector<RoundTrip>& roundTrips() {
    static const std::vector<RoundTrip> all{
        {"2FSK receive at 9.6 kbit/s",
         [](CorvaneApp& a) {
             enter(a.main().txtDatarate, "9.6");
             enter(a.main().TxtFSKdev, "4.8");
         }},
        {"GFSK transmit, PA 20",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 1);
             a.main().optTx->click();
             a.main().paLevel->setValue(20);
         }},
        {"3FSK receive at 6 kbit/s",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 2);
             enter(a.main().txtDatarate, "6");
         }},
        {"4FSK transmit at 433.92 MHz (divide-by-2 by the band)",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 3);
             a.main().optTx->click();
             planChannel(a, "433.92");
             enter(a.main().TxtFSKdev, "12.5");
         }},
        {"RC2FSK with alpha 0.7, linear demodulator",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 5);
             evaltest::chooseItem(a.main().gaussianAlpha, 1);
             evaltest::chooseItem(a.main().cmbDemod, 0);
         }},
        {"RC3FSK transmit",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 6);
             a.main().optTx->click();
             enter(a.main().TxtFSKdev, "3");
         }},
        {"Raised Cosine 4FSK, the first IF bandwidth, Icp 0.90mA",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 7);
             evaltest::chooseItem(a.main().cmbIFBW, 0);
             evaltest::chooseItem(a.main().cmbIcp, 1);
         }},
        {"external inductor at 600 MHz",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbVCO, 1);
             planChannel(a, "600");
         }},
        {"external inductor and divide-by-2 at 315 MHz, transmit",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbVCO, 1);
             planChannel(a, "315", true);
             a.main().optTx->click();
         }},
        {"Oversampled 2FSK at a 12 MHz crystal",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbModulation, 4);
             corvane::synthform& s = a.synthform();
             evaltest::typeInto(s.TxtCrystal1, QStringLiteral("12"));
             evaltest::typeInto(s.txtpfd1, QStringLiteral("12"));
             s.CmdCalculate->click();
             s.returnToPanel->click();
         }},
    };
    return all;
}

// Each set-up in a fresh `App`, saved into `folder`, loaded into another fresh `App`.
template <class App> void expectEveryRoundTripLoadsBack(const QString& folder) {
    int n = 0;
    for (const RoundTrip& t : roundTrips()) {
        SCOPED_TRACE(t.name);
        evaltest::OtherProgram<App> saved;
        saved.app->start();
        t.setUp(*saved.app);
        ASSERT_TRUE(saved.services.messages.texts().empty())
            << saved.services.messages.texts().front().toStdString();
        ASSERT_FALSE(platform::isMarkedRefused(saved.app->main().TxtFSKdev));
        const QString path = folder + QStringLiteral("/trip%1.txt").arg(++n);
        corvane::ExportSettings(*saved.app, path);

        evaltest::OtherProgram<App> loaded;
        loaded.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
        EXPECT_EQ(loaded.services.messages.texts(), std::vector<QString>{});
        EXPECT_EQ(differences(panelState(*loaded.app), panelState(*saved.app)), QStringList());
        EXPECT_EQ(loaded.app->main().Lblfskdev->text(), saved.app->main().Lblfskdev->text());
        // The bias window, which the save and the load both load unseen.
        EXPECT_EQ(differences(controlsState(&loaded.app->biasWindow()),
                              controlsState(&saved.app->biasWindow())),
                  QStringList());
    }
}

} // namespace corvanetest
