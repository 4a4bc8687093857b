#include "platform/ui/TerminationRequests.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Runs the event loop until `done` or a second has passed.
template <typename Done>
void ProcessUntil(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// Each signal that asks the program to end is answered on the event loop, once, and one that comes while
// the answer is still open (a save question's own loop running) is not answered again inside it.
TEST(TerminationRequests, EachSignalToEndIsAnsweredOnTheEventLoopOnce)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        int answered = 0;
        TerminationRequests requests([&] {
            ++answered;
            std::raise(signal);
            QElapsedTimer open;
            open.start();
            while (open.elapsed() < 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        });
        std::raise(signal);
        EXPECT_EQ(answered, 0) << "answered inside the handler";
        ProcessUntil([&] { return answered > 0; });
        EXPECT_EQ(answered, 1);
        std::raise(signal);
        ProcessUntil([&] { return answered > 1; });
        EXPECT_EQ(answered, 2) << "a later request is answered as well";
    }
}
