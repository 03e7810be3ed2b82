// What the VESA client printed on the simulated PC.
#pragma once
#include <string>

std::string& vesa_client_output();
