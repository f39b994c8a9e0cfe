// The system's requests to end the program come as one Qt signal each on the event loop,
// not from inside the signal handler; the program is not killed, a signal ignored when the
// handling began stays ignored, SIGQUIT is left alone, and the former handling comes back
// with the object.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <csignal>
#include <cstring>

#include "platform/CloseRequests.h"

using huesnap::platform::CloseRequests;

namespace {

using Handler = void (*)(int);

Handler handlerOf(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

void setHandler(int signal, Handler handler) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

extern "C" void formerHandler(int) {}

TEST(CloseRequests, EachCloseSignalIsARequestOnTheEventLoop) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        setHandler(signal, SIG_DFL);
        CloseRequests requests;
        QSignalSpy spy(&requests, &CloseRequests::requested);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(spy.count(), 0) << "nothing runs inside the handler";
        ASSERT_TRUE(spy.wait(5000));
        ASSERT_EQ(std::raise(signal), 0);
        ASSERT_TRUE(spy.wait(5000)) << "a second request";
        EXPECT_EQ(spy.count(), 2);
    }
}

TEST(CloseRequests, LeavesIgnoredSignalsAndSigquitAloneAndGivesTheHandlingBack) {
    setHandler(SIGHUP, SIG_IGN);
    setHandler(SIGINT, formerHandler);
    {
        CloseRequests requests;
        QSignalSpy spy(&requests, &CloseRequests::requested);
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN) << "as under nohup";
        EXPECT_EQ(handlerOf(SIGQUIT), SIG_DFL);
        EXPECT_NE(handlerOf(SIGINT), formerHandler);
        ASSERT_EQ(std::raise(SIGHUP), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(spy.count(), 0);
    }
    EXPECT_EQ(handlerOf(SIGINT), formerHandler);
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    setHandler(SIGHUP, SIG_DFL);
    setHandler(SIGINT, SIG_DFL);
}

}  // namespace
