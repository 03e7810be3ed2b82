// The block of a first installation, before any command line: whatever the memory held
// before, the installation reports the defaults.
#include "installer/reports.h"
#include "installer_fixture.h"
#include <cstring>

namespace {

class FirstInstallBlock : public InstallerFixture {};

TEST_F(FirstInstallBlock, ReportsTheDefaultsWhateverTheMemoryHeld) {
    for (int fill : {0x00, 0xA5, 0xFF}) {
        SCOPED_TRACE(fill);
        std::memset(&options(), fill, sizeof(ResidentOptions));
        resident_block_defaults(state().Block, copy->psp);
        option_defaults(options());
        ASSERT_EQ(parse({}), 1);
        print_status();
        EXPECT_EQ(take_console(), expected_text::status());
    }
}

}  // namespace
