// The first mobile platform's games-account client: activation, the player's authentication and a
// one-time server code for the back-end. LocalPlayGamesClient stands in for it: the status and the
// code are scripted (success with "server-code" by default), answers come on the next frame, and
// every call is recorded.
#pragma once

#include "system/Object.h"
#include "tasks/Task.h"

#include <string>
#include <vector>

namespace services {

enum class PlayGamesStatus { Success, Canceled, InternalError };

class IPlayGamesClient : public virtual sys::Object {
public:
    virtual void Activate() = 0;
    virtual tasks::Task<PlayGamesStatus> Authenticate() = 0;
    // The code may be empty when the platform gives none.
    virtual tasks::Task<std::string> RequestServerSideAccess(bool forceRefreshToken) = 0;
};

class LocalPlayGamesClient final : public IPlayGamesClient {
public:
    void Activate() override { calls_.push_back("Activate"); }
    tasks::Task<PlayGamesStatus> Authenticate() override;
    tasks::Task<std::string> RequestServerSideAccess(bool forceRefreshToken) override;

    void SetStatus(PlayGamesStatus status) { status_ = status; }
    void SetServerCode(std::string code) { code_ = std::move(code); }
    // "Activate", "Authenticate", "RequestServerSideAccess:<force>".
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    PlayGamesStatus status_ = PlayGamesStatus::Success;
    std::string code_ = "server-code";
    std::vector<std::string> calls_;
};

} // namespace services
