// Every set-up the user can make and save loads back, in a fresh start, to the same words, the
// same read-outs and the same front-panel controls: FSK, GFSK, ASK, OOK and GOOK, either
// inductor, the divide-by-2, other crystals, deviations and data rates.
#include "../support/controlsstate.h"
#include "../support/userinput.h"
#include "settingsfilefixture.h"

#include <QGroupBox>
#include <QToolButton>
#include <functional>

using namespace pellion;
using namespace pellion::test;

namespace {

constexpr int Fsk = 0, Gfsk = 1, Ask = 2, Ook = 3, Gook = 4;

// What the front panel shows: every register word and read-out, each list (its design text
// while it has no choice), box, bar, label and frame a set-up or a file can change.
QStringList panelState(PellionApp& app) {
    QStringList s;
    for (int n = 0; n <= 13; ++n)
        s << QStringLiteral("R%1=%2").arg(n).arg(app.store().wordBits(n), 8, 16, QLatin1Char('0'));
    Main& m = app.main();
    s << readouts(m);
    for (QComboBox* c : {m.cmbModulation, m.cmbDemod, m.cmbIFBW, m.Chgpumpvalue})
        s << c->objectName() + QLatin1Char('=') +
                 (c->currentIndex() >= 0 ? c->currentText() : c->placeholderText());
    for (QLineEdit* e : {m.txtDatarate, m.TxtFSKdev})
        s << e->objectName() + QLatin1Char('=') + e->text();
    // A bar as it is shown (the ASK bars only in their frame).
    for (QScrollBar* b : {m.paLevel, m.HScrollASKFine1, m.HScrollOOKfine1})
        s << b->objectName() + QLatin1Char('=') +
                 (b->isVisibleTo(&m) ? QString::number(b->value()) : QStringLiteral("hidden"));
    for (QLabel* l :
         std::initializer_list<QLabel*>{m.Lblfskdev, m.lblRxCLK, m.lblDemodBW, m.lblvcofreq,
                                        m.lblpfd_freq, m.lblcrystal, m.LblFSKpower})
        s << l->objectName() + QLatin1Char('=') + l->text().simplified();
    s << QStringLiteral("chkInductor=%1").arg(m.chkInductor->isChecked())
      << QStringLiteral("FrFSK=") + m.FrFSK->title();
    for (QWidget* w : std::initializer_list<QWidget*>{m.FrFSKpower, m.FrASK, m.TxtFSKdev,
                                                      m.Lblfskdev, m.lblRxCLK, m.HScrollOOKfine1})
        s << w->objectName() + QStringLiteral(" shown=%1").arg(!w->isHidden());
    for (QPushButton* b : {m.afcStatus, m.agcStatus, m.ifFilterCalStatus, m.syncWordStatus})
        s << b->objectName() + QLatin1Char('=') + b->text();
    return s;
}

struct RoundTrip : Settings {
    // The synthesizer window as the user fills it, then "Calculate" and back to the panel.
    void synthesizer(const char* rf, const char* pfd = nullptr, const char* crystal = nullptr,
                     std::optional<bool> divideBy2 = {}) {
        m->cmdSynthform->click();
        synthform& s = app->synthform();
        evaltest::typeInto(s.txtVCOout1, QString::fromLatin1(rf));
        if (crystal)
            evaltest::typeInto(s.TxtCrystal1, QString::fromLatin1(crystal));
        if (pfd)
            evaltest::typeInto(s.txtpfd1, QString::fromLatin1(pfd));
        if (divideBy2)
            s.lblVCOdiv2->setOn(*divideBy2);
        s.CmdCalculate->click();
        s.returnToPanel->click();
    }
    void externalInductor() {
        synthesizer("433.92");
        m->chkInductor->click();
    }
    // A Gaussian scheme chosen: its window opens, and "Calculate !" and Update are pressed.
    void gaussian(int scheme, int modControl, int indexCounter, const char* divider) {
        evaltest::chooseItem(m->cmbModulation, scheme);
        frmGFSK& g = app->frmGFSK();
        evaltest::chooseItem(g.cmbModCtrl, modControl);
        evaltest::chooseItem(g.cmbIndexCount, indexCounter);
        evaltest::enterInto(g.txtDivider, QString::fromLatin1(divider));
        g.cmdCalculate->click();
        g.cmdUpdate->click();
    }
    void enter(QLineEdit* box, const char* text) {
        evaltest::enterInto(box, QString::fromLatin1(text));
    }

    // A set-up made from a fresh start without a message, saved: the file.
    QString saveSetUp(const std::function<void(RoundTrip&)>& setUp, const char* name) {
        startAfresh();
        setUp(*this);
        EXPECT_TRUE(messageTexts().empty()) << messageTexts().front().toStdString();
        const QString path = temp(QString::fromLatin1(name) + QStringLiteral(".txt"));
        ExportSettings(*app, path);
        return path;
    }

    // Saves, starts another run with the file on its command line and compares.
    void expectSameAfterReload(const QString& name) {
        const QString path = temp(name);
        ASSERT_TRUE(messageTexts().empty()) << messageTexts().front().toStdString();
        ExportSettings(*app, path);
        OtherProgram other;
        other.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
        // Only what the plans say of the set-up itself (a clock recovery off the rate, which
        // the Gaussian window's divider gives) may be said again.
        for (const QString& text : other.services.messages.texts())
            EXPECT_TRUE(text.startsWith(QStringLiteral("Clock Recovery Frequency")))
                << text.toStdString();
        const QStringList here = panelState(*app), there = panelState(*other.app);
        ASSERT_EQ(here.size(), there.size());
        for (qsizetype i = 0; i < here.size(); ++i)
            EXPECT_EQ(there[i].toStdString(), here[i].toStdString());
    }
};

} // namespace

TEST_F(RoundTrip, EverySchemeAndSynthesizerSetUpLoadsBack) {
    struct Case {
        const char* name;
        std::function<void(RoundTrip&)> setUp;
    };
    const Case cases[] = {
        {"start-up",
         [](RoundTrip&) {
         }},
        {"fsk-915",
         [](RoundTrip& t) {
             t.synthesizer("915");
             t.enter(t.m->TxtFSKdev, "25");
             t.enter(t.m->txtDatarate, "9.6");
             evaltest::chooseItem(t.m->cmbIFBW, 2);
             evaltest::chooseItem(t.m->Chgpumpvalue, 3);
         }},
        {"fsk-low-band",
         [](RoundTrip& t) {
             t.synthesizer("433.92"); // the divide-by-2 by the band
             t.enter(t.m->TxtFSKdev, "50");
             t.enter(t.m->txtDatarate, "38.4");
         }},
        {"fsk-crystal",
         [](RoundTrip& t) {
             t.synthesizer("868.3", "11.0592", "22.1184"); // R = 2
             t.enter(t.m->txtDatarate, "19.2");
         }},
        // Half a step (0.675 kHz) above three steps: the saved text, not one rounded to three
        // decimals, gives the count of 4 again.
        {"fsk-half-step",
         [](RoundTrip& t) {
             t.enter(t.m->TxtFSKdev, "2.3625");
         }},
        {"fsk-fast",
         [](RoundTrip& t) {
             t.enter(t.m->TxtFSKdev, "100");
             t.enter(t.m->txtDatarate, "100");
             t.m->paLevel->setValue(63);
         }},
        {"gfsk",
         [](RoundTrip& t) {
             t.gaussian(Gfsk, 0, 2, "64");
         }},
        {"gfsk-exact-rate",
         [](RoundTrip& t) {
             t.gaussian(Gfsk, 0, 0, "7");
         }},
        {"ask",
         [](RoundTrip& t) {
             evaltest::chooseItem(t.m->cmbModulation, Ask);
             t.m->HScrollASKFine1->setValue(40);
             t.m->HScrollOOKfine1->setValue(10);
             t.enter(t.m->txtDatarate, "4.8");
         }},
        {"ook",
         [](RoundTrip& t) {
             evaltest::chooseItem(t.m->cmbModulation, Ook);
             t.m->HScrollASKFine1->setValue(20);
             t.enter(t.m->txtDatarate, "2.4");
         }},
        {"gook",
         [](RoundTrip& t) {
             t.gaussian(Gook, 7, 1, "20");
         }},
        // 0.864 kbit/s, which the ASK demodulator of GOOK follows and the correlator of the
        // start-up's FSK would not: the import plans the Gaussian window with the scheme's own.
        {"gook-slow",
         [](RoundTrip& t) {
             evaltest::chooseItem(t.m->cmbModulation, Ook);
             t.gaussian(Gook, 7, 3, "100");
         }},
        // The divide-by-2 doubles the FSK count, which R2 keeps in OOK.
        {"ook-low-band",
         [](RoundTrip& t) {
             t.synthesizer("433.92");
             evaltest::chooseItem(t.m->cmbModulation, Ook);
             t.enter(t.m->txtDatarate, "4.8");
         }},
        {"external-divide-by-2",
         [](RoundTrip& t) {
             t.externalInductor();
             t.synthesizer("600", nullptr, nullptr, true);
             t.enter(t.m->TxtFSKdev, "30");
         }},
        {"external-gfsk",
         [](RoundTrip& t) {
             t.externalInductor();
             t.synthesizer("450", nullptr, nullptr, false);
             t.gaussian(Gfsk, 3, 0, "100");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        c.setUp(*this);
        expectSameAfterReload(QString::fromLatin1(c.name) + QStringLiteral(".txt"));
    }
}

// A Gaussian set-up loaded through the menu over a scheme of the other demodulator (OOK at 0.7
// kbit/s under GFSK, fast FSK under a slow GOOK) comes back without a word, as it was saved:
// the import plans the Gaussian window with the scheme's own demodulator, and plans the rate in
// force for it on the way to nothing. (Which rows a scheme shows depends on the one before it.)
TEST_F(RoundTrip, AGaussianSetUpLoadsBackOverASchemeOfTheOtherDemodulator) {
    struct Case {
        const char* name;
        std::function<void(RoundTrip&)> setUp;
        std::function<void(Main&)> inForce;
    };
    const Case cases[] = {
        {"gfsk over ook", [](RoundTrip& t) { t.gaussian(Gfsk, 0, 2, "64"); },
         [](Main& o) {
             evaltest::chooseItem(o.cmbModulation, Ook);
             evaltest::enterInto(o.txtDatarate, QStringLiteral("0.7"));
         }},
        {"slow gook over fast fsk",
         [](RoundTrip& t) {
             evaltest::chooseItem(t.m->cmbModulation, Ook);
             t.gaussian(Gook, 7, 3, "100");
         },
         [](Main& o) {
             evaltest::enterInto(o.TxtFSKdev, QStringLiteral("100"));
             evaltest::enterInto(o.txtDatarate, QStringLiteral("100"));
         }},
    };
    // What the panel shows: a hidden box or label is left out with the rows.
    const auto shownState = [](PellionApp& a) {
        QStringList s = panelState(a);
        for (const char* name : {"TxtFSKdev", "Lblfskdev"}) {
            if (s.contains(QLatin1String(name) + QStringLiteral(" shown=0")))
                s.removeIf([name](const QString& e) {
                    return e.startsWith(QLatin1String(name) + QLatin1Char('='));
                });
        }
        s.removeIf([](const QString& e) { return e.contains(QStringLiteral(" shown=")); });
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = saveSetUp(c.setUp, c.name);

        OtherProgram other;
        Main& o = other.app->start();
        c.inForce(o);
        ASSERT_TRUE(other.services.messages.texts().empty())
            << other.services.messages.texts().front().toStdString();
        other.services.files.answers.push_back(path);
        o.mnuOpen->trigger();
        EXPECT_EQ(other.services.messages.texts(), std::vector<QString>{});
        EXPECT_EQ(shownState(*other.app), shownState(*app));
    }
}

// The windows a file sets or whose fields it changes show, when opened after the reload, what
// they showed in the saving program: the synthesizer window (its boxes by the number they hold:
// a window loaded afresh shows six decimals, one the import calculated its own form), the bias,
// sync-word, AFC and Gaussian windows, each opened with its button; loaded in a fresh start and
// over another set-up through the File menu.
TEST_F(RoundTrip, TheWindowsAFileSetsShowTheSameAfterReload) {
    const auto windows = [](PellionApp& a) {
        Main& p = a.main();
        QStringList s = panelState(a);
        const auto look = [&s](const char* name, QAbstractButton* opener, QWidget& w,
                               QAbstractButton* back) {
            opener->click();
            for (const QString& e : evaltest::controlsState(&w))
                s << QLatin1String(name) + QLatin1Char(':') + e;
            back->click();
        };
        synthform& synth = a.synthform();
        p.cmdSynthform->click();
        for (QLineEdit* box : {synth.txtVCOout1, synth.txtpfd1, synth.TxtCrystal1})
            s << box->objectName() + QString::number(box->text().toDouble(), 'f', 5);
        s << QStringLiteral("lblVCOdiv2=%1 %2")
                 .arg(synth.lblVCOdiv2->isOn())
                 .arg(synth.lblVCOdiv2->isEnabled());
        synth.returnToPanel->click();
        look("bias", p.cmdAdvanced, a.biasWindow(), a.biasWindow().returnToPanel);
        look("swd", p.syncWordStatus, a.frmSWD(), a.frmSWD().return_);
        look("afc", p.afcStatus, a.frmAFC(), a.frmAFC().returnToPanel);
        a.showModal(&a.frmGFSK());
        for (const QString& e : evaltest::controlsState(&a.frmGFSK()))
            s << QStringLiteral("gfsk:") + e;
        a.frmGFSK().hide();
        return s;
    };
    const auto swd = [](RoundTrip& t, int mode, int length, const char* word, const char* errors) {
        t.m->syncWordStatus->click();
        evalkit::frmSWD& w = t.app->frmSWD();
        evaltest::chooseItem(w.detectionMode, mode);
        evaltest::chooseItem(w.wordLength, length);
        t.enter(w.syncWordPattern, word);
        t.enter(w.txtErrors, errors);
        w.return_->click();
    };
    const auto bias = [](RoundTrip& t, int vcoBias, int vcoAdjust, int mixer) {
        t.m->cmdAdvanced->click();
        evalkit::BiasWindow& b = t.app->biasWindow();
        b.HScrVCObias->setValue(vcoBias);
        b.HScrVCOAdjust->setValue(vcoAdjust);
        evaltest::chooseItem(b.cmbMixerLinearity, mixer);
        b.returnToPanel->click();
    };
    const auto stepsDown = [](RoundTrip& t, int steps) {
        t.m->cmdSynthform->click();
        for (int i = 0; i < steps; ++i)
            t.app->synthform().cmdfdown->click();
        t.app->synthform().returnToPanel->click();
    };
    struct Case {
        const char* name;
        std::function<void(RoundTrip&)> setUp;
    };
    const Case cases[] = {
        // Three steps down from a fraction of 1 cross the whole N below.
        {"past-whole-n",
         [&](RoundTrip& t) {
             t.synthesizer("862.618");
             stepsDown(t, 3);
         }},
        {"external-divide-by-2-steps",
         [&](RoundTrip& t) {
             t.externalInductor();
             t.synthesizer("431.3089", nullptr, nullptr, true);
             stepsDown(t, 4);
             evaltest::chooseItem(t.m->Chgpumpvalue, 1);
         }},
        {"bias-and-band",
         [&](RoundTrip& t) {
             t.synthesizer("433.92");
             bias(t, 15, 3, 1);
         }},
        {"sync-word",
         [&](RoundTrip& t) {
             swd(t, 1, 2, "0xbeef", "2");
         }},
        {"sync-word-lock",
         [&](RoundTrip& t) {
             swd(t, 2, 3, "0x123456", "3");
         }},
        {"crystal-ook",
         [&](RoundTrip& t) {
             t.synthesizer("915", "7.3728", "14.7456");
             evaltest::chooseItem(t.m->cmbModulation, Ook);
             evaltest::chooseItem(t.m->cmbIFBW, 2);
             bias(t, 4, 0, 1);
         }},
        {"gfsk-crystal",
         [&](RoundTrip& t) {
             t.synthesizer("868.3", "7.3728", "14.7456");
             t.gaussian(Gfsk, 4, 1, "12");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = saveSetUp(c.setUp, c.name);
        const QStringList here = windows(*app);

        OtherProgram fresh;
        fresh.app->start({QLatin1Char('"') + path + QLatin1Char('"')});
        EXPECT_EQ(fresh.services.messages.texts(), std::vector<QString>{});
        EXPECT_EQ(windows(*fresh.app), here);

        // Over a set-up of other windows (its own bias and sync word, another channel).
        OtherProgram over;
        over.app->start();
        over.app->synthform().txtVCOout1->setText(QStringLiteral("915"));
        over.app->synthform().CmdCalculate_Click();
        over.app->synthform().returnToPanel_Click();
        over.app->biasWindow().HScrVCObias->setValue(7);
        over.app->biasWindow().HScrVCOAdjust->setValue(2);
        over.app->frmSWD().wordLength->setCurrentIndex(1);
        over.services.messages.clear();
        over.services.files.answers.push_back(path);
        over.app->main().mnuOpen->trigger();
        EXPECT_EQ(over.services.messages.texts(), std::vector<QString>{});
        EXPECT_EQ(windows(*over.app), here);
    }
}
