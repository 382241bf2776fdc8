/*
 * Reads facts about the machine and times a request to each configured service, giving the results
 * as a list model. iniciar reads the device at once and then starts doIniciar in the background,
 * which calls medir for one address after another and turns each result into a row through linha.
 * A call to iniciar during a round begins a newer one, and m_rodada tells them apart so that only
 * the latest delivers its rows and lowers the checking flag. Rows are replaced together at the end
 * of a round.
 */
#include "device_info_model.h"

#include "environment/flavor_config.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QSysInfo>
#include <QThread>

#include <chrono>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

struct Dispositivo {
    QString computador;
    int nucleos = 0;
    qint64 memoriaMb = 0;
};

// All or nothing: sysconf gives -1 when it cannot tell, and then no part of the device is
// reported, not even the host name. On platforms other than Unix the answer is always empty.
std::optional<Dispositivo> lerDispositivo()
{
#ifdef Q_OS_UNIX
    const long paginas = sysconf(_SC_PHYS_PAGES);
    const long tamanhoPagina = sysconf(_SC_PAGESIZE);
    if (paginas <= 0 || tamanhoPagina <= 0)
        return std::nullopt;
    // Widening to 64 bits before multiplying keeps the byte count from overflowing where long has
    // 32 bits. For example 2097152 pages of 4096 bytes are 8589934592 bytes, which gives 8192 MB.
    return Dispositivo{QSysInfo::machineHostName(), QThread::idealThreadCount(),
                       qint64(paginas) * tamanhoPagina / (1024 * 1024)};
#else
    return std::nullopt;
#endif
}

// Read once for the life of the process; before the configuration exists there is nothing to keep.
Api::Enderecos enderecosDaConfiguracao()
{
    static std::optional<Api::Enderecos> lidos;
    if (!lidos && FlavorConfig::instance())
        lidos = FlavorConfig::instance()->values.urls();
    return lidos.value_or(Api::Enderecos{});
}

// A steady clock does not jump when the system time is set. Its starting point is arbitrary, so
// only the difference between two readings means something.
qint64 agoraEmMicrossegundos()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Not the common headers: the checks send a bearer token.
Cabecalhos cabecalhosDaVerificacao(const Api &api)
{
    return api.cabecalhos(Cabecalho::Bearer);
}

} // namespace

DeviceInfoModel::DeviceInfoModel(QObject *parent)
    : DeviceInfoModel(Servicos::doProcesso(), enderecosDaConfiguracao(), agoraEmMicrossegundos, parent)
{ }

// Takes the addresses and the clock from outside, so the timing can run on any clock that counts
// in microseconds. Nothing is read or requested until iniciar is called.
DeviceInfoModel::DeviceInfoModel(const Servicos &servicos, Api::Enderecos enderecos, Relogio relogio, QObject *parent)
    : QAbstractListModel(parent)
    , m_api(servicos.cliente())
    , m_enderecos(std::move(enderecos))
    , m_relogio(std::move(relogio))
{ }

QString DeviceInfoModel::flavorName() const
{
    return FlavorConfig::instance() ? FlavorConfig::instance()->name : QString();
}

// Follows whether assertions are compiled out (NDEBUG), independently of the flavor.
QString DeviceInfoModel::buildMode()
{
#ifdef NDEBUG
    return u"RELEASE"_s;
#else
    return u"DEBUG"_s;
#endif
}

void DeviceInfoModel::iniciar()
{
    const std::optional<Dispositivo> dispositivo = lerDispositivo();
    m_deviceAvailable = dispositivo.has_value();
    if (dispositivo) {
        m_computerName = dispositivo->computador;
        m_processorCores = dispositivo->nucleos;
        // The amount is held in 64 bits and the member is an int, so a larger value is capped
        // instead of wrapping round.
        m_memoryMegabytes = int(qMin<qint64>(dispositivo->memoriaMb, std::numeric_limits<int>::max()));
    }
    // Emitted on failure too, so the view learns that the device is not available.
    Q_EMIT deviceChanged();
    // The checks belong to the device part: without the device there is nothing to show them in.
    if (!dispositivo) {
        qCWarning(lcDeviceInfo) << "the device information could not be read";
        return;
    }
    // A call during a running round finds the flag already up and does not signal it again, but it
    // still starts a new round below.
    if (!m_checking) {
        m_checking = true;
        Q_EMIT checkingChanged();
    }
    // The task checks the model is still there after every wait. However the latest round ends, its end
    // clears the flag; a round replaced by a newer one leaves it to that one.
    const quint64 rodada = m_rodada.avancar();
    lancarEmSegundoPlano(
        this, u"service checks"_s, [this] { return doIniciar(); },
        [this, rodada] {
            // If round 1 is running and round 2 starts, the end of round 1 finds the value 2 and
            // leaves the flag up; the end of round 2 finds its own number and clears it.
            if (m_rodada.valor() == rodada && m_checking) {
                m_checking = false;
                Q_EMIT checkingChanged();
            }
        });
}

QCoro::Task<> DeviceInfoModel::doIniciar()
{
    // Started at once by iniciar: the round read here is the one it began.
    const EntregaAoDono entrega(this, lcDeviceInfo, u"service checks"_s, m_rodada, u"a newer round of checks runs"_s);
    // Copies for the whole round: the model may be gone while a check is waiting, so the arguments
    // of the next check do not depend on its members.
    Api *const api = &m_api;
    const Relogio relogio = m_relogio;
    const Api::Enderecos e = m_enderecos;

    QList<Linha> linhas;
    const QString caminhoLogin = u"/swagger/index.html"_s;
    // An empty result means the round must stop, because the model is gone or a newer round has
    // begun. A failed check is not empty: it comes back as a Medida without success and still gets
    // its row.
    const std::optional<Medida> login = co_await entrega(medir(api, relogio, e.loginUrl, caminhoLogin));
    if (!login)
        co_return;
    linhas << linha(tr3(u"Conexão de Login"_s, u"Conexión de Inicio de Sesión"_s, u"Login Connection"_s), *login,
                    textosDoDromik().errorLabel());

    // The login service is checked a second time here, by its address.
    const QStringList bases{e.wmsCadastroRead,    e.wmsEmbarqueRead, e.wmsEmbarqueCrud, e.wmsRecebimentoRead,
                            e.wmsRecebimentoCrud, e.loginUrl,        e.planejadorUrl,   e.agendamentoUrl};
    // The checks run one after another, so they do not compete with each other for the connection,
    // and a round lasts as long as all its requests together. With the login row above, a full
    // round gives nine rows.
    for (const QString &base : bases) {
        const QString caminho = u"/swagger"_s;
        const std::optional<Medida> medida = co_await entrega(medir(api, relogio, base, caminho));
        if (!medida)
            co_return;
        linhas << linha(rotuloDoEndereco(base), *medida, u"Erro"_s);
    }

    // All rows at once: the previous round's stay on screen until now.
    beginResetModel();
    // The rows may change only between the begin and end of the reset, or attached views would
    // hold indexes into a list that has been replaced.
    m_linhas = std::move(linhas);
    endResetModel();
}

// The clock and the strings are taken by value so that they live in the coroutine across the wait;
// the Api is only pointed to and must outlive the call. Standard exceptions end here as a failed
// measure, so one unreachable service does not break the round.
QCoro::Task<DeviceInfoModel::Medida> DeviceInfoModel::medir(Api *api, Relogio relogio, QString base, QString caminho)
{
    const QString endereco = base + caminho;
    try {
        // Each request opens a connection of its own, so the time includes opening it.
        const ClienteHttp cliente;
        Requisicao requisicao{.verbo = "GET", .base = base, .caminho = caminho};
        requisicao.cabecalhos = cabecalhosDaVerificacao(*api);
        // The request and its headers are ready before the clock is read, so preparing them is not
        // counted.
        const qint64 inicio = relogio();
        const RespostaHttp resposta = co_await cliente.enviar(std::move(requisicao));
        const qint64 fim = relogio();
        // Only 200 counts as success; another status, even 204, is logged and reported as a
        // failure.
        if (resposta.status != 200) {
            qCWarning(lcDeviceInfo).noquote()
                << "check of" << endereco
                << "failed:" << (resposta.temResposta() ? QString::number(resposta.status) : resposta.detalheFalha);
            co_return Medida{};
        }
        // Microseconds become whole milliseconds by dropping the rest: 1999 gives 1, and anything
        // under 1000 gives 0.
        co_return Medida{.sucesso = true, .milissegundos = (fim - inicio) / 1000};
    } catch (const std::exception &error) {
        qCWarning(lcDeviceInfo).noquote() << "check of" << endereco << "failed:" << error.what();
    }
    co_return Medida{};
}

// A failed check has no usable time, so it is coloured as the longest possible one, which lands on
// the last colour of corDoTempo.
DeviceInfoModel::Linha DeviceInfoModel::linha(QString rotulo, const Medida &medida, const QString &textoDeErro)
{
    if (!medida.sucesso)
        return Linha{std::move(rotulo), textoDeErro, corDoTempo(std::numeric_limits<qint64>::max()), false};
    return Linha{std::move(rotulo), u"OK - %1ms"_s.arg(medida.milissegundos), corDoTempo(medida.milissegundos), true};
}

// Each limit belongs to the next step: 149 gets the first colour, 150 the second, 1499 the fifth
// and 1500 the last. The tests rely on running from the smallest limit to the largest.
QColor DeviceInfoModel::corDoTempo(qint64 milliseconds)
{
    if (milliseconds < 150)
        return QColor::fromRgba(0xFF4CAF50);
    if (milliseconds < 300)
        return QColor::fromRgba(0xFFFFEB3B);
    if (milliseconds < 500)
        return QColor::fromRgba(0xFFFF9800);
    if (milliseconds < 1000)
        return QColor::fromRgba(0xFFF44336);
    if (milliseconds < 1500)
        return QColor::fromRgba(0xFFC62828);
    return QColor::fromRgba(0xFFB71C1C);
}

QString DeviceInfoModel::rotuloDoEndereco(const QString &endereco)
{
    QString rotulo = endereco;
    rotulo.remove(u':').remove(u'/');
    return rotulo;
}

// The list is flat, so a valid parent, which is a row, has no children.
int DeviceInfoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_linhas.size());
}

QVariant DeviceInfoModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index that is invalid, out of range or from another model, so the at() below
    // stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Linha &l = m_linhas.at(index.row());
    switch (role) {
    case LabelRole:
        return l.rotulo;
    case ResultTextRole:
        return l.texto;
    case ResultColorRole:
        return l.cor;
    case SucceededRole:
        return l.sucesso;
    default:
        return {};
    }
}

// Delegates refer to the roles by these names, so renaming one breaks its bindings in the view.
QHash<int, QByteArray> DeviceInfoModel::roleNames() const
{
    return {{LabelRole, "label"},
            {ResultTextRole, "resultText"},
            {ResultColorRole, "resultColor"},
            {SucceededRole, "succeeded"}};
}

} // namespace dromik

#include "moc_device_info_model.cpp"
