#pragma once

// A scripted HTTP/1.1 server on the loopback interface for the REST client's tests, and the engine of the
// local sandbox. It records every request exactly as it came off the wire and answers from a script.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dromik::fake {

struct RecordedRequest {
    std::string method; // "GET", "PUT", ...
    std::string target; // as it stood in the request line, not decoded: path + "?" + query
    std::vector<std::pair<std::string, std::string>> headers; // in arrival order, names as sent
    std::string body;

    [[nodiscard]] std::string path() const; // target before '?', still undecoded
    [[nodiscard]] std::string query() const; // after '?', undecoded, "" when none
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const; // name compared case-insensitively
    [[nodiscard]] size_t headerCount(std::string_view name) const; // how many lines carry it, case-insensitively
};

// A reply held back until the test releases it (or the back end stops): the client sees the request in flight
// for as long as the test wants, then the reply arrives at once. One hold may hold several replies.
class ReplyHold
{
public:
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    // Waits up to `slice` for the release; true once released.
    bool waitFor(std::chrono::milliseconds slice) const
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, slice, [this] { return released_; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool released_ = false;
};

struct ScriptedReply {
    int status = 200;
    std::string contentType = "application/json"; // "" sends no Content-Type header
    std::string body;
    std::chrono::milliseconds delay{0}; // wait before answering
    bool dropConnection = false; // close the connection without writing a single byte
    // Announce a body twice as long as `body` (at least one byte), send `body` and close: a reply cut off
    // mid-body, after its headers.
    bool cutOff = false;
    // Send the body as one gzip stream under "Content-Encoding: gzip", whatever the request accepts. With
    // cutOff, the stream's whole length is announced and all of it but the eight-byte trailer is sent.
    bool gzip = false;
    std::vector<std::pair<std::string, std::string>> headers; // further reply headers, e.g. a Location
    std::shared_ptr<const ReplyHold> hold; // when set, the reply waits for its release (after `delay`)
};

// The reply, held until `hold` is released.
[[nodiscard]] inline ScriptedReply heldUntilReleased(ScriptedReply reply, std::shared_ptr<const ReplyHold> hold)
{
    reply.hold = std::move(hold);
    return reply;
}

// The replies tests script most: a JSON body or a text body, with a status and a delay.
[[nodiscard]] inline ScriptedReply jsonReply(std::string body, int status = 200,
                                             std::chrono::milliseconds delay = std::chrono::milliseconds(0))
{
    return ScriptedReply{.status = status, .contentType = "application/json", .body = std::move(body), .delay = delay};
}

[[nodiscard]] inline ScriptedReply textReply(std::string body, int status = 200,
                                             std::chrono::milliseconds delay = std::chrono::milliseconds(0))
{
    return ScriptedReply{.status = status, .contentType = "text/plain", .body = std::move(body), .delay = delay};
}

class FakeBackend
{
public:
    // Listens on 127.0.0.1 at an ephemeral port; accepts connections as soon as the constructor returns.
    FakeBackend();
    // Listens on 127.0.0.1 at the given port; throws std::runtime_error when the port cannot be had.
    explicit FakeBackend(int port);
    ~FakeBackend(); // stops, interrupting scripted delays, and joins the server thread

    FakeBackend(const FakeBackend &) = delete;
    FakeBackend &operator=(const FakeBackend &) = delete;

    [[nodiscard]] int port() const;
    [[nodiscard]] std::string baseUrl() const; // "http://127.0.0.1:<port>"

    // Answers requests of this method whose undecoded path equals `path` exactly, whatever their query.
    void setReply(std::string method, std::string path, ScriptedReply reply);
    // Answers what no route and no handler answers; initially 404 with the text "no route".
    void setDefaultReply(ScriptedReply reply);
    // Answers every request that no route answers. Runs on a server thread, several at once.
    void setHandler(std::function<ScriptedReply(const RecordedRequest &)> handler);

    [[nodiscard]] std::vector<RecordedRequest> requests() const; // in arrival order
    [[nodiscard]] std::optional<RecordedRequest> lastRequest() const;
    void clearRequests();

    // A loopback port that refuses connections: held bound for the life of the process, never listening.
    [[nodiscard]] static int closedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace dromik::fake
