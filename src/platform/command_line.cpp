#include "platform/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/version.h"

std::string VersionText(const char* program) {
    return std::string(program) + " " + kProgramVersion + "\n" + kProgramLicence;
}

int PrintAnswer(const char* program, const std::string& text) {
    // stdout to a file is buffered: the write fails only when it is flushed.
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program, std::strerror(errno));
    return 1;
}
