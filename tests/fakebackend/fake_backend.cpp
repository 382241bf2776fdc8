#include "fake_backend.h"

#include "gzip.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <httplib.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace dromik::fake {

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts are needed since std::tolower is undefined for negative char values.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a view into the caller's text, so the result must not outlive it.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// httplib decodes the path and files the headers sorted, with its own address entries mixed in; a recording
// must show what the client sent, so the request line and header lines are read again from the raw bytes.
std::optional<RecordedRequest> parseHead(std::string_view raw)
{
    RecordedRequest request;
    bool requestLine = true;
    while (!raw.empty()) {
        const size_t eol = raw.find('\n');
        // A line without an end means that the head is incomplete; the caller then falls back to
        // what httplib parsed.
        if (eol == std::string_view::npos)
            return std::nullopt;
        std::string_view line = raw.substr(0, eol);
        raw.remove_prefix(eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (requestLine) {
            // Method and version are cut off at the first and the last space, so a target with a
            // raw space survives: "GET /a b HTTP/1.1" gives "/a b". A line with a single space is
            // refused.
            const size_t first = line.find(' ');
            const size_t last = line.rfind(' ');
            if (first == std::string_view::npos || last <= first)
                return std::nullopt;
            request.method = std::string(line.substr(0, first));
            request.target = std::string(line.substr(first + 1, last - first - 1));
            requestLine = false;
            continue;
        }
        // The blank line ends the head; body bytes after it are left alone.
        if (line.empty())
            return request;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        // Appending keeps the order sent and any repeated header, which headerCount relies on.
        request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(trimmed(line.substr(colon + 1))));
    }
    return std::nullopt;
}

const char *reasonPhrase(int status)
{
    static const std::map<int, const char *> phrases{{200, "OK"},
                                                     {201, "Created"},
                                                     {202, "Accepted"},
                                                     {204, "No Content"},
                                                     {301, "Moved Permanently"},
                                                     {302, "Found"},
                                                     {304, "Not Modified"},
                                                     {400, "Bad Request"},
                                                     {401, "Unauthorized"},
                                                     {403, "Forbidden"},
                                                     {404, "Not Found"},
                                                     {405, "Method Not Allowed"},
                                                     {409, "Conflict"},
                                                     {412, "Precondition Failed"},
                                                     {422, "Unprocessable Entity"},
                                                     {500, "Internal Server Error"},
                                                     {502, "Bad Gateway"},
                                                     {503, "Service Unavailable"}};
    // A status outside the table is still sent, with a placeholder phrase.
    const auto phrase = phrases.find(status);
    return phrase != phrases.end() ? phrase->second : "Status";
}

// Builds the whole response as one string. With `head` set, the body is left out but its
// Content-Length stays, as HTTP allows for HEAD.
std::string responseBytes(const ScriptedReply &reply, bool head)
{
    // HTTP gives these statuses no body, so both the length and the body are suppressed even if
    // the script supplies one.
    const bool bodyless = reply.status < 200 || reply.status == 204 || reply.status == 304;
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.empty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    std::string body = reply.body;
    // The length announced is kept apart from the body sent, so that a cut-off reply can promise
    // more than it delivers.
    size_t announced = body.size();
    if (reply.gzip) {
        body = gzip(body);
        announced = body.size();
        out += "Content-Encoding: gzip\r\n";
        // Drops the last eight bytes, the size of the gzip trailer with checksum and length, while
        // the full size stays announced: 100 compressed bytes are announced as 100 and sent as 92.
        if (reply.cutOff)
            body.resize(body.size() - 8);
    } else if (reply.cutOff) {
        // Announces twice the body, or 1 for an empty one: a body of 10 bytes claims 20, and the
        // connection closes after 10.
        announced = body.size() + std::max<size_t>(body.size(), 1);
    }
    if (!bodyless)
        out += "Content-Length: " + std::to_string(announced) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (!bodyless && !head)
        out += body;
    return out;
}

// One accepted connection as httplib sees it. Keeps the bytes that httplib has consumed (the raw request) and
// lets the route answer on the socket itself, after which whatever httplib writes is swallowed: httplib would
// add a Content-Type of its own, compress bodies and could never close without answering.
class ConnectionStream final : public httplib::Stream
{
public:
    // Keeps only a reference to the flag, so the flag's owner must outlive the stream.
    ConnectionStream(int fd, const std::atomic<bool> &stopping)
        : fd_(fd)
        , stopping_(stopping)
    { }

    // Bytes already buffered count as readable; polling the socket alone could wait for data that
    // has arrived long ago.
    bool is_readable() const override { return pos_ < buffer_.size() || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char *ptr, size_t size) override
    {
        // The socket is touched only when the buffer is used up. Otherwise the caller gets what is
        // left, possibly less than it asked for.
        if (pos_ == buffer_.size()) {
            const ssize_t n = fill();
            if (n <= 0)
                return n;
        }
        const size_t n = std::min(size, buffer_.size() - pos_);
        std::memcpy(ptr, buffer_.data() + pos_, n);
        // Records only what httplib actually took, not everything that was received into the
        // buffer.
        consumed_.append(ptr, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        // Claims success after the answer, so httplib carries on normally although its bytes go
        // nowhere.
        if (answered_)
            return static_cast<ssize_t>(size);
        return sendAll(ptr, size) ? static_cast<ssize_t>(size) : -1;
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override { address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { address(::getsockname, ip, port); }
    socket_t socket() const override { return fd_; }

    [[nodiscard]] const std::string &consumed() const { return consumed_; }

    // The route's answer goes out as is; nothing after it reaches the client.
    void answer(const std::string &bytes)
    {
        sendAll(bytes.data(), bytes.size());
        answered_ = true;
    }
    // Marks the connection as answered without sending anything, so the client sees it close with
    // no response.
    void drop() { answered_ = true; }

private:
    static constexpr int sliceMs = 50;
    static constexpr int idleLimitMs = 5000;

    // Polls in slices of 50 ms, at most 100 of them, so a stop is noticed within about one slice.
    // An interrupted poll uses up a slice; another poll error ends the wait at once.
    bool waitFor(short events) const
    {
        for (int waited = 0; waited < idleLimitMs && !stopping_; waited += sliceMs) {
            pollfd p{fd_, events, 0};
            const int r = ::poll(&p, 1, sliceMs);
            if (r > 0)
                return true;
            if (r < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    // Overwrites the buffer, so it may run only when all of it has been read. Returns the byte
    // count, 0 when the peer has closed, or -1 on an error or timeout; in the last two cases no
    // unread bytes remain.
    ssize_t fill()
    {
        if (!waitFor(POLLIN))
            return -1;
        buffer_.resize(4096);
        ssize_t n;
        do {
            n = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
        } while (n < 0 && errno == EINTR);
        buffer_.resize(n > 0 ? static_cast<size_t>(n) : 0);
        pos_ = 0;
        return n;
    }

    bool sendAll(const char *ptr, size_t size) const
    {
        while (size > 0) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(POLLOUT))
                continue;
            if (n <= 0)
                return false;
            ptr += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    template<typename Getter> void address(Getter getter, std::string &ip, int &port) const
    {
        sockaddr_in a{};
        socklen_t len = sizeof a;
        // On failure, or for an address that is not IPv4, ip and port keep the caller's values.
        if (getter(fd_, reinterpret_cast<sockaddr *>(&a), &len) != 0 || a.sin_family != AF_INET)
            return;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(a.sin_port);
    }

    int fd_;
    const std::atomic<bool> &stopping_;
    std::string buffer_;
    // The next unread byte in buffer_; equal to its size when a refill is due.
    size_t pos_ = 0;
    std::string consumed_;
    bool answered_ = false;
};

// httplib runs the route on the thread that reads the connection, so the route finds its connection here.
thread_local ConnectionStream *tConnection = nullptr;

// Replaces httplib's handling of an accepted socket, so that requests are read through a
// ConnectionStream.
class LoopbackServer final : public httplib::Server
{
public:
    explicit LoopbackServer(const std::atomic<bool> &stopping)
        : stopping_(stopping)
    { }

private:
    // One request per connection, every answer says "Connection: close": a recording never depends on which
    // connection a client chose to reuse.
    bool process_and_close_socket(socket_t sock) override
    {
        ConnectionStream stream(sock, stopping_);
        // Set before the request is processed and cleared after it: the stream lives on this stack
        // frame, and the thread may go on to serve another connection.
        tConnection = &stream;
        bool closed = false;
        const bool ok = process_request(stream, true, closed, nullptr);
        tConnection = nullptr;
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }

    const std::atomic<bool> &stopping_;
};

} // namespace

std::string RecordedRequest::path() const
{
    // Without a '?', find gives npos and substr returns the whole target.
    return target.substr(0, target.find('?'));
}

std::string RecordedRequest::query() const
{
    const size_t mark = target.find('?');
    // A target without '?' and one ending in '?' both give an empty query.
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    // Names match without regard to case, and the first match wins; headerCount tells whether
    // there were more.
    for (const auto &[key, value] : headers) {
        if (equalsIgnoringCase(key, name))
            return value;
    }
    return std::nullopt;
}

size_t RecordedRequest::headerCount(std::string_view name) const
{
    return size_t(std::count_if(headers.begin(), headers.end(),
                                [name](const auto &header) { return equalsIgnoringCase(header.first, name); }));
}

struct FakeBackend::Impl {
    // Declared ahead of the server, which keeps a reference to it and hands that on to each
    // stream.
    std::atomic<bool> stopping{false};
    std::mutex stopMutex;
    std::condition_variable stopped;

    LoopbackServer server{stopping};
    std::thread thread;
    // Ends the constructor's wait if the accept loop returns before it was ever seen running.
    std::atomic<bool> serverReturned{false};
    int port = 0;

    // Guards the script and the recordings declared below it.
    mutable std::mutex mutex;
    // Keyed by method and path without the query, both matched exactly.
    std::map<std::pair<std::string, std::string>, ScriptedReply> routes;
    ScriptedReply defaultReply{404, "text/plain", "no route", {}, false};
    std::function<ScriptedReply(const RecordedRequest &)> handler;
    std::vector<RecordedRequest> recorded;

    // Returns once the accept loop is running, so a client may connect right after construction;
    // throws if the port cannot be bound.
    explicit Impl(int wantedPort)
    {
        // httplib's default socket options include SO_REUSEPORT, which would let a second sandbox share the port.
        server.set_socket_options([](socket_t sock) {
            const int yes = 1;
            ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        const httplib::Server::Handler serve
            = [this](const httplib::Request &req, httplib::Response &res) { answer(req, res); };
        const std::string any = "[\\s\\S]*"; // matched against the decoded path, which may hold any byte
        // HEAD needs no registration of its own, since httplib sends it through the Get handlers.
        server.Get(any, serve)
            .Post(any, serve)
            .Put(any, serve)
            .Patch(any, serve)
            .Delete(any, serve)
            .Options(any, serve);

        // Cleared so that a failure below does not report an error left over from an earlier call.
        errno = 0;
        if (wantedPort == 0) {
            port = server.bind_to_any_port("127.0.0.1");
        } else if (server.bind_to_port("127.0.0.1", wantedPort)) {
            port = wantedPort;
        }
        // Covers both ways to fail: a negative result from bind_to_any_port, and the initial 0
        // left when the wanted port is refused. Throwing here, before the thread exists, leaves
        // nothing to join.
        if (port <= 0) {
            const int error = errno;
            throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(wantedPort) + ": "
                                     + (error != 0 ? std::strerror(error) : "the port cannot be bound"));
        }
        thread = std::thread([this] {
            server.listen_after_bind();
            serverReturned = true;
        });
        // stop() is a no-op until the accept loop runs, so a backend destroyed at once would never join.
        while (!server.is_running() && !serverReturned)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Impl()
    {
        {
            // The flag is set under the lock because a delayed reply could otherwise test it, miss
            // the notification and then sleep for its full delay.
            std::lock_guard lock(stopMutex);
            stopping = true;
        }
        // Waiting replies are woken before the join, which would otherwise last as long as the
        // longest delay.
        stopped.notify_all();
        server.stop();
        if (thread.joinable())
            thread.join();
    }

    // Records the request first, whatever the answer turns out to be, then looks for an exact
    // route, then the handler, then the default reply. A route therefore wins over the handler.
    ScriptedReply replyFor(const RecordedRequest &request)
    {
        std::function<ScriptedReply(const RecordedRequest &)> answerer;
        {
            std::lock_guard lock(mutex);
            recorded.push_back(request);
            if (auto route = routes.find({request.method, request.path()}); route != routes.end())
                return route->second;
            if (!handler)
                return defaultReply;
            // Called through a copy, so setHandler may replace the original while this one is
            // still running.
            answerer = handler;
        }
        // Outside the lock: a handler may well look at the recordings.
        try {
            return answerer(request);
        } catch (const std::exception &e) {
            // The exception becomes a 500 with its message, so the failure shows up at the client.
            return {500, "text/plain", std::string("handler failed: ") + e.what(), {}, false};
        }
    }

    void answer(const httplib::Request &req, httplib::Response &res)
    {
        ConnectionStream *connection = tConnection;
        std::optional<RecordedRequest> request = connection ? parseHead(connection->consumed()) : std::nullopt;
        if (!request) {
            request = RecordedRequest{req.method, req.target, {}, {}};
            for (const auto &[name, value] : req.headers)
                request->headers.emplace_back(name, value);
        }
        // Taken from httplib and not from the raw bytes, where a chunked body would still carry
        // its framing.
        request->body = req.body;

        // The recording is made here, before any delay or hold, so a test can see the request
        // while its reply is still outstanding.
        const ScriptedReply reply = replyFor(*request);
        if (reply.delay.count() > 0) {
            std::unique_lock lock(stopMutex);
            // Wakes early when the back end stops; the predicate also covers spurious wake-ups and
            // a stop that came before the wait.
            stopped.wait_for(lock, reply.delay, [this] { return stopping.load(); });
        }
        // In slices, so that a back end stopped with a reply still held does not wait for a release.
        while (reply.hold && !stopping && !reply.hold->waitFor(std::chrono::milliseconds(10))) { }
        // Without a stream of its own the route can only let httplib answer, with status, body and
        // content type.
        if (!connection) {
            res.status = reply.status;
            res.set_content(reply.body, reply.contentType);
            return;
        }
        // A stopping back end closes without an answer, even for a reply whose delay or hold was
        // cut short.
        if (reply.dropConnection || stopping)
            connection->drop();
        else
            connection->answer(responseBytes(reply, req.method == "HEAD"));
    }
};

// Port 0 asks for any free port; port() tells which one was taken.
FakeBackend::FakeBackend()
    : FakeBackend(0)
{ }

FakeBackend::FakeBackend(int port)
    : d(std::make_unique<Impl>(port))
{ }

FakeBackend::~FakeBackend() = default;

int FakeBackend::port() const
{
    return d->port;
}

std::string FakeBackend::baseUrl() const
{
    // Ends without a slash, so a path starting with '/' can be appended directly.
    return "http://127.0.0.1:" + std::to_string(d->port);
}

// Replaces an earlier reply for the same method and path. The path must come without a query,
// since replyFor looks it up by RecordedRequest::path(): a key of "/a?x=1" would never match.
void FakeBackend::setReply(std::string method, std::string path, ScriptedReply reply)
{
    std::lock_guard lock(d->mutex);
    d->routes[{std::move(method), std::move(path)}] = std::move(reply);
}

void FakeBackend::setDefaultReply(ScriptedReply reply)
{
    std::lock_guard lock(d->mutex);
    d->defaultReply = std::move(reply);
}

// An empty function removes the handler, and unmatched requests get the default reply again.
void FakeBackend::setHandler(std::function<ScriptedReply(const RecordedRequest &)> handler)
{
    std::lock_guard lock(d->mutex);
    d->handler = std::move(handler);
}

// Returns a copy taken under the lock, so the caller can go through it while further requests
// arrive.
std::vector<RecordedRequest> FakeBackend::requests() const
{
    std::lock_guard lock(d->mutex);
    return d->recorded;
}

std::optional<RecordedRequest> FakeBackend::lastRequest() const
{
    std::lock_guard lock(d->mutex);
    if (d->recorded.empty())
        return std::nullopt;
    return d->recorded.back();
}

// Forgets the recordings only; routes, handler and default reply stay.
void FakeBackend::clearRequests()
{
    std::lock_guard lock(d->mutex);
    d->recorded.clear();
}

// The port is reserved on the first call and later calls return the same number. If the
// reservation throws, the static stays uninitialised and the next call tries again.
int FakeBackend::closedPort()
{
    static const int port = [] {
        // SOCK_CLOEXEC keeps programs started by the tests from inheriting the reserved socket.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed sin_port lets the kernel pick a free port at bind; getsockname then reads
        // back which one.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) != 0)
            throw std::runtime_error(std::string("cannot reserve a closed loopback port: ") + std::strerror(errno));
        // Never closed and never listening: nobody else can take the port, and connecting to it is refused.
        return static_cast<int>(ntohs(a.sin_port));
    }();
    return port;
}

} // namespace dromik::fake
