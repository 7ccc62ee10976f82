#include "platform/entryrefusals.h"

#include "platform/core/numbers.h"
#include "platform/entrymark.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// Watches the whole program's input, for a control about to act.
class OtherControls : public QObject {
public:
    explicit OtherControls(std::function<void(QObject*, QEvent*)> seen) : seen_(std::move(seen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        seen_(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> seen_;
};

std::vector<Message> eachOnce(std::vector<Message> messages) {
    std::vector<Message> once;
    for (Message& m : messages) {
        const bool said = std::any_of(once.begin(), once.end(),
                                      [&m](const Message& o) { return o.text == m.text; });
        if (!said)
            once.push_back(std::move(m));
    }
    return once;
}

} // namespace

EntryRefusals::EntryRefusals(MessageService& messages, SetUpCapture capture, QObject* parent)
    : QObject(parent), messages_(messages), capture_(std::move(capture)) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        auto* others =
            new OtherControls([this](QObject* target, QEvent* event) { input(target, event); });
        others->setParent(this);
        app->installEventFilter(others);
        application_ = others;
    }
}

EntryRefusals::~EntryRefusals() {
    stopTyping();
    if (application_) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(application_);
    }
}

void EntryRefusals::watch(QLineEdit* box, const EntryName& name, std::function<void()> handler) {
    Box& b = state(box);
    b.name = name;
    b.handler = std::move(handler);
    b.lastText = box->text();
    box->installEventFilter(this);
    // The user's edit is told before the change every edit brings (textEdited, then
    // textChanged); a change made by code comes without it.
    connect(box, &QLineEdit::textEdited, this, [this, box] { edited(box); });
    connect(box, &QLineEdit::textChanged, this, [this, box] { changed(box); });
    // A box that goes away takes its state with it; its window is gone, so nothing of the
    // entry it was typing has anywhere to be put back.
    connect(box, &QObject::destroyed, this, [this, box] {
        if (typing_ && typing_->box == box)
            stopTyping();
        if (userChange_ == box)
            userChange_ = nullptr;
        std::erase_if(boxes_, [box](const Box& b) { return b.box == box; });
    });
}

EntryRefusals::Box* EntryRefusals::find(const QLineEdit* box) {
    const auto it =
        std::find_if(boxes_.begin(), boxes_.end(), [box](const Box& b) { return b.box == box; });
    return it == boxes_.end() ? nullptr : &*it;
}

EntryRefusals::Box& EntryRefusals::state(QLineEdit* box) {
    if (Box* b = find(box))
        return *b;
    boxes_.push_back({box, {}, {}, box->text(), {}, {}});
    return boxes_.back();
}

bool EntryRefusals::standing(const QString& text) const {
    return std::any_of(boxes_.begin(), boxes_.end(), [&text](const Box& b) {
        return std::find(b.said.begin(), b.said.end(), text) != b.said.end();
    });
}

void EntryRefusals::say(Box& b, const std::vector<Message>& messages) {
    std::vector<Message> fresh;
    for (const Message& m : messages) {
        if (!standing(m.text))
            fresh.push_back(m);
    }
    // Recorded before they are shown: a message box takes the focus from the box, which must
    // not say them again. What is held for a commit is not said yet.
    if (!messages_.holding()) {
        for (const Message& m : fresh)
            b.said.push_back(m.text);
    }
    showMessages(messages_, fresh);
}

void EntryRefusals::refuse(QLineEdit* box, const QString& accepts,
                           const std::vector<Message>& messages) {
    markRefused(box, accepts);
    Box& b = state(box);
    // What was said against the text before stands while the same messages refuse the same
    // text; another text is another entry.
    if (box->text() != b.saidText) {
        b.said.clear();
        b.saidText = box->text();
    }
    std::vector<QString> texts;
    for (const Message& m : messages)
        texts.push_back(m.text);
    std::erase_if(b.said, [&texts](const QString& t) {
        return std::find(texts.begin(), texts.end(), t) == texts.end();
    });
    say(b, messages);
}

void EntryRefusals::accept(QLineEdit* box) {
    clearRefusedMark(box);
    Box& b = state(box);
    b.said.clear();
    b.saidText.clear();
}

void EntryRefusals::show(QLineEdit* box, const std::optional<QString>& refusal,
                         const std::vector<Message>& messages) {
    if (refusal)
        refuse(box, *refusal, messages);
    else
        accept(box);
}

void EntryRefusals::edited(QLineEdit* box) {
    if (typing_ && typing_->box != box) {
        // Another box's entry is still open (its window never lost the focus): it is settled
        // first, and what it puts back is not this box's new text.
        const QString typed = box->text();
        committed(typing_->box);
        if (box->text() != typed) {
            const QSignalBlocker quiet(box);
            box->setText(typed);
        }
    }
    if (!typing_) {
        // The first key of an entry: what is in force now is what a refused entry puts back.
        // The box already shows the key, but its handler has not run on it.
        const Box& b = state(box);
        Typing t;
        t.box = box;
        t.inForce = isMarkedRefused(box) ? takenText(box).value_or(b.lastText) : b.lastText;
        if (capture_)
            t.putBack = capture_();
        typing_ = std::move(t);
    }
    userChange_ = box;
}

void EntryRefusals::changed(QLineEdit* box) {
    Box* b = find(box);
    if (!b || !b->handler)
        return;
    const bool byUser = userChange_ == box;
    if (byUser)
        userChange_ = nullptr;
    if (!byUser || !typing_ || typing_->box != box) {
        b->handler();
        b->lastText = box->text();
        return;
    }
    std::vector<Message> held;
    {
        const MessageService::Hold hold(messages_, held);
        b->handler();
    }
    if (typing_ && typing_->box == box)
        typing_->latest = std::move(held);
    else
        showMessages(messages_, held);
    b->lastText = box->text();
}

void EntryRefusals::committed(QLineEdit* box, Say when) {
    // From here on the text is the user's committed entry: a later plan with it (another
    // window's change) says its refusals at once.
    box->setModified(false);
    if (!typing_ || typing_->box != box)
        return;
    Typing t = std::move(*typing_);
    stopTyping();
    std::vector<Message> messages = eachOnce(std::move(t.latest));
    if (!isMarkedRefused(box)) {
        tell(std::move(messages), when);
        return;
    }
    const QString accepts = refusalAccepts(box);
    const QString why = box->toolTip(); // with the decimal-point hint a comma gets
    const QString hint = decimalPointHint(box->text());
    if (t.putBack)
        t.putBack();
    putBackRefusedEntry(box, t.inForce, accepts);
    Box& b = state(box);
    b.lastText = t.inForce;
    b.said.clear();
    b.saidText.clear();
    const QString kept = keptText(b.name, t.inForce);
    if (messages.empty())
        messages.push_back({why.isEmpty() ? kept : why + QStringLiteral("\n\n") + kept,
                            MsgIcon::Exclamation, std::nullopt, false});
    else
        messages.back().text +=
            (hint.isEmpty() ? QString() : QLatin1Char('\n') + hint) + QStringLiteral("\n\n") + kept;
    tell(std::move(messages), when);
}

void EntryRefusals::tell(std::vector<Message> messages, Say when) {
    if (when == Say::Now) {
        showMessages(messages_, messages);
        return;
    }
    for (Message& m : messages)
        held_.push_back(std::move(m));
    if (when == Say::Soon && awaiting_ == Awaiting::Nothing && !held_.empty() && !sayScheduled_) {
        sayScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            sayScheduled_ = false;
            // A list the click opened is left to its choice first: a message box would close
            // it unchosen. The message comes once it has closed.
            if (QApplication::activePopupWidget())
                return;
            if (!held_.empty())
                sayHeld();
        });
    }
}

void EntryRefusals::sayHeld() {
    sayScheduled_ = false;
    awaiting_ = Awaiting::Nothing;
    std::vector<Message> held = eachOnce(std::move(held_));
    held_.clear();
    showMessages(messages_, held);
}

void EntryRefusals::await(Awaiting release, const QEvent* press) {
    awaiting_ = release;
    const auto* input =
        press && press->isInputEvent() ? static_cast<const QInputEvent*>(press) : nullptr;
    pressTime_ = input ? input->timestamp() : 0;
    awaitedKey_ = press && press->type() == QEvent::KeyPress
                      ? static_cast<const QKeyEvent*>(press)->key()
                      : 0;
}

void EntryRefusals::sayHeldBefore(const QEvent* press) {
    // The window and then the control get the same press; a later press whose release never
    // came (the control pressed went away) says what was held before it acts.
    if (awaiting_ == Awaiting::Nothing || held_.empty())
        return;
    if (static_cast<const QInputEvent*>(press)->timestamp() != pressTime_)
        sayHeld();
}

void EntryRefusals::commitTyping(Say when) {
    if (typing_)
        committed(typing_->box, when);
}

void EntryRefusals::commitOpenEntry() {
    commitTyping(Say::Now);
    if (!held_.empty())
        sayHeld();
}

void EntryRefusals::dropOpenEntry() {
    stopTyping();
    userChange_ = nullptr;
    held_.clear();
    awaiting_ = Awaiting::Nothing;
}

void EntryRefusals::stopTyping() {
    typing_.reset();
}

bool EntryRefusals::insideTypedBox(const QObject* target) const {
    if (!typing_)
        return false;
    for (const QObject* o = target; o; o = o->parent()) {
        if (o == typing_->box)
            return true;
    }
    // A key or a wheel the box leaves to its parents goes on to them as the same event.
    const auto* widget = qobject_cast<const QWidget*>(target);
    return widget && widget->isAncestorOf(typing_->box);
}

bool EntryRefusals::actsOnNothing(const QObject* target) {
    const auto* widget = qobject_cast<const QWidget*>(target);
    if (!widget)
        return false;
    const QWidget* window = widget->window();
    return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(window) ||
           qobject_cast<const QMessageBox*>(window) || window->windowType() == Qt::ToolTip;
}

void EntryRefusals::input(QObject* target, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        sayHeldBefore(event);
        if (!typing_)
            break;
        // The window gets the press first, and gives the focus to the control under the mouse
        // before that control sees the press: the entry is settled as the window gets it.
        QObject* control = target;
        if (qobject_cast<QWindow*>(target))
            control = QApplication::widgetAt(
                static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        if (!qobject_cast<QWidget*>(control) || insideTypedBox(control) || actsOnNothing(control))
            break;
        await(Awaiting::MouseRelease, event);
        commitTyping(Say::AfterRelease);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (awaiting_ == Awaiting::MouseRelease) {
            awaiting_ = Awaiting::Nothing;
            // Said once the release has been handled: the click acts first.
            tell({}, Say::Soon);
        }
        break;
    case QEvent::KeyPress: {
        sayHeldBefore(event);
        // Keys in the box itself are its own (Return and leaving it commit there).
        if (!typing_ || !qobject_cast<QWidget*>(target) || insideTypedBox(target) ||
            actsOnNothing(target))
            break;
        await(Awaiting::KeyRelease, event);
        commitTyping(Say::AfterRelease);
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (awaiting_ == Awaiting::KeyRelease && !key->isAutoRepeat() &&
            key->key() == awaitedKey_) {
            awaiting_ = Awaiting::Nothing;
            tell({}, Say::Soon);
        }
        break;
    }
    case QEvent::Shortcut:
        // A button's accelerator or a menu item's key: the control acts once this event has
        // been handled, and nothing of it is held down, so the message comes first. Opening a
        // menu from the menu bar acts on nothing.
        if (typing_ && !actsOnNothing(target))
            commitTyping(Say::Now);
        break;
    case QEvent::Wheel:
        if (typing_ && qobject_cast<QWidget*>(target) && !insideTypedBox(target) &&
            !actsOnNothing(target))
            commitTyping(Say::Soon);
        break;
    case QEvent::WindowActivate: {
        // Another window of the program made active: the user goes to work there.
        auto* window = qobject_cast<QWidget*>(target);
        if (!typing_ || !window || !window->isWindow() || actsOnNothing(window) ||
            window->windowType() == Qt::Popup || window == typing_->box->window())
            break;
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            await(Awaiting::MouseRelease, nullptr);
            commitTyping(Say::AfterRelease);
        } else {
            commitTyping(Say::Soon);
        }
        break;
    }
    case QEvent::Hide: {
        auto* window = qobject_cast<QWidget*>(target);
        if (window && window->isWindow() && window->windowType() == Qt::Popup &&
            awaiting_ == Awaiting::Nothing && !held_.empty())
            tell({}, Say::Soon);
        break;
    }
    case QEvent::Close: {
        auto* window = qobject_cast<QWidget*>(target);
        if (!window || !window->isWindow() || actsOnNothing(window))
            break;
        if (programWindow_ && window == programWindow_()) {
            dropOpenEntry();
            break;
        }
        // A close box: the window's closing check must find the entry in force.
        commitTyping(Say::Soon);
        break;
    }
    default:
        break;
    }
}

QString EntryRefusals::keptText(const EntryName& name, const QString& inForce) {
    const QString noun = name.noun.isEmpty() ? QStringLiteral("entry") : name.noun;
    const QString value = inForce.trimmed();
    if (value.isEmpty())
        return QStringLiteral("The %1 is left as it was.").arg(noun);
    const QString unit = name.unitLabel ? name.unitLabel->text().trimmed() : name.unit;
    return QStringLiteral("The %1 is left at %2.")
        .arg(noun, unit.isEmpty() ? value : value + QLatin1Char(' ') + unit);
}

bool EntryRefusals::eventFilter(QObject* watched, QEvent* event) {
    // Only boxes are watched; one that is being destroyed is no longer one.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key in another box settles the entry still open in the one before.
        if (typing_ && typing_->box != box)
            committed(typing_->box);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return commits the entry and does no more: in a dialog it would go on to press
            // the default button (a calibration, a step of K) with the entry just typed.
            committed(box);
            return true;
        }
        // Escape goes on to close the window, which must find the entry settled.
        if (key == Qt::Key_Escape)
            committed(box);
        break;
    }
    case QEvent::FocusOut: {
        // Another window taking the focus (a message box, a menu, another program) is no
        // commit: the user comes back to the entry.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // Taken by a press on another control: its release must find no message box.
        if (reason == Qt::MouseFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton &&
            typing_ && typing_->box == box) {
            await(Awaiting::MouseRelease, nullptr);
            committed(box, Say::AfterRelease);
        } else {
            committed(box);
        }
        break;
    }
    case QEvent::Hide:
        // The window closes (not minimised): the entry is settled before it goes.
        if (!event->spontaneous())
            committed(box);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
