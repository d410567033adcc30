// Every core test sees the built-in vendor rows only.
#include "support/SharedRegistryEnvironment.hpp"
