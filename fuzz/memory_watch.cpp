#include "memory_watch.h"
#include "resident/program_state.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace fuzz {
namespace {

constexpr uint32_t MemoryBytes = 0x100000;
constexpr Span BiosDataArea{0x400, 0x500};
constexpr Span VideoWindow{0xA0000, 0xC0000};

uint32_t linear(uint16_t segment, uint16_t offset) { return (uint32_t(segment) << 4) + offset; }

std::string text(const char* format, unsigned a, unsigned b = 0, unsigned c = 0) {
    char line[160];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

bool same(FarAddress a, FarAddress b) { return a.Offset == b.Offset && a.Segment == b.Segment; }

}  // namespace

std::string MemoryWatch::settle() {
    std::vector<sim::ProgramCopy*> copies = pc_.copies();
    if (copies.size() > 1)
        return text("%u copies resident: a run did not find the resident one",
                    unsigned(copies.size()));
    if (copies.empty()) {
        video_vector_ = pc_.bios_video_handler();
        timer_vector_ = pc_.bios_timer_handler();
    } else {
        video_vector_ = FarAddress{sim::VideoEntryOffset, copies[0]->psp};
        timer_vector_ = FarAddress{sim::TimerEntryOffset, copies[0]->psp};
    }
    std::string finding = check_vectors_and_block();
    memory_.assign(pc_.memory(), pc_.memory() + MemoryBytes);
    allowed_.clear();
    return finding;
}

std::string MemoryWatch::check_vectors_and_block() const {
    if (!same(pc_.vector(0x10), video_vector_))
        return text("INT 10h vector moved to %04x:%04x", pc_.vector(0x10).Segment,
                    pc_.vector(0x10).Offset);
    if (!same(pc_.vector(0x08), timer_vector_))
        return text("INT 08h vector moved to %04x:%04x", pc_.vector(0x08).Segment,
                    pc_.vector(0x08).Offset);
    for (sim::ProgramCopy* copy : pc_.copies()) {
        const ResidentBlock& block = copy->state->Block;
        if (block.Signature != ValidSignature || block.ResidentPsp != copy->psp)
            return text("resident block of %04x damaged: signature %u, PSP %04x", copy->psp,
                        block.Signature, block.ResidentPsp);
        if (copy->entry.NestingDepth != 0 || copy->entry.TimerActive)
            return text("entries of %04x left active: video level %u, timer %u", copy->psp,
                        copy->entry.NestingDepth, copy->entry.TimerActive);
    }
    return "";
}

std::vector<Span> MemoryWatch::changeable() const {
    std::vector<Span> spans = allowed_;
    spans.push_back(BiosDataArea);
    spans.push_back(VideoWindow);
    for (sim::ProgramCopy* copy : pc_.copies()) {
        uint32_t state = linear(copy->psp, sim::StateOffset);
        spans.push_back({state, uint32_t(state + sizeof(ProgramState))});
        uint32_t stacks = linear(copy->psp, sim::PrivateStackAreaOffset);
        spans.push_back({stacks, stacks + sim::PrivateStackAreaSize});
    }
    // Ranges past 1 MB wrap to the bottom, as the memory does.
    std::vector<Span> wrapped;
    for (Span s : spans) {
        if (s.end > MemoryBytes) {
            wrapped.push_back({0, s.end - MemoryBytes});
            s.end = MemoryBytes;
        }
        wrapped.push_back(s);
    }
    std::sort(wrapped.begin(), wrapped.end(), [](Span a, Span b) { return a.begin < b.begin; });
    return wrapped;
}

std::string MemoryWatch::check() {
    std::string finding = check_vectors_and_block();
    const uint8_t* now = pc_.memory();
    std::vector<Span> spans = changeable();
    spans.push_back({MemoryBytes, MemoryBytes});
    uint32_t at = 0;  // the first address of the gap before each span
    for (const Span& s : spans) {
        if (finding.empty() && s.begin > at &&
            std::memcmp(memory_.data() + at, now + at, s.begin - at) != 0) {
            while (memory_[at] == now[at]) ++at;
            finding = text(
                "memory at %05x changed from %02x to %02x outside every place the call may write",
                at, memory_[at], now[at]);
        }
        at = std::max(at, s.end);
    }
    memory_.assign(now, now + MemoryBytes);
    allowed_.clear();
    return finding;
}

}  // namespace fuzz
