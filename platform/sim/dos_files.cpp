// DOS files on the simulated PC: a model of the disk by DOS names (letters in either
// case, C:\ unless the name has a drive), which programs create, write, rename and
// delete; a name the model lacks is read from the host's file of that name. DOS hands
// out handles from 5 on (0 to 4 are the standard devices). The power can be cut before
// any change to the disk, leaving the disk as the changes before it made it.
#include "hw/platform.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/sim_fault.h"
#include <cstdio>

namespace sim {
namespace {

constexpr uint16_t FirstHandle = 5;

// The host's file, whole; false when it cannot be read.
bool read_host_file(const std::string& name, std::string& contents) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return false;
    char chunk[512];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) contents.append(chunk, got);
    std::fclose(file);
    return true;
}

uint16_t open_handle(Pc::Impl& pc, const OpenFile& open) {
    for (size_t i = 0; i < pc.open_files.size(); ++i)
        if (!pc.open_files[i].in_use) {
            pc.open_files[i] = open;
            return uint16_t(FirstHandle + i);
        }
    pc.open_files.push_back(open);
    return uint16_t(FirstHandle + pc.open_files.size() - 1);
}

OpenFile* file_of(Pc::Impl& pc, uint16_t handle) {
    if (handle < FirstHandle || size_t(handle - FirstHandle) >= pc.open_files.size()) return nullptr;
    OpenFile& open = pc.open_files[handle - FirstHandle];
    return open.in_use ? &open : nullptr;
}

}  // namespace

std::string dos_name(const std::string& name) {
    std::string full;
    for (char c : name) full += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    if (full.size() >= 2 && full[1] == ':') return full;
    return full.compare(0, 1, "\\") == 0 ? "C:" + full : "C:\\" + full;
}

void Pc::put_file(const std::string& name, const std::string& contents) {
    impl_->files[dos_name(name)] = contents;
}

const std::string* Pc::file(const std::string& name) const {
    auto found = impl_->files.find(dos_name(name));
    return found == impl_->files.end() ? nullptr : &found->second;
}

void Pc::cut_power_after(int changes) { impl_->changes_before_power_cut = changes; }

void Pc::set_output_redirected(bool redirected) { impl_->output_redirected = redirected; }

// Each change to the disk first asks whether the power is still on.
void disk_change(Pc::Impl& pc) {
    if (pc.changes_before_power_cut < 0) return;
    if (pc.changes_before_power_cut == 0) {
        pc.changes_before_power_cut = -1;
        throw PowerCut{};
    }
    --pc.changes_before_power_cut;
}

}  // namespace sim

using sim::current_pc;

uint16_t dos_open_file(const char* name) {
    sim::Pc::Impl& pc = current_pc().impl();
    sim::OpenFile open{true, false, sim::dos_name(name), {}, 0};
    auto found = pc.files.find(open.name);
    if (found != pc.files.end())
        open.contents = found->second;
    else if (!sim::read_host_file(name, open.contents))
        return NoFile;
    return sim::open_handle(pc, open);
}

uint16_t dos_create_file(const char* name) {
    sim::Pc::Impl& pc = current_pc().impl();
    sim::disk_change(pc);
    sim::OpenFile open{true, true, sim::dos_name(name), {}, 0};
    pc.files[open.name].clear();
    return sim::open_handle(pc, open);
}

uint16_t dos_read_file(uint16_t handle, char* buffer, uint16_t count) {
    sim::OpenFile* open = sim::file_of(current_pc().impl(), handle);
    if (!open || open->writing) return 0;
    size_t left = open->contents.size() - open->at;
    uint16_t got = uint16_t(left < count ? left : count);
    open->contents.copy(buffer, got, open->at);
    open->at += got;
    return got;
}

// What is written is on the disk at once: a cut later leaves it there.
uint16_t dos_write_file(uint16_t handle, const char* data, uint16_t count) {
    sim::Pc::Impl& pc = current_pc().impl();
    sim::OpenFile* open = sim::file_of(pc, handle);
    if (!open || !open->writing) return 0;
    sim::disk_change(pc);
    pc.files[open->name].append(data, count);
    return count;
}

uint16_t dos_close_file(uint16_t handle) {
    sim::Pc::Impl& pc = current_pc().impl();
    sim::OpenFile* open = sim::file_of(pc, handle);
    if (!open) return 0;
    if (open->writing) sim::disk_change(pc);
    open->in_use = false;
    return 1;
}

uint16_t dos_delete_file(const char* name) {
    sim::Pc::Impl& pc = current_pc().impl();
    auto found = pc.files.find(sim::dos_name(name));
    if (found == pc.files.end()) return 0;
    sim::disk_change(pc);
    pc.files.erase(found);
    return 1;
}

uint16_t dos_rename_file(const char* from, const char* to) {
    sim::Pc::Impl& pc = current_pc().impl();
    auto found = pc.files.find(sim::dos_name(from));
    std::string target = sim::dos_name(to);
    if (found == pc.files.end() || pc.files.count(target) != 0) return 0;
    sim::disk_change(pc);
    std::string contents = std::move(found->second);
    pc.files.erase(found);
    pc.files[target] = std::move(contents);
    return 1;
}

uint16_t output_is_console() { return current_pc().impl().output_redirected ? 0 : 1; }
