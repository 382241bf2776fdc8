/*
 * Holds the state shared by the labour screens: the mode, the busy runner, and the search,
 * request, in-use and edit objects, which are its children. One instance serves the whole process
 * and is handed to QML by create. A change of mode may empty the fields, and EstadosDeTela::limpos
 * resets everything through reiniciar. The date and time pickers open a dialog through the UI port
 * and turn its text answer into an optional value.
 */
#include "mao_de_obra_model.h"

#include "components/carga_e_envio/estados_de_tela.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"

#include <QJSEngine>
#include <QMetaEnum>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoData(u"qrc:/Dromik/MaoDeObra/DataInicioDialog.qml"_s);
const QUrl dialogoHora(u"qrc:/Dromik/MaoDeObra/HoraInicioDialog.qml"_s);

QString textoCancelar()
{
    return tr3(u"CANCELAR"_s, u"CANCELAR"_s, u"CANCEL"_s);
}

} // namespace

MaoDeObraModel::MaoDeObraModel(const Servicos &servicos, std::unique_ptr<Temporizador> pausa, QObject *parent)
    : QObject(parent)
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    , m_busca(new MaoDeObraBusca(servicos.cliente(), std::move(pausa), this))
    , m_emUso(new MaoDeObraEmUso(servicos.cliente(), this))
    , m_solicitacao(new MaoDeObraSolicitacao(servicos.cliente(), servicos.ui, this))
    , m_edicao(new MaoDeObraEdicao(servicos.cliente(), servicos.ui, this))
{
    // processando reads its value from the runner, so the runner's signal is passed on as this
    // object's own.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &MaoDeObraModel::processandoChanged);

    // The next clerk never sees the last one's worker, R.E or choices.
    if (servicos.estados)
        connect(servicos.estados, &EstadosDeTela::limpos, this, &MaoDeObraModel::reiniciar);
}

MaoDeObraModel::~MaoDeObraModel() = default;

MaoDeObraModel *MaoDeObraModel::instance()
{
    // Never dropped: the mode and the choices outlive every visit of the labour page.
    static MaoDeObraModel *const modelo
        = new MaoDeObraModel(Servicos::doProcesso(), std::make_unique<TemporizadorQt>());
    return modelo;
}

MaoDeObraModel *MaoDeObraModel::create(QQmlEngine *, QJSEngine *)
{
    MaoDeObraModel *modelo = instance();
    // Without this the QML engine would take ownership and delete the object along with itself,
    // leaving instance() with a dangling pointer.
    QJSEngine::setObjectOwnership(modelo, QJSEngine::CppOwnership);
    return modelo;
}

QString MaoDeObraModel::texto(MAODEOBRAMODOS modo)
{
    // Prefixes the enumerator's name, so ESCOLHA gives "MAODEOBRAMODOS.ESCOLHA".
    return u"MAODEOBRAMODOS."_s + QLatin1StringView(QMetaEnum::fromType<MAODEOBRAMODOS>().valueToKey(modo));
}

bool MaoDeObraModel::processando() const
{
    return m_acao->ocupada();
}

void MaoDeObraModel::setMaoDeObraModo(MAODEOBRAMODOS modo)
{
    m_modo = modo;
    // The mode is already set here, so listeners woken by the signal in limparCampos see the new
    // one. This path emits changed twice.
    if (modo == ESCOLHA)
        limparCampos();
    Q_EMIT changed();
}

void MaoDeObraModel::limparCampos()
{
    // Unlike reiniciar, this doesn't advance m_sessao, so an abrirColaboradores under way still
    // completes.
    m_solicitacao->limpar();
    m_emUso->limpar();
    m_edicao->fimEdicao();
    Q_EMIT changed();
}

void MaoDeObraModel::reiniciar()
{
    // Advanced first, so that a pending abrirColaboradores stops at its guard and can't switch the
    // mode away from ESCOLHA afterwards.
    m_sessao.avancar();
    m_busca->reiniciar();
    m_solicitacao->reiniciar();
    m_emUso->reiniciar();
    m_edicao->reiniciar();
    m_modo = ESCOLHA;
    Q_EMIT changed();
}

void MaoDeObraModel::abrirColaboradores()
{
    // The lambda is itself a coroutine and its captures live in the closure, which must therefore
    // stay alive until the task ends.
    m_acao->executar(u"getListaMaoDeObraUso"_s, [this, emUso = m_emUso]() -> QCoro::Task<> {
        const GuardaResposta guarda(this, &m_sessao);
        co_await emUso->getListaMaoDeObraUso();
        if (!guarda)
            co_return;
        // Reached after a failed load as well, since the await gives no outcome. The failure is
        // told by the list's carga.
        setMaoDeObraModo(COLABORADORES);
        Q_EMIT colaboradoresAbertos();
    });
}

QCoro::Task<std::optional<QDate>> MaoDeObraModel::showDatePickerCustom(QString titulo)
{
    if (!m_ui)
        co_return std::nullopt;
    // The calendar has no year 0: the first day is 1 January of the year 1.
    QVariantMap propriedades{{u"inicial"_s, m_agora().date()},
                             {u"anoMinimo"_s, 1},
                             {u"anoMaximo"_s, 5000},
                             {u"textoCancelar"_s, textoCancelar()}};
    if (!titulo.isEmpty())
        propriedades.insert(u"titulo"_s, titulo);
    const QVariant escolhida = co_await m_ui->abrirDialogo(dialogoData, propriedades);
    // An answer that isn't a date, such as an empty one, fails to parse and becomes nullopt.
    const QDate data = QDate::fromString(escolhida.toString(), u"yyyy-MM-dd"_s);
    if (!data.isValid())
        co_return std::nullopt;
    co_return data;
}

QTime MaoDeObraModel::horaInicialDoCampo(const QString &campo, const QTime &agora)
{
    if (campo.isEmpty())
        return agora;
    // "07:04" opens the picker at 07:04, while an impossible time such as "25:00" falls back to
    // agora.
    const QTime lida = QTime::fromString(campo, u"HH:mm"_s);
    return lida.isValid() ? lida : agora;
}

QCoro::Task<std::optional<QTime>> MaoDeObraModel::showTimePickerCustom(QString campo, QString titulo)
{
    if (!m_ui)
        co_return std::nullopt;
    const QTime inicial = horaInicialDoCampo(campo, m_agora().time());
    QVariantMap propriedades{
        {u"hora"_s, inicial.hour()}, {u"minuto"_s, inicial.minute()}, {u"textoCancelar"_s, textoCancelar()}};
    if (!titulo.isEmpty())
        propriedades.insert(u"titulo"_s, titulo);
    const QVariant escolhida = co_await m_ui->abrirDialogo(dialogoHora, propriedades);
    // Parsed in the same "HH:mm" form as the fields, and text that is no time gives nullopt, which
    // callers take as no change.
    const QTime hora = QTime::fromString(escolhida.toString(), u"HH:mm"_s);
    if (!hora.isValid())
        co_return std::nullopt;
    co_return hora;
}

} // namespace dromik

#include "moc_mao_de_obra_model.cpp"
