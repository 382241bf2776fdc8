/*
 * Builds and sends a damage report for a quantity of loose cargo. The bay pickers ask the server
 * when opened, while the sub-bay pickers read lists that getSubvaos() and getSubvaosDestino()
 * fetched into members once a bay was chosen. Two choice counters, one per list, make an answer
 * count only if the choice it was asked for still stands. confirmar() and registrar() both pass
 * validar() before registrarAvaria() runs under the busy flag, sends a copy of the form through
 * the base and then empties it.
 */
#include "avaria_carga_solta_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/numero_digitado.h"
#include "utils/propriedade.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Asked with the product of the moment the list opens: 0 before an origin sub-bay is chosen.
QCoro::Task<QList<Bloco>> vaosAvaria(Api *api, qint64 idProduto)
{
    co_return co_await soALista(api->cadastro().GetVaoAvariaByIdProduto(idProduto));
}

EntradaDropdown entradaSubBloco(const AvariaCargaSoltas &subBloco)
{
    EntradaDropdown entrada;
    entrada.chave = subBloco.toJson();
    entrada.titulo = subBloco.nome;
    entrada.textoFiltro = subBloco.toString();
    return entrada;
}

QString tituloQuantidade()
{
    return tr3(u"Quantidade Inválida"_s, u"Cantidad Inválida"_s, u"Invalid Quantity"_s);
}

QString tituloCadastro()
{
    return tr3(u"Falha ao Cadastrar Avaria"_s, u"Fallo al Registrar Avería"_s, u"Failed to Register Damage"_s);
}

} // namespace

AvariaCargaSoltaModel::AvariaCargaSoltaModel(QObject *parent)
    : AvariaCargaSoltaModel(Servicos::doProcesso(), parent)
{ }

AvariaCargaSoltaModel::AvariaCargaSoltaModel(const Servicos &servicos, QObject *parent)
    : AvariaBase(servicos, parent)
    , m_blocos(this)
    , m_subBlocos(this)
    , m_blocosDestino(this)
    , m_subBlocosDestino(this)
{
    m_blocos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarVaoPossuiCarga));
    // An empty choice is ignored, so clearing this field from clearForm() starts no fetch.
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (!bloco)
            return;
        m_produto.clear();
        m_saldo.clear();
        // Has to come before the fetch: it stores the bay id that getSubvaos() sends and advances
        // the counter that getSubvaos() guards on. In the other order the fetch would ask for the
        // previous bay.
        setBloco(bloco->id, *bloco);
        lancarEmSegundoPlano(this, u"origin sub-bays"_s, [this] { return getSubvaos(); });
    });

    m_subBlocos.setDescricao(&entradaSubBloco);
    // No request is made here: the picker gets whatever m_subvaos holds when it loads, which is an
    // empty list until getSubvaos() has delivered.
    m_subBlocos.setCarregador([this](QString, qsizetype) { return listaPronta(m_subvaos); });
    m_subBlocos.setAoEscolher([this](const std::optional<AvariaCargaSoltas> &subBloco) {
        if (subBloco)
            escolherSubBloco(*subBloco);
    });

    m_blocosDestino.setCarregador([this](QString, qsizetype) { return vaosAvaria(&m_api, m_idProduto); });
    m_blocosDestino.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (!bloco)
            return;
        setSelectedVaoDestino(*bloco);
        // Stores the id and empties the old sub-bays before the fetch below, which reads
        // m_idBlocoDestino and takes its guard from the counter advanced here.
        setBlocoDestino(bloco->id);
        lancarEmSegundoPlano(this, u"damage sub-bays"_s, [this] { return getSubvaosDestino(); });
    });

    m_subBlocosDestino.setDescricao(&entradaSubBlocoDestino);
    m_subBlocosDestino.setCarregador([this](QString, qsizetype) { return listaPronta(m_subvaosDestino); });
    m_subBlocosDestino.setAoEscolher([this](const std::optional<SubBlocoDestinoCargaSolta> &subBloco) {
        if (!subBloco)
            return;
        setSelectedSubBlocoDestino(*subBloco);
        setSubBlocoDestino(subBloco->id);
    });

    for (DropdownBusca *dropdown :
         {blocoDropdown(), subBlocoDropdown(), blocoDestinoDropdown(), subBlocoDestinoDropdown()})
        dropdown->setFiltroLocal(true);
}

EntradaDropdown AvariaCargaSoltaModel::entradaSubBlocoDestino(const SubBlocoDestinoCargaSolta &subBloco)
{
    EntradaDropdown entrada;
    entrada.chave = subBloco.toJson();
    entrada.titulo = subBloco.nome;
    entrada.vazia = subBloco.idbloco == 0;
    entrada.textoFiltro = subBloco.toString();
    return entrada;
}

// Kept as the text typed; validar() and registrarAvaria() each turn it into a number when they
// need it.
void AvariaCargaSoltaModel::setQuantidade(const QString &quantidade)
{
    definirPropriedade(this, m_quantidade, quantidade, &AvariaCargaSoltaModel::changed);
}

void AvariaCargaSoltaModel::escolherSubBloco(const AvariaCargaSoltas &subBloco)
{
    m_produto.clear();
    m_saldo.clear();
    setSubBloco(subBloco.id);
    // Must follow setSubBloco(), which puts the product id back to 0. For a sub-bay holding 12 of
    // product 7, m_idProduto ends as 7 and m_saldo as "12", the limit that validar() checks the
    // quantity against.
    setProduto(subBloco.produto.id);
    m_produto = subBloco.produto.descricao;
    m_saldo = QString::number(subBloco.qtdcarga);
    Q_EMIT changed();
}

// Empties the damage sub-bay and its list but leaves the damage bay alone; setBloco() clears that
// as well. The members are reset directly because the picker's handler ignores an empty choice.
void AvariaCargaSoltaModel::esvaziarDestino()
{
    // A damage sub-bay list still on its way belongs to the bay or product left behind.
    m_escolhaDestino.avancar();
    m_subvaosDestino.clear();
    m_subBlocoDestino.reset();
    m_idSubBlocoDestino = 0;
    m_subBlocosDestino.limparEscolha();
}

// Changing the origin bay empties every later link of the chain. The product text and the balance
// are not touched here; the origin picker's handler and clearForm() clear them just before
// calling.
void AvariaCargaSoltaModel::setBloco(qint64 id, const Bloco &bloco)
{
    // Makes a sub-bay list still on its way stale. If bay 3 is chosen and then bay 5, a late
    // answer for bay 3 fails the guard in getSubvaos() and cannot fill the list of bay 5.
    m_escolhaOrigem.avancar();
    m_idBloco = id;
    m_bloco = bloco;
    m_subvaos.clear();
    m_subBlocos.limparEscolha();
    m_idSubBloco = 0;
    m_idProduto = 0;
    esvaziarDestino();
    m_idBlocoDestino = 0;
    m_vaoDestino.reset();
    m_blocosDestino.limparEscolha();
    Q_EMIT changed();
}

QCoro::Task<> AvariaCargaSoltaModel::getSubvaos()
{
    // The guard has to exist before the request goes out, since it compares the counter of that
    // moment with the one found when the answer arrives.
    const GuardaResposta guarda(this, &m_escolhaOrigem);
    QList<AvariaCargaSoltas> subvaos = co_await m_api.cadastro().CarregarSubVaoPossuiCargaByVao(m_idBloco);
    if (!guarda)
        co_return;
    m_subvaos = std::move(subvaos);
    Q_EMIT changed();
}

// Leaves the product at 0, so a caller that knows the product sets it afterwards, as
// escolherSubBloco() does.
void AvariaCargaSoltaModel::setSubBloco(qint64 id)
{
    m_idSubBloco = id;
    esvaziarDestino();
    m_idProduto = 0;
    Q_EMIT changed();
    // Refreshes the list without advancing m_escolhaOrigem: the bay is the same, so an earlier
    // answer still on its way remains valid, and the present list stays usable until the new one
    // replaces it.
    lancarEmSegundoPlano(this, u"origin sub-bays"_s, [this] { return getSubvaos(); });
}

void AvariaCargaSoltaModel::setProduto(qint64 id)
{
    definirPropriedade(this, m_idProduto, id, &AvariaCargaSoltaModel::changed);
}

void AvariaCargaSoltaModel::setSelectedVaoDestino(const Bloco &bloco)
{
    m_vaoDestino = bloco;
    Q_EMIT changed();
}

// Runs in full even when the same bay is chosen again, so the sub-bay list is emptied and can be
// loaded afresh.
void AvariaCargaSoltaModel::setBlocoDestino(qint64 id)
{
    m_idBlocoDestino = id;
    esvaziarDestino();
    Q_EMIT changed();
}

QCoro::Task<> AvariaCargaSoltaModel::getSubvaosDestino()
{
    // This counter advances with the origin bay, the origin sub-bay and the damage bay, so a list
    // is kept only if neither the bay nor the product it was asked for has been replaced.
    const GuardaResposta guarda(this, &m_escolhaDestino);
    QList<SubBlocoDestinoCargaSolta> subvaos
        = co_await m_api.cadastro().CarregarSubVaoByBlocoByProduto(m_idBlocoDestino, m_idProduto);
    if (!guarda)
        co_return;
    m_subvaosDestino = std::move(subvaos);
    Q_EMIT changed();
}

void AvariaCargaSoltaModel::setSelectedSubBlocoDestino(const SubBlocoDestinoCargaSolta &subBloco)
{
    m_subBlocoDestino = subBloco;
    m_idSubBlocoDestino = subBloco.id;
    Q_EMIT changed();
}

void AvariaCargaSoltaModel::setSubBlocoDestino(qint64 id)
{
    definirPropriedade(this, m_idSubBlocoDestino, id, &AvariaCargaSoltaModel::changed);
}

// The level's id is optional, and an empty optional is not equal to 0. An id of 0 therefore means
// nothing was chosen and is refused, while a missing id is let through.
bool AvariaCargaSoltaModel::isInvalid() const
{
    // A level read without an id is a choice: it passes and goes out as 0.
    return m_idBloco == 0 || selectedTipoNivelAvaria().id == 0 || selectedResponsavelAvaria().id == 0
        || selectedConformidade().id == 0;
}

void AvariaCargaSoltaModel::clearForm()
{
    m_produto.clear();
    m_saldo.clear();
    m_quantidade.clear();
    setBloco(0, Bloco::vazio);
    // setBloco() has just stored the empty record, so without this selectedBloco() would still
    // hold a value after the form is cleared.
    m_bloco.reset();
    m_blocos.limparEscolha();
    limparCatalogos();
    Q_EMIT changed();
}

// Stops at the first problem, so the clerk gets one message at a time: the quantity as a number,
// then against the balance, then the missing choices. Without a UI port the result is still false,
// only untold.
bool AvariaCargaSoltaModel::validar()
{
    QString titulo;
    QString texto;
    // With a balance of "12", a quantity of 12 passes and 13 is refused. A balance that gives no
    // number counts as 0, so a quantity of 1 is already too much before an origin sub-bay is
    // chosen.
    const std::optional<qint64> quantidade = quantidadeAMover(m_quantidade);
    if (!quantidade) {
        titulo = tituloQuantidade();
        texto = tr3(u"Informe uma quantidade inteira maior que zero"_s, u"Ingrese una cantidad entera mayor que cero"_s,
                    u"Enter a whole quantity greater than zero"_s);
    } else if (*quantidade > numeroMostrado(m_saldo).value_or(0)) {
        titulo = tituloQuantidade();
        texto
            = tr3(u"Quantidade informada ultrapassa o valor do produto"_s,
                  u"La cantidad informada excede el valor del producto"_s, u"Quantity entered exceeds product value"_s);
    } else if (isInvalid()) {
        titulo = tituloCadastro();
        texto = textoFormIncompleto();
    } else {
        return true;
    }
    if (m_ui)
        m_ui->alertar(titulo, texto);
    return false;
}

void AvariaCargaSoltaModel::confirmar()
{
    if (validar())
        m_processando->executar(u"break-bulk damage report"_s, [this] { return registrarAvaria(); });
}

QCoro::Task<> AvariaCargaSoltaModel::registrar()
{
    if (!validar())
        co_return;
    AcaoOcupada::Tarefa tarefa = [this] { return registrarAvaria(); };
    QCoro::Task<bool> acao = m_processando->aguardar(u"break-bulk damage report"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> AvariaCargaSoltaModel::registrarAvaria()
{
    const EntregaAoDono entrega(this, lcAvaria, u"break-bulk damage report"_s);
    // A copy of the form at the moment of sending; what the clerk changes while the answer is
    // awaited does not reach this report.
    const DromikAvariaUnitCargaSolta avaria{
        .idvaoOrigem = m_idBloco,
        .idnaoconformidade = selectedConformidade().id,
        .idresponsavelavaria = selectedResponsavelAvaria().id,
        .idsubvaoorigem = m_idSubBloco,
        .idvaodestino = m_idBlocoDestino,
        .usuario = nomeUsuario(),
        .dtavaria = momentoAvaria(),
        .idsubvaodestino = m_idSubBlocoDestino,
        .quantidadeavariada = quantidadeAMover(m_quantidade).value_or(0), // validar() refused any other
        .idtiponivelavaria = detalhe::idDe(selectedTipoNivelAvaria().id),
    };
    QCoro::Task<bool> envio = enviarPor(
        [avaria](Api &api) { return api.recebimento().CadastrarAvariaCargaSolta(avaria); }, tituloCadastro());
    // What is tested below is whether there is an outcome, not what it was: a refusal is a present
    // `false` and clears the form too. With no value the form is left untouched.
    const std::optional<bool> respondida = co_await entrega(std::move(envio));
    // Accepted or refused, the next report starts from an empty form.
    if (respondida)
        clearForm();
}

} // namespace dromik

#include "moc_avaria_carga_solta_model.cpp"
