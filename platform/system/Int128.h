// A 128-bit integer for sums of 64-bit tick counts that must be range-checked before they are
// narrowed. GCC's own type; __extension__ marks it as the one non-ISO type we use on purpose.
#pragma once

namespace sys {

__extension__ using Int128 = __int128;

} // namespace sys
