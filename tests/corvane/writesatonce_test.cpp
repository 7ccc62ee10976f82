// The controls that write at once, on the front panel and in the test modes window, over a
// board that takes no word (the USB link closed, the parallel port not claimed): the user is
// told once, and the control goes back to the choice the chip has, with its fields and the
// read-outs. Once the way is open the control still shows that choice, and the same choice
// writes.
#include "corvanefixture.h"

#include "../support/settingstests.h"
#include "../support/userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

using Program = evaltest::OtherProgram<CorvaneApp>;

struct Control {
    const char* name;
    // What the user does over an open link first (nothing for most).
    std::function<void(CorvaneApp&)> prepare;
    // The user's choice, and what the control then shows.
    std::function<void(CorvaneApp&)> choose;
    std::function<QString(CorvaneApp&)> shown;
};

QString listShows(const QComboBox* list) {
    return QString::number(list->currentIndex()) + QLatin1Char(' ') + list->currentText();
}

QString boxShows(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
}

const std::vector<Control>& controls() {
    static const std::vector<Control> all{
        {"Internal Test Data",
         {},
         [](CorvaneApp& a) { evaltest::chooseItem(a.main().cmbTestdata, 5); },
         [](CorvaneApp& a) {
             return listShows(a.main().cmbTestdata);
         }},
        {"Synth switch",
         {},
         [](CorvaneApp& a) { a.main().synthEnable->click(); },
         [](CorvaneApp& a) {
             return a.main().synthEnable->isOn() ? QStringLiteral("on") : QStringLiteral("off");
         }},
        {"Data Interface",
         {},
         [](CorvaneApp& a) { evaltest::chooseItem(a.main().cmbInterface, 1); },
         [](CorvaneApp& a) {
             return listShows(a.main().cmbInterface);
         }},
        {"Analog RSSI on Test_A",
         {},
         [](CorvaneApp& a) { a.frmTestModes().rssiOnTestA->click(); },
         [](CorvaneApp& a) {
             return boxShows(a.frmTestModes().rssiOnTestA);
         }},
        {"Slicer output",
         {},
         [](CorvaneApp& a) { evaltest::chooseItem(a.frmTestModes().cmbTestList, 2); },
         [](CorvaneApp& a) {
             return listShows(a.frmTestModes().cmbTestList);
         }},
        {"Test DAC on",
         {},
         [](CorvaneApp& a) { a.frmTestModes().testDacOnSwd->click(); },
         [](CorvaneApp& a) {
             const frmTestModes& t = a.frmTestModes();
             return boxShows(t.testDacOnSwd) +
                    (t.testDacGain->isHidden() ? QString() : QStringLiteral(" with gain"));
         }},
        {"Test DAC off",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbDemod, 0); // linear: the gain is shown
             a.frmTestModes().testDacOnSwd->click();
         },
         [](CorvaneApp& a) { a.frmTestModes().testDacOnSwd->click(); },
         [](CorvaneApp& a) {
             const frmTestModes& t = a.frmTestModes();
             return boxShows(t.testDacOnSwd) +
                    (t.testDacGain->isHidden() ? QString() : QStringLiteral(" with gain"));
         }},
        {"Test DAC gain",
         [](CorvaneApp& a) {
             evaltest::chooseItem(a.main().cmbDemod, 0);
             a.frmTestModes().testDacOnSwd->click();
         },
         [](CorvaneApp& a) {
             a.frmTestModes().testDacGain->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         },
         [](CorvaneApp& a) {
             const frmTestModes& t = a.frmTestModes();
             return QString::number(t.testDacGain->value()) + QLatin1Char('/') +
                    t.testDacGainValue->text();
         }},
    };
    return all;
}

// Every word the fields make, and every read-out with its mark.
QStringList setUp(CorvaneApp& app) {
    QStringList s;
    for (int n = 0; n < 16; ++n) {
        s << QStringLiteral("R%1 %2").arg(n).arg(app.store().wordBits(n), 8, 16, QLatin1Char('0'));
        if (reglink::RegisterReadout* r = app.readoutLabel(n))
            s << QStringLiteral("L%1 %2 %3").arg(n).arg(r->text()).arg(int(r->mark()));
    }
    const auto& w = app.w();
    s << QStringLiteral("dac %1 %2").arg(w.TestDacEnabled).arg(w.TestDacLevel);
    return s;
}

// `block` makes the chosen board take no word and returns the notice; `open` opens the way.
void expectPutBack(const Control& c, const std::function<QString(Program&)>& block,
                   const std::function<void(Program&)>& open) {
    Program p;
    p.app->start();
    p.app->main().ConnectUSB->click();
    if (c.prepare)
        c.prepare(*p.app);
    const QString notice = block(p);
    p.usb.clear();
    p.port.clear();
    p.services.messages.clear();
    const QString before = c.shown(*p.app);
    const QStringList fields = setUp(*p.app);

    c.choose(*p.app);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.services.messages.texts(), std::vector<QString>{notice});
    EXPECT_EQ(c.shown(*p.app), before);
    EXPECT_EQ(setUp(*p.app), fields);
    EXPECT_TRUE(p.usb.writtenWords().empty());
    EXPECT_TRUE(p.port.outBytesTo(888).empty());

    // With the way open the choice in force still shows, and the choice made again goes out.
    open(p);
    EXPECT_EQ(c.shown(*p.app), before);
    p.usb.clear();
    p.port.clear();
    p.services.messages.clear();
    c.choose(*p.app);
    QCoreApplication::processEvents();
    EXPECT_NE(c.shown(*p.app), before);
    EXPECT_TRUE(!p.usb.writtenWords().empty() || !p.port.outBytesTo(888).empty());
    EXPECT_TRUE(p.services.messages.texts().empty());
}

} // namespace

TEST(WritesAtOnce, OverAClosedUsbLinkTheControlShowsWhatTheChipHas) {
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        expectPutBack(
            c,
            [](Program& p) {
                p.app->main().ConnectUSB->click(); // "Disconnect USB"
                return evalkit::ProgramContext::UsbLinkClosedText;
            },
            [](Program& p) { p.app->main().ConnectUSB->click(); });
    }
}

TEST(WritesAtOnce, OverAnUnclaimedPortTheControlShowsWhatTheChipHas) {
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        expectPutBack(
            c,
            [](Program& p) {
                p.port.setClaimResult(0x10000); // low 16 bits zero: not claimed
                evaltest::chooseItem(p.app->main().cmbMB, 0);
                return evalkit::ProgramContext::NotSentText;
            },
            [](Program& p) {
                p.port.setClaimResult(1);
                evaltest::chooseItem(p.app->main().cmbMB, 0);
            });
    }
}
