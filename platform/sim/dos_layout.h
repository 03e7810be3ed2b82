// Where the simulated DOS keeps its own data and how it lays out a program.
#pragma once
#include <cstdint>

namespace sim {

constexpr uint16_t DosDataSegment = 0x0070;
constexpr uint16_t DbcsTableOffset = 0x0020;  // in DosDataSegment

// The command shell that started the programs: its PSP block comes first after DOS's
// own block, then its environment.
constexpr uint16_t ShellPsp = 0x0201;
constexpr uint16_t ShellBlockParagraphs = 0x00FF;
constexpr uint16_t ShellEnvironmentParagraphs = 0x000F;
constexpr uint16_t DosBlockParagraphs = 0x00FF;
constexpr uint16_t ShellStackOffset = 0x0FF0;

// A loaded .COM program: its environment block, then one 64 KB segment holding the
// PSP, the image and the stack.
constexpr uint16_t EnvironmentParagraphs = 0x0008;
constexpr uint16_t ProgramParagraphs = 0x1000;
constexpr uint16_t MinimumResidentParagraphs = 6;  // DOS keeps at least the PSP

// Program segment prefix.
constexpr uint16_t PspMemoryTop = 0x02;
constexpr uint16_t PspEnvironment = 0x2C;
constexpr uint16_t PspCommandTail = 0x80;
constexpr uint16_t CommandTailMax = 126;

}  // namespace sim
