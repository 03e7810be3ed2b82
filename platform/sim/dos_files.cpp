// DOS files on the simulated PC: the host's files, by the name as the program gives
// it (relative to the directory the simulator runs in), read only, as DOS hands out
// handles from 5 on (0 to 4 are the standard devices).
#include "hw/platform.h"
#include <cstdio>
#include <vector>

namespace {

constexpr uint16_t FirstHandle = 5;
std::vector<std::FILE*> open_files;

std::FILE* file_of(uint16_t handle) {
    if (handle < FirstHandle || size_t(handle - FirstHandle) >= open_files.size()) return nullptr;
    return open_files[handle - FirstHandle];
}

}  // namespace

uint16_t dos_open_file(const char* name) {
    std::FILE* file = std::fopen(name, "rb");
    if (!file) return NoFile;
    for (size_t i = 0; i < open_files.size(); ++i)
        if (!open_files[i]) {
            open_files[i] = file;
            return uint16_t(FirstHandle + i);
        }
    open_files.push_back(file);
    return uint16_t(FirstHandle + open_files.size() - 1);
}

uint16_t dos_read_file(uint16_t handle, char* buffer, uint16_t count) {
    std::FILE* file = file_of(handle);
    return file ? uint16_t(std::fread(buffer, 1, count, file)) : 0;
}

void dos_close_file(uint16_t handle) {
    if (std::FILE* file = file_of(handle)) {
        std::fclose(file);
        open_files[handle - FirstHandle] = nullptr;
    }
}
