#pragma once
// What the advanced demodulator windows share ("Advanced Demod Settings"), which override what
// the data-rate plan chose and change the field store only (the chip gets the words from the
// front panel's Update buttons): the receiver clock dividers with the clocks they give and "Auto
// Calc Clocks", the post-demodulator bandwidth, the linear demodulator's threshold list, the
// correlator's frame with its bandwidth label and the return button; and the boxes that take
// their entry when the user leaves them for another control of the window. The chip's window
// fills the correlator frame, lays out the frames and does what its chip needs with each entry.
#include "platform/entryrefusals.h"
#include "platform/form.h"
#include "platform/messages.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace evalkit {

class ProgramContext;

// What differs in the shared frames.
struct DemodWindowLook {
    int dividerBoxWidth = 60;
    bool stretchBelowClocks = false;
    int postDemodBoxWidth = 70;
    QString actualBwCaption = {}; // before lblDemodBW
    QString lblDemodBW = {};      // the texts before the first load
    QString lblDemodBW_disp = {};
    QString lblT4Frequency = {};
};

// Why a box cannot take a text: what the box takes, as its mark says, and what the plan of the
// text had to say beyond that (nothing for a text that is no number or out of range).
struct EntryRefusal {
    QString accepts;
    std::vector<platform::Message> messages = {};
};

class DemodWindow : public platform::Form {
public:
    static constexpr char DesignName[] = "frmDemod";
    // Receiver Clocks
    QGroupBox* FrClocks;
    QLineEdit *txtIFFilter, *txtBBOffset, *txtDemod, *txtCDR, *txtSeq;
    QLabel *lblIFfilterclk, *lblBBoffsetclk, *lblDemodclk, *lblCDRclk, *lblSeqclk;
    QPushButton* cmdautoClock;
    // PostDemoduator BW
    QGroupBox* FrPostDemod;
    QLineEdit* txtDemodBW;
    QLabel *lblDemodBW, *lblDemodBW_disp;
    // Correlator Setting (filled by the chip's window) and Linear Demod Threshold
    QGroupBox *FrCorrelator, *FrLockmode;
    QLabel* lblT4Frequency;
    QComboBox* cmbLockmode;
    QPushButton* returnToPanel; // Command1

    virtual void txtIFFilter_LostFocus() = 0;
    virtual void txtBBOffset_LostFocus() = 0;
    virtual void txtDemod_LostFocus() = 0;
    virtual void txtCDR_LostFocus() = 0;
    virtual void returnToPanel_Click() = 0;

protected:
    DemodWindow(ProgramContext& app, const DemodWindowLook& look);

    using EntryCheck = std::function<std::optional<EntryRefusal>(const QString& text)>;
    // A box that takes its entry (`take`, its lost-focus handler) when the user leaves it for
    // another control of the window, presses Return in it or closes the window from it, not as
    // it is typed. While the user types, `check` marks a text the box cannot take; such an
    // entry, once committed, is refused with one message that says what was kept, and the box
    // shows the entry in force again (platform::EntryRefusals). A text set by code is the
    // entry in force.
    void takesEntryOnLeaving(QLineEdit* box, const platform::EntryName& name, EntryCheck check,
                             std::function<void()> take);
    // A text the box cannot take reached its handler from code: `showInForce` puts the entry in
    // force back into the box, and the refusal is said at once, with what was kept.
    void refuseFromCode(QLineEdit* box, const EntryRefusal& refusal,
                        const std::function<void()>& showInForce);

    // The frames side by side above the return button.
    void layoutWindow(QHBoxLayout* columns);
    // The divider texts as they stand; no refusal is left to mark on the boxes.
    void showDividerBoxes(double ifFilter, double bbOffset, double demod, double cdr, double seq);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Return presses no button of the window but the one that has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    // The close box settles what the control with the focus holds, as leaving it would.
    void closeBox() final;
    // Another watched control the user left for another control of the window.
    virtual void controlLeft(QObject* /*control*/) {}

private:
    struct LeavingBox {
        QLineEdit* box;
        platform::EntryName name;
        EntryCheck check;
        std::function<void()> take;
    };
    LeavingBox* leavingBox(const QObject* control);
    void checkEntry(const LeavingBox& b);
    // Runs the box's handler, unless its entry was refused (then the refusal is said, and the
    // box shows the entry in force, when the entry is committed).
    void takeUnlessRefused(const LeavingBox& b);
    void left(QObject* control);

    ProgramContext& context_;
    std::vector<LeavingBox> leaving_;
};

} // namespace evalkit
