// Compiled as a source of host/container, which may include its own headers
// and those below it but not the forms above it: the second include must
// fail to compile (the layering test checks that it does, and why).
#include "host/container/UserControl.h"
#include "host/forms/Form.h"
