#include "mao_de_obra_model.h"

#include "api/api.h"
#include "api/api_pessoas.h"
#include "api/api_relatorios.h"
#include "api/leitura_resposta.h"
#include "class/sessao_usuario.h"
#include "components/estados_de_tela.h"
#include "components/ui_port.h"
#include "escolhas_mao_de_obra.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/propriedade.h"

#include <QJSEngine>
#include <QMetaEnum>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoData(u"qrc:/Dromik/MaoDeObra/DataInicioDialog.qml"_s);
const QUrl dialogoHora(u"qrc:/Dromik/MaoDeObra/HoraInicioDialog.qml"_s);

EntradaDropdown descreverEquipe(const EquipeModel &equipe)
{
    return EntradaDropdown{.chave = QString::number(equipe.id.value_or(0)), .titulo = equipe.nome.value_or(QString())};
}

QString textoCancelar()
{
    return tr3(u"CANCELAR"_s, u"CANCELAR"_s, u"CANCEL"_s);
}

} // namespace

MaoDeObraModel::MaoDeObraModel(const Servicos &servicos, std::unique_ptr<Temporizador> pausa, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_usuario(servicos.sessao)
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    , m_pausa(std::move(pausa))
    , m_solicitantes(this)
    , m_cedentes(this)
    , m_equipes(this)
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &MaoDeObraModel::processandoChanged);

    m_solicitantes.setDescricao(mao_de_obra::descreverUa);
    m_cedentes.setDescricao(mao_de_obra::descreverUa);
    m_equipes.setDescricao(descreverEquipe);
    m_solicitantes.setCarregador([this](QString busca, qsizetype) { return carregarUas(std::move(busca), false); });
    m_cedentes.setCarregador([this](QString busca, qsizetype) { return carregarUas(std::move(busca), true); });
    m_equipes.setCarregador([this](QString busca, qsizetype) { return carregarEquipes(std::move(busca)); });
    const auto avisar = [this](const auto &) { Q_EMIT changed(); };
    m_solicitantes.setAoEscolher(avisar);
    m_cedentes.setAoEscolher(avisar);
    m_equipes.setAoEscolher(avisar);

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
    QJSEngine::setObjectOwnership(modelo, QJSEngine::CppOwnership);
    return modelo;
}

QString MaoDeObraModel::texto(MAODEOBRAMODOS modo)
{
    return u"MAODEOBRAMODOS."_s + QLatin1StringView(QMetaEnum::fromType<MAODEOBRAMODOS>().valueToKey(modo));
}

bool MaoDeObraModel::processando() const
{
    return m_acao->ocupada();
}

qint64 MaoDeObraModel::idEquipe() const
{
    const std::optional<EquipeModel> escolhida = equipe();
    return escolhida ? escolhida->id.value_or(0) : 0;
}

void MaoDeObraModel::setMaoDeObraModo(MAODEOBRAMODOS modo)
{
    m_modo = modo;
    if (modo == ESCOLHA)
        limparCampos();
    Q_EMIT changed();
}

void MaoDeObraModel::limparFormulario()
{
    m_re.clear();
    m_colaborador.reset();
    m_solicitantes.limparEscolha();
    m_cedentes.limparEscolha();
    m_equipes.limparEscolha();
    m_dataInicio.clear();
    m_horaInicio.clear();
}

void MaoDeObraModel::limparCampos()
{
    limparFormulario();
    m_emUso.clear();
    fimEdicao();
    Q_EMIT changed();
}

void MaoDeObraModel::reiniciar()
{
    m_sessao.avancar();
    m_pausa->parar();
    m_textoBusca.clear();
    m_resultados.clear();
    setOpcoes({});
    m_modo = ESCOLHA;
    limparCampos();
}

void MaoDeObraModel::setReText(const QString &re)
{
    definirPropriedade(this, m_re, re, &MaoDeObraModel::changed);
}

void MaoDeObraModel::wrapperFunction(const ColaboradorMaoDeObra &colaborador)
{
    setReText(colaborador.re);
    m_colaborador = colaborador;
    m_solicitantes.limparEscolha();
    m_cedentes.limparEscolha();
    Q_EMIT changed();
}

void MaoDeObraModel::setDataInicio(const QString &data)
{
    definirPropriedade(this, m_dataInicio, data, &MaoDeObraModel::changed);
}

void MaoDeObraModel::setHoraInicio(const QString &hora)
{
    definirPropriedade(this, m_horaInicio, hora, &MaoDeObraModel::changed);
}

void MaoDeObraModel::setOpcoes(QStringList opcoes)
{
    definirPropriedade(this, m_opcoes, std::move(opcoes), &MaoDeObraModel::opcoesChanged);
}

void MaoDeObraModel::textoBuscaMudou(const QString &texto)
{
    if (texto.trimmed().isEmpty()) {
        // An earlier text's lookup still waiting would fill a blank field.
        m_textoBusca = texto;
        m_pausa->parar();
        setOpcoes({});
        return;
    }
    m_textoBusca = texto;
    QStringList anteriores;
    for (const ColaboradorMaoDeObra &c : std::as_const(m_resultados))
        anteriores << c.re;
    setOpcoes(anteriores);
    m_pausa->iniciar(pausaDaBusca, [this, texto] {
        if (m_textoBusca == texto)
            lancarEmSegundoPlano(this, u"GetAllMaoDeObraBtCPFRE"_s, [this, texto] { return buscar(texto); });
        // Once, after the pause; last, as the timer may drop this very handler.
        m_pausa->parar();
    });
}

QCoro::Task<> MaoDeObraModel::buscar(QString texto)
{
    const GuardaResposta guarda(this, &m_sessao);
    QList<ColaboradorMaoDeObra> achados = co_await m_api.relatorios().GetAllMaoDeObraBtCPFRE(texto);
    // Only the answer to the text still in the field is kept.
    if (!guarda || m_textoBusca != texto)
        co_return;
    m_resultados = std::move(achados);
    QStringList res;
    for (const ColaboradorMaoDeObra &c : std::as_const(m_resultados))
        res << c.re;
    setOpcoes(res);
}

void MaoDeObraModel::escolherOpcao(int indice)
{
    if (indice < 0 || indice >= m_resultados.size())
        return;
    wrapperFunction(m_resultados.at(indice));
}

QCoro::Task<QList<UaMaoDeObraModel>> MaoDeObraModel::carregarUas(QString busca, bool doColaborador)
{
    const GuardaResposta guarda(this);
    const QList<UaMaoDeObraModel> todas = co_await m_api.relatorios().GetAllUAMaoDeObra();
    if (!guarda)
        co_return {};
    // The provider is the worker's own UA, the requester any other; neither offers the other's choice.
    const QString uaDoColaborador = m_colaborador ? m_colaborador->uanome : QString();
    const std::optional<UaMaoDeObraModel> outra = doColaborador ? uaSolicitante() : uaCedente();
    const qint64 idOutra = outra ? outra->id : 0;
    const QString procurado = busca.toUpper();
    QList<UaMaoDeObraModel> mostradas;
    for (const UaMaoDeObraModel &ua : todas) {
        if ((ua.nome == uaDoColaborador) != doColaborador)
            continue;
        if (ua.id != idOutra && ua.nome.contains(procurado))
            mostradas << ua;
    }
    co_return mostradas;
}

QCoro::Task<QList<EquipeModel>> MaoDeObraModel::carregarEquipes(QString busca)
{
    const QList<EquipeModel> todas = co_await m_api.pessoas().GetAllEquipes();
    const QString procurado = busca.toUpper();
    QList<EquipeModel> mostradas;
    for (const EquipeModel &equipe : todas) {
        if (!equipe.nome || equipe.nome->contains(procurado))
            mostradas << equipe;
    }
    co_return mostradas;
}

QCoro::Task<> MaoDeObraModel::getListaMaoDeObraUso()
{
    const GuardaResposta guarda(this, &m_sessao);
    QList<ColaboradorMaoDeObra> lista = co_await m_api.relatorios().listaMaoDeObra();
    if (!guarda)
        co_return;
    m_emUso = std::move(lista);
    Q_EMIT changed();
}

void MaoDeObraModel::abrirColaboradores()
{
    m_acao->executar(u"getListaMaoDeObraUso"_s, [this]() -> QCoro::Task<> {
        const GuardaResposta guarda(this, &m_sessao);
        co_await getListaMaoDeObraUso();
        if (!guarda)
            co_return;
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
    const QDate data = QDate::fromString(escolhida.toString(), u"yyyy-MM-dd"_s);
    if (!data.isValid())
        co_return std::nullopt;
    co_return data;
}

QTime MaoDeObraModel::horaInicialDoCampo(const QString &campo, const QTime &agora)
{
    if (campo.isEmpty())
        return agora;
    const QTime lida(campo.left(2).toInt(), campo.mid(3, 2).toInt());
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
    const QTime hora = QTime::fromString(escolhida.toString(), u"HH:mm"_s);
    if (!hora.isValid())
        co_return std::nullopt;
    co_return hora;
}

void MaoDeObraModel::escolherDataInicio()
{
    lancarEmSegundoPlano(this, u"showDatePickerCustom"_s, [this] { return escolherData(); });
}

void MaoDeObraModel::escolherHoraInicio()
{
    lancarEmSegundoPlano(this, u"showTimePickerCustom"_s, [this] { return escolherHora(); });
}

QCoro::Task<> MaoDeObraModel::escolherData()
{
    const GuardaResposta guarda(this, &m_sessao);
    const std::optional<QDate> data = co_await showDatePickerCustom();
    if (guarda && data)
        setDataInicio(data->toString(u"yyyy-MM-dd"_s));
}

QCoro::Task<> MaoDeObraModel::escolherHora()
{
    const GuardaResposta guarda(this, &m_sessao);
    const std::optional<QTime> hora = co_await showTimePickerCustom(m_horaInicio);
    if (guarda && hora)
        setHoraInicio(hora->toString(u"HH:mm"_s));
}

void MaoDeObraModel::confirmar(const QString &textoDoCampo)
{
    if (processando())
        return;
    // A complete R.E typed without choosing its option counts when the last lookup found it once.
    const QString digitado = textoDoCampo.trimmed();
    if (!m_colaborador && !digitado.isEmpty()) {
        const auto iguais = std::count_if(m_resultados.cbegin(), m_resultados.cend(),
                                          [&](const ColaboradorMaoDeObra &c) { return c.re == digitado; });
        if (iguais == 1)
            wrapperFunction(*std::find_if(m_resultados.cbegin(), m_resultados.cend(),
                                          [&](const ColaboradorMaoDeObra &c) { return c.re == digitado; }));
    }
    m_acao->executar(u"solicitarMaoDeObra"_s, [this] { return confirmOnTap(); });
}

QString MaoDeObraModel::horario(const QString &data, const QString &hora)
{
    const QDate dia(data.left(4).toInt(), data.mid(5, 2).toInt(), data.mid(8, 2).toInt());
    const QTime inicio(hora.left(2).toInt(), hora.mid(3, 2).toInt());
    return QDateTime(dia, inicio).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

QCoro::Task<> MaoDeObraModel::confirmOnTap()
{
    const auto recusar = [this](const QString &texto) {
        if (m_ui)
            m_ui->toastFalha(texto, duracaoToast);
        Q_EMIT changed();
    };
    if (m_re.isEmpty())
        co_return recusar(
            tr3(u"Preencha o campo de R.E./CPF"_s, u"Complete el campo R.E./CPF"_s, u"Fill in the R.E./CPF field"_s));
    if (!uaSolicitante())
        co_return recusar(tr3(u"Preencha o campo de Solicitante"_s, u"Complete el campo Solicitante"_s,
                              u"Fill in the Requester field"_s));
    if (!uaCedente())
        co_return recusar(
            tr3(u"Preencha o campo de Cedente"_s, u"Complete el campo Cedente"_s, u"Fill in the Provider field"_s));
    if (idEquipe() == 0)
        co_return recusar(
            tr3(u"Preencha o campo de Equipe"_s, u"Complete el campo Equipo"_s, u"Fill in the Team field"_s));
    if (m_dataInicio.isEmpty())
        co_return recusar(
            tr3(u"Selecione uma data inicial."_s, u"Seleccione una fecha de inicio."_s, u"Select a start date."_s));
    if (m_horaInicio.isEmpty())
        co_return recusar(
            tr3(u"Selecione um horário inicial."_s, u"Seleccione una hora de inicio."_s, u"Select a start time."_s));

    const GuardaResposta guarda(this, &m_sessao);
    const Corpo resposta = co_await m_api.relatorios().solicitarMaoDeObra(
        m_re, horario(m_dataInicio, m_horaInicio), uaSolicitante()->id, uaCedente()->id, idEquipe());
    if (!guarda)
        co_return;
    const QString texto = resposta::formaTexto(resposta);
    if (texto != u"OK") {
        recusar(texto);
        co_return;
    }
    if (m_ui)
        m_ui->toastSucesso(tr3(u"R.E/CPF cadastrado com sucesso!"_s, u"¡R.E/CPF registrado con éxito!"_s,
                               u"R.E/CPF registered successfully!"_s),
                           duracaoToast);
    limparFormulario();
    Q_EMIT formularioLimpo();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_mao_de_obra_model.cpp"
