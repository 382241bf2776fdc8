/*
 * Sends one request over a fresh socket and reads one reply. trocarNumaConexaoPropria creates a
 * ConexaoPropria, opens it and waits for terminou. The socket's signals write the request and feed
 * the bytes to LeitorDeResposta, a state machine that keeps what it has not read in m_pendente and
 * moves on when a phase has what it needs. The reader's state, or the socket's error, decides how
 * the exchange ends. Each ending goes through fechar, which sets m_terminada, and the socket
 * handlers do nothing once that is set.
 */
#include "transporte_http.h"

#include <QCoroSignal>
#include <QPointer>
#include <QScopeGuard>
#include <QSslSocket>
#include <QTcpSocket>

namespace dromik {

using namespace Qt::StringLiterals;

namespace {

// Limits past which a reply is not read on: a head this long, a chunk-size line this long, a body this large.
constexpr qsizetype maxCabeca = qsizetype(64) * 1024;
constexpr qsizetype maxLinhaDePedaco = 1024;
constexpr qint64 maxCorpo = qint64(256) * 1024 * 1024;

QByteArray semEspacos(QByteArrayView texto)
{
    return texto.trimmed().toByteArray();
}

// A number of a Content-Length field, or -1: digits only, as the field allows.
qint64 comprimento(QByteArrayView texto)
{
    const QByteArrayView digitos = texto.trimmed();
    // At most 15 digits keep the value below 10^15, so the sum in the loop cannot overflow a
    // qint64.
    if (digitos.isEmpty() || digitos.size() > 15)
        return -1;
    qint64 valor = 0;
    for (const char c : digitos) {
        if (c < '0' || c > '9')
            return -1;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

} // namespace

LeitorDeResposta::LeitorDeResposta(bool semCorpo)
    : m_semCorpo(semCorpo)
{ }

std::optional<QByteArray> campoHttp(const Cabecalhos &campos, QByteArrayView nome)
{
    for (const auto &[chave, valor] : campos) {
        if (QByteArrayView(chave).compare(nome, Qt::CaseInsensitive) == 0)
            return valor;
    }
    return std::nullopt;
}

LeitorDeResposta::Estado LeitorDeResposta::invalida(QString falha)
{
    // Leaving Lendo is what stops the reader: receber and fimDaConexao return at once from then
    // on, so the first failure is the one that stands.
    m_falha = std::move(falha);
    m_estado = Estado::Invalida;
    return m_estado;
}

LeitorDeResposta::Estado LeitorDeResposta::completa()
{
    m_fase = Fase::Fim;
    m_estado = Estado::Completa;
    return m_estado;
}

bool LeitorDeResposta::tomarRestante()
{
    // With 10 bytes left to take and 4 pending, it takes 4, leaves 6 and returns false. With 12
    // pending it takes 10 and leaves 2 for the next phase, which for a chunk are its closing line
    // break.
    const qint64 n = std::min<qint64>(m_restante, m_pendente.size());
    m_corpo.append(m_pendente.constData(), n);
    m_pendente.remove(0, n);
    m_restante -= n;
    return m_restante == 0;
}

LeitorDeResposta::Estado LeitorDeResposta::receber(QByteArrayView bytes)
{
    // An empty read must not set m_recebeuAlgo, which tells a connection closed without an answer
    // from an answer cut short. The connection does call this with nothing new when the socket
    // closes.
    if (m_estado != Estado::Lendo || bytes.isEmpty())
        return m_estado;
    m_recebeuAlgo = true;
    m_pendente.append(bytes);
    return avancar();
}

LeitorDeResposta::Estado LeitorDeResposta::fimDaConexao()
{
    if (m_estado != Estado::Lendo)
        return m_estado;
    switch (m_fase) {
    case Fase::CorpoAteOFim:
        return completa();
    case Fase::Cabeca:
        return invalida(m_recebeuAlgo ? u"Connection closed in the middle of the reply's head"_s
                                      : u"Connection closed before the answer"_s);
    case Fase::CorpoComprimento:
        return invalida(u"Reply cut short of its announced length"_s);
    // The chunk phases end here, the trailer too: even after the zero chunk, the reply is whole
    // only once the blank line behind it has come.
    default:
        return invalida(u"Chunked reply cut before its last chunk"_s);
    }
}

LeitorDeResposta::Estado LeitorDeResposta::lerCabeca()
{
    qsizetype fim = m_pendente.indexOf("\r\n\r\n");
    qsizetype separador = 4;
    // Bare line feeds are accepted as well. The earlier of the two blank lines ends the head,
    // because the later one may already belong to the body.
    if (const qsizetype soLf = m_pendente.indexOf("\n\n"); soLf >= 0 && (fim < 0 || soLf < fim)) {
        fim = soLf;
        separador = 2;
    }
    if (fim < 0)
        return m_pendente.size() > maxCabeca ? invalida(u"Reply head too long"_s) : Estado::Lendo;
    const QByteArray cabeca = m_pendente.left(fim);
    m_pendente.remove(0, fim + separador);

    const QList<QByteArray> linhas = cabeca.split('\n');
    const QByteArray linhaDeStatus = semEspacos(linhas.first());
    // "HTTP/1.1 200 OK": the version, a blank, three digits, and a reason that may be missing.
    if (!linhaDeStatus.startsWith("HTTP/1.") || linhaDeStatus.size() < 12 || linhaDeStatus.at(8) != ' ')
        return invalida(u"Reply is not HTTP/1.x"_s);
    bool ok = false;
    // In "HTTP/1.1 200 OK" the version fills positions 0 to 7, the blank is at 8, the status at 9
    // to 11 and the next blank at 12. "HTTP/1.1 200" alone, 12 characters long, passes too.
    m_status = linhaDeStatus.mid(9, 3).toInt(&ok);
    if (!ok || m_status < 100 || m_status > 999 || (linhaDeStatus.size() > 12 && linhaDeStatus.at(12) != ' '))
        return invalida(u"Reply status unreadable"_s);

    // Fields of an interim reply read before this one are dropped here, so they do not mix with
    // those of the final reply.
    m_cabecalhos.clear();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        QByteArray linha = linhas.at(i);
        if (linha.endsWith('\r'))
            linha.chop(1);
        if ((linha.startsWith(' ') || linha.startsWith('\t')) && !m_cabecalhos.isEmpty()) {
            m_cabecalhos.last().second += ' ' + semEspacos(linha); // a folded line continues the field above
            continue;
        }
        const qsizetype doisPontos = linha.indexOf(':');
        // Refuses a line without a colon and also one with nothing before it, so a field always
        // has a name.
        if (doisPontos <= 0)
            return invalida(u"Reply header unreadable"_s);
        m_cabecalhos.append({semEspacos(linha.left(doisPontos)), semEspacos(linha.mid(doisPontos + 1))});
    }

    if (m_status == 101)
        return invalida(u"Server switched protocols unasked"_s);
    if (m_status < 200)
        return Estado::Lendo; // an interim reply: the real one follows on the same connection

    // Decided before the length fields are looked at: such a reply may announce a length whose
    // bytes never come, and waiting for them would not end until the connection closed.
    if (m_semCorpo || m_status == 204 || m_status == 304) {
        return completa();
    }

    QList<QByteArray> codificacoes;
    qint64 anunciado = -1;
    bool temComprimento = false;
    for (const auto &[nome, valor] : std::as_const(m_cabecalhos)) {
        if (nome.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            for (const QByteArray &codificacao : valor.split(','))
                codificacoes.append(semEspacos(codificacao).toLower());
        } else if (nome.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Several fields, or a list in one, must all say the same length.
            for (const QByteArray &parte : valor.split(',')) {
                // "5, 5" is taken as 5, while "5, 6" fails on its second part because it differs
                // from the length already noted.
                const qint64 n = comprimento(parte);
                if (n < 0 || (temComprimento && n != anunciado))
                    return invalida(u"Reply length unreadable"_s);
                anunciado = n;
                temComprimento = true;
            }
        }
    }
    codificacoes.removeAll(QByteArray("identity"));
    if (!codificacoes.isEmpty()) {
        // Only a single chunked coding can be undone here; "gzip, chunked" leaves two entries and
        // is refused.
        if (codificacoes.size() != 1 || codificacoes.first() != "chunked")
            return invalida(u"Reply in a transfer coding the client does not read: "_s
                            + QString::fromLatin1(codificacoes.join(", ")));
        m_fase = Fase::TamanhoDoPedaco; // chunked, whatever length it also announces
    } else if (temComprimento) {
        if (anunciado > maxCorpo)
            return invalida(u"Reply too large"_s);
        m_restante = anunciado;
        m_fase = Fase::CorpoComprimento;
    } else {
        m_fase = Fase::CorpoAteOFim;
    }
    return Estado::Lendo;
}

LeitorDeResposta::Estado LeitorDeResposta::avancar()
{
    while (m_estado == Estado::Lendo) {
        switch (m_fase) {
        case Fase::Cabeca: {
            // lerCabeca answers Lendo in three cases: the head is incomplete, an interim reply was
            // skipped, or the final head was read and a body follows. Only the first leaves phase,
            // pending bytes and status as they were, so comparing them tells whether to wait for
            // more bytes or go round again.
            const int antes = m_status;
            const Fase fase = m_fase;
            const qsizetype pendente = m_pendente.size();
            if (lerCabeca() != Estado::Lendo)
                return m_estado;
            if (m_fase == fase && m_pendente.size() == pendente && m_status == antes)
                return m_estado; // the head is not all here yet
            continue;
        }
        case Fase::CorpoComprimento:
            // An announced length of 0 completes at once, with no further bytes needed.
            return tomarRestante() ? completa() : m_estado;
        case Fase::CorpoAteOFim:
            // No length was announced to check beforehand, so the limit is tested on each arrival,
            // before the bytes are added.
            if (m_corpo.size() + m_pendente.size() > maxCorpo)
                return invalida(u"Reply too large"_s);
            m_corpo.append(m_pendente);
            m_pendente.clear();
            return m_estado;
        case Fase::TamanhoDoPedaco: {
            const qsizetype fim = m_pendente.indexOf('\n');
            if (fim < 0)
                return m_pendente.size() > maxLinhaDePedaco ? invalida(u"Chunk size unreadable"_s) : m_estado;
            // Anything after a semicolon is a chunk extension and is dropped: "1a;x=1" gives "1a",
            // which is 26 bytes.
            const QByteArray linha = semEspacos(m_pendente.left(fim).split(';').first());
            m_pendente.remove(0, fim + 1);
            bool ok = false;
            // Twelve hexadecimal digits are 48 bits, so neither the number nor its sum with the
            // body's size below can overflow. The conversion itself would accept a sign, hence the
            // separate test for one.
            const qint64 tamanho = linha.size() <= 12 ? linha.toLongLong(&ok, 16) : -1;
            if (!ok || tamanho < 0 || linha.startsWith('+') || linha.startsWith('-'))
                return invalida(u"Chunk size unreadable"_s);
            // Tested on the announced size, before any byte of the chunk is taken.
            if (m_corpo.size() + tamanho > maxCorpo)
                return invalida(u"Reply too large"_s);
            m_restante = tamanho;
            m_fase = tamanho == 0 ? Fase::Trailer : Fase::Pedaco;
            continue;
        }
        case Fase::Pedaco:
            if (!tomarRestante())
                return m_estado;
            m_fase = Fase::FimDoPedaco;
            continue;
        case Fase::FimDoPedaco:
            // The line break may arrive split between two reads, so nothing pending or a lone
            // carriage return means waiting, not failure.
            if (m_pendente.startsWith("\r\n"))
                m_pendente.remove(0, 2);
            else if (m_pendente.startsWith('\n'))
                m_pendente.remove(0, 1);
            else if (m_pendente.isEmpty() || m_pendente == "\r")
                return m_estado;
            else
                return invalida(u"Chunk longer than its size"_s);
            m_fase = Fase::TamanhoDoPedaco;
            continue;
        case Fase::Trailer: {
            const qsizetype fim = m_pendente.indexOf('\n');
            if (fim < 0)
                return m_pendente.size() > maxCabeca ? invalida(u"Reply trailer too long"_s) : m_estado;
            // Trimming removes the carriage return, so a line holding just "\r" counts as the
            // blank line that ends the reply.
            const bool vazia = semEspacos(m_pendente.left(fim)).isEmpty();
            m_pendente.remove(0, fim + 1);
            if (!vazia)
                continue; // a trailer field: nothing the client reads
            return completa();
        }
        case Fase::Fim:
            return m_estado;
        }
    }
    return m_estado;
}

ConexaoPropria::ConexaoPropria(QObject *dono, QUrl endereco, QByteArray pedido, bool semCorpo)
    : QObject(dono)
    , m_endereco(std::move(endereco))
    , m_pedido(std::move(pedido))
    , m_leitor(semCorpo)
{ }

void ConexaoPropria::abrir()
{
    const bool tls = m_endereco.scheme() == u"https";
    const QString host = m_endereco.host();
    const auto porta = quint16(m_endereco.port(tls ? 443 : 80));
    if (tls) {
        if (!QSslSocket::supportsSsl()) {
            terminar(FalhaDeConexao::SemTls, u"TLS is not available on this machine"_s);
            return;
        }
        auto *socket = new QSslSocket(this);
        m_socket = socket;
        // The handlers are connected before the connection is started, so that no signal it raises
        // is missed.
        ligar();
        // For TLS the request waits for encrypted, not connected: connected comes before the
        // handshake, when the channel is not yet protected.
        connect(socket, &QSslSocket::encrypted, this, &ConexaoPropria::conectada);
        socket->connectToHostEncrypted(host, porta);
    } else {
        m_socket = new QTcpSocket(this);
        ligar();
        connect(m_socket, &QAbstractSocket::connected, this, &ConexaoPropria::conectada);
        m_socket->connectToHost(host, porta);
    }
}

void ConexaoPropria::ligar()
{
    connect(m_socket, &QAbstractSocket::readyRead, this, &ConexaoPropria::chegou);
    connect(m_socket, &QAbstractSocket::disconnected, this, &ConexaoPropria::caiu);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &ConexaoPropria::erro);
}

void ConexaoPropria::conectada()
{
    if (m_terminada)
        return;
    // From here on the request may reach the server, whatever happens next: it is never written again.
    m_resultado.pedidoSaiu = true;
    if (m_socket->write(m_pedido) != m_pedido.size())
        terminar(FalhaDeConexao::Rede, m_socket->errorString());
}

void ConexaoPropria::chegou()
{
    if (m_terminada)
        return;
    const QByteArray bytes = m_socket->readAll();
    // Lendo leaves the socket open for the next readyRead.
    switch (m_leitor.receber(bytes)) {
    case LeitorDeResposta::Estado::Completa:
        terminar();
        break;
    case LeitorDeResposta::Estado::Invalida:
        terminar(m_leitor.tipoDeFalha(), m_leitor.falha());
        break;
    case LeitorDeResposta::Estado::Lendo:
        break;
    }
}

void ConexaoPropria::caiu()
{
    // A close by the server may arrive twice, as RemoteHostClosedError through erro and as
    // disconnected. Whichever comes first ends the exchange and the other stops here.
    if (m_terminada)
        return;
    chegou(); // what the server wrote before it closed
    if (m_terminada)
        return;
    if (!m_resultado.pedidoSaiu) {
        terminar(FalhaDeConexao::SemResposta, u"Connection closed before the request went out"_s);
        return;
    }
    // Only now may a body without an announced length count as whole; the reader decides by the
    // phase it had reached.
    if (m_leitor.fimDaConexao() == LeitorDeResposta::Estado::Completa)
        terminar();
    else
        terminar(m_leitor.tipoDeFalha(), m_leitor.falha());
}

void ConexaoPropria::erro(QAbstractSocket::SocketError erro)
{
    if (m_terminada)
        return;
    switch (erro) {
    case QAbstractSocket::RemoteHostClosedError:
        caiu();
        return;
    case QAbstractSocket::ConnectionRefusedError:
        terminar(FalhaDeConexao::Recusada, u"Connection refused"_s);
        return;
    case QAbstractSocket::HostNotFoundError:
        terminar(FalhaDeConexao::ServidorNaoEncontrado, u"Host %1 not found"_s.arg(m_endereco.host()));
        return;
    // fimDaConexao is not called on this path: a body that runs to the close has no proven end
    // when the connection broke for another reason, so it is reported as a failure.
    default:
        chegou(); // a reply read whole before the connection failed stands
        if (!m_terminada)
            terminar(FalhaDeConexao::Rede, m_socket->errorString());
    }
}

void ConexaoPropria::terminar()
{
    if (m_leitor.estado() != LeitorDeResposta::Estado::Completa) {
        terminar(FalhaDeConexao::Rede, u"Connection failed"_s);
        return;
    }
    m_resultado.respondida = true;
    m_resultado.status = m_leitor.status();
    m_resultado.cabecalhos = m_leitor.cabecalhos();
    m_resultado.corpo = m_leitor.corpo();
    fechar();
}

void ConexaoPropria::terminar(FalhaDeConexao tipo, QString falha)
{
    // respondida stays false, and pedidoSaiu keeps what conectada set, so the caller can still
    // tell whether the request may have reached the server.
    m_resultado.tipoDeFalha = tipo;
    m_resultado.falha = falha.isEmpty() ? u"Connection failed"_s : std::move(falha);
    fechar();
}

void ConexaoPropria::fechar()
{
    // The order matters. The flag goes first, and the socket's signals are cut before abort, which
    // can raise disconnected at once and would lead back into caiu. terminou comes last, when
    // m_resultado is already filled in for the coroutine that waits on it.
    m_terminada = true;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    Q_EMIT terminou();
}

QCoro::Task<TrocaHttp> trocarNumaConexaoPropria(QObject *dono, QUrl endereco, QByteArray pedido, bool semCorpo)
{
    const QPointer<ConexaoPropria> conexao = new ConexaoPropria(dono, std::move(endereco), std::move(pedido), semCorpo);
    // Let go once control is back in the event loop: the socket may be inside one of its own signals. The
    // owner may have taken it already.
    const auto soltar = qScopeGuard([&conexao] {
        if (conexao)
            conexao->deleteLater();
    });
    conexao->abrir();
    // abrir can finish on the spot, for instance when TLS is unavailable. terminou has then
    // already been emitted, and waiting for it would never end.
    if (!conexao->terminada())
        co_await qCoro(conexao.data(), &ConexaoPropria::terminou);
    co_return conexao->resultado();
}

} // namespace dromik
