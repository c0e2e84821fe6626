// Every test binary runs inside one engine context: tests that build a few objects by hand use
// it, and the fixtures make a fresh one over it for each test.
#include <gtest/gtest.h>

#include "platform/EngineContext.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    lumora::EngineContext engine;
    return RUN_ALL_TESTS();
}
