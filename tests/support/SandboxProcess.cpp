/*
 * Runs brivana-sandbox as a child process that can be killed and started again over the same data
 * folder. `Start` waits for the child's first byte of output, then learns its ports from the
 * configuration in that folder. Call `Kill` before another `Start`, as only one process id is
 * kept.
 */
#include "tests/support/SandboxProcess.h"

#include "core/Files.h"
#include "core/Text.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Json WrittenConfiguration(const std::filesystem::path& directory) {
    return ParseJson(Files::Read(directory / "configuration.json").value_or(""));
}

// "host:4100/stage" gives "host:4100", then "4100". The endpoint must have no scheme, whose
// slashes would end the first part too early.
std::string PortOf(const Json& endpoint) {
    return Text::Split(Text::Split(endpoint.get<std::string>(), "/").front(), ":").back();
}

} // namespace

SandboxProcess::SandboxProcess() : m_directory(Files::MakeTemporaryDirectory()) {
    Start();
}

SandboxProcess::~SandboxProcess() {
    Kill();
    std::filesystem::remove_all(m_directory);
}

void SandboxProcess::Start() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brivana-sandbox");
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("No process could be made.");
    m_process = fork();
    if (m_process < 0) throw std::runtime_error("No process could be made.");
    if (m_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes must not leave it behind.
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--data", m_directory.c_str(), "--player", "veteran", "--seed", "1",
              "--ports", m_ports.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(output[1]);
    char first = 0;
    // A child that ends without a word closes the pipe, and the read gives 0 instead of 1.
    const bool isListening = read(output[0], &first, 1) == 1;
    close(output[0]);
    if (!isListening) throw std::runtime_error("brivana-sandbox did not start.");

    const Json hosts = WrittenConfiguration(m_directory)["backend"];
    // The first run asks for "0,0"; the ports found here replace that, so the next run asks for
    // the same pair.
    m_ports = PortOf(hosts["apiGatewayEndpoint"]) + "," + PortOf(hosts["directAPIGatewayEndpoint"]);
}

void SandboxProcess::Kill() {
    // An id of 0 would make `kill` signal this process's whole group, the test included.
    if (m_process <= 0) return;
    kill(m_process, SIGKILL);
    // Waiting makes sure that the old process is gone before a new one wants its ports.
    waitpid(std::exchange(m_process, 0), nullptr, 0);
}

std::filesystem::path SandboxProcess::Configuration(const Json& changes) const {
    Json configuration = WrittenConfiguration(m_directory);
    // Starts from the sandbox's own file each time, so changes from an earlier call do not add up.
    configuration.merge_patch(changes);
    const auto file = m_directory / "changed-configuration.json";
    if (!Files::Replace(file, JsonText(configuration))) throw std::runtime_error(file.string() + " cannot be written.");
    return file;
}
