// A libFuzzer target for the resident video service on the simulated PC. Each input
// installs the program with a command line, then plays its bytes as what programs
// and users do while it is resident: INT 10h calls with any registers, VBE calls
// 4F00h to 4F0Ah with a buffer, standard and VBE mode sets, timer ticks,
// reconfiguring runs of the program, user timing records and writes to the VGA's and
// the card's ports. After each step the watch checks the vectors, the resident
// block and the memory (memory_watch.h); any difference, a fault of the simulated PC
// or a sanitizer report stops the run with the input saved.
#include "memory_watch.h"
#include "platform/sim/pc.h"
#include "platform/sim/sim_fault.h"
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

constexpr size_t MaxSteps = 48;
constexpr uint16_t BufferSegment = 0x8000;  // a program's buffer in free conventional memory
constexpr uint32_t BufferBytes = 1024;  // the largest block a VBE call writes (4F09h, 256 entries)
constexpr uint32_t StackBytes = 256;    // what an INT and a BIOS push on the caller's stack
constexpr uint32_t FreeMemoryStart = 0x30000;  // above DOS, the shell and the first copies
constexpr uint32_t FreeMemoryEnd = 0xA0000;
constexpr uint32_t SegmentBytes = 0x10000;
constexpr uint16_t VgaPorts[] = {0x3C0, 0x3C2, 0x3C4, 0x3C5, 0x3C6, 0x3C7, 0x3C8,
                                 0x3C9, 0x3CE, 0x3CF, 0x3D4, 0x3D5, 0x3B4, 0x3B5};
constexpr uint16_t MemorySizesMb[] = {1, 2, 4, 8, 16};
const char* const OptionWords[] = {"-e", "-v", "-o", "-d", "-p", "-u", "-l",
                                   "-i", "-h", "/E", "-z", "x",  "-#", "-n"};
const char OptionLetters[] = {'x', 'y', '1', '2', 'w', 'm'};
constexpr int16_t TimingValues[] = {0,   1,   -1,   2,    8,    16,   200,  224,   234,   236, 240,
                                    250, 261, 262,  263,  320,  512,  560,  608,   640,   656, 664,
                                    768, 800, 1023, 1024, 2047, 2048, 4096, 32767, -32768};
constexpr int32_t ClockValues[] = {0,        1,        10454736,   13633920, 14138880,
                                   25175000, 65000000, 2147483647, -1};

enum Step : uint8_t {
    AnyCall,
    VbeCall,
    VgaModeSet,
    VbeModeSet,
    Ticks,
    Reconfigure,
    UserTiming,
    PortWrite,
    StepKinds
};

// With QUORVEL_FUZZ_TRACE set, each step is printed as it is played (for reading a
// saved input back).
const bool Trace = std::getenv("QUORVEL_FUZZ_TRACE") != nullptr;

void trace_call(const char* what, const RegisterFrame& regs) {
    if (!Trace) return;
    std::fprintf(
        stderr, "%s AX=%04x BX=%04x CX=%04x DX=%04x SI=%04x DI=%04x BP=%04x DS=%04x ES=%04x\n",
        what, regs.AX, regs.BX, regs.CX, regs.DX, regs.SI, regs.DI, regs.BP, regs.DS, regs.ES);
}

void trace_run(const std::vector<std::string>& words) {
    if (!Trace) return;
    std::fprintf(stderr, "run");
    for (const std::string& word : words) std::fprintf(stderr, " %s", word.c_str());
    std::fprintf(stderr, "\n");
}

[[noreturn]] void report(const std::string& finding, size_t step) {
    std::fprintf(stderr, "finding at step %zu: %s\n", step, finding.c_str());
    std::abort();
}

uint32_t linear(uint16_t segment, uint16_t offset) { return (uint32_t(segment) << 4) + offset; }

std::string option_word(FuzzedDataProvider& in) {
    if (in.ConsumeBool())
        return OptionWords[in.ConsumeIntegralInRange<size_t>(0, std::size(OptionWords) - 1)];
    std::string word = "-";
    word += in.PickValueInArray(OptionLetters);
    return word + std::to_string(in.ConsumeIntegralInRange<int>(-40, 300));
}

std::vector<std::string> command_line(FuzzedDataProvider& in) {
    std::vector<std::string> words;
    for (size_t n = in.ConsumeIntegralInRange<size_t>(0, 3); n > 0; --n)
        words.push_back(option_word(in));
    return words;
}

std::vector<std::string> user_timing(FuzzedDataProvider& in) {
    std::vector<std::string> words{in.ConsumeBool() ? "-#" : "/#"};
    for (int field = 0; field < 20; ++field) {
        bool clock = field >= 17;
        long value = in.ConsumeBool() ? (clock ? long(in.PickValueInArray(ClockValues))
                                               : long(in.PickValueInArray(TimingValues)))
                                      : (clock ? long(in.ConsumeIntegral<int32_t>())
                                               : long(in.ConsumeIntegral<int16_t>()));
        words.push_back(std::to_string(value));
    }
    if (in.ConsumeBool()) words.push_back("-l");
    return words;
}

// The caller's buffer: mostly the program's own, sometimes anywhere in free memory.
// A buffer over DOS, the vectors or a resident copy, or one that runs past the end of
// its segment (where a word access faults on a 386), is the caller's fault, not the
// service's, so such addresses are not played.
void pick_buffer(sim::Pc& pc, FuzzedDataProvider& in, RegisterFrame& regs) {
    uint16_t es = BufferSegment, di = 0;
    if (in.ConsumeBool()) {
        es = in.ConsumeIntegral<uint16_t>();
        di = in.ConsumeIntegral<uint16_t>();
        uint32_t at = linear(es, di);
        bool over_a_copy = false;
        for (sim::ProgramCopy* copy : pc.copies())
            over_a_copy = over_a_copy || (at < linear(copy->psp, 0) + SegmentBytes &&
                                          at + BufferBytes > linear(copy->psp, 0));
        if (at < FreeMemoryStart || at + BufferBytes > FreeMemoryEnd ||
            di > SegmentBytes - BufferBytes || over_a_copy) {
            es = BufferSegment;
            di = 0;
        }
    }
    regs.ES = es;
    regs.DI = di;
}

// Bytes from a far address on, wrapping at the end of its segment as real-mode
// offsets do.
void allow_far(fuzz::MemoryWatch& watch, FarAddress at, uint32_t bytes) {
    uint32_t to_segment_end = SegmentBytes - at.Offset;
    uint32_t first = bytes < to_segment_end ? bytes : to_segment_end;
    watch.allow({far_linear(at), far_linear(at) + first});
    if (first < bytes)
        watch.allow({linear(at.Segment, 0), linear(at.Segment, 0) + (bytes - first)});
}

// What an INT pushes and a handler uses below the caller's SS:SP.
void allow_stack(sim::Pc& pc, fuzz::MemoryWatch& watch) {
    FarAddress sp = pc.stack();
    allow_far(watch, FarAddress{uint16_t(sp.Offset - StackBytes), sp.Segment}, StackBytes);
}

void call(sim::Pc& pc, fuzz::MemoryWatch& watch, RegisterFrame& regs) {
    allow_stack(pc, watch);
    allow_far(watch, FarAddress{regs.DI, regs.ES}, BufferBytes);
    trace_call("int10", regs);
    pc.int10(regs);
    trace_call("   ->", regs);
}

void run(sim::Pc& pc, const std::vector<std::string>& words) {
    trace_run(words);
    pc.run_program(words);
}

// One step; false when it ran the program, after which the watch settles anew.
bool play(sim::Pc& pc, fuzz::MemoryWatch& watch, FuzzedDataProvider& in) {
    RegisterFrame regs{};
    switch (in.ConsumeIntegralInRange<uint8_t>(0, StepKinds - 1)) {
    case AnyCall:
        for (uint16_t* word :
             {&regs.AX, &regs.BX, &regs.CX, &regs.DX, &regs.SI, &regs.BP, &regs.DS})
            *word = in.ConsumeIntegral<uint16_t>();
        pick_buffer(pc, in, regs);
        call(pc, watch, regs);
        return true;
    case VbeCall:
        regs.AX = uint16_t(0x4F00 + in.ConsumeIntegralInRange<uint8_t>(0, 0x0A));
        for (uint16_t* word : {&regs.BX, &regs.CX, &regs.DX})
            *word = in.ConsumeIntegral<uint16_t>();
        pick_buffer(pc, in, regs);
        call(pc, watch, regs);
        return true;
    case VgaModeSet:
        regs.AX = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint8_t>(0, 0x13)
                                   : in.ConsumeIntegral<uint8_t>();
        call(pc, watch, regs);
        return true;
    case VbeModeSet: {
        uint16_t mode =
            in.ConsumeBool()
                ? uint16_t(in.ConsumeIntegralInRange<uint16_t>(0x120, 0x15F))
                : in.PickValueInArray({uint16_t(0x105), uint16_t(0x117), uint16_t(0x101),
                                       uint16_t(0x111), uint16_t(0x10E), uint16_t(0x0003),
                                       uint16_t(0x0013)});
        regs.AX = 0x4F02;
        regs.BX = uint16_t(mode | (in.ConsumeIntegral<uint8_t>() & 0xC0) << 8);
        call(pc, watch, regs);
        return true;
    }
    case Ticks:
        if (Trace) std::fprintf(stderr, "ticks\n");
        for (uint8_t n = in.ConsumeIntegralInRange<uint8_t>(1, 16); n > 0; --n) {
            allow_stack(pc, watch);
            pc.tick();
        }
        return true;
    case Reconfigure: run(pc, command_line(in)); return false;
    case UserTiming: run(pc, user_timing(in)); return false;
    case PortWrite: {
        bool card = in.ConsumeIntegralInRange<uint8_t>(0, 7) == 0;
        uint16_t port = card ? uint16_t(pc.config().io_base + in.ConsumeIntegral<uint8_t>())
                             : in.PickValueInArray(VgaPorts);
        uint8_t value = in.ConsumeIntegral<uint8_t>();
        if (Trace) std::fprintf(stderr, "out %04x, %02x\n", port, value);
        pc.out8(port, value);
        return true;
    }
    default: return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    sim::PcConfig config;
    config.card = in.ConsumeBool() ? sim::CardKind::Voodoo3 : sim::CardKind::Banshee;
    config.video_memory_mb = in.PickValueInArray(MemorySizesMb);
    config.dbcs = in.ConsumeBool();
    sim::Pc pc(config);
    fuzz::MemoryWatch watch(pc);
    size_t step = 0;
    try {
        run(pc, command_line(in));
        if (std::string finding = watch.settle(); !finding.empty()) report(finding, step);
        for (; step < MaxSteps && in.remaining_bytes() > 0; ++step) {
            bool served = play(pc, watch, in);
            pc.clear_port_log();
            std::string finding = served ? watch.check() : watch.settle();
            if (!finding.empty()) report(finding, step);
        }
    } catch (const sim::Fault& fault) {
        report(fault.what(), step);
    }
    return 0;
}
