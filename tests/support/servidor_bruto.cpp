#include "servidor_bruto.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace dromik::testing {

namespace {

using Relogio = std::chrono::steady_clock;

// Every wait is cut in slices this long, so that the server's destruction is seen within one.
constexpr int fatiaMs = 20;
// How long a closing connection waits for the client to close its side, reading what it still sends.
constexpr std::chrono::milliseconds esperaPeloFim{1000};

bool mesmoNome(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view aparado(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The request line and header lines of a head (without its blank line). Lines that are not "name: value" are
// left out of the headers; they still stand in `bytes`.
void lerCabeca(std::string_view cabeca, PedidoBruto &pedido)
{
    bool linhaDoPedido = true;
    while (!cabeca.empty()) {
        const size_t fim = cabeca.find('\n');
        std::string_view linha = cabeca.substr(0, fim);
        cabeca.remove_prefix(fim == std::string_view::npos ? cabeca.size() : fim + 1);
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        if (linhaDoPedido) {
            linhaDoPedido = false;
            const size_t primeiro = linha.find(' ');
            if (primeiro == std::string_view::npos) {
                pedido.metodo = std::string(linha);
                continue;
            }
            pedido.metodo = std::string(linha.substr(0, primeiro));
            const std::string_view resto = linha.substr(primeiro + 1);
            pedido.alvo = std::string(resto.substr(0, resto.rfind(' ')));
            continue;
        }
        const size_t doisPontos = linha.find(':');
        if (doisPontos == std::string_view::npos)
            continue;
        pedido.cabecalhos.emplace_back(std::string(linha.substr(0, doisPontos)),
                                       std::string(aparado(linha.substr(doisPontos + 1))));
    }
}

// The body's announced length; no body when there is no Content-Length or it is not a number.
size_t comprimentoDoCorpo(const PedidoBruto &pedido)
{
    const std::optional<std::string> valor = pedido.cabecalho("Content-Length");
    if (!valor)
        return 0;
    size_t n = 0;
    const auto [fim, erro] = std::from_chars(valor->data(), valor->data() + valor->size(), n);
    return erro == std::errc() && fim == valor->data() + valor->size() ? n : 0;
}

const char *frase(int status)
{
    static const std::map<int, const char *> frases{{100, "Continue"},
                                                    {101, "Switching Protocols"},
                                                    {200, "OK"},
                                                    {201, "Created"},
                                                    {202, "Accepted"},
                                                    {204, "No Content"},
                                                    {206, "Partial Content"},
                                                    {301, "Moved Permanently"},
                                                    {302, "Found"},
                                                    {303, "See Other"},
                                                    {304, "Not Modified"},
                                                    {307, "Temporary Redirect"},
                                                    {308, "Permanent Redirect"},
                                                    {400, "Bad Request"},
                                                    {401, "Unauthorized"},
                                                    {403, "Forbidden"},
                                                    {404, "Not Found"},
                                                    {405, "Method Not Allowed"},
                                                    {408, "Request Timeout"},
                                                    {409, "Conflict"},
                                                    {412, "Precondition Failed"},
                                                    {413, "Content Too Large"},
                                                    {422, "Unprocessable Entity"},
                                                    {429, "Too Many Requests"},
                                                    {500, "Internal Server Error"},
                                                    {502, "Bad Gateway"},
                                                    {503, "Service Unavailable"},
                                                    {504, "Gateway Timeout"}};
    const auto achada = frases.find(status);
    return achada != frases.end() ? achada->second : "Status";
}

std::string emHexadecimal(size_t n)
{
    char texto[2 * sizeof n + 1] = {};
    const auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, n, 16);
    return std::string(texto, fim);
}

} // namespace

std::optional<std::string> PedidoBruto::cabecalho(std::string_view nome) const
{
    for (const auto &[chave, valor] : cabecalhos) {
        if (mesmoNome(chave, nome))
            return valor;
    }
    return std::nullopt;
}

std::string respostaHttp(int status, std::string corpo, Delimitacao delimitacao,
                         std::vector<std::pair<std::string, std::string>> cabecalhos, std::string tipo)
{
    const bool semCorpo = status < 200 || status == 204 || status == 304;
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + frase(status) + "\r\n";
    if (!tipo.empty())
        out += "Content-Type: " + tipo + "\r\n";
    for (const auto &[nome, valor] : cabecalhos)
        out += nome + ": " + valor + "\r\n";
    if (semCorpo)
        return out + "\r\n";
    switch (delimitacao) {
    case Delimitacao::Comprimento:
        out += "Content-Length: " + std::to_string(corpo.size()) + "\r\n\r\n" + corpo;
        break;
    case Delimitacao::SemComprimento:
        out += "\r\n" + corpo;
        break;
    case Delimitacao::Chunked:
        // Short chunks, so that even a small body spans several of them.
        out += "Transfer-Encoding: chunked\r\n\r\n";
        for (size_t inicio = 0; inicio < corpo.size(); inicio += 7) {
            const std::string_view pedaco = std::string_view(corpo).substr(inicio, 7);
            out += emHexadecimal(pedaco.size()) + "\r\n";
            out += pedaco;
            out += "\r\n";
        }
        out += "0\r\n\r\n";
        break;
    }
    return out;
}

struct ServidorBruto::Impl {
    // One accepted connection. Its thread closes the socket when done, under `conexoesMutex`, so that the
    // destructor never shuts down a descriptor number that has been handed out again.
    struct Conexao {
        int fd;
        std::thread thread;
    };

    enum class Chegada {
        Bytes,
        Fim, // the client closed, the socket failed or the server is stopping
        Prazo, // the deadline passed with nothing read
    };

    Roteiro roteiro;
    int escuta = -1;
    int porta = 0;

    std::atomic<bool> parando{false};
    std::mutex parandoMutex;
    std::condition_variable parado;

    mutable std::mutex pedidosMutex;
    std::vector<PedidoBruto> pedidos;

    std::mutex conexoesMutex;
    std::vector<std::unique_ptr<Conexao>> abertas;
    std::atomic<int> aceitas{0};

    std::thread aceitador;

    explicit Impl(Roteiro r)
        : roteiro(std::move(r))
    {
        escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (escuta < 0)
            throw std::runtime_error(std::string("cannot open a socket: ") + std::strerror(errno));
        const int sim = 1;
        ::setsockopt(escuta, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        endereco.sin_port = 0;
        socklen_t tamanho = sizeof endereco;
        if (::bind(escuta, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) != 0 || ::listen(escuta, 64) != 0
            || ::getsockname(escuta, reinterpret_cast<sockaddr *>(&endereco), &tamanho) != 0) {
            const int erro = errno;
            ::close(escuta);
            throw std::runtime_error(std::string("cannot listen on 127.0.0.1: ") + std::strerror(erro));
        }
        porta = ntohs(endereco.sin_port);
        aceitador = std::thread([this] { aceitar(); });
    }

    ~Impl()
    {
        {
            std::lock_guard lock(parandoMutex);
            parando = true;
        }
        parado.notify_all();
        aceitador.join();
        ::close(escuta);
        {
            std::lock_guard lock(conexoesMutex);
            for (const auto &conexao : abertas) {
                if (conexao->fd >= 0)
                    ::shutdown(conexao->fd, SHUT_RDWR);
            }
        }
        // No lock: the accept thread is gone, nothing is added any more.
        for (const auto &conexao : abertas)
            conexao->thread.join();
    }

    // Waits `tempo`; false when the server began stopping meanwhile.
    bool esperar(std::chrono::milliseconds tempo)
    {
        std::unique_lock lock(parandoMutex);
        return !parado.wait_for(lock, tempo, [this] { return parando.load(); });
    }

    void aceitar()
    {
        while (!parando) {
            pollfd p{escuta, POLLIN, 0};
            const int r = ::poll(&p, 1, fatiaMs);
            if (r <= 0)
                continue;
            const int fd = ::accept4(escuta, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                // Out of descriptors, say: not worth spinning on.
                if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED)
                    esperar(std::chrono::milliseconds(fatiaMs));
                continue;
            }
            // Each write leaves at once: a reply split in two goes out as two segments.
            const int sim = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
            std::lock_guard lock(conexoesMutex);
            const int indice = aceitas++;
            auto conexao = std::make_unique<Conexao>(Conexao{fd, {}});
            try {
                conexao->thread = std::thread([this, fd, indice, c = conexao.get()] { atender(*c, fd, indice); });
            } catch (const std::system_error &) {
                ::close(fd);
                continue;
            }
            abertas.push_back(std::move(conexao));
        }
    }

    // Reads what the client sends next into `buffer`, waiting in slices until `prazo`, if any.
    Chegada receber(int fd, std::string &buffer, std::optional<Relogio::time_point> prazo)
    {
        while (!parando) {
            int fatia = fatiaMs;
            if (prazo) {
                const auto falta = std::chrono::ceil<std::chrono::milliseconds>(*prazo - Relogio::now()).count();
                if (falta <= 0)
                    return Chegada::Prazo;
                fatia = static_cast<int>(std::min<long long>(fatia, falta));
            }
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, fatia);
            if (r < 0 && errno != EINTR)
                return Chegada::Fim;
            if (r <= 0)
                continue;
            char bloco[4096];
            const ssize_t n = ::recv(fd, bloco, sizeof bloco, MSG_DONTWAIT);
            if (n > 0) {
                buffer.append(bloco, static_cast<size_t>(n));
                return Chegada::Bytes;
            }
            if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
                return Chegada::Fim;
        }
        return Chegada::Fim;
    }

    // The next request on the connection. `pendente` holds what was read past the previous request (a client
    // that pipelines sends the next one along) and keeps what is read past this one. With `prazo`, the request
    // must start by then. Nothing when the connection ended before a whole head came; `inteiro` says whether
    // the body came whole.
    std::optional<PedidoBruto> lerPedido(int fd, std::string &pendente, std::optional<Relogio::time_point> prazo,
                                         bool &inteiro)
    {
        size_t fimDaCabeca;
        while ((fimDaCabeca = pendente.find("\r\n\r\n")) == std::string::npos) {
            // Once the request has begun, it is given as long as it takes.
            if (receber(fd, pendente, pendente.empty() ? prazo : std::nullopt) != Chegada::Bytes)
                return std::nullopt;
        }
        fimDaCabeca += 4;
        PedidoBruto pedido;
        lerCabeca(std::string_view(pendente).substr(0, fimDaCabeca - 4), pedido);
        const size_t comprimento = comprimentoDoCorpo(pedido);
        inteiro = true;
        while (pendente.size() - fimDaCabeca < comprimento) {
            if (receber(fd, pendente, std::nullopt) != Chegada::Bytes) {
                if (parando)
                    return std::nullopt;
                inteiro = false;
                break;
            }
        }
        const size_t fim = std::min(pendente.size(), fimDaCabeca + comprimento);
        pedido.bytes = pendente.substr(0, fim);
        pedido.corpo = pendente.substr(fimDaCabeca, fim - fimDaCabeca);
        pendente.erase(0, fim);
        return pedido;
    }

    bool enviar(int fd, std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                bytes.remove_prefix(static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                return false;
            // The client is not reading: wait for room, or for the server to stop.
            for (;;) {
                if (parando)
                    return false;
                pollfd p{fd, POLLOUT, 0};
                const int r = ::poll(&p, 1, fatiaMs);
                if (r > 0)
                    break;
                if (r < 0 && errno != EINTR)
                    return false;
            }
        }
        return true;
    }

    RespostaBruta respostaPara(const PedidoBruto &pedido)
    {
        try {
            return roteiro(pedido);
        } catch (const std::exception &e) {
            return {respostaHttp(500, std::string("script failed: ") + e.what(), Delimitacao::Comprimento, {},
                                 "text/plain")};
        } catch (...) {
            return {respostaHttp(500, "script failed", Delimitacao::Comprimento, {}, "text/plain")};
        }
    }

    // Writes the reply as scripted; false when the connection is to end without it (or with part of it).
    bool escrever(int fd, const RespostaBruta &resposta)
    {
        if (resposta.atraso.count() > 0 && !esperar(resposta.atraso))
            return false;
        if (resposta.soltar)
            return false;
        if (resposta.pausaNoMeio.count() <= 0)
            return enviar(fd, resposta.bytes);
        const std::string_view bytes = resposta.bytes;
        const size_t metade = bytes.size() / 2;
        return enviar(fd, bytes.substr(0, metade)) && esperar(resposta.pausaNoMeio) && enviar(fd, bytes.substr(metade));
    }

    void atender(Conexao &conexao, int fd, int indice)
    {
        std::string pendente;
        bool resetar = false;
        std::optional<Relogio::time_point> prazo;
        for (int ordem = 0; !parando; ++ordem) {
            bool inteiro = true;
            std::optional<PedidoBruto> pedido = lerPedido(fd, pendente, prazo, inteiro);
            if (!pedido)
                break;
            pedido->conexao = indice;
            pedido->ordemNaConexao = ordem;
            {
                std::lock_guard lock(pedidosMutex);
                pedidos.push_back(*pedido);
            }
            // A client that left mid-body is waiting for nothing.
            if (!inteiro)
                break;
            const RespostaBruta resposta = respostaPara(*pedido);
            const bool escrita = escrever(fd, resposta);
            if (resposta.depois == RespostaBruta::Depois::Resetar) {
                resetar = true;
                break;
            }
            if (!escrita || resposta.depois == RespostaBruta::Depois::Fechar)
                break;
            prazo = Relogio::now() + resposta.ocioso;
        }
        encerrar(conexao, fd, resetar);
    }

    void encerrar(Conexao &conexao, int fd, bool resetar)
    {
        if (resetar) {
            // Closing with a zero linger discards what is unsent and answers with RST.
            const linger imediato{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &imediato, sizeof imediato);
        } else {
            // A socket closed with unread bytes in it resets the connection, and a reset may cost the client the
            // reply it has not yet read. So the FIN goes first and what the client still sends (a pipelined
            // request, say) is read and dropped until it closes too, for a while at most.
            ::shutdown(fd, SHUT_WR);
            const auto ate = Relogio::now() + esperaPeloFim;
            std::string descarte;
            while (receber(fd, descarte, ate) == Chegada::Bytes)
                descarte.clear();
        }
        std::lock_guard lock(conexoesMutex);
        ::close(fd);
        conexao.fd = -1;
    }
};

ServidorBruto::ServidorBruto(Roteiro roteiro)
    : d(std::make_unique<Impl>(std::move(roteiro)))
{ }

ServidorBruto::~ServidorBruto() = default;

int ServidorBruto::porta() const
{
    return d->porta;
}

std::string ServidorBruto::base() const
{
    return "http://127.0.0.1:" + std::to_string(d->porta);
}

std::vector<PedidoBruto> ServidorBruto::pedidos() const
{
    std::lock_guard lock(d->pedidosMutex);
    return d->pedidos;
}

int ServidorBruto::conexoes() const
{
    return d->aceitas.load();
}

void ServidorBruto::limpar()
{
    std::lock_guard lock(d->pedidosMutex);
    d->pedidos.clear();
}

} // namespace dromik::testing
