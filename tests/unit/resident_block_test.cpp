// The resident block of a first installation, before any command line.
#include "resident_fixture.h"
#include <cstring>

namespace {

class FirstInstallBlock : public ResidentFixture {};

TEST_F(FirstInstallBlock, AFreshBlockHoldsTheDefaultsOfAFirstInstallation) {
    std::memset(&block(), 0, sizeof(ResidentBlock));
    resident_block_defaults(block(), 0x1234);
    EXPECT_EQ(block().ResidentPsp, 0x1234);
    EXPECT_EQ(block().Signature, 12345);
    EXPECT_EQ(block().ModeXCountdown, 0);
    const ResidentOptions& o = options();
    EXPECT_EQ(o.UnloadRequest, 0);
    EXPECT_EQ(o.Enabled, 1);
    EXPECT_EQ(o.VideoMemoryMB, 0);
    EXPECT_EQ(o.ModeXWaitTime, 5);
    EXPECT_EQ(o.Picture.center_x, 0);
    EXPECT_EQ(o.Picture.center_y, 0);
    EXPECT_EQ(o.Picture.HorizontalSyncDelay, 0);
    EXPECT_EQ(o.Picture.HorizontalDispDelay, 0);
    EXPECT_EQ(o.OwnProtectedModeInterface, 0);
    EXPECT_EQ(o.DbcsTextMode, 0);
    EXPECT_EQ(o.VgaHookEnabled, 1);
    EXPECT_EQ(o.OriginalVesa1024x768, 1);
    EXPECT_EQ(display().BitsPerPixel, 0);
    EXPECT_EQ(display().PixelsPerScanLine, 0);
    EXPECT_EQ(display().BytesPerScanLine, 0);
    EXPECT_EQ(display().MaxScanLines, 0);
}

}  // namespace
