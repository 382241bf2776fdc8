#pragma once

// What the stoppage screen's tests stand on: the fake back end's paths, the records they answer with, a fixed
// clock and the screen's state with the choices a clerk makes before a press.

#include "estado_paralisacao_tela.h"
#include "paralisacao_model.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace dromik::testing::paralisacoes {

using namespace Qt::StringLiterals;

using Json = nlohmann::ordered_json;

inline const char *const modais = "/cadastroread/api/Modal";
inline const char *const veiculos = "/recebimentoread/api/Nfxml/NfxmlGetByViagemSimplificado";
inline const char *const tipos = "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetByOperacional";
inline const char *const abertas = "/recebimentoread/api/Paralisacao/ParalisacaoGetByOperacional";
inline const char *const responsaveis = "/recebimentoread/api/Responsavel";
inline const char *const recente = "/recebimentoread/api/Paralisacao/ParalisacaoGetRecentByIdViagem";
inline const char *const simultanea = "/recebimentocrud/api/Paralisacao/ParalisacaoAddSimultanea";
inline const char *const paralisacao = "/recebimentocrud/api/Paralisacao";

inline const IsoDateTime agora(QDate(2025, 3, 6), ((9 * 60 + 5) * 60 + 7) * 1'000'000LL + 250'000, false);

inline Viagem viagem()
{
    Viagem v;
    v.id = 88;
    v.numviagem = u"R-088"_s;
    v.idmodal = 2;
    return v;
}

inline Nfxml nota(qint64 id, const QString &placa, qint64 recebidas, qint64 total)
{
    Nfxml nf;
    nf.id = id;
    nf.placavagao = placa;
    nf.quantidadeunit = total;
    nf.quantidadeunitrecebida = recebidas;
    nf.dtentradaportaria = u"2025-03-06T07:00:00"_s;
    return nf;
}

inline Json notaJson(const Nfxml &nf)
{
    return Json::parse(nf.toJson().toStdString());
}

// An open stoppage of vehicle ABC1D23, of reason CHUVA (7) unless said otherwise.
inline Json abertaJson(qint64 id, const char *inicio, qint64 motivo = 7)
{
    return Json{{"id", id},
                {"idviagem", 88},
                {"idmotivoparalisacao", motivo},
                {"descricaomotivoparalisacao", "Chuva"},
                {"dtinicio", inicio},
                {"dtfim", ""},
                {"usuario", "ana"},
                {"responsavel", "Terminal"},
                {"placavagao", "ABC1D23"},
                {"placacavalo", ""}};
}

inline MotivoParalisacaoModel tipo(qint64 id, const QString &descricao)
{
    return MotivoParalisacaoModel{.id = id, .descricao = descricao, .responsavel = {}};
}

inline Responsavel pessoa(qint64 id, const QString &nome)
{
    return Responsavel{.id = id, .responsavel = nome, .useradd = u""_s, .dtadd = u""_s};
}

// The screen of a clerk named Ana Souza on the fixed clock; the vehicle's open stoppages are the one a start
// at that moment makes (id 55), and every write is accepted unless a test says otherwise. Made in init() and
// dropped in cleanup().
class CenaParalisacao
{
protected:
    void abrirCena()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_amb->servidor.setReply("GET", abertas,
                                 jsonReply(Json::array({abertaJson(55, "2025-03-06T09:05:07.250")}).dump()));
        m_amb->servidor.setReply("POST", simultanea, textReply("OK"));
        m_amb->servidor.setReply("PUT", paralisacao, textReply("OK"));
        m_tela = std::make_unique<EstadoParalisacaoTela>(m_amb->servicos());
        m_tela->setRelogio([] { return agora; });
    }

    void fecharCena()
    {
        m_tela.reset();
        m_amb.reset();
    }

    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EstadoParalisacaoTela> m_tela;

    ParalisacaoModel &model() { return *m_tela->model(); }

    // Mode, trip and vehicle chosen as the clerk chooses them.
    void escolherAteVeiculo()
    {
        escolherEm(m_tela->modalDropdown(), ModalModel{.id = 2, .descricao = u"RODOVIARIO"_s});
        escolherEm(model().viagemKey(), viagem());
        escolherEm(model().nfKey(), nota(9101, u"ABC1D23"_s, 2, 2));
    }

    void escolherTipoEResponsavel()
    {
        model().tipos().escolher(tipo(7, u"CHUVA"_s));
        escolherEm(model().responsavelKey(), pessoa(5, u"TERMINAL"_s));
    }

    // The open stoppage of the lookup, chosen in its list.
    void escolherAberta(const char *inicio = "2025-03-05T14:30:00")
    {
        m_amb->servidor.setReply("GET", abertas, jsonReply(Json::array({abertaJson(40, inicio)}).dump()));
        const QList<ParalisacaoEmAberto> lista = aguardar(m_tela->listas()->listaEmAberto(QString()));
        // The stoppage alone: the placeholder is the choice on screen, which the list does not offer again.
        QCOMPARE(lista.size(), 1);
        model().emAberto().escolher(lista.constFirst());
    }

    // The sent bodies of this method and path, each the single object of its array.
    [[nodiscard]] std::vector<Json> corpos(const char *metodo, const char *caminho) const
    {
        std::vector<Json> lista;
        for (const fake::RecordedRequest &r : m_amb->pedidos(caminho)) {
            if (r.method != metodo)
                continue;
            const Json corpo = Json::parse(r.body);
            lista.push_back(corpo.size() == 1 ? corpo.at(0) : corpo);
        }
        return lista;
    }

    [[nodiscard]] QStringList dialogos() const { return m_amb->ui.dialogosComTitulo(); }
};

} // namespace dromik::testing::paralisacoes
