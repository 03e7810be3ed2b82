// Power-on of the simulated PC and the register of live PCs that the platform
// operations act on.
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/sim_fault.h"
#include <algorithm>

namespace sim {
namespace {

constexpr uint32_t MegabyteShift = 20;

std::vector<Pc*>& live_pcs() {
    static std::vector<Pc*> pcs;
    return pcs;
}

}  // namespace

Pc::Pc(const PcConfig& config) : impl_(std::make_unique<Impl>()) {
    impl_->config = config;
    impl_->video_memory = make_video_memory(uint32_t(config.video_memory_mb) << MegabyteShift);
    live_pcs().push_back(this);
    install_bios_data(*this);
    install_timer_bios(*this);
    install_video_bios(*this);
    install_dos(*this);
    clear_port_log();
}

Pc::~Pc() {
    auto& pcs = live_pcs();
    pcs.erase(std::remove(pcs.begin(), pcs.end(), this), pcs.end());
}

const PcConfig& Pc::config() const { return impl_->config; }

Pc::Impl& Pc::impl() { return *impl_; }

Pc& current_pc() {
    if (live_pcs().empty()) throw Fault("no PC is running");
    return *live_pcs().back();
}

}  // namespace sim
