// Loading and running copies of the program as DOS runs a .COM: an environment
// block and a 64 KB program block owned by the new PSP, the image zeroed, the stack
// at the end of the image, and the copy's interrupt entries as code at its segment.
// A run that does not stay resident gives its blocks back at exit.
#include "installer/installer_main.h"
#include "platform/sim/dos_layout.h"
#include "platform/sim/dos_memory.h"
#include "platform/sim/entries.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/sim_fault.h"
#include "resident/resident_locator.h"
#include <cstring>

namespace sim {
namespace {

constexpr char ProgramName[] = "QUORVEL.COM";
constexpr char Environment[] = "COMSPEC=C:\\COMMAND.COM\0PATH=C:\\DOS\0";
constexpr char ProgramPath[] = "C:\\QUORVEL.COM";
constexpr uint16_t ImageStart = 0x100;
constexpr uint16_t EnvironmentStrings = 1;  // the count word between strings and path
constexpr char TailBlanks[] = " \t";

uint32_t linear(uint16_t segment, uint16_t offset) { return (uint32_t(segment) << 4) + offset; }

void write_bytes(Pc& pc, uint32_t at, const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) pc.write8(uint32_t(at + i), uint8_t(bytes[i]));
}

void write_environment(Pc& pc, uint16_t segment) {
    uint32_t at = linear(segment, 0);
    // The strings, the empty string that ends them, the count, and the program's path.
    write_bytes(pc, at, Environment, sizeof Environment);
    at += sizeof Environment;
    pc.write16(at, EnvironmentStrings);
    write_bytes(pc, at + 2, ProgramPath, sizeof ProgramPath);
}

// DOS passes the words after the program name as the command tail of the PSP, cut to
// the tail's room, and the program splits that text at its blanks again: a word past
// the cut never reaches the program, and the word at the cut arrives shortened.
std::vector<std::string> write_command_tail(Pc& pc, uint16_t psp,
                                            const std::vector<std::string>& words) {
    std::string tail;
    for (const std::string& word : words) tail += " " + word;
    if (tail.size() > CommandTailMax) tail.resize(CommandTailMax);
    uint32_t at = linear(psp, PspCommandTail);
    pc.write8(at, uint8_t(tail.size()));
    write_bytes(pc, at + 1, tail.data(), tail.size());
    pc.write8(uint32_t(at + 1 + tail.size()), '\r');
    std::vector<std::string> passed;
    size_t start = tail.find_first_not_of(TailBlanks);
    while (start != std::string::npos) {
        size_t end = tail.find_first_of(TailBlanks, start);
        passed.push_back(tail.substr(start, end - start));
        start = tail.find_first_not_of(TailBlanks, end);
    }
    return passed;
}

// The record by which companion programs find the copy's block from the INT 10h
// vector, as the DOS image carries it: ending where the entry begins.
void write_locator(Pc& pc, uint16_t psp) {
    ResidentLocator locator{};
    std::memcpy(locator.Magic, LocatorMagic, sizeof locator.Magic);
    locator.BlockOffset = StateOffset;
    locator.BlockSize = sizeof(ResidentBlock);
    constexpr uint16_t LocatorOffset = VideoEntryOffset - sizeof(ResidentLocator);
    write_bytes(pc, linear(psp, LocatorOffset), reinterpret_cast<const char*>(&locator),
                sizeof locator);
}

void install_entries(Pc& pc, ProgramCopy& copy) {
    pc.install_handler(FarAddress{VideoEntryOffset, copy.psp},
                       [&pc, &copy](RegisterFrame& regs, uint16_t& flags) {
                           video_service_entry(pc, copy, regs, flags);
                       });
    pc.install_handler(
        FarAddress{TimerEntryOffset, copy.psp},
        [&pc, &copy](RegisterFrame& regs, uint16_t& flags) { timer_entry(pc, copy, regs, flags); });
    pc.install_handler(FarAddress{MultiplexEntryOffset, copy.psp},
                       [&pc, &copy](RegisterFrame& regs, uint16_t& flags) {
                           multiplex_entry(pc, copy, regs, flags);
                       });
}

// Puts back the caller's running copy and stack however the run ends.
struct RunScope {
    Pc& pc;
    ProgramCopy& parent;
    FarAddress parent_stack;
    explicit RunScope(Pc& p) : pc(p), parent(p.running_copy()), parent_stack(p.stack()) {}
    ~RunScope() {
        pc.set_running_copy(&parent);
        pc.set_stack(parent_stack);
    }
};

}  // namespace

ProgramCopy& Pc::load_program() {
    uint16_t environment = arena_allocate(*this, EnvironmentParagraphs, DosOwner);
    uint16_t psp = environment ? arena_allocate(*this, ProgramParagraphs, DosOwner) : 0;
    if (psp == 0) {
        if (environment) arena_free(*this, environment);
        throw Fault("not enough memory to load the program");
    }
    write_control_block(*this, uint16_t(environment - 1),
                        {read_control_block(*this, uint16_t(environment - 1)).Signature, psp,
                         EnvironmentParagraphs});
    write_control_block(
        *this, uint16_t(psp - 1),
        {read_control_block(*this, uint16_t(psp - 1)).Signature, psp, ProgramParagraphs});
    write_environment(*this, environment);
    std::memset(memory() + linear(psp, ImageStart), 0, ImageEnd - ImageStart);
    write_psp(*this, psp, environment, uint16_t(psp + ProgramParagraphs));
    write_locator(*this, psp);

    auto copy = std::make_unique<ProgramCopy>();
    copy->psp = psp;
    copy->state = reinterpret_cast<ProgramState*>(memory() + linear(psp, StateOffset));
    ProgramCopy& loaded = *copy;
    impl_->copies.push_back(LoadedCopy{std::move(copy), true});
    write_sharing_headers(*this, loaded);
    install_entries(*this, loaded);

    // A .COM starts with a zero word on its stack, so that a RET reaches the INT 20h
    // at the start of its PSP.
    FarAddress sp{uint16_t(ImageEnd - 2), psp};
    write16(far_linear(sp), 0);
    set_stack(sp);
    set_running_copy(&loaded);
    return loaded;
}

std::vector<ProgramCopy*> Pc::copies() {
    std::vector<ProgramCopy*> alive;
    for (LoadedCopy& loaded : impl_->copies)
        if (loaded.alive) alive.push_back(loaded.copy.get());
    return alive;
}

ProgramCopy& Pc::running_copy() { return *impl_->running; }

void Pc::set_running_copy(ProgramCopy* copy) { impl_->running = copy ? copy : &impl_->shell; }

void end_copy(Pc& pc, uint16_t psp) {
    for (LoadedCopy& loaded : pc.impl().copies) {
        if (!loaded.alive || loaded.copy->psp != psp) continue;
        loaded.alive = false;
        pc.remove_handler(FarAddress{VideoEntryOffset, psp});
        pc.remove_handler(FarAddress{TimerEntryOffset, psp});
        pc.remove_handler(FarAddress{MultiplexEntryOffset, psp});
    }
}

RunResult Pc::run_program(const std::vector<std::string>& words) {
    return run_program(words, installer_main);
}

RunResult Pc::run_program(const std::vector<std::string>& words, ProgramMain main) {
    RunResult result{0, false, nullptr};
    {
        RunScope scope(*this);
        ProgramCopy& copy = load_program();
        result.copy = &copy;
        std::vector<std::string> passed = write_command_tail(*this, copy.psp, words);
        std::vector<const char*> argv{ProgramName};
        for (const std::string& word : passed) argv.push_back(word.c_str());
        try {
            result.exit_code = main(int(argv.size()), argv.data());
        } catch (const ProgramEnd& end) {
            result.exit_code = end.exit_code;
            result.resident = true;
        }
    }
    if (!result.resident) free_blocks_of(result.copy->psp);
    return result;
}

void Pc::free_blocks_of(uint16_t owner) {
    std::vector<uint16_t> owned;
    uint16_t paragraph = FirstControlBlock;
    for (;;) {
        MemoryControlBlock block = read_control_block(*this, paragraph);
        if (block.Owner == owner) owned.push_back(uint16_t(paragraph + 1));
        if (block.Signature != MoreBlocks) break;
        paragraph = uint16_t(paragraph + block.Size + 1);
    }
    for (uint16_t segment : owned) dos_free_block(segment);
}

}  // namespace sim
