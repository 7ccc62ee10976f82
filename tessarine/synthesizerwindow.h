#pragma once
// The synthesizer window ("RF Output Frequency"): RF channel, PFD and crystal frequencies in,
// the reference divider R, the integer divider N and the 12-bit fraction out, with the
// reference doubler, the output divider and single steps of the fraction.
#include "evalkit/settingsfile.h"
#include "platform/form.h"
#include "tessarine/calc/settingsplan.h"
#include "tessarine/calc/synthesizer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tessarine {

class TessarineApp;

class synthform : public platform::Form {
    Q_OBJECT
public:
    static constexpr char DesignName[] = "synthform";
    explicit synthform(TessarineApp& app);

    void Form_Load() override;
    void cmdCalculate_Click();
    void cmdfdown_Click();
    void CmdFup_Click();
    void optDoubler_Click();
    void cmbVCODivide_Click();
    void returnToPanel_Click();

    // A settings file's part of the window: the three entries (the file holds R as the
    // calculation computed it, with the doubler in), the doubler and the output divider, and
    // the calculation that then plans from them when the import's order of steps reaches it,
    // with the scheme and deviation the import sets after it (`next`). The plan is taken
    // whole or not at all: one that is refused, or that does not take the file's entries as
    // they are written (a crystal it would correct), changes nothing, the boxes and the
    // doubler show the plan in force again, and each entry not taken is named in `r` with the
    // reason. A plan taken then holds the fraction the file saved of its channel (`saved`),
    // when it is another than the frequency alone gives and gives the file's frequency back.
    evalkit::SynthesizerImport applySettings(const calc::SynthesizerPlan& p);
    void calculateSettings(calc::KeyReader& r, evalkit::SynthesizerImport import,
                           const calc::FollowingSetUp& next,
                           const std::optional<evalkit::calc::SavedChannel>& saved = std::nullopt);
    // The frequencies in force and the output divider, as a settings file holds them.
    calc::SynthesizerRecord settingsInForce() const;

    QLineEdit *txtVCOout1, *txtpfd1, *TxtCrystal1;
    QCheckBox* optDoubler;
    QComboBox* cmbVCODivide;
    QPushButton* CmdCalculate;
    QPushButton* returnToPanel; // Command1
    QToolButton *cmdfdown, *CmdFup;
    QLabel *LblR, *LblN, *LblF, *Lblprescaler1;

protected:
    // The window may have been loaded unseen (by an import, or at start-up) before the
    // prescaler it shows was set: it shows the prescaler in force whenever it is shown.
    void showEvent(QShowEvent* event) override;

private:
    // The controls as the plan in force shows them (on loading, after each plan taken): a
    // refused plan puts them back.
    struct Shown {
        QString rf, pfd, crystal;
        bool doubler = false;
    };

    void showPrescaler();
    calc::SynthInputs inputs() const;
    // A plan of the window's own buttons: taken (its messages shown, then stored), or refused
    // with its messages, the controls back to the plan in force and one sentence that says so.
    void apply(const calc::SynthResult& r);
    // Stores and shows a plan taken, and brings the transmit settings, the clock-out and the
    // read-outs up to date.
    void store(const calc::SynthResult& r);
    // What follows a plan on the front panel as it stands.
    calc::FollowingSetUp followingInForce() const;
    // The warning with which the deviation, counted again at the plan's new PFD, would refuse
    // the plan; nothing when it takes it.
    std::optional<platform::Message> followUpRefusal(const calc::SynthResult& r,
                                                     const calc::FollowingSetUp& next) const;
    void followUps();
    // A plan taken by an import, with the saved fraction in place of the plan's through the
    // path of the fraction buttons; the plan as it is when the saved fraction is not used.
    calc::SynthResult withSavedFraction(const calc::SynthResult& plan,
                                        const std::optional<evalkit::calc::SavedChannel>& saved,
                                        const calc::FollowingSetUp& next) const;
    // The plan of the RF entry `rfMHz` gives the dividers in force, and the entry is the RF
    // frequency in force as it stands.
    bool isPlanInForce(const calc::SynthResult& r, double rfMHz) const;
    void noteInForce();
    void putBackInForce();
    // "The synthesizer is left at ...": the plan in force, for a refusal's message.
    QString keptText() const;

    Shown inForce_;
    TessarineApp& app_;
};

} // namespace tessarine
