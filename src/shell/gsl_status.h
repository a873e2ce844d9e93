#pragma once
// GSL's own reaction to a failure is to abort the whole program. Core code that calls GSL
// first calls useGslStatusCodes(): from then on every GSL failure comes back as the status
// code of the call, which the caller turns into a result or a RunTimeError, so no input can
// ever take the user's open windows down with it.

namespace tobu::shell {

// Turns GSL's aborting error handler off, once for the whole program; safe to call from
// any thread and as often as wanted.
void useGslStatusCodes();

} // namespace tobu::shell
