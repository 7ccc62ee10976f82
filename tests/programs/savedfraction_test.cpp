// A channel whose fraction the user stepped with the synthesizer window's arrows, over a PFD
// that is no round number (23.9 MHz / 7), loads back into a fresh start with the same fraction:
// the file's frequency alone would land some counts away, and its own dividers say which count
// was saved. Dividers that do not agree with the file's frequency change nothing.
#include "../support/controlsstate.h"
#include "../support/settingstests.h"
#include "../support/userinput.h"
#include "../testfiles.h"

#include "corvane-n/variant.h"
#include "corvane/corvaneapp.h"
#include "corvane/windows.h"
#include "pellion/pellionapp.h"
#include "pellion/windows.h"
#include "platform/toggle.h"
#include "tessarine/calc/synthesizer.h"
#include "tessarine/tessarineapp.h"
#include "tessarine/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct CorvaneNApp : corvane::CorvaneApp {
    CorvaneNApp(platform::PlatformServices services, board::Skerry& usb, board::Parllio& port)
        : corvane::CorvaneApp(services, usb, port, corvanen::variant()) {}
    static QString programTitle() { return corvanen::variant().programTitle; }
};

// What differs between the programs here: how the synthesizer window is opened, the menu item
// that saves the settings, the registers, and what the plan says at this PFD.
template <class App> struct Traits;
template <> struct Traits<corvane::CorvaneApp> {
    static QAbstractButton* synthesizer(corvane::CorvaneApp& a) { return a.main().cmdSynthform; }
    static QAction* save(corvane::CorvaneApp& a) { return a.main().mnuWriteOmbrelle; }
    static constexpr int registers = 16;
    static std::vector<QString> warnings() { return {}; }
};
template <> struct Traits<CorvaneNApp> : Traits<corvane::CorvaneApp> {};
template <> struct Traits<pellion::PellionApp> {
    static QAbstractButton* synthesizer(pellion::PellionApp& a) { return a.main().cmdSynthform; }
    static QAction* save(pellion::PellionApp& a) { return a.main().mnuWriteOmbrelle; }
    static constexpr int registers = 14;
    static std::vector<QString> warnings() { return {}; }
};
template <> struct Traits<tessarine::TessarineApp> {
    static QAbstractButton* synthesizer(tessarine::TessarineApp& a) {
        return a.main().synthSettings;
    }
    static QAction* save(tessarine::TessarineApp& a) { return a.main().mnuSave; }
    static constexpr int registers = 4;
    // Below 3.625 MHz with the 4/5 prescaler.
    static std::vector<QString> warnings() { return {tessarine::calc::PfdTooLowText}; }
};

using evaltest::controlsState;

template <class App> QStringList words(App& app) {
    QStringList s;
    for (int n = 0; n < Traits<App>::registers; ++n)
        s << QStringLiteral("R%1 %2").arg(n).arg(app.store().wordBits(n), 8, 16, QLatin1Char('0'));
    return s;
}

// The synthesizer window as its button opens it.
template <class App> QStringList synthesizerShown(App& app) {
    Traits<App>::synthesizer(app)->click();
    return controlsState(&app.synthform());
}

template <class App> struct Program : evaltest::OtherProgram<App> {
    // A fresh start, with the file on the command line.
    void startWith(const QString& path) {
        this->app->start({QLatin1Char('"') + path + QLatin1Char('"')});
    }
    std::vector<QString> said() const { return this->services.messages.texts(); }
};

template <class App> class SavedFraction : public ::testing::Test {
protected:
    QTemporaryDir folder;

    // The channel planned at crystal 23.9 MHz and PFD 3.414286 MHz, the fraction stepped down
    // twice with the window's arrow, back to the front panel and saved through the menu. Gives
    // the synthesizer window as the steps left it.
    QStringList stepAndSave(Program<App>& p, const char* rf, const QString& path) {
        App& app = *p.app;
        app.start();
        Traits<App>::synthesizer(app)->click();
        auto& s = app.synthform();
        evaltest::typeInto(s.txtVCOout1, QString::fromLatin1(rf));
        evaltest::typeInto(s.txtpfd1, QStringLiteral("3.414286"));
        evaltest::typeInto(s.TxtCrystal1, QStringLiteral("23.9"));
        s.CmdCalculate->click();
        s.cmdfdown->click();
        s.cmdfdown->click();
        const QStringList shown = controlsState(&s);
        s.returnToPanel->click();
        evaltest::settle();
        p.services.files.answers.push_back(path);
        Traits<App>::save(app)->trigger();
        return shown;
    }

    QString file(const char* name) { return folder.filePath(QString::fromLatin1(name)); }
};

using Programs = ::testing::Types<corvane::CorvaneApp, CorvaneNApp, pellion::PellionApp,
                                  tessarine::TessarineApp>;
TYPED_TEST_SUITE(SavedFraction, Programs);

// Over the divide-by-2 too (433.92 MHz), where the dividers the chip gets are doubled in one
// program, and from a channel just above a whole N (254 x 23.9 / 7 MHz), where the steps go
// down into the N below.
TYPED_TEST(SavedFraction, AFractionSteppedWithTheArrowsLoadsBack) {
    using App = TypeParam;
    for (const char* rf : {"868.3", "433.92", "867.2287"}) {
        SCOPED_TRACE(rf);
        Program<App> saved;
        const QString path = this->file(rf);
        const QStringList stepped = this->stepAndSave(saved, rf, path);
        for (const QString& said : saved.said())
            EXPECT_EQ(std::vector<QString>{said}, Traits<App>::warnings());

        Program<App> loaded;
        loaded.startWith(path);
        EXPECT_EQ(loaded.said(), Traits<App>::warnings());
        EXPECT_EQ(words(*loaded.app), words(*saved.app));
        EXPECT_EQ(synthesizerShown(*loaded.app), stepped);
    }
}

// Dividers that disagree with the frequency, or that are not the numbers a save writes, load
// the file as one without them does, and nothing is said of them: the fraction comes from the
// frequency alone, a count or more away from the one saved.
TYPED_TEST(SavedFraction, DividersThatDisagreeWithTheFrequencyChangeNothing) {
    using App = TypeParam;
    Program<App> saved;
    const QString path = this->file("stepped.txt");
    this->stepAndSave(saved, "868.3", path);
    const QByteArray bytes = testfiles::readBytes(path);
    const int n = evaltest::profileValue(path, "Tx", "INT").toInt();
    const int f = evaltest::profileValue(path, "Tx", "FRAC").toInt();
    // The file with other dividers in place of its own (none: without the key).
    const auto withDividers = [&](const char* name, const QString& intText,
                                  const QString& fracText) {
        QString text = QString::fromLatin1(bytes);
        const auto put = [&text](const char* key, const QString& value) {
            const QRegularExpression line(QStringLiteral("\r\n%1=[^\r]*").arg(QLatin1String(key)));
            text.replace(line, value.isNull()
                                   ? QString()
                                   : QStringLiteral("\r\n%1=%2").arg(QLatin1String(key), value));
        };
        put("INT", intText);
        put("FRAC", fracText);
        const QString other = this->file(name);
        testfiles::writeBytes(other, text.toLatin1());
        return other;
    };
    Program<App> plain;
    plain.startWith(withDividers("plain.txt", QString(), QString()));
    ASSERT_EQ(plain.said(), Traits<App>::warnings());
    // The frequency alone does not give the fraction saved.
    ASSERT_NE(words(*plain.app), words(*saved.app));

    const struct {
        const char* name;
        QString intText, fracText;
    } cases[] = {
        {"another fraction", QString::number(n), QString::number(f + 9)},
        {"another integer", QString::number(n - 1), QString::number(f)},
        {"no integer", QString(), QString::number(f)},
        {"a fraction beyond its field", QString::number(n), QStringLiteral("32768")},
        {"a fraction that is no number", QString::number(n), QStringLiteral("12abc")},
        {"a fraction that is no whole number", QString::number(n),
         QString::number(f) + QStringLiteral(".5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program<App> loaded;
        loaded.startWith(withDividers(c.name, c.intText, c.fracText));
        EXPECT_EQ(loaded.said(), Traits<App>::warnings());
        EXPECT_EQ(words(*loaded.app), words(*plain.app));
    }
}

} // namespace
