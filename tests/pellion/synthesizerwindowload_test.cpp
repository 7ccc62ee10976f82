// What the synthesizer window's load shows of the divide-by-2: the switch and its note show
// what R1 holds, whichever inductor chose it; only the external inductor's switch is the
// user's to change.
#include "pellionfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace pellion;
using namespace pellion::test;

struct SynthLoad : PellionFixture {};

TEST_F(SynthLoad, TheDivideBy2SwitchShowsTheFieldInForce) {
    Main& m = start();
    // The internal inductor's low band switches the divide-by-2 on.
    app->synthform().txtVCOout1->setText(QStringLiteral("433.92"));
    app->synthform().CmdCalculate->click();
    ASSERT_EQ(f().VcoDiv2Field, bit(13));
    app->synthform().returnToPanel->click();
    synthform& reopened = app->synthform();
    EXPECT_TRUE(reopened.lblVCOdiv2->isOn());
    EXPECT_FALSE(reopened.lblVCOdiv2->isEnabled());
    EXPECT_FALSE(reopened.Note->isHidden());
    EXPECT_EQ(f().VcoDiv2Field, bit(13));
    reopened.returnToPanel->click();

    // The external inductor with its switch on.
    m.chkInductor->click();
    services.messages.clear();
    synthform& s = app->synthform();
    s.lblVCOdiv2->setOn(true);
    s.txtVCOout1->setText(QStringLiteral("300"));
    s.CmdCalculate->click();
    ASSERT_EQ(f().VcoDiv2Field, bit(13));
    s.returnToPanel->click();
    EXPECT_TRUE(app->synthform().lblVCOdiv2->isOn());
    EXPECT_TRUE(app->synthform().lblVCOdiv2->isEnabled());
}
