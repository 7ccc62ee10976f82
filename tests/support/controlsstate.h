#pragma once
// What every named control of a window shows, as the tests that compare two programs' windows
// read it (a settings file saved from one and loaded into a fresh start of the other): lists
// (their design text while they have no choice), boxes (with their refusal mark), bars, switches,
// buttons, labels and frames, each with whether it is enabled and shown.
#include "platform/entrymark.h"
#include "platform/toggle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace evaltest {

// What a hidden control counts for: its state too, or only that it is hidden (a window whose
// handlers set a control from its field as they show it).
enum class Hidden { WithState, AsHidden };

// The box `byWhatItSets`, when given, is left out by its text: it counts by what it sets (a box
// that takes its entry to other decimals than the file holds it).
inline QStringList controlsState(QWidget* window, const QLineEdit* byWhatItSets = nullptr,
                                 Hidden hidden = Hidden::WithState) {
    QStringList s;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString state;
        if (hidden == Hidden::AsHidden && !w->isVisibleTo(window))
            state = QString();
        else if (auto* list = qobject_cast<QComboBox*>(w))
            state = list->currentIndex() < 0 ? list->placeholderText() : list->currentText();
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            state = (box == byWhatItSets ? QString() : box->text()) +
                    (platform::isMarkedRefused(box) ? QStringLiteral(" refused") : QString());
        else if (auto* bar = qobject_cast<QScrollBar*>(w))
            state = QString::number(bar->value());
        else if (auto* toggle = qobject_cast<platform::Toggle*>(w))
            state = toggle->isOn() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            state = button->text() + (button->isChecked() ? QStringLiteral(" chosen") : QString());
        else if (auto* label = qobject_cast<QLabel*>(w))
            state = label->text().simplified();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            state = frame->title();
        else
            continue;
        s << name + QLatin1String(": ") + state +
                 (w->isEnabled() ? QString() : QStringLiteral(" disabled")) +
                 (w->isVisibleTo(window) ? QString() : QStringLiteral(" hidden"));
    }
    return s;
}

} // namespace evaltest
