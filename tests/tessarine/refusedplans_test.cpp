// A synthesizer plan that is refused changes nothing, and the window shows the plan in force
// again: one whose new PFD the FSK deviation cannot follow (the deviation is counted again in
// steps of the PFD after every plan, and a count above the nine bits of its field would leave
// R and N of the new PFD beside a count of the old one), and one the doubler was ticked for.
#include "tessarinefixture.h"

#include "../support/userinput.h"

#include "tessarine/calc/synthesizer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace tessarine;
using namespace tessarine::test;
using evaltest::typeInto;

namespace {

const QString DeviationTooLarge = QStringLiteral(
    "Deviation count of 530 is above the maximum of 511. Please lower the deviation or raise the "
    "PFD frequency");
const QString Kept = QStringLiteral("\n\nThe synthesizer is left at 868.30017 MHz (PFD 3.68640 "
                                    "MHz, crystal 11.05920 MHz, doubler off).");

struct RefusedPlan : TessarineFixture {
    Main* m = nullptr;
    synthform* s = nullptr;

    void SetUp() override {
        TessarineFixture::SetUp();
        m = &start();
        m->synthSettings->click();
        s = &app->synthform();
        s->CmdCalculate->click();
        clearRecords();
    }
    void type(const char* rf, const char* pfd, const char* crystal) {
        typeInto(s->txtVCOout1, QString::fromLatin1(rf));
        typeInto(s->txtpfd1, QString::fromLatin1(pfd));
        typeInto(s->TxtCrystal1, QString::fromLatin1(crystal));
    }
    std::vector<QString> shownBoxes() const {
        return {s->txtVCOout1->text(), s->txtpfd1->text(), s->TxtCrystal1->text()};
    }
    std::vector<QString> seen() {
        std::vector<QString> v = readoutTexts();
        for (const QLabel* l :
             std::initializer_list<const QLabel*>{s->LblR, s->LblN, s->LblF, m->lblvcofreq,
                                                  m->lblpfd_freq, m->lblcrystal, m->Lblfskdev})
            v.push_back(l->text());
        v.push_back(QString::number(double{w().PfdFrequencyMHz}));
        return v;
    }
};

} // namespace

TEST_F(RefusedPlan, ADeviationTheNewPfdCannotCountRefusesThePlan) {
    typeInto(m->TxtFSKdev, QStringLiteral("110")); // 489 steps of 225 Hz
    ASSERT_EQ(f().TxDeviationField, 489 << 11);
    const std::vector<QString> before = seen();
    const std::vector<uint32_t> words{word(0), word(1), word(2), word(3)};
    const std::vector<QString> boxes{s->txtVCOout1->text(), s->txtpfd1->text(),
                                     s->TxtCrystal1->text()};
    clearRecords();

    // At 3.4 MHz a step is 207.52 Hz: 110 kHz would be 530 steps. The window's boxes go back
    // to the plan in force, and the last message says so.
    type("868.3", "3.4", "10.2");
    s->CmdCalculate->click();
    EXPECT_EQ(messageTexts(),
              (std::vector<QString>{calc::PfdTooLowText, DeviationTooLarge + Kept}));
    EXPECT_EQ(seen(), before);
    EXPECT_EQ((std::vector<uint32_t>{word(0), word(1), word(2), word(3)}), words);
    EXPECT_EQ(shownBoxes(), boxes);
    // The fraction steps run the same calculation first.
    type("868.3", "3.4", "10.2");
    clearRecords();
    s->cmdfdown->click();
    EXPECT_EQ(messageTexts().back(), DeviationTooLarge + Kept);
    EXPECT_EQ(seen(), before);
    EXPECT_EQ(shownBoxes(), boxes);

    // A deviation the new PFD can count lets the plan through, counted again.
    typeInto(m->TxtFSKdev, QStringLiteral("100"));
    type("868.3", "3.4", "10.2");
    clearRecords();
    s->CmdCalculate->click();
    EXPECT_EQ(messageTexts(), std::vector<QString>{calc::PfdTooLowText});
    EXPECT_EQ(w().PfdFrequencyMHz, 3.4f);
    EXPECT_EQ(f().TxDeviationField, 482 << 11);
    EXPECT_EQ(s->LblR->text(), QStringLiteral("3"));
}

// A PFD so small that R has no integer is refused with a warning that says so, not with a
// number that overflowed.
TEST_F(RefusedPlan, AnAbsurdPfdIsToldAsFarAboveTheLimit) {
    const std::vector<QString> before = seen();
    type("868.3", "1e-30", "11.0592");
    s->CmdCalculate->click();
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{
                  QStringLiteral("R divide is far above the maximum of 15. Please raise the PFD "
                                 "frequency or lower the XTAL frequency") +
                  Kept});
    EXPECT_EQ(seen(), before);
}

// The doubler is part of the plan it is ticked for: R holds it with the divider planned for
// it. A refused plan takes the tick back with the entries, and R and the frequencies shown
// stay those of the plan in force.
TEST_F(RefusedPlan, ARefusedPlanTakesTheDoublerBackWithIt) {
    const std::vector<QString> before = seen();
    const std::vector<uint32_t> words{word(0), word(1), word(2), word(3)};
    QTest::mouseClick(s->optDoubler, Qt::LeftButton);
    ASSERT_TRUE(s->optDoubler->isChecked());
    EXPECT_EQ(word(0), words[0]); // nothing of the tick before the plan
    // 2 x 40 / 3: R 27, beyond its field.
    type("868.3", "3", "40");
    s->CmdCalculate->click();
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{
                  QStringLiteral("R divide of 27 is above the maximum of 15. Please raise the "
                                 "PFD frequency or lower the XTAL frequency") +
                  Kept});
    EXPECT_FALSE(s->optDoubler->isChecked());
    EXPECT_EQ(w().DoublerFactor, 1);
    EXPECT_EQ(f().DoublerField, 0);
    EXPECT_EQ(seen(), before);
    EXPECT_EQ((std::vector<uint32_t>{word(0), word(1), word(2), word(3)}), words);

    // Ticked and planned, the doubler goes into R with R 6; refused after that, the tick of
    // the plan in force stays.
    clearRecords();
    QTest::mouseClick(s->optDoubler, Qt::LeftButton);
    s->CmdCalculate->click();
    ASSERT_TRUE(messageTexts().empty());
    EXPECT_EQ(word(0), (6u << 13) | (1u << 17) | (1u << 19));
    EXPECT_EQ(s->LblR->text(), QStringLiteral("6"));
    QTest::mouseClick(s->optDoubler, Qt::LeftButton);
    type("1000", "3.6864", "11.0592"); // N 271
    s->CmdCalculate->click();
    EXPECT_TRUE(s->optDoubler->isChecked());
    EXPECT_EQ(f().DoublerField, 1 << 17);
    EXPECT_EQ(word(0), (6u << 13) | (1u << 17) | (1u << 19));
    EXPECT_TRUE(messageTexts().back().endsWith(QStringLiteral(
        "The synthesizer is left at 868.30017 MHz (PFD 3.68640 MHz, crystal 11.05920 MHz, "
        "doubler on).")));
}
