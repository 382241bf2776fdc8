// The tally's screens against the sandbox, where what one screen writes is what the next reads. The single-berth
// tally as a clerk carries a trip that was never positioned: the first positioning opens the first berthing, a
// manoeuvre between berthings closes it and opens the next, and the berthing form completes that one, so a
// berthing the service keeps in another shape than the client reads stops the chain here. The stoppage screen of
// road trips with two vehicles stopped at once on one trip, one of them by another device.
#include "encoste_tela.h"
#include "estado_paralisacao_tela.h"
#include "paralisacao_tally.h"
#include "posicionamento_tela.h"
#include "sandbox.h"
#include "sandbox_seed.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QCoroTimer>
#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const ModalModel ferroviario{.id = 1, .descricao = u"FERROVIARIO"_s};

ViagemTallyModel trem601()
{
    ViagemTallyModel v;
    v.id = 601;
    v.numviagem = u"TREM-601"_s;
    return v;
}

const std::string abertasDaViagem88
    = "/recebimentoread/api/Paralisacao/ParalisacaoGetByOperacional?_operacional=S&idViagem=88&idNfxml=";

IsoDateTime as(int hora, int minuto)
{
    return IsoDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 6), QTime(hora, minuto)));
}

} // namespace

class TestTallySandbox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;

    // The sandbox's own answer, as another device gets it.
    [[nodiscard]] nlohmann::ordered_json pedir(const std::string &metodo, const std::string &alvo,
                                               const nlohmann::ordered_json &corpo = {})
    {
        const fake::ScriptedReply resposta
            = m_sandbox->answer({metodo, alvo, {}, corpo.is_null() ? std::string() : corpo.dump()});
        return resposta.body.starts_with('[') || resposta.body.starts_with('{')
            ? nlohmann::ordered_json::parse(resposta.body)
            : nlohmann::ordered_json(resposta.body);
    }

    // The trip's berthings as the sandbox holds them.
    [[nodiscard]] nlohmann::ordered_json encostes()
    {
        return pedir("GET", "/recebimentoread/api/Encoste/GetEncosteByViagem?idviagem=601");
    }

    [[nodiscard]] QStringList falhas() const
    {
        QStringList textos;
        for (const QString &dialogo : m_amb->ui.dialogosComTitulo()) {
            if (dialogo.startsWith(u"Erro"_s))
                textos << dialogo;
        }
        return textos;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Operador Sandbox"_s, u"operador"_s);
        m_sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        m_amb->servidor.setHandler([box = m_sandbox.get()](const fake::RecordedRequest &r) { return box->answer(r); });
    }

    void cleanup()
    {
        m_amb.reset();
        m_sandbox.reset();
    }

    void aPositionedTripIsStoppedBetweenBerthingsAndItsBerthingCompleted()
    {
        // Positioned at 06:00: the operation starts and the first berthing opens with the first free wagon.
        {
            PosicionamentoTela posicionamento(m_amb->servicos());
            posicionamento.setAgora([] { return QDateTime(QDate(2026, 3, 7), QTime(6, 0, 30)); });
            posicionamento.setEscolha(ferroviario, trem601());
            posicionamento.abrir();
            QTRY_VERIFY(posicionamento.carregado());
            posicionamento.posicionar();
            QTRY_COMPARE(m_amb->corpos("POST", "/recebimentocrud/api/Encoste").size(), qsizetype(1));
            QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        }
        QCOMPARE(encostes().size(), size_t(1));

        // A manoeuvre between berthings from 07:00 to 07:30: the first closes, the second opens with VAG-6012.
        IsoDateTime agora = IsoDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 7), QTime(7, 0)));
        {
            ParalisacaoTally paralisacao(m_amb->servicos());
            paralisacao.setRelogio([&agora] { return agora; });
            paralisacao.setPausa(
                [](std::chrono::milliseconds) { return QCoro::sleepFor(std::chrono::milliseconds(1)); });
            paralisacao.setEscolha(ferroviario, trem601());
            paralisacao.abrir();
            QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
            QCOMPARE(paralisacao.tituloEncoste(), u"1º Encoste"_s);
            paralisacao.motivos()->escolher(int(paralisacao.motivos()->rotulos().indexOf(u"MANOBRA ENTRE ENCOSTES"_s)));
            paralisacao.iniciar();
            QTRY_COMPARE(m_amb->corpos("PUT", "/recebimentocrud/api/Encoste").size(), qsizetype(1));
            QTRY_VERIFY(paralisacao.pronto());
            QCOMPARE(paralisacao.textoInicio(), u"07/03/2026 07:00"_s);
            agora = IsoDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 7), QTime(7, 30)));
            paralisacao.finalizar();
            QTRY_COMPARE(m_amb->corpos("POST", "/recebimentocrud/api/Encoste").size(), qsizetype(2));
            // Done with the berthing, the screen leaves for the hub.
            QTRY_COMPARE(m_amb->ui.navegacao, QStringList{u"voltar"_s});
            QTRY_COMPARE(paralisacao.tituloEncoste(), u"2º Encoste"_s);
            QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        }
        const nlohmann::ordered_json doisEncostes = encostes();
        QCOMPARE(doisEncostes.size(), size_t(2));
        QCOMPARE(doisEncostes.at(0).at("dtfim"), "2026-03-07T07:00:00.000");
        QCOMPARE(doisEncostes.at(1).at("seqencoste"), 2);
        QCOMPARE(doisEncostes.at(1).at("dtinicio"), "2026-03-07T07:30:00.000");

        // The berthing form offers the second berthing's wagon and writes its counts and crew over it.
        EncosteTela encoste(m_amb->servicos());
        encoste.setEscolha(ferroviario, trem601());
        encoste.abrir();
        QTRY_VERIFY(!encoste.carregando() && encoste.temEquipes() && encoste.temResponsaveis());
        QCOMPARE(encoste.titulo(), u"2º Encoste"_s);
        QCOMPARE(encoste.vagoes()->textos(), QStringList{u"VAG-6012"_s});
        encoste.escolherVagoes({0});
        encoste.escolherAuxiliares(3);
        encoste.escolher09T(1);
        encoste.escolher16T(2);
        encoste.escolherEquipe(encoste.equipes().constFirst());
        encoste.escolherResponsavel(encoste.responsaveis().constFirst());
        encoste.verifyAllCampos();
        QTRY_COMPARE(m_amb->ui.dialogosComTitulo().constLast(), u"Sucesso: Encoste atualizado com sucesso"_s);
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        const nlohmann::ordered_json completo = encostes().at(1);
        QCOMPARE(completo.at("qtdauxiliar"), 3);
        QCOMPARE(completo.at("qtdmaQ09T"), 1);
        QCOMPARE(completo.at("qtdmaQ16T"), 2);
        QCOMPARE(completo.at("idnotaplacavagao"), nlohmann::ordered_json::array({6012}));
        QCOMPARE(falhas(), QStringList());
    }

    // PRD1A11 stopped here at 09:00, PRD3C33 of the same trip stopped for the same reason by another device at
    // 09:10: the start rewritten and the finish here touch PRD1A11's alone, though PRD3C33's is the trip's latest.
    void aStoppageStartedHereIsTheOnlyOneItEditsAndFinishes()
    {
        IsoDateTime agora = as(9, 0);
        EstadoParalisacaoTela tela(m_amb->servicos());
        tela.setRelogio([&agora] { return agora; });
        ParalisacaoModel &model = *tela.model();
        escolherEm(tela.modalDropdown(), ModalModel{.id = 2, .descricao = u"RODOVIARIO"_s});
        const QList<Viagem> viagens = aguardar(tela.listas()->listaViagens());
        const auto r088
            = std::find_if(viagens.begin(), viagens.end(), [](const Viagem &v) { return v.numviagem == u"R-088"; });
        QVERIFY(r088 != viagens.end());
        escolherEm(model.viagemKey(), *r088);
        QTRY_VERIFY(model.viagemEscolhida());
        // Searched by the plate the list shows: a truck's is its tractor's.
        const QList<Nfxml> achados = aguardar(tela.listas()->listaVeiculos(u"prd1"_s));
        QCOMPARE(achados.size(), qsizetype(1));
        QCOMPARE(achados.constFirst().placaValida(), u"PRD1A11"_s);
        escolherEm(model.nfKey(), achados.constFirst());
        QTRY_VERIFY(model.veiculoEscolhido());
        model.tipos().escolher(aguardar(tela.listas()->listaTipos(u"falta"_s)).constFirst());
        escolherEm(model.responsavelKey(), aguardar(tela.listas()->listaResponsaveis(u"terminal"_s)).constFirst());
        QVERIFY(tela.inicioPronto());
        tela.iniciar();
        QTRY_VERIFY(model.putOrPost());
        QTRY_VERIFY(!model.processando());

        // The other device.
        QCOMPARE(pedir("POST", "/recebimentocrud/api/Paralisacao/ParalisacaoAddSimultanea",
                       nlohmann::ordered_json::array({{{"idviagem", 88},
                                                       {"idmotivoparalisacao", 23},
                                                       {"dtinicio", "2026-03-06T09:10:00.000"},
                                                       {"usuario", "Outro Conferente"},
                                                       {"idnfxml", 9853},
                                                       {"idresponsavel", 41}}})),
                 "OK");
        const nlohmann::ordered_json outra = pedir("GET", abertasDaViagem88 + "9853").at(0);
        const nlohmann::ordered_json nossa = pedir("GET", abertasDaViagem88 + "9851").at(0);
        QCOMPARE(pedir("GET", "/recebimentoread/api/Paralisacao/ParalisacaoGetRecentByIdViagem?idViagem=88").at("id"),
                 outra.at("id"));

        // A start picked earlier and "Salvar Edição", then "Finalizar" at 09:30.
        model.setHorarioEntrada(u"06/03/26 08:55:00"_s);
        model.setDtinicio(as(8, 55).toIsoString());
        tela.iniciar();
        QTRY_COMPARE(m_amb->corpos("PUT", "/recebimentocrud/api/Paralisacao").size(), qsizetype(1));
        QTRY_VERIFY(!model.processando());
        agora = as(9, 30);
        tela.finalizar();
        QTRY_VERIFY(model.inputBotaoFim());
        QTRY_VERIFY(!model.processando());

        QVERIFY(pedir("GET", abertasDaViagem88 + "9851").empty());
        QCOMPARE(pedir("GET", abertasDaViagem88 + "9853"), nlohmann::ordered_json::array({outra}));
        for (const QString &corpo : m_amb->corpos("PUT", "/recebimentocrud/api/Paralisacao"))
            QCOMPARE(nlohmann::ordered_json::parse(corpo.toStdString()).at(0).at("id"), nossa.at("id"));
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 (QStringList{u"verde 4000: Paralisação registrada com sucesso"_s,
                              u"verde 4000: Paralisação registrada com sucesso"_s,
                              u"verde 4000: Paralisação finalizada com sucesso"_s}));
        QCOMPARE(falhas(), QStringList());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestTallySandbox)
#include "tst_tally_sandbox.moc"
