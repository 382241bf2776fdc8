// dromik_sandbox: the local back end that `./build.sh run` starts next to the program.
#include "fake_backend.h"
#include "sandbox.h"
#include "sandbox_seed.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <string>
#include <string_view>

namespace {

constexpr int defaultPort = 8731;

// The stream is a parameter because requested help goes to standard output, while the text after a
// wrong argument goes to standard error.
void usage(std::ostream &out)
{
    out << "usage: dromik_sandbox [--port N] [--seed FILE] [--slow-writes MS]\n"
           "  Serves every service of assets/.env on http://127.0.0.1:N (default "
        << defaultPort
        << "; 0: any free port),\n"
           "  answering from the seed file (default " DROMIK_SANDBOX_SEED ").\n"
           "  --slow-writes MS answers every write (any method but GET) MS milliseconds late, as a slow\n"
           "  server would: long enough to leave a screen or change a field while a send is out.\n"
           "  PUT /sandbox/failures?path=SUFFIX makes every call whose path ends in SUFFIX fail with 500;\n"
           "  DELETE /sandbox/failures?path=SUFFIX (or without a path: all) answers them again.\n";
}

// A decimal number from `minimum` (1 unless told) to `maximum`.
std::optional<int> number(std::string_view text, int maximum, int minimum = 1)
{
    int value = 0;
    for (const char c : text) {
        // Testing the value before it is multiplied keeps it from overflowing, however long the
        // text is. Signs and spaces are refused as non-digits.
        if (c < '0' || c > '9' || value > maximum)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The last digit is only checked here: "70000" leaves the loop as 70000 and fails against
    // 65535. Empty text needs its own test, since its value 0 would pass with a minimum of 0.
    if (text.empty() || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

// Exit status is 0 after help or a stop signal, 1 when the seed or the server fails, and 2 for a
// bad argument.
int main(int argc, char **argv)
{
    int port = defaultPort;
    std::chrono::milliseconds slowWrites{0};
    std::string seedPath = DROMIK_SANDBOX_SEED;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        }
        // An option given last, without its value, does not match here and ends as an unexpected
        // argument.
        if ((arg == "--port" || arg == "--seed" || arg == "--slow-writes") && i + 1 < argc) {
            const std::string_view value = argv[++i];
            if (arg == "--seed") {
                seedPath = value;
                continue;
            }
            if (arg == "--slow-writes") {
                const std::optional<int> ms = number(value, 60000);
                if (!ms) {
                    std::cerr << "dromik_sandbox: not a delay from 1 to 60000 ms: " << value << "\n";
                    return 2;
                }
                slowWrites = std::chrono::milliseconds(*ms);
                continue;
            }
            // 0: any free port, told by the line "listening on" (tests that run side by side).
            const std::optional<int> portNumber = number(value, 65535, 0);
            if (!portNumber) {
                std::cerr << "dromik_sandbox: not a port number: " << value << "\n";
                return 2;
            }
            port = *portNumber;
            continue;
        }
        std::cerr << "dromik_sandbox: unexpected argument: " << arg << "\n";
        usage(std::cerr);
        return 2;
    }

    // Signals are taken by sigwait below, so every server thread must start with them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the signal mask of its creator, so this has to run before the backend
    // is built. A blocked signal stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // Declared before the backend and so destroyed after it, because the handler keeps a
        // reference to the sandbox.
        dromik::sandbox::Sandbox sandbox(dromik::sandbox::loadSeed(seedPath));
        std::optional<dromik::fake::FakeBackend> backend;
        // The inner try exists to add the hint about another sandbox; a seed that fails to load
        // goes to the outer catch without it.
        try {
            backend.emplace(port);
        } catch (const std::runtime_error &e) {
            std::cerr << "dromik_sandbox: " << e.what() << " (is another sandbox running?)\n";
            return 1;
        }
        std::mutex logMutex;
        // One line per request; never a query, a header or a body: they carry tokens and passwords.
        backend->setHandler([&](const dromik::fake::RecordedRequest &request) {
            dromik::fake::ScriptedReply reply = sandbox.answer(request);
            // Added to whatever delay the reply already has; without --slow-writes it adds zero.
            if (request.method != "GET")
                reply.delay += slowWrites;
            // Taken after the answer is made, so it covers only the output and keeps lines of
            // concurrent requests from mixing.
            std::lock_guard lock(logMutex);
            std::cout << request.method << ' ' << request.path() << ' ' << reply.status << std::endl;
            return reply;
        });
        // baseUrl is printed rather than the port variable, which is still 0 when any free port
        // was asked for. std::endl flushes, so a process reading the output through a pipe gets
        // the line at once.
        std::cout << "dromik_sandbox: listening on " << backend->baseUrl() << " (seed " << seedPath
                  << "); log in as operador / operador" << std::endl;

        int signal = 0;
        // The main thread waits here while the backend serves. After a signal, leaving the try
        // block destroys the backend and then the sandbox.
        sigwait(&stopSignals, &signal);
        std::cout << "dromik_sandbox: stopping" << std::endl;
    } catch (const std::exception &e) {
        std::cerr << "dromik_sandbox: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
