// How a sign-in attempt ended.
#pragma once

#include <cstdint>

namespace Kavo::SignIn {

enum class SignInResult : std::int32_t {
    None = 0,
    Success = 1,
    Cancelled = 2,
    Error = 3,
};

} // namespace Kavo::SignIn
