// What the simulated PC raises when a program does something that would crash or
// hang a real PC (calling an address that holds no code, reaching memory it has no
// address for), and how a program's run ends when it stays resident.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace sim {

struct Fault : std::runtime_error {
    explicit Fault(const std::string& what) : std::runtime_error("simulated PC: " + what) {}
};

// Thrown by the DOS keep-resident call to unwind the program back to the loader that
// started it, as INT 21h AH=31h returns to the parent process. Deliberately not a
// std::exception, so that no handler for faults swallows it.
struct ProgramEnd {
    uint8_t exit_code;
};

// Thrown by a change to the simulated disk when the power was set to fail before it
// (Pc::cut_power_after): the program stops where a real PC would have gone dark.
struct PowerCut {};

}  // namespace sim
