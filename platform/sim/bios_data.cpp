// The system BIOS's part of power-on: every vector points at a lone IRET until a
// handler takes it over, and the BIOS data area holds the memory size.
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"

namespace sim {
namespace {
constexpr uint16_t ConventionalMemoryKb = 640;
constexpr int VectorCount = 256;
}  // namespace

void install_bios_data(Pc& pc) {
    pc.install_handler(IretEntry, [](RegisterFrame&, uint16_t&) {});
    for (int number = 0; number < VectorCount; ++number) pc.set_vector(uint8_t(number), IretEntry);
    pc.write16(BdaMemorySize, ConventionalMemoryKb);
}

}  // namespace sim
