/*
 * Fetches the people, crews, gantries and occurrence types that the screens choose from, all by
 * GET. Some replies become typed records, some become drop-down items made of a value and a label,
 * and the occurrence types stay raw JSON. The calls that send the request themselves keep two
 * cases apart: an unsuccessful call returns falha(), while a successful reply that is not a list
 * throws RespostaInvalida where the check is made here.
 */
#include "api_pessoas.h"

#include "Interfaces/posicionamento_multiencoste.h"
#include "api.h"
#include "class/usuario_grupo_model.h"
#include "formas_de_chamada.h"
#include "itens_da_resposta.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<Carregado<QList<Responsavel>>> ApiPessoas::getResponsavel()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Responsavel"_s,
                                      {{u"idtiporesponsavel"_s, u"1"_s}});
    co_return co_await m_api.listaOuVazia<Responsavel>(std::move(req));
}

QCoro::Task<Carregado<QList<ItemDropdown>>> ApiPessoas::getResponsavelAuxiliarFechamentoVagoes()
{
    // The same address as getResponsavel, with type 2 instead of 1 choosing the other group of
    // persons.
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Responsavel"_s,
                                      {{u"idtiporesponsavel"_s, u"2"_s}});
    const auto rotulo = [](const ResponsavelVagoesMultiencosteModel &r) { return r.responsavel; };
    // The label function and the task both stay in this coroutine's frame until the reply has been
    // read.
    QCoro::Task<Carregado<QList<ItemDropdown>>> tarefa
        = resposta::itensOuVazia<ResponsavelVagoesMultiencosteModel>(m_api, std::move(req), rotulo);
    co_return co_await std::move(tarefa);
}

QCoro::Task<Carregado<QList<ItemDropdown>>> ApiPessoas::getAuxiliarRespFechamento()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Auxiliar"_s);
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        co_return Carregado<QList<ItemDropdown>>::falha();
    // Iterating a JSON object would yield its member values, and a lone string would yield itself,
    // so anything but an array is turned away first. An empty array passes and gives an empty
    // list.
    if (!r.corpo || !r.corpo->is_array())
        throw RespostaInvalida(std::string("expected a list, got ") + resposta::tipoDe(r.corpo));
    QList<ItemDropdown> itens;
    for (const Json &nome : *r.corpo) {
        // One element that is not a string rejects the whole reply; no shortened list is returned.
        if (!nome.is_string())
            throw RespostaInvalida(std::string("expected a list of names, found ") + resposta::tipoDe(nome));
        const QString texto = wire::toQString(nome.get_ref<const std::string &>());
        // The reply has bare names without ids, so the name serves as both value and label.
        itens.append(ItemDropdown::de(texto, texto));
    }
    co_return itens;
}

QCoro::Task<Carregado<QList<ItemDropdown>>> ApiPessoas::getUsuariosByIdGrupo()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/UsuarioGrupo"_s);
    const auto rotulo = [](const UsuarioGrupoModel &u) { return u.usuario; };
    QCoro::Task<Carregado<QList<ItemDropdown>>> tarefa
        = resposta::itensOuVazia<UsuarioGrupoModel>(m_api, std::move(req), rotulo);
    co_return co_await std::move(tarefa);
}

QCoro::Task<Carregado<QList<ItemDropdown>>> ApiPessoas::getEquipes()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Equipe"_s);
    const auto rotulo = [](const EquipeModel &e) { return e.nome; };
    QCoro::Task<Carregado<QList<ItemDropdown>>> tarefa
        = resposta::itensOuVazia<EquipeModel>(m_api, std::move(req), rotulo);
    co_return co_await std::move(tarefa);
}

// Asks the same address as getEquipes but keeps whole records, with no label taken from them.
QCoro::Task<Carregado<QList<EquipeModel>>> ApiPessoas::GetAllEquipes()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Equipe"_s);
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        co_return Carregado<QList<EquipeModel>>::falha();
    // Logged before it is converted, so a reply that the conversion rejects can still be read in
    // the log.
    qCInfo(lcApi).noquote() << "GetAllEquipes" << resposta::formaTexto(r.corpo);
    co_return resposta::lista<EquipeModel>(r.corpo);
}

QCoro::Task<Carregado<QList<Equipamento>>> ApiPessoas::EquipamentoGetPorticosByIdViagem(qint64 idViagem)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Equipamento/EquipamentoGetPorticosByIdViagem"_s,
                           {{u"idViagem"_s, QString::number(idViagem)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        co_return Carregado<QList<Equipamento>>::falha();
    // Logged ahead of the conversion here too, for the same reason as in GetAllEquipes.
    qCInfo(lcApi).noquote() << "EquipamentoGetPorticosByIdViagem" << resposta::formaTexto(r.corpo);
    co_return resposta::lista<Equipamento>(r.corpo);
}

QCoro::Task<Carregado<QList<Json>>> ApiPessoas::getTipoOcorrencia()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/TipoOcorrencia"_s);
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        co_return Carregado<QList<Json>>::falha();
    // Without this test the member values of an object would pass for occurrence types, and a null
    // body for an empty list.
    if (!r.corpo || !r.corpo->is_array())
        throw RespostaInvalida(std::string("expected a list, got ") + resposta::tipoDe(r.corpo));
    // The elements are copied as they are; their fields are not checked, so the reader must expect
    // missing ones.
    co_return QList<Json>(r.corpo->begin(), r.corpo->end());
}

} // namespace dromik
