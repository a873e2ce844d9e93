#include "shell/gsl_status.h"

#include <gsl/gsl_errno.h>

namespace tobu::shell {

void useGslStatusCodes() {
    // A function-local static is initialised exactly once, even with several threads
    // reducing records in parallel.
    [[maybe_unused]] static const bool turnedOff = [] {
        gsl_set_error_handler_off();
        return true;
    }();
}

} // namespace tobu::shell
