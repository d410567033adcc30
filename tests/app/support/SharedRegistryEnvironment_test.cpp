// The scanner's records name vendors from the shared registry: the app tests see its built-in rows only.
#include "support/SharedRegistryEnvironment.hpp"
