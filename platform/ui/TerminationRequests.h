#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// A request to end the program that comes as a signal (SIGTERM from the session or a process manager,
// SIGHUP when its terminal goes, SIGINT from Ctrl+C) is answered as the window system's close is: by
// `request`, on the event loop, outside the signal handler. Without it the signal ends the process at
// once, and the settings the close writes (window places, recent files) are lost. A request that comes
// while the last one is still being answered (its save question open) is not answered twice.
class TerminationRequests : public QObject {
public:
    explicit TerminationRequests(std::function<void()> request, QObject* parent = nullptr);
    ~TerminationRequests() override;

private:
    void Answer();
    std::function<void()> request_;
    QSocketNotifier* notifier_ = nullptr;
    bool answering_ = false;
};
