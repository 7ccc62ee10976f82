// The read-outs say which words the chip on the chosen board holds, in every program. The chip
// on the other board has none of the words this one got: choosing it marks every read-out
// until its register is written there, either way; choosing the board the list shows again
// keeps the marks. On the parallel-port board the chip takes a word on the rising latch edge:
// a port that fails after it leaves the word written (and says the port failed), one that
// fails before it leaves the chip's register and the mark as they were.
#include "../qtprinters.h"
#include "../support/runningprogram.h"
#include "../support/userinput.h"

#include "board/simulatedport.h"
#include "corvane-n/variant.h"
#include "corvane/corvaneapp.h"
#include "corvane/windows.h"
#include "pellion/pellionapp.h"
#include "pellion/windows.h"
#include "tessarine/tessarineapp.h"
#include "tessarine/windows.h"
#include "testing/recordingparllio.h"
#include "testing/recordingservices.h"
#include "testing/recordingskerry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

using Mark = reglink::RegisterReadout::Mark;

struct CorvaneNApp : corvane::CorvaneApp {
    CorvaneNApp(platform::PlatformServices services, board::Skerry& usb, board::Parllio& port)
        : corvane::CorvaneApp(services, usb, port, corvanen::variant()) {}
    static QString programTitle() { return corvanen::variant().programTitle; }
};

// The simulated chip behind a port whose device goes away after `working` byte calls: the
// calls after them reach no port, and the first one's cause is kept as the port's failure.
class FailingChip : public board::SimulatedPort {
public:
    void failAfter(size_t working, QString why) {
        working_ = working;
        why_ = std::move(why);
    }
    int32_t InByte(uint16_t address) override {
        return fails() ? 0 : SimulatedPort::InByte(address);
    }
    void OutByte(uint16_t address, int16_t value) override {
        if (!fails())
            SimulatedPort::OutByte(address, value);
    }
    QString failure() const override { return failure_; }
    void clearFailure() override { failure_.clear(); }

private:
    bool fails() {
        if (!working_)
            return false;
        if (*working_ > 0) {
            --*working_;
            return false;
        }
        if (failure_.isEmpty())
            failure_ = why_;
        return true;
    }
    std::optional<size_t> working_;
    QString why_;
    QString failure_;
};

// A started program with its front panel shown, over a recording USB library and `Port`.
template <class App, class Port> struct Program : evaltest::RunningProgram<App, Port> {
    using evaltest::RunningProgram<App, Port>::app;
    using evaltest::RunningProgram<App, Port>::usb;
    using evaltest::RunningProgram<App, Port>::port;
    using evaltest::RunningProgram<App, Port>::services;

    auto& main() { return app->main(); }
    reglink::RegisterReadout* readout(int n) {
        return static_cast<evalkit::ProgramContext&>(*app).readoutLabel(n);
    }

    // Every register whose read-out is marked until written.
    std::vector<int> readouts() const {
        std::vector<int> out;
        for (const reglink::RegisterRoute& r : App::transport().registers)
            if (r.readout && r.marked)
                out.push_back(r.number);
        return out;
    }
    std::vector<int> marked() {
        std::vector<int> out;
        for (int n : readouts())
            if (readout(n)->mark() == Mark::Changed)
                out.push_back(n);
        return out;
    }
    // A button's action, with the notices said once it is over.
    void press(QPushButton* button) {
        button->click();
        QCoreApplication::processEvents();
    }
    void choose(int board) {
        evaltest::chooseItem(main().cmbMB, board);
        QCoreApplication::processEvents();
    }
    std::vector<QString> messages() const { return services.messages.texts(); }
};

template <class App> struct BoardMarks : ::testing::Test {};

using Programs = ::testing::Types<corvane::CorvaneApp, CorvaneNApp, pellion::PellionApp,
                                  tessarine::TessarineApp>;
TYPED_TEST_SUITE(BoardMarks, Programs);

TYPED_TEST(BoardMarks, TheOtherBoardMarksEveryReadoutUntilItsRegisterIsWrittenThere) {
    Program<TypeParam, board::RecordingParllio> p;
    auto& m = p.main();
    const std::vector<int> all = p.readouts();
    p.services.messages.clear();
    p.press(m.ConnectUSB);
    p.press(m.cmdUpdateAll);
    ASSERT_TRUE(p.marked().empty());
    // The board the list shows, chosen again: nothing new was chosen.
    p.choose(1);
    EXPECT_TRUE(p.marked().empty());

    p.choose(0);
    EXPECT_EQ(p.marked(), all);
    EXPECT_TRUE(p.port.outBytesTo(888).empty()); // choosing writes nothing
    // One register written to the parallel-port board: that one alone is shown written, also
    // after a refresh and after the same board is chosen again.
    const int first = all.front();
    p.press(m.updateButton(first));
    EXPECT_EQ(p.port.outBytesTo(888).size(),
              TypeParam::transport().latchTail == reglink::LatchTail::LowLowAfterPulse ? 101u
                                                                                       : 100u);
    std::vector<int> others = all;
    std::erase(others, first);
    EXPECT_EQ(p.marked(), others);
    p.app->UpdateAllRegisterLabels();
    p.choose(0);
    EXPECT_EQ(p.marked(), others);

    // Back to the USB board: its chip may not hold what it held before either. The button that
    // programs the main registers leaves the others marked until their own Update.
    p.choose(1);
    EXPECT_EQ(p.marked(), all);
    p.press(m.ConnectUSB);
    for (int n : all)
        p.press(m.updateButton(n));
    EXPECT_TRUE(p.marked().empty());
    EXPECT_TRUE(p.messages().empty());
}

TYPED_TEST(BoardMarks, AWordCountsAsWrittenOnceItsLatchEdgeWentOut) {
    const QString why = QStringLiteral("/dev/parport0: Input/output error");
    const bool longTail = TypeParam::transport().latchTail == reglink::LatchTail::LowLowAfterPulse;
    // Bytes that go out before the port fails: the latch edge is byte 99.
    struct Case {
        size_t working;
        bool written;
    };
    const Case cases[] = {{0, false}, {98, false}, {99, true}, {longTail ? 100u : 99u, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        Program<TypeParam, FailingChip> p;
        auto& m = p.main();
        p.choose(0);
        p.services.messages.clear();
        const int n = p.readouts().front();
        const uint32_t word = p.app->store().wordBits(n);
        ASSERT_EQ(p.readout(n)->mark(), Mark::Changed);
        p.port.failAfter(c.working, why);
        p.press(m.updateButton(n));
        if (c.written) {
            EXPECT_EQ(p.port.lastWord(n), word);
            EXPECT_NE(p.readout(n)->mark(), Mark::Changed);
            EXPECT_EQ(p.messages(),
                      std::vector<QString>{evalkit::ProgramContext::PortFailedAfterLatchText +
                                           QStringLiteral("\n\n") + why});
        } else {
            EXPECT_EQ(p.port.lastWord(n), std::nullopt);
            EXPECT_EQ(p.readout(n)->mark(), Mark::Changed);
            EXPECT_EQ(p.messages(), std::vector<QString>{evalkit::ProgramContext::PortFailedText +
                                                         QStringLiteral("\n\n") + why});
        }
        EXPECT_TRUE(p.port.malformed().empty());
    }
}

} // namespace
