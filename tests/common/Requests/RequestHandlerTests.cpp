/*
 * Checks what a caller sees of an asynchronous request: a response, a RequestException or some
 * other error. ScriptedHandler plays the server and Call the client; both are coroutines driven by
 * the PlayerLoop that the fixture makes current, so a request ends only when a frame is run. The
 * remaining tests cover the message and cause of the exception and the asset that holds a handler.
 */
#include "Requests/IRequestHandler.h"
#include "Requests/RequestException.h"
#include "Requests/RequestHandlerReactiveAsset.h"
#include "support/TestSupport.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace Kavo::Requests;

// Answers on the next frame, as a server would: "echo" back, or the failure the request names.
class ScriptedHandler final : public IRequestHandler<> {
public:
    tasks::Task<RequestDictionary> Handle(const RequestDictionary& request) override {
        return Answer(request);
    }

private:
    // The request is taken by value because the coroutine resumes a frame later, when the
    // reference given to Handle may no longer be valid. The copy lives in the coroutine's own
    // frame.
    static tasks::Task<RequestDictionary> Answer(RequestDictionary request) {
        co_await tasks::NextFrame();
        const auto fail = request.find("fail");
        if (fail != request.end()) {
            if (fail->second.Get<std::string>() == "server") {
                throw RequestException("Handle Request Error: INTERNAL");
            }
            // Not a RequestException, so Call does not catch it and its task faults.
            throw std::logic_error("handler bug");
        }
        co_return RequestDictionary{{"echo", request.at("value")}};
    }
};

// A caller that treats a failed request as an outcome and lets every other error through.
tasks::Task<std::string> Call(sys::Ref<IRequestHandler<>> handler, RequestDictionary request) {
    try {
        auto response = co_await handler->Handle(request);
        co_return "ok " + response.at("echo").ToString();
    } catch (const RequestException& e) {
        co_return std::string("failed: ") + e.what();
    }
}

class RequestTest : public testing::Test {
protected:
    RequestTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    // This body runs before the members are destroyed, so the current loop is cleared while loop
    // still exists.
    ~RequestTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }
    tasks::PlayerLoop loop;
    sys::Ref<IRequestHandler<>> handler = sys::MakeRef<ScriptedHandler>();
};

TEST_F(RequestTest, ARequestCompletesWithItsResponseOrItsFailure) {
    struct Case {
        RequestDictionary request;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {{{"value", 42}}, "ok 42"},
        {{{"value", "text"}}, "ok text"},
        {{{"fail", "server"}}, "failed: Handle Request Error: INTERNAL"},
    };
    for (const auto& c : cases) {
        auto call = Call(handler, c.request);
        // The handler is waiting in NextFrame, so nothing can be complete yet. A single frame
        // finishes both the handler and the caller waiting for it.
        EXPECT_FALSE(call.IsCompleted());
        loop.RunFrame(0.02);
        ASSERT_TRUE(call.IsCompletedSuccessfully()) << c.outcome;
        EXPECT_EQ(call.Result(), c.outcome);
    }
}

TEST_F(RequestTest, OtherErrorsAreNotRequestFailures) {
    auto call = Call(handler, {{"fail", "bug"}});
    loop.RunFrame(0.02);
    EXPECT_TRUE(call.IsFaulted());
    // Reading the result of a faulted task throws the original error again, with its type intact.
    EXPECT_THROW(call.Result(), std::logic_error);
}

TEST(RequestExceptionTest, CarriesItsMessageAndCause) {
    EXPECT_STREQ(RequestException().what(), "Exception of type 'Kavo.Requests.RequestException' was thrown.");
    EXPECT_STREQ(RequestException("no connection").what(), "no connection");
    // The cause is kept as an exception_ptr, so it can be thrown again as the TimeoutException it
    // was. Without a cause the pointer is null.
    const RequestException wrapped("timed out", std::make_exception_ptr(sys::TimeoutException()));
    EXPECT_THROW(std::rethrow_exception(wrapped.InnerException()), sys::TimeoutException);
    EXPECT_EQ(RequestException("x").InnerException(), nullptr);
    EXPECT_STREQ(sys::KindNameOf(wrapped), "RequestException");
}

TEST(RequestHandlerAssetTest, HoldsTheBoundHandler) {
    RequestHandlerReactiveAsset asset;
    asset.SetStoredFields("RequestHandler", false);
    asset.ResetValue();
    EXPECT_EQ(asset.Value(), nullptr);
    auto handler = sys::MakeRef<ScriptedHandler>();
    asset.SetValue(handler);
    EXPECT_EQ(asset.Value(), handler);
}

} // namespace
