#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/tween/TweenDriver.h"

namespace {

// A driver of a chosen size that counts its lives, so a slot that leaks or destroys twice shows.
template <size_t Bytes>
class SizedDriver final : public engine::TweenDriver {
public:
    explicit SizedDriver(int& alive) : alive_(alive) { ++alive_; }
    ~SizedDriver() override { --alive_; }
    void Start(bool) override {}
    void Apply(float, engine::Ease) override {}

private:
    int& alive_;
    std::array<std::byte, Bytes> payload_{};
};

template <class Driver>
void ExpectOneLifePerEmplace(bool onHeap) {
    int alive = 0;
    {
        engine::DriverSlot slot;
        slot.Emplace<Driver>(alive);
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(slot.OnHeap(), onHeap);
        slot.Emplace<Driver>(alive);  // the first one ends before the second begins
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(DriverSlot, EveryDriverSizeLivesOnceAndEndsWithItsSlot) {
    ExpectOneLifePerEmplace<SizedDriver<16>>(false);   // inline
    ExpectOneLifePerEmplace<SizedDriver<150>>(true);   // a recycled block, as a punch or a shake
    ExpectOneLifePerEmplace<SizedDriver<1000>>(true);  // its own allocation
}

// A punch or a shake started after another has ended takes the block the first one gave back.
TEST(DriverSlot, LargeDriversReuseTheBlocksOfEndedOnes) {
    int alive = 0;
    engine::DriverSlot first;
    engine::DriverSlot second;
    first.Emplace<SizedDriver<150>>(alive);
    second.Emplace<SizedDriver<150>>(alive);
    const engine::TweenDriver* a = first.Get();
    const engine::TweenDriver* b = second.Get();
    EXPECT_NE(a, b);
    first.Reset();
    second.Reset();
    first.Emplace<SizedDriver<150>>(alive);
    second.Emplace<SizedDriver<150>>(alive);
    EXPECT_TRUE((first.Get() == a && second.Get() == b) || (first.Get() == b && second.Get() == a));
    EXPECT_EQ(alive, 2);
}

}  // namespace
