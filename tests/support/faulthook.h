#pragma once

#include "campaign/safefile.h"

#include <utility>

namespace vz::test {

// Installs a fault hook for one scope: a failed check that returns early still takes it away,
// so no later test writes through it.
class HookGuard
{
public:
    explicit HookGuard(io::FaultHook hook) { io::setFaultHook(std::move(hook)); }
    ~HookGuard() { io::setFaultHook({}); }
    HookGuard(const HookGuard &) = delete;
    HookGuard &operator=(const HookGuard &) = delete;
};

} // namespace vz::test
