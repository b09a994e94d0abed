#include <gtest/gtest.h>
#include "calendar/hdate.h"
TEST(Smoke, NewYear) { EXPECT_EQ(zirvan::NewYearDay(5785), 45568); }
