#pragma once

namespace vz::cli {

class Invocation;
struct Context;

using CommandRun = void (*)(const Invocation &, const Context &);

// What the service-record row of the command table runs: installed by vazavod-cli-draw (and by
// the tests that run it in-process); without it the command says where it is written.
void installServiceRecord(CommandRun run);

} // namespace vz::cli
