// The x87 on Bochs, which keeps full 64-bit significands as a real 387 does: the DOS
// build's pixel clock search and frequency arithmetic give bit for bit the host
// build's extended-precision results, and on a PC whose x87 does not answer the
// program refuses to start before it touches anything.
#include "harness/bochs_run.h"
#include "harness/guest_report.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What one command printed: the console lines between its "> FILE.COM" line and the
// loader's "< exit=" line.
std::string command_output(const std::string& console, const std::string& file) {
    std::string start = "> " + file + "\n";
    size_t from = console.find(start);
    if (from == std::string::npos) return {};
    from += start.size();
    size_t to = console.find("< exit=", from);
    return console.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

std::string host_examples() {
    std::string text;
    FILE* host = popen(BOCHS_FP_HOST " 64", "r");
    if (!host) return text;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, host)) text.append(buffer, n);
    pclose(host);
    return text;
}

bochs::RunResult run(const std::string& name, const std::vector<bochs::FloppyFile>& programs,
                     const std::vector<std::string>& commands) {
    bochs::RunSetup setup;
    setup.Programs = programs;
    setup.Commands = commands;
    bochs::RunResult result = bochs::run_bochs(name, setup);
    EXPECT_TRUE(result.EndedCleanly)
        << "Bochs ended with " << result.ExitStatus << "; its files are in " << result.Directory;
    EXPECT_TRUE(result.LoaderEnded) << result.Console;
    return result;
}

TEST(X87, ExamplesAreBitIdenticalToTheHostsExtendedPrecisionResults) {
    auto r =
        run("x87_examples", {{"FPTEST.COM", bochs::read_binary(BOCHS_FPTEST_COM)}}, {"FPTEST"});
    std::string guest = command_output(r.Console, "FPTEST.COM");
    std::string host = host_examples();
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(guest, host);
    // The documented clocks and rates, and the decimals read. Only with 64-bit significands does 60135600 Hz
    // come out one below the exact value and 117407600 Hz exact; at 53 bits the two
    // roundings swap.
    for (const char* line : {
             "x87 significand: 64 bits",
             "pll_search 25175000: achieved 25175816, N 211 M 30 K 4",
             "pll_search 12587500: achieved 12587908, N 211 M 30 K 8",
             "pll_search 135000001: achieved 134998285, N 66 M 7 K 1",
             "pll_search 75000000: achieved 74999047, N 110 M 21 K 1",
             "pll_search 74999999: achieved 74999047, N 220 M 21 K 2",
             "pll_search 13500000: achieved 13499828, N 132 M 35 K 4",
             "pll_search 13499999: achieved 13497697, N 181 M 24 K 8",
             "pll_search 14318000: achieved 14318000, N 12 M 3 K 4",
             "pll_search 60135600: achieved 60135599, N 42 M 5 K 2",
             "pll_search 117407600: achieved 117407600, N 41 M 5 K 1",
             "pll_search 0: achieved 82603, N 3 M 65 K 8",
             "14138880 Hz, HTotal 896, VTotal 263, interlace 0: horizontal 15780, vertical 6000",
             "5448960 Hz, HTotal 344, VTotal 264, interlace 0: horizontal 15840, vertical 6000",
             "13633920 Hz, HTotal 864, VTotal 263, interlace 1: horizontal 15780, vertical 5988",
             "13633920 Hz, HTotal 864, VTotal 263, interlace 0: horizontal 15780, vertical 6000",
             // The doubles a correctly rounding strtod gives.
             "read_decimal .0370955: 3fa2 fe2e 6ea8 5447",
             "read_decimal 4.283026: 4011 21d1 9157 abb9",
             "read_decimal 86.772961703: 4055 b178 345c dc83",
             "read_decimal 0.468982524822704: 3fde 3cf 47a0 93d1",
         })
        EXPECT_NE(guest.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << guest;
}

// NOX87 sets CR0.EM, so that every x87 instruction faults, and steps over each one:
// the PC then behaves as a 386 without a 387.
TEST(X87, WithoutAnX87TheProgramSaysSoAndHooksNothing) {
    auto r = run("x87_absent",
                 {{"QUORVEL.COM", bochs::read_binary(BOCHS_QUORVEL_COM)},
                  {"QCLIENT.COM", bochs::read_binary(BOCHS_CLIENT_COM)},
                  {"NOX87.COM", bochs::read_binary(BOCHS_NOX87_COM)}},
                 {"QCLIENT vectors", "NOX87", "QUORVEL", "QCLIENT vectors"});
    EXPECT_NE(r.Console.find("> NOX87.COM\nx87 hidden\n< exit=00 resident\n"), std::string::npos)
        << r.Console;
    EXPECT_NE(
        r.Console.find(
            "> QUORVEL.COM\nQuorvel needs a 386 or later with a floating-point unit.\n< exit=00\n"),
        std::string::npos)
        << r.Console;
    EXPECT_EQ(bochs::client_readings(r.Console, "vectors", 1),
              bochs::client_readings(r.Console, "vectors", 0));
}

}  // namespace
