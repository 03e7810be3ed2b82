// The commands that act as programs on the simulated PC: run the system's program
// with a command line, make the VBE and mode-set calls that games make, and let the
// timer tick.
//   run WORDS...     the program started with that command line; its output, then
//                    "run exit=<code> resident=<yes|no>"
//   qvtune WORDS...  the companion QVTUNE.COM likewise; "qvtune exit=<code>"
//   vbe-info         4F00h: status, TotalMemory and the mode list
//   vbe-mode MODE    4F01h: the mode information's size, depth, line length, pages,
//                    and the VBE 3.0 line length and page counts
//   vbe-set MODE     4F02h with BX = MODE (flag bits included)
//   set-mode N       AH=00h with AL = N
//   tick [N]         N timer interrupts
// The reports' key waits are answered by the simulated keyboard.
#include "hw/vbe.h"
#include "hw/video_bios.h"
#include "installer/installer_main.h"
#include "platform/sim/dos_layout.h"
#include "qvtune/qvtune.h"
#include "timing/timing_record.h"
#include "tools/sim_tool.h"
#include <cstring>

namespace tool {

std::string program_output(sim::Pc& pc, const std::vector<std::string>& args,
                           sim::Pc::ProgramMain main, sim::RunResult& result) {
    pc.console().clear();
    result = pc.run_program(args, main);
    std::string output = pc.console();
    pc.console().clear();
    if (!output.empty() && output.back() != '\n') output += '\n';
    return output;
}

namespace {

constexpr int64_t MaxTicks = 1000000;
constexpr uint16_t MaxListedModes = 256;  // a list without its terminator stops here

constexpr char RunUsage[] = "run WORDS...";
constexpr char QvtuneUsage[] = "qvtune WORDS...";
constexpr char VbeInfoUsage[] = "vbe-info";
constexpr char VbeModeUsage[] = "vbe-mode MODE";
constexpr char VbeSetUsage[] = "vbe-set MODE";
constexpr char SetModeUsage[] = "set-mode N";
constexpr char TickUsage[] = "tick [N]";

// The caller's information buffers lie in the command shell's memory block, above its
// PSP and well below its stack, as a client program run from it would keep them.
constexpr FarAddress ClientBuffer{0x0400, sim::ShellPsp};

// The buffer is cleared first, so that a field the call leaves alone reads 0.
RegisterFrame call_with_buffer(sim::Pc& pc, uint16_t ax, uint16_t cx, uint16_t buffer_size) {
    for (uint16_t i = 0; i < buffer_size; ++i) pc.write8(far_linear(ClientBuffer) + i, 0);
    return pc.int10_with_buffer(ClientBuffer, ax, 0, cx);
}

// The information block that the call left in the client's buffer.
template <typename Block>
Block buffer_block(sim::Pc& pc) {
    Block block;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&block);
    for (uint16_t i = 0; i < sizeof block; ++i) bytes[i] = pc.read8(far_linear(ClientBuffer) + i);
    return block;
}

std::string status(const RegisterFrame& regs) { return "AX=" + hex(regs.AX, WordDigits); }

bool succeeded(const RegisterFrame& regs) { return regs.AX == VbeSuccess; }

std::string run_program(sim::Pc& pc, const std::vector<std::string>& args) {
    sim::RunResult result{};
    std::string output = program_output(pc, args, installer_main, result);
    return output + "run exit=" + std::to_string(result.exit_code) +
           " resident=" + (result.resident ? "yes" : "no");
}

std::string run_qvtune(sim::Pc& pc, const std::vector<std::string>& args) {
    sim::RunResult result{};
    std::string output = program_output(pc, args, qvtune_main, result);
    return output + "qvtune exit=" + std::to_string(result.exit_code);
}

std::string vbe_info(sim::Pc& pc, const std::vector<std::string>& args) {
    expect_arguments(args, 0, VbeInfoUsage);
    RegisterFrame regs = call_with_buffer(pc, VbeControllerInfo, 0, sizeof(VbeInfoBlock));
    std::string line = "vbe-info " + status(regs);
    VbeInfoBlock info = buffer_block<VbeInfoBlock>(pc);
    bool signed_block = std::memcmp(info.VbeSignature, "VESA", sizeof info.VbeSignature) == 0;
    if (!succeeded(regs) || !signed_block) return line;
    line += " TotalMemory=" + std::to_string(info.TotalMemory) + " modes=";
    FarAddress list = info.VideoModePtr;
    for (uint16_t n = 0; n < MaxListedModes; ++n) {
        uint16_t mode = pc.read16(far_linear(list) + 2u * n);
        if (mode == NoMode) break;
        line += (n == 0 ? "" : ",") + hex(mode, 0);
    }
    return line;
}

std::string vbe_mode(sim::Pc& pc, const std::vector<std::string>& args) {
    expect_arguments(args, 1, VbeModeUsage);
    uint16_t mode = uint16_t(parse_hex(args[0], WordMax, "MODE"));
    RegisterFrame regs = call_with_buffer(pc, VbeModeInfo, mode, sizeof(ModeInfoBlock));
    std::string line = "vbe-mode " + status(regs);
    if (!succeeded(regs)) return line;
    ModeInfoBlock info = buffer_block<ModeInfoBlock>(pc);
    return line + " X=" + std::to_string(info.XResolution) +
           " Y=" + std::to_string(info.YResolution) + " bpp=" + std::to_string(info.BitsPerPixel) +
           " BytesPerScanLine=" + std::to_string(info.BytesPerScanLine) +
           " pages=" + std::to_string(info.NumberOfImagePages) +
           " LinBytesPerScanLine=" + std::to_string(info.LinBytesPerScanLine) +
           " BnkNumberOfPages=" + std::to_string(info.BnkNumberOfPages) +
           " LinNumberOfPages=" + std::to_string(info.LinNumberOfPages);
}

std::string vbe_set(sim::Pc& pc, const std::vector<std::string>& args) {
    expect_arguments(args, 1, VbeSetUsage);
    RegisterFrame regs{};
    regs.AX = VbeSetMode;
    regs.BX = uint16_t(parse_hex(args[0], WordMax, "MODE"));
    pc.int10(regs);
    return "vbe-set " + status(regs) + " BX=" + hex(regs.BX, WordDigits);
}

std::string set_mode(sim::Pc& pc, const std::vector<std::string>& args) {
    expect_arguments(args, 1, SetModeUsage);
    RegisterFrame regs{};
    regs.AH = VideoModeSet;
    regs.AL = uint8_t(parse_hex(args[0], ByteMax, "N"));
    pc.int10(regs);
    return "set-mode " + status(regs);
}

std::string tick(sim::Pc& pc, const std::vector<std::string>& args) {
    if (args.size() > 1) throw InputError(std::string("usage: ") + TickUsage);
    int64_t count = args.empty() ? 1 : parse_decimal(args[0], 0, MaxTicks, "N");
    for (int64_t n = 0; n < count; ++n) pc.tick();
    return "tick count=" + std::to_string(count);
}

CommandEntry run_entry("run", RunUsage, run_program);
CommandEntry qvtune_entry("qvtune", QvtuneUsage, run_qvtune);
CommandEntry vbe_info_entry("vbe-info", VbeInfoUsage, vbe_info);
CommandEntry vbe_mode_entry("vbe-mode", VbeModeUsage, vbe_mode);
CommandEntry vbe_set_entry("vbe-set", VbeSetUsage, vbe_set);
CommandEntry set_mode_entry("set-mode", SetModeUsage, set_mode);
CommandEntry tick_entry("tick", TickUsage, tick);

}  // namespace
}  // namespace tool
