#pragma once

// An HTTP/1.1 server on the loopback interface that speaks through a bare socket: it writes each reply byte for
// byte as the test scripts it and decides, reply by reply, how the connection ends (closed, kept for the next
// request, reset, dropped unanswered). The transport's tests use it for what a well-behaved server never does:
// replies without a length, chunked bodies, a reply split across segments, a connection reset after the reply,
// a kept connection that the server closes while the client still counts on it.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dromik::testing {

struct PedidoBruto {
    std::string bytes; // the whole request as read off the wire: request line, header lines, blank line, body
    std::string metodo; // "GET", "PUT", ...
    std::string alvo; // the request target as sent, undecoded ("/a/b?x=1")
    std::vector<std::pair<std::string, std::string>> cabecalhos; // in order, names as sent, values trimmed
    // Read by Content-Length; none without one (a chunked body is not read). Shorter than announced when the
    // client closed mid-body: such a request is recorded, but the script is not asked for a reply.
    std::string corpo;
    int conexao = 0; // 0-based index of the accepted connection it came on
    int ordemNaConexao = 0; // 0 for the first request on its connection, 1 for the next...

    // The first header of that name, compared case-insensitively.
    [[nodiscard]] std::optional<std::string> cabecalho(std::string_view nome) const;
};

struct RespostaBruta {
    std::string bytes; // written exactly as given (status line, headers, body); the server adds nothing
    enum class Depois {
        Fechar, // after writing, close the connection (FIN)
        Manter, // keep the connection and read the next request on it; close it after `ocioso` without one
        Resetar, // after writing, reset the connection (RST)
    };
    Depois depois = Depois::Fechar;
    bool soltar = false; // close without writing a byte (bytes ignored); with depois == Resetar, reset instead
    std::chrono::milliseconds atraso{0}; // wait before writing (cut short by the server's destruction)
    std::chrono::milliseconds ocioso{200}; // with Manter: how long the next request may take to start
    // When > 0: write the first half of `bytes`, wait this long, write the rest (a reply in two segments).
    std::chrono::milliseconds pausaNoMeio{0};
};

enum class Delimitacao {
    Comprimento, // "Content-Length: N"
    SemComprimento, // no length: the body ends where the connection does
    Chunked, // "Transfer-Encoding: chunked", in chunks of at most 7 bytes
};

// The bytes of a reply: "HTTP/1.1 <status> <reason>", a Content-Type unless `tipo` is empty, `cabecalhos`, the
// delimitation's header, the blank line and the body (chunked as the delimitation says). A 1xx, 204 or 304
// carries neither length nor body, whatever is given.
[[nodiscard]] std::string respostaHttp(int status, std::string corpo,
                                       Delimitacao delimitacao = Delimitacao::Comprimento,
                                       std::vector<std::pair<std::string, std::string>> cabecalhos = {},
                                       std::string tipo = "application/json");

class ServidorBruto
{
public:
    // Asked for the reply to each request, on the thread of its connection: several at once when connections
    // overlap. An exception it throws is answered with a 500 and the connection closed.
    using Roteiro = std::function<RespostaBruta(const PedidoBruto &)>;

    // Listens on 127.0.0.1 at an ephemeral port, accepting at once; throws std::runtime_error when it cannot.
    explicit ServidorBruto(Roteiro roteiro);
    // Stops accepting, cuts scripted waits short, shuts the open connections down and joins every thread.
    ~ServidorBruto();

    ServidorBruto(const ServidorBruto &) = delete;
    ServidorBruto &operator=(const ServidorBruto &) = delete;

    [[nodiscard]] int porta() const;
    [[nodiscard]] std::string base() const; // "http://127.0.0.1:<porta>"

    [[nodiscard]] std::vector<PedidoBruto> pedidos() const; // in arrival order, each recorded before its reply
    [[nodiscard]] int conexoes() const; // connections accepted so far
    void limpar(); // forgets the recorded requests (connection indices go on counting)

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace dromik::testing
