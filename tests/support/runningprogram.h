#pragma once
// A program started as its main() starts it, with its front panel shown, over recording
// services, a recording USB library and `Port` (a recording parallel port by default; a
// simulated one is told the chip's numbering): for the tests that go through every program
// alike. `extra` is what the context takes besides the services and the board (a Corvane
// variant).
#include "board/simulatedport.h"
#include "testing/recordingparllio.h"
#include "testing/recordingservices.h"
#include "testing/recordingskerry.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>
#include <type_traits>
#include <vector>

namespace evaltest {

template <class App, class Port = board::RecordingParllio> struct RunningProgram {
    platform::RecordingServices services{App::programTitle()};
    board::RecordingSkerry usb;
    Port port;
    std::unique_ptr<App> app;

    template <class... Extra> explicit RunningProgram(const Extra&... extra) {
        if constexpr (std::is_base_of_v<board::SimulatedPort, Port>)
            port.setChip(App::transport().chip);
        app = std::make_unique<App>(services.view(), usb, port, extra...);
        app->start();
        app->main().show();
    }
    ~RunningProgram() {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    std::vector<QString> said() const { return services.messages.texts(); }
};

} // namespace evaltest
