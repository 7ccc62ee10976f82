#include "evalkit/demodulatorwindow.h"

#include "evalkit/fielddialog.h"
#include "evalkit/programcontext.h"
#include "platform/core/numbers.h"
#include "platform/entrymark.h"
#include "platform/named.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace evalkit {

using platform::named;

namespace {

QLabel* clockLabel(const char* name) {
    QLabel* l = dialog::label(name, QStringLiteral("Fclock"));
    l->setMinimumWidth(110);
    return l;
}

// What a refused entry's message says was kept: "The IF filter divider is left at 394."
QString keptText(const platform::EntryName& name, const QString& inForce) {
    const QString unit = name.unit.isEmpty() ? QString() : QLatin1Char(' ') + name.unit;
    return QStringLiteral("The %1 is left at %2%3.").arg(name.noun, inForce.trimmed(), unit);
}

bool isReturn(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

DemodWindow::DemodWindow(ProgramContext& app, const DemodWindowLook& look) : context_(app) {
    setObjectName(QLatin1String(DesignName));
    setWindowTitle(QStringLiteral("Advanced Demod Settings"));

    // Receiver Clocks: each divider with the clock it gives.
    txtIFFilter = dialog::box("txtIFFilter");
    txtBBOffset = dialog::box("txtBBOffset");
    txtDemod = dialog::box("txtDemod");
    txtCDR = dialog::box("txtCDR");
    txtSeq = dialog::box("txtSeq");
    lblIFfilterclk = clockLabel("lblIFfilterclk");
    lblBBoffsetclk = clockLabel("lblBBoffsetclk");
    lblDemodclk = clockLabel("lblDemodclk");
    lblCDRclk = clockLabel("lblCDRclk");
    lblSeqclk = clockLabel("lblSeqclk");
    cmdautoClock = platform::namedButton("cmdautoClock", QStringLiteral("Auto Calc Clocks"));
    FrClocks = named(new QGroupBox(QStringLiteral("Receiver Clocks")), "FrClocks");
    auto* clocks = new QGridLayout(FrClocks);
    const struct {
        const char* caption;
        QLineEdit* box;
        QLabel* clock;
    } rows[] = {
        {"IF Filter Divider", txtIFFilter, lblIFfilterclk},
        {"BB Offset Divider", txtBBOffset, lblBBoffsetclk},
        {"Demod Divider", txtDemod, lblDemodclk},
        {"CDR Divider", txtCDR, lblCDRclk},
        {"Seq Divider", txtSeq, lblSeqclk},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* caption = new QLabel(QString::fromLatin1(r.caption));
        caption->setBuddy(r.box);
        clocks->addWidget(caption, row, 0);
        clocks->addWidget(r.box, row, 1);
        clocks->addWidget(r.clock, row++, 2);
        r.box->setMaximumWidth(look.dividerBoxWidth);
    }
    clocks->addWidget(cmdautoClock, row, 0, 1, 3);
    if (look.stretchBelowClocks)
        clocks->setRowStretch(row + 1, 1);
    // The sequencer divider only shows what the data-rate plan chose: the window has no entry
    // for it, so the box takes no typing that would stand beside the divider in force.
    txtSeq->setReadOnly(true);

    // PostDemoduator BW
    txtDemodBW = dialog::box("txtDemodBW");
    txtDemodBW->setMaximumWidth(look.postDemodBoxWidth);
    lblDemodBW = dialog::label("lblDemodBW", look.lblDemodBW);
    lblDemodBW_disp = dialog::label("lblDemodBW_disp", look.lblDemodBW_disp);
    FrPostDemod = named(new QGroupBox(QStringLiteral("PostDemoduator BW")), "FrPostDemod");
    auto* post = new QGridLayout(FrPostDemod);
    auto* wanted = new QLabel(QStringLiteral("Desired BW(3dB)"));
    wanted->setBuddy(txtDemodBW);
    post->addWidget(wanted, 0, 0);
    post->addWidget(txtDemodBW, 0, 1);
    post->addWidget(new QLabel(QStringLiteral("kHz")), 0, 2);
    post->addWidget(new QLabel(look.actualBwCaption), 1, 0);
    post->addWidget(lblDemodBW, 1, 1, 1, 2);
    post->addWidget(lblDemodBW_disp, 2, 0, 1, 3);

    FrCorrelator = named(new QGroupBox(QStringLiteral("Correlator Setting")), "FrCorrelator");
    lblT4Frequency = dialog::label("lblT4Frequency", look.lblT4Frequency);

    // Linear Demod Threshold
    cmbLockmode = dialog::list("cmbLockmode",
                               {QStringLiteral("Threshold Free Running"),
                                QStringLiteral("Lock Threshold after next Syncw'd"),
                                QStringLiteral("Lock Threshold after next Syncw'd for DPL Bytes"),
                                QStringLiteral("Lock Threshold")});
    FrLockmode = named(new QGroupBox(QStringLiteral("Linear Demod Threshold")), "FrLockmode");
    auto* lock = new QVBoxLayout(FrLockmode);
    lock->addWidget(cmbLockmode);
    auto* note = new QLabel(QStringLiteral(
        "Note: Locking the threshold will also have the effect of locking the AFC and AGC."));
    note->setWordWrap(true);
    lock->addWidget(note);

    returnToPanel = dialog::returnButton("Command1");
}

void DemodWindow::layoutWindow(QHBoxLayout* columns) {
    auto* foot = dialog::footer({returnToPanel});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(foot);
    // No button is the window's default: Return in a box or a list would press it (the first
    // one steps K). A button with the focus still takes Return (keyPressEvent).
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

void DemodWindow::takesEntryOnLeaving(QLineEdit* box, const platform::EntryName& name,
                                      EntryCheck check, std::function<void()> take) {
    leaving_.push_back({box, name, std::move(check), std::move(take)});
    context_.entries().watch(box, name, [this, box] {
        if (const LeavingBox* b = leavingBox(box))
            checkEntry(*b);
    });
    // Installed after the entry rule's own watch, so this window sees the box's keys and focus
    // first: the entry is taken before the rule settles it (and stops the Return key).
    box->installEventFilter(this);
}

DemodWindow::LeavingBox* DemodWindow::leavingBox(const QObject* control) {
    for (LeavingBox& b : leaving_) {
        if (b.box == control)
            return &b;
    }
    return nullptr;
}

void DemodWindow::checkEntry(const LeavingBox& b) {
    // A text set by code is the entry in force (the load shows the fields so).
    if (!b.box->isModified()) {
        context_.entries().accept(b.box);
        return;
    }
    if (const std::optional<EntryRefusal> r = b.check(b.box->text()))
        context_.entries().refuse(b.box, r->accepts, r->messages);
    else
        context_.entries().accept(b.box);
}

void DemodWindow::takeUnlessRefused(const LeavingBox& b) {
    if (!platform::isMarkedRefused(b.box))
        b.take();
}

void DemodWindow::refuseFromCode(QLineEdit* box, const EntryRefusal& refusal,
                                 const std::function<void()>& showInForce) {
    const QString hint = platform::decimalPointHint(box->text());
    showInForce();
    const LeavingBox* b = leavingBox(box);
    const QString kept =
        QStringLiteral("\n\n") + keptText(b ? b->name : platform::EntryName{}, box->text());
    std::vector<platform::Message> messages = refusal.messages;
    if (messages.empty())
        messages.push_back({refusal.accepts, platform::MsgIcon::Exclamation, std::nullopt, false});
    messages.back().text += (hint.isEmpty() ? QString() : QLatin1Char('\n') + hint) + kept;
    context_.show(messages);
}

void DemodWindow::showDividerBoxes(double ifFilter, double bbOffset, double demod, double cdr,
                                   double seq) {
    for (QLineEdit* box : {txtIFFilter, txtBBOffset, txtDemod, txtCDR})
        context_.entries().accept(box);
    txtIFFilter->setText(platform::numberText(ifFilter));
    txtBBOffset->setText(platform::numberText(bbOffset));
    txtDemod->setText(platform::numberText(demod));
    txtCDR->setText(platform::numberText(cdr));
    txtSeq->setText(platform::numberText(seq));
}

void DemodWindow::left(QObject* control) {
    if (const LeavingBox* b = leavingBox(control))
        takeUnlessRefused(*b);
    else
        controlLeft(control);
}

bool DemodWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!isUnloaded()) {
        // Return in a box takes the entry, as leaving the box does; the entry rule then settles
        // it and stops the key.
        if (isReturn(event)) {
            if (const LeavingBox* b = leavingBox(watched))
                takeUnlessRefused(*b);
        }
        // Focus that goes to another program or a pop-up (a list's own), or away while a
        // message box is up, has not left the control for another control of this window.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                left(watched);
        }
    }
    return platform::Form::eventFilter(watched, event);
}

void DemodWindow::keyPressEvent(QKeyEvent* event) {
    if (isReturn(event)) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        event->accept();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void DemodWindow::closeBox() {
    if (QWidget* focus = focusWidget())
        left(focus);
    if (!isUnloaded())
        returnToPanel_Click();
}

} // namespace evalkit
