/*
 * Starts the sandbox from the command line and tells the app where to find it. The certificate is
 * found or made, the ports are taken, the backend is built and the configuration is written; only
 * then is its path printed, as the sign that connections will be taken. Ports come before the
 * addresses because port 0 becomes a real number only in Listen. Serving lasts until a signal, and
 * an exception ends the program with its message on stderr.
 */
#include "core/CommandLine.h"
#include "core/Files.h"
#include "sandbox/Sandbox.h"
#include "sandbox/server/Server.h"

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;
using Ports = std::array<uint16_t, 2>;

/// Those of sandbox/configuration.json. They are fixed because the app keeps whole addresses, such as its avatar's.
constexpr Ports usualPorts{18443, 18444};

std::string Host(uint16_t port) {
    return fmt::format("localhost:{}", port);
}

DateTime SystemTime() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

Ports PortsFrom(const CommandLine& commandLine) {
    const std::optional<std::string> option = commandLine.Option("ports");
    if (!option) return usualPorts;
    const auto numbers = Text::Split(*option, ",");
    const auto first = Text::Parse<uint16_t>(numbers.front());
    const auto second = Text::Parse<uint16_t>(numbers.back());
    // The count needs its own test: "18443" alone gives the same number twice, and "1,2,3" gives 1
    // and 3. The next line relies on Refuse not returning.
    if (numbers.size() != 2 || !first || !second) commandLine.Refuse("The ports are like 18443,18444; 0 is any.");
    return {*first, *second};
}

void WriteConfiguration(const fs::path& file, const fs::path& assets, const Ports& ports, const fs::path& certificate,
                        bool development) {
    // A file that cannot be read becomes empty text, which is no JSON object.
    std::string text = Files::Read(assets / "sandbox/configuration.json").value_or("");
    // By way of a mark, in case one of the ports is the other's usual one.
    text =
        Text::Replace(Text::Replace(text, Host(usualPorts[1]), "<second host>"), Host(usualPorts[0]), Host(ports[0]));
    Json configuration = ParseJson(Text::Replace(text, "<second host>", Host(ports[1])));
    if (!configuration.is_object()) throw std::runtime_error("The assets are missing. Run ./run build.");
    configuration["backend"]["trustedCertificate"] = certificate.string();
    // Otherwise whatever the asset says about it stands.
    if (development) configuration["development"] = true;
    if (!Files::Replace(file, JsonText(configuration, 2) + "\n"))
        throw std::runtime_error(file.string() + " cannot be written.");
}

} // namespace

int main(int argc, char** argv) try {
    const CommandLine commandLine(argc, argv,
                                  "brivana-sandbox --data DIR [--player new|veteran] [--seed N] [--ports A,B] "
                                  "[--build release|development]\n"
                                  "Prints the path of a configuration file for the app once it is listening.",
                                  {"data", "player", "seed", "ports", "build"});
    const std::optional<std::string> folder = commandLine.Option("data");
    if (!folder) commandLine.Refuse("A data folder is needed.");
    // Absolute, because paths made from it are handed to the app, which may run in another
    // directory.
    const fs::path data = fs::absolute(*folder);
    // A program at /opt/x/bin/brivana-sandbox finds /opt/x/assets, whatever the working directory.
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    const std::string player = commandLine.Option("player").value_or("new");
    if (player != "new" && player != "veteran") commandLine.Refuse("The player is new or veteran.");
    const std::string build = commandLine.Option("build").value_or("release");
    if (build != "release" && build != "development") commandLine.Refuse("The build is release or development.");
    const auto seed =
        Text::Parse<uint64_t>(commandLine.Option("seed").value_or(std::to_string(std::random_device()())));
    if (!seed) commandLine.Refuse("The seed is a whole number.");

    const auto certificate = sandbox::Certificate::In(data);
    sandbox::Server server(certificate);
    Ports ports = PortsFrom(commandLine);
    // The port taken is written back, so a 0 is replaced before any address is made from it.
    for (uint16_t& port : ports)
        port = server.Listen(port);

    sandbox::Sandbox backend({.clock = SystemTime,
                              .seed = *seed,
                              .databaseFile = data / "sandbox.db",
                              .assetDirectory = assets,
                              .origin = "https://" + Host(ports[0]),
                              .veterans = player == "veteran",
                              .onFault = [](const std::string& fault) { fmt::print(stderr, "{}\n", fault); }});
    const fs::path configuration = data / "configuration.json";
    WriteConfiguration(configuration, assets, ports, certificate.file, build == "development");
    fmt::print("{}\n", configuration.string());
    // Output to a pipe is buffered and Serve does not return until the end, so without this a
    // waiting reader would see nothing.
    std::fflush(stdout);
    server.Serve(backend);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
