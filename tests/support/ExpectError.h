// Asserting that a statement raises a given host run-time error.
#pragma once

#include <gtest/gtest.h>

#include "host/values/RuntimeError.h"

// Runs `statement` and passes when it throws host::RuntimeError numbered `number`.
#define EXPECT_RUNTIME_ERROR(statement, number)                                           \
  do {                                                                                   \
    try {                                                                                \
      statement;                                                                         \
      ADD_FAILURE() << #statement " raised nothing; expected error " << (number);        \
    } catch (const host::RuntimeError& e_) {                                             \
      EXPECT_EQ(e_.Number(), (number)) << #statement ": " << e_.Description();           \
    }                                                                                    \
  } while (0)
