/*
 * Holds what the damage report models have in common: three catalogue pickers whose choices are
 * copied into member records, and the sending of a report. Choices arrive through the setters,
 * which emit changed(), and novaAvaria() gathers their ids with the user name and the moment.
 * enviar() sends through enviarPor(), which stays tied to this object, while enviarSemTela() is
 * static and takes what it needs as arguments, so it can finish after the object is gone. Both
 * routes meet in respostaDe(), which turns an exception into an answer text, and in contar(),
 * which tells the outcome.
 */
#include "avaria_base.h"

#include "api/api.h"
#include "api/api_produto.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"
#include "utils/iso_date_time.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcAvaria, "dromik.avaria")

namespace {

constexpr int duracaoSucessoMs = 4000;

} // namespace

AvariaBase::AvariaBase(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_processando(new AcaoOcupada(this))
    , m_sessao(servicos.sessao)
    , m_agora([] { return QDateTime::currentDateTime(); })
    , m_conformidades(this)
    , m_responsaveis(this)
    , m_niveis(this)
    , m_nivel{.id = 0, .descricao = QString(), .useradd = QString(), .dtadd = QString()}
{
    // The `processando` property notifies through changed(), so a change of the busy flag has to
    // be passed on here or its bindings would keep the old value.
    connect(m_processando, &AcaoOcupada::ocupadaChanged, this, &AvariaBase::changed);

    montarCatalogo(m_conformidades, carregadorDe(m_api, &Api::produto, &ApiProduto::CarregarTipoNaoConformidade),
                   [this](const TipoNaoConformidade &c) { setSelectedConformidade(c); });
    m_conformidades.escolher(m_conformidade); // this field shows the model's choice from the start
    montarCatalogo(m_responsaveis, carregadorDe(m_api, &Api::produto, &ApiProduto::CarregarResponsavelAvaria),
                   [this](const ResponsavelAvaria &r) { setSelectedResponsavelAvaria(r); });
    montarCatalogo(m_niveis, carregadorDe(m_api, &Api::produto, &ApiProduto::CarregarNivelAvaria),
                   [this](const TipoNivelAvaria &n) { setSelectedTipoNivelAvaria(n); });
}

QString AvariaBase::tituloFalha()
{
    return tr3(u"Falha ao Registrar Avaria"_s, u"Fallo al Registrar Avería"_s, u"Failed to Register Damage"_s);
}

QString AvariaBase::textoFormIncompleto()
{
    return tr3(u"Preencha todos os dados antes de confirmar avaria"_s,
               u"Complete todos los datos antes de confirmar la avería"_s,
               u"Fill in all data before confirming damage"_s);
}

bool AvariaBase::processando() const
{
    return m_processando->ocupada();
}

void AvariaBase::setSelectedConformidade(const TipoNaoConformidade &conformidade)
{
    m_conformidade = conformidade;
    Q_EMIT changed();
}

void AvariaBase::setSelectedResponsavelAvaria(const ResponsavelAvaria &responsavel)
{
    m_responsavel = responsavel;
    Q_EMIT changed();
}

void AvariaBase::setSelectedTipoNivelAvaria(const TipoNivelAvaria &nivel)
{
    m_nivel = nivel;
    Q_EMIT changed();
}

// Fills only the fields that come from this base; AvariaModel::avariaAgora() adds the rest. A code
// of " 123 " goes out as "123".
AvariaUnit AvariaBase::novaAvaria(const QString &codigo) const
{
    AvariaUnit avaria;
    avaria.codigobarraunit = codigo.trimmed();
    avaria.idresponsavelavaria = m_responsavel.id;
    avaria.idnaoconformidadeunit = m_conformidade.id;
    avaria.usuario = nomeUsuario();
    avaria.dtavaria = momentoAvaria();
    avaria.idtiponivelavaria = m_nivel.id;
    return avaria;
}

// The handlers set by montarCatalogo() ignore an empty choice, so limparEscolha() empties only the
// field, and the party and level records have to be reset by hand.
void AvariaBase::limparCatalogos()
{
    m_conformidades.escolher(TipoNaoConformidade{});
    m_responsaveis.limparEscolha();
    m_niveis.limparEscolha();
    m_responsavel = ResponsavelAvaria{};
    // The id is an explicit 0 because AvariaCargaSoltaModel::isInvalid() refuses a level by
    // comparing with 0, and a level without an id would pass.
    m_nivel = TipoNivelAvaria{.id = 0, .descricao = QString(), .useradd = QString(), .dtadd = QString()};
    Q_EMIT changed();
}

QString AvariaBase::nomeUsuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

QString AvariaBase::momentoAvaria() const
{
    return momentoAvaria(m_agora);
}

// Takes the clock as an argument so that a run holding a copy of it can stamp reports without the
// model.
QString AvariaBase::momentoAvaria(const Relogio &agora)
{
    return IsoDateTime::fromQDateTime(agora()).toIsoString();
}

QCoro::Task<bool> AvariaBase::enviar(AvariaUnit avaria)
{
    return enviarPor([avaria = std::move(avaria)](Api &api) { return api.recebimento().CadastrarAvaria(avaria); },
                     tituloFalha());
}

QCoro::Task<bool> AvariaBase::enviarPor(Envio envio, QString titulo)
{
    // Taken before the wait and tested after it, so m_ui is read only while the guard holds.
    // Otherwise nobody is told, and the result is false, the same as for a refusal.
    const GuardaResposta guarda(this);
    const QString resposta = co_await respostaDe(&m_api, std::move(envio));
    if (!guarda)
        co_return false;
    co_return contar(m_ui, resposta, titulo);
}

QCoro::Task<QString> AvariaBase::enviarSemTela(Api *api, UiPort *ui, QPointer<QObject> tela, AvariaUnit avaria)
{
    Envio envio = [avaria = std::move(avaria)](Api &api) { return api.recebimento().CadastrarAvaria(avaria); };
    QCoro::Task<QString> chamada = respostaDe(api, std::move(envio));
    const QString resposta = co_await std::move(chamada);
    // The answer is returned even when the screen is gone and nothing was told, which lets the
    // caller collect the refusals itself.
    if (tela)
        contar(ui, resposta, tituloFalha());
    co_return resposta;
}

// `envio` is taken by value so that it, and the report captured in it, live in this coroutine's
// frame until the answer comes.
QCoro::Task<QString> AvariaBase::respostaDe(Api *api, Envio envio)
{
    QString resposta;
    try {
        resposta = co_await envio(*api);
    } catch (...) {
        // The clerk sees a write that fails without an answer text as a refusal either way.
        resposta = ResultadoAcao::falhaDe(std::current_exception(), lcAvaria).mensagem.value_or(textoFalhaGeral());
    }
    co_return resposta;
}

bool AvariaBase::contar(UiPort *ui, const QString &resposta, const QString &titulo)
{
    // The match is exact: "ok" or "OK " would count as a refusal and be shown as the dialog's
    // text.
    const bool ok = resposta == u"OK";
    if (ui) {
        if (ok)
            ui->toastSucesso(tr3(u"Avaria Registrada com sucesso"_s, u"Avería Registrada con éxito"_s,
                                 u"Damage Registered successfully"_s),
                             duracaoSucessoMs);
        else
            ui->alertar(titulo, resposta);
    }
    return ok;
}

} // namespace dromik

#include "moc_avaria_base.cpp"
