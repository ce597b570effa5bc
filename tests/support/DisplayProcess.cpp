/*
 * Runs Xvfb as a child for as long as the object lives, and points this process's environment at
 * it. The constructor blocks until the server has sent its display number through a pipe; the
 * destructor ends the server and reaps it.
 */
#include "tests/support/DisplayProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

DisplayProcess::DisplayProcess(int width, int height) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("No process could be made.");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    m_process = fork();
    if (m_process < 0) throw std::runtime_error("No process could be made.");
    if (m_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // It picks a free display and writes its number here once it takes connections.
        dup2(output[1], 3);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this copy of the write end stayed open, the read below would wait forever on a server
    // that died without a number.
    close(output[1]);
    std::string number;
    for (char digit = 0; read(output[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(output[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start.");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("QT_QUICK_BACKEND");
}

DisplayProcess::~DisplayProcess() {
    kill(m_process, SIGTERM);
    waitpid(m_process, nullptr, 0);
}
