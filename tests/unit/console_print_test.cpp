#include "hw/platform.h"
#include "platform/sim/pc.h"
#include "transient/console_print.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class ConsolePrint : public ::testing::Test {
protected:
    sim::Pc pc;
    std::string take() {
        std::string text = pc.console();
        pc.console().clear();
        return text;
    }
};

TEST_F(ConsolePrint, SignedSixteenBitDecimal) {
    console_print("%d|%i|%d|%d|%d", -5, 32767, 65535, 40000, -32768);
    EXPECT_EQ(take(), "-5|32767|-1|-25536|-32768");
}

TEST_F(ConsolePrint, HexIsSixteenBitLowerCaseWithoutPrefix) {
    console_print("%x %x %x", 0xBEEF, 0, 0x12345);
    EXPECT_EQ(take(), "beef 0 2345");
}

TEST_F(ConsolePrint, UnsignedThirtyTwoBitDecimal) {
    console_print("%lu %lu %lu", uint32_t(0), uint32_t(13633920), uint32_t(0xFFFFFFFF));
    EXPECT_EQ(take(), "0 13633920 4294967295");
}

TEST_F(ConsolePrint, TextCharacterAndFarAddress) {
    console_print("[%s] %c (%p) (%p)", "on", 'Z', FarAddress{0x0A2C, 0xC000}, FarAddress{0, 0});
    EXPECT_EQ(take(), "[on] Z (C000:0A2C) (0000:0000)");
}

TEST_F(ConsolePrint, AnythingElseIsPlainText) {
    console_print("100%% %q %l %", 1);
    EXPECT_EQ(take(), "100%% %q %l %");
    console_print("\t-x<-16/16> - screen horizontal position\n");
    EXPECT_EQ(take(), "\t-x<-16/16> - screen horizontal position\n");
}

TEST_F(ConsolePrint, LongOutputArrivesWhole) {
    std::string long_text(300, 'a');
    console_print("%s|%s|%d", long_text.c_str(), long_text.c_str(), 7);
    EXPECT_EQ(take(), long_text + "|" + long_text + "|7");
}

}  // namespace
