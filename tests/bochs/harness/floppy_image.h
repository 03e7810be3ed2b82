// Assembles the loader's 1.44 MB boot floppy: boot sector, kernel, catalogue and
// files, laid out as the loader reads them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bochs {

struct FloppyFile {
    std::string Name;  // 8.3, as the command list names it
    std::vector<uint8_t> Bytes;
};

std::vector<uint8_t> read_binary(const std::string& path);

// Throws std::runtime_error when a part does not fit its place on the disk.
std::vector<uint8_t> floppy_image(const std::vector<uint8_t>& boot_sector,
                                  const std::vector<uint8_t>& kernel,
                                  const std::vector<FloppyFile>& files);

}  // namespace bochs
