#pragma once
// The screenshot cases need a display that holds their window. Where there is none (or it is too
// small), a case cannot run; under CTest, which sets GL_TESTS_REQUIRE_DISPLAY, that is a failure,
// since a skipped case would hide whatever it was there to catch. Run by hand, it is a skip.

#include <cstdlib>

#include <gtest/gtest.h>

#define GL_CASE_REQUIRES(condition, why)                                                       \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            if (std::getenv("GL_TESTS_REQUIRE_DISPLAY")) FAIL() << "cannot run here: " << why; \
            GTEST_SKIP() << why;                                                               \
        }                                                                                      \
    } while (false)
