// quorvel-sim run as a process, as a user runs it: the commands on its standard
// input, its standard output and error captured. They pass through files in the
// system's temporary folder, named after this process (ctest runs the tests side by
// side), which are removed again as soon as the run has been read.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct ToolRun {
    int status;
    std::string out, err;
};

// A file of this process in the temporary folder, removed with the object.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& suffix, const std::string& text = "")
        : path_(::testing::TempDir() + scratch_prefix() + suffix) {
        std::ofstream(path_) << text;
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }
    std::string text() const {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // What every scratch file name of this process begins with.
    static std::string scratch_prefix() { return "quorvel_sim_" + std::to_string(getpid()); }

private:
    std::string path_;
};

// The tool built next to this test binary.
inline std::string sim_tool_path() {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? size_t(n) : 0);
    return path.substr(0, path.rfind('/') + 1) + "quorvel-sim";
}

// Runs the tool with the options and the commands on standard input.
inline ToolRun run_sim_tool(const std::string& commands, const std::string& options = "") {
    ScratchFile in(".in", commands), out(".out"), err(".err");
    std::string line =
        sim_tool_path() + " " + options + " <" + in.path() + " >" + out.path() + " 2>" + err.path();
    int status = std::system(line.c_str());
    return ToolRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.text(), err.text()};
}
