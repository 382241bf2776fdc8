#pragma once

// HTTP/1.1 on a connection of the client's own: one request per connection, opened for it and closed after it.
// Nothing here decides on redirects, bodies' encodings or statuses; that is the client's (http_client.h).

#include <QAbstractSocket>
#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

namespace dromik {

// Header fields in the order they stand, names as written.
using Cabecalhos = QList<QPair<QByteArray, QByteArray>>;

// The value of the first field of that name, in any letter case; nothing when there is none.
[[nodiscard]] std::optional<QByteArray> campoHttp(const Cabecalhos &campos, QByteArrayView nome);

// Why a call got no whole reply, in the few kinds the clerk is told apart (the client words them in the
// clerk's language; the English account of what happened goes to the log).
enum class FalhaDeConexao {
    Recusada, // nobody listens at the server's address
    ServidorNaoEncontrado, // the server's name does not resolve
    SemResposta, // the connection closed before any byte of the answer
    RespostaIlegivel, // an answer came cut short or unreadable
    SemTls, // https without TLS on this machine
    Rede, // any other failure of the connection
    EnderecoInvalido, // the call's address is no http(s) address
    PedidoInvalido, // a header would break the request's lines: never sent
    Redirecionamentos, // redirected over and over
};

// Reads one reply as its bytes come, by the rules of HTTP/1.1: interim 1xx replies are skipped; a reply to a
// HEAD, a 204 and a 304 have no body; a chunked body ends with its last chunk; a body with a length ends at
// that length; a body with neither ends with the connection, and only then is it whole.
class LeitorDeResposta
{
public:
    enum class Estado { Lendo, Completa, Invalida };

    // `semCorpo`: the request was a HEAD, whose reply announces a body it does not send.
    explicit LeitorDeResposta(bool semCorpo = false);

    // Takes the next bytes off the connection. Bytes after a whole reply are ignored.
    Estado receber(QByteArrayView bytes);
    // The connection ended: a body that runs to the close is whole now, anything else short of its end is cut.
    Estado fimDaConexao();

    [[nodiscard]] Estado estado() const { return m_estado; }
    [[nodiscard]] bool recebeuAlgo() const { return m_recebeuAlgo; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const Cabecalhos &cabecalhos() const { return m_cabecalhos; }
    [[nodiscard]] const QByteArray &corpo() const { return m_corpo; }
    // Why the reply is not whole, for the log: "cut short of its announced length", ...
    [[nodiscard]] const QString &falha() const { return m_falha; }
    // The connection closed before any byte of the answer came, or the answer came cut or unreadable.
    [[nodiscard]] FalhaDeConexao tipoDeFalha() const
    {
        return m_recebeuAlgo ? FalhaDeConexao::RespostaIlegivel : FalhaDeConexao::SemResposta;
    }

private:
    enum class Fase { Cabeca, CorpoComprimento, CorpoAteOFim, TamanhoDoPedaco, Pedaco, FimDoPedaco, Trailer, Fim };

    Estado invalida(QString falha);
    Estado completa();
    // Moves what is pending of the body's length or of the current chunk into the body; true once all of it came.
    bool tomarRestante();
    Estado lerCabeca();
    Estado avancar();

    bool m_semCorpo;
    Estado m_estado = Estado::Lendo;
    Fase m_fase = Fase::Cabeca;
    bool m_recebeuAlgo = false;
    QByteArray m_pendente; // bytes received and not yet read
    int m_status = 0;
    Cabecalhos m_cabecalhos;
    QByteArray m_corpo;
    qint64 m_restante = 0; // of the body's length, or of the current chunk
    QString m_falha;
};

// What one exchange gave: a whole reply, or a failure and how far the exchange had come.
struct TrocaHttp {
    bool respondida = false;
    int status = 0;
    Cabecalhos cabecalhos;
    QByteArray corpo;
    // Without a whole reply: its kind, a short account of what happened for the log ("Connection refused",
    // "Connection closed before the answer", ...), and whether any byte of the request had been handed to the
    // connection.
    FalhaDeConexao tipoDeFalha = FalhaDeConexao::Rede;
    QString falha;
    bool pedidoSaiu = false;
};

// One connection, opened for one request: writes the request once, reads the reply, and closes. Used by the
// call below only.
class ConexaoPropria final : public QObject
{
    Q_OBJECT

public:
    ConexaoPropria(QObject *dono, QUrl endereco, QByteArray pedido, bool semCorpo);

    void abrir();
    [[nodiscard]] bool terminada() const { return m_terminada; }
    [[nodiscard]] TrocaHttp resultado() const { return m_resultado; }

Q_SIGNALS:
    void terminou();

private:
    void ligar();
    void conectada();
    void chegou();
    void caiu();
    void erro(QAbstractSocket::SocketError erro);
    // Ends the exchange with the reply the reader holds.
    void terminar();
    void terminar(FalhaDeConexao tipo, QString falha);
    void fechar();

    QUrl m_endereco;
    QByteArray m_pedido;
    LeitorDeResposta m_leitor;
    QAbstractSocket *m_socket = nullptr; // a child
    bool m_terminada = false;
    TrocaHttp m_resultado;
};

// Sends `pedido`, the request's bytes as they go on the wire, on a new connection to the address's host and
// port (TLS for https), reads the one reply and closes. No time-out: it waits as long as the server does.
// With a `dono`, the connection is its child: when the owner goes, the connection is closed and the call
// never resumes, so nothing of the owner's is touched after it is gone.
[[nodiscard]] QCoro::Task<TrocaHttp> trocarNumaConexaoPropria(QObject *dono, QUrl endereco, QByteArray pedido,
                                                              bool semCorpo);

} // namespace dromik
