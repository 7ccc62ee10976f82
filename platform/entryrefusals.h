#pragma once
// The text boxes whose change handlers act on every keystroke, and the entries the user types
// into them. A number on its way to a valid one is often refused on the way ("1" on the way to
// "19.2"), and one on its way to a refused one is often taken on the way ("30" on the way to
// "300"), so:
// - while the user types, a text that is taken is planned at once and a refused one only marks
//   its box; what the handler says of a text on the way waits;
// - the entry is committed on Return, when the focus leaves the box, and before anything else
//   of the user's acts, in any window of the program: a click, a key, a wheel, a shortcut, a
//   window made active, a close box, a menu item. A committed entry that is taken says what its
//   own plan had to say, once. A committed entry that is refused puts back the whole set-up as
//   it was when the user began to type it: every field, box, label and read-out the typing
//   changed, and the box's text in force. The box keeps its mark, and one message says why the
//   entry was refused and what was kept;
// - a commit made by a press (of a mouse button or a key) puts the set-up back before the
//   control pressed acts, and says its message once the press has been released and handled: a
//   message box between a press and its release would swallow the release, and the control
//   would never act (a list the press opened is left to its choice first);
// - when the program ends, an entry still open is dropped without a word: nothing of a refused
//   one was in force, and a taken one already is;
// - a refusal of a text set by code says its messages at once.
// A message said against the text a box holds is not said again while that text stands
// refused (the same text planned again from code), also when another box refuses its own text
// with it (the same limit reached from two boxes).
#include "platform/messages.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <list>
#include <optional>
#include <vector>

class QEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

// What a box holds, as a refused entry's message names what was kept: "The data rate is left
// at 10 kbit/s."
struct EntryName {
    QString noun;                      // "data rate"
    QString unit{};                    // "kbit/s", or none
    const QLabel* unitLabel = nullptr; // a unit that changes with the set-up, shown by this label
};

class EntryRefusals : public QObject {
public:
    // Takes the set-up as it stands and gives back what puts it back so.
    using SetUpCapture = std::function<std::function<void()>()>;

    explicit EntryRefusals(MessageService& messages, SetUpCapture capture = {},
                           QObject* parent = nullptr);
    ~EntryRefusals() override;

    // The window whose close box ends the program (asked when a window is closed): closing it
    // drops the open entry instead of committing it.
    void setProgramWindow(std::function<const QWidget*()> window) {
        programWindow_ = std::move(window);
    }

    // Commits the open entry now and says at once what it and the commits before it have to
    // say: a menu item is about to act (the menu has closed; nothing is held down).
    void commitOpenEntry();
    // The program ends: the open entry is forgotten and nothing more is said.
    void dropOpenEntry();

    // `handler` is the box's change handler: it runs on every change of the box's text, by the
    // user or by code, and marks or clears the box's mark (through this object, or
    // platform/entrymark.h where it has no message of its own). Return in the box commits the
    // entry and does nothing else (no default button of its window).
    void watch(QLineEdit* box, const EntryName& name, std::function<void()> handler);

    // The box's text is refused: the box is marked with `accepts` and `messages` are said as
    // above. Without messages the mark alone tells it until the entry is committed.
    void refuse(QLineEdit* box, const QString& accepts, const std::vector<Message>& messages = {});
    // The box's text is taken: the mark goes, and what was said against it is forgotten.
    void accept(QLineEdit* box);
    // refuse() with `*refusal` when there is one, accept() otherwise.
    void show(QLineEdit* box, const std::optional<QString>& refusal,
              const std::vector<Message>& messages = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // When a commit's messages are said.
    enum class Say {
        Now,          // from the box itself (Return, Tab, leaving it): nothing else acts
        AfterRelease, // a mouse button or a key is down: once it is released and handled
        Soon,         // once the event that committed has been handled
    };
    struct Box {
        QLineEdit* box = nullptr;
        EntryName name;
        std::function<void()> handler;
        QString lastText;          // the text the handler last ran on
        std::vector<QString> said; // against saidText, the text standing
        QString saidText;
    };
    // The entry the user is typing: what was in force when the first key changed the box.
    struct Typing {
        QLineEdit* box = nullptr;
        QString inForce;
        std::function<void()> putBack;
        std::vector<Message> latest; // what the handler said of the text typed last
    };
    Box* find(const QLineEdit* box);
    Box& state(QLineEdit* box);
    bool standing(const QString& text) const;
    void say(Box& b, const std::vector<Message>& messages);
    void edited(QLineEdit* box);
    void changed(QLineEdit* box);
    void committed(QLineEdit* box, Say when = Say::Now);
    void tell(std::vector<Message> messages, Say when);
    // The user's input anywhere in the program, seen before the control it is for.
    void input(QObject* target, QEvent* event);
    // The entry being typed, if any, is committed (another control is about to act).
    void commitTyping(Say when);
    void sayHeld();
    enum class Awaiting { Nothing, MouseRelease, KeyRelease };
    // A commit's message waits for the release of `press` (nullptr: of the mouse button down).
    void await(Awaiting release, const QEvent* press);
    void sayHeldBefore(const QEvent* press);
    void stopTyping();
    // The sentence of a refused entry's message that says what was kept.
    static QString keptText(const EntryName& name, const QString& inForce);
    bool insideTypedBox(const QObject* target) const;
    // A control the user acts on without acting on the set-up: a menu being opened or walked
    // (its item commits when it is chosen), a message box, a tool tip.
    static bool actsOnNothing(const QObject* target);

    MessageService& messages_;
    SetUpCapture capture_;
    std::list<Box> boxes_; // references to a Box outlive messages shown in between
    std::optional<Typing> typing_;
    QLineEdit* userChange_ = nullptr; // the box whose text the user has just changed
    QPointer<QObject> application_;   // watches the program's input for controls about to act
    std::function<const QWidget*()> programWindow_;
    // What commits made during a press say once it is released.
    std::vector<Message> held_;
    Awaiting awaiting_ = Awaiting::Nothing;
    int awaitedKey_ = 0;
    quint64 pressTime_ = 0; // the timestamp of the press awaited
    bool sayScheduled_ = false;
};

} // namespace platform
