#include "platform/ui/TerminationRequests.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

// The pair of sockets by which the handler wakes the event loop; a handler may do little more than write.
int SignalSockets[2] = {-1, -1};

extern "C" void WriteSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &byte, 1);
}

} // namespace

TerminationRequests::TerminationRequests(std::function<void()> request, QObject* parent)
    : QObject(parent), request_(std::move(request))
{
    if (SignalSockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSockets) != 0)
        return;
    // A burst of signals fills the socket at worst; the handler never waits for room.
    ::fcntl(SignalSockets[0], F_SETFL, ::fcntl(SignalSockets[0], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        [[maybe_unused]] const ssize_t read = ::read(SignalSockets[1], bytes, sizeof bytes);
        Answer();
    });
    struct sigaction action = {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Signals)
        ::sigaction(signal, &action, nullptr);
}

TerminationRequests::~TerminationRequests()
{
    if (!notifier_)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : Signals)
        ::sigaction(signal, &action, nullptr);
    ::close(SignalSockets[0]);
    ::close(SignalSockets[1]);
    SignalSockets[0] = SignalSockets[1] = -1;
}

void TerminationRequests::Answer()
{
    if (answering_)
        return;
    answering_ = true;
    struct Answered {
        bool& answering;
        ~Answered() { answering = false; }
    } answered{answering_};
    request_();
}
