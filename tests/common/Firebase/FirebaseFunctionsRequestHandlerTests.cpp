/*
 * Sends requests through the handler to locally registered cloud functions and checks what arrives
 * on each side. A request gains the application's version on its way out, and the function's
 * dictionary comes back as the result. An error thrown by the function comes back as a faulted
 * task holding a request exception. Answers need engine frames to arrive, so the tests step the
 * engine before reading them.
 */
#include "Firebase/FirebaseFunctionsRequestHandler.h"
#include "Requests/RequestException.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace {

using Kavo::Firebase::FirebaseFunctionsRequestHandler;
using Kavo::Requests::RequestDictionary;

struct Rig {
    engine::Engine engine;
    sys::Ref<services::LocalCloudFunctions> functions = sys::MakeRef<services::LocalCloudFunctions>();
    FirebaseFunctionsRequestHandler handler{"claimReward", functions};

    // The version is set to a known value, so the test can tell it apart from the one the caller
    // supplies.
    Rig() { engine.App().SetVersion("1.4.2"); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
};

TEST(FirebaseFunctionsRequestHandlerTest, SendsTheClientVersionEvenWhenSetAndAnswersTheFunctionsDictionary) {
    Rig rig;
    rig.functions->Register("claimReward", [](const services::CallableData& data) {
        return services::CallableData{{"granted", sys::Any(true)}, {"echo", data.at("reward")}};
    });
    rig.functions->SetDelayFrames(2);
    // The caller's own clientVersion, 0.0.1, must lose: the recorded call below carries 1.4.2.
    auto answer = rig.handler.Handle(RequestDictionary{{"reward", sys::Any(std::string("gems"))},
                                                       {"clientVersion", sys::Any(std::string("0.0.1"))}});
    rig.Frames(1);
    EXPECT_FALSE(answer.IsCompleted()) << "the server answers after its delay";
    rig.Frames(2);
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result().at("granted").Get<bool>(), true);
    EXPECT_EQ(answer.Result().at("echo").Get<std::string>(), "gems");
    ASSERT_EQ(rig.functions->Calls().size(), 1u);
    EXPECT_EQ(rig.functions->Calls()[0].name, "claimReward");
    EXPECT_EQ(rig.functions->Calls()[0].data.at("clientVersion").Get<std::string>(), "1.4.2");
}

TEST(FirebaseFunctionsRequestHandlerTest, AFunctionsErrorFailsWithARequestErrorCarryingItsMessage) {
    Rig rig;
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    rig.functions->Register("claimReward", [](const services::CallableData&) -> services::CallableData {
        throw services::FunctionsException("already claimed");
    });
    auto answer = rig.handler.Handle({});
    rig.Frames(2);
    ASSERT_TRUE(answer.IsFaulted());
    try {
        // Reading the result of a faulted task rethrows its error; FAIL catches the case where it
        // does not.
        answer.Result();
        FAIL();
    } catch (const Kavo::Requests::RequestException& e) {
        EXPECT_STREQ(e.what(), "Handle Request Error: already claimed");
        EXPECT_TRUE(e.InnerException());
    }
}

} // namespace
