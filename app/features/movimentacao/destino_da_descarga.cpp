#include "destino_da_descarga.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "components/carga_e_envio/carregador_api.h"
#include "utils/acao_tela.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The local filter searches the bay's whole text form.
EntradaDropdown entradaBloco(const Bloco &bloco)
{
    EntradaDropdown e;
    e.chave = bloco.toJson(); // the same choice when every field is the same
    e.titulo = bloco.nome;
    e.vazia = bloco.id == 0;
    e.textoFiltro = bloco.toString();
    return e;
}

} // namespace

DestinoDaDescarga::DestinoDaDescarga(Api &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_vaos(this)
    , m_subVaosDropdown(this)
{
    m_vaos.setDescricao(&entradaBloco);
    m_vaos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    m_vaos.setAoEscolher([this](const std::optional<Bloco> &vao) {
        if (!vao)
            return;
        setBloco(*vao);
        lancarEmSegundoPlano(this, u"sub-bays of the bay"_s, [this, id = vao->id] { return getSubvaos(id); });
    });

    m_subVaosDropdown.setDescricao(&entradaBloco);
    m_subVaosDropdown.setCarregador([this](QString, qsizetype) { return listaPronta(m_subvaos); });
    m_subVaosDropdown.setAoEscolher([this](const std::optional<Bloco> &subVao) {
        if (subVao)
            setSubBloco(*subVao, true);
    });

    for (DropdownBusca *dropdown : {vaoDropdown(), subVaoDropdown()})
        dropdown->setFiltroLocal(true);
}

void DestinoDaDescarga::esquecerSubVaos()
{
    // A list still on its way is for a bay the clerk has left.
    m_escolhaVao.avancar();
    m_selectedSubBloco = Bloco::vazio;
    m_subvaos.clear();
    m_subVaosDropdown.limparEscolha();
}

void DestinoDaDescarga::esquecer()
{
    m_selectedBloco = Bloco::vazio;
    m_vaos.limparEscolha();
    esquecerSubVaos();
    Q_EMIT changed();
}

void DestinoDaDescarga::setBloco(const Bloco &bloco)
{
    m_selectedBloco = bloco;
    esquecerSubVaos();
    Q_EMIT changed();
}

QCoro::Task<> DestinoDaDescarga::getSubvaos(qint64 idBloco)
{
    const GuardaResposta guarda(this, &m_escolhaVao);
    QList<Bloco> subvaos = co_await m_api.cadastro().CarregarSubBlocosByBloco(idBloco);
    if (!guarda)
        co_return; // the clerk has left the bay it was asked for
    m_subvaos = std::move(subvaos);
    Q_EMIT changed();
}

void DestinoDaDescarga::setSubBloco(const Bloco &subBloco, bool isFirstSubBloco)
{
    // One level only: the sub-bays of a sub-bay are not offered here.
    Q_UNUSED(isFirstSubBloco)
    m_selectedSubBloco = subBloco;
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_destino_da_descarga.cpp"
