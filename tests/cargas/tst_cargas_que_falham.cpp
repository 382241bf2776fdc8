// The screens that write, refuse or tell the clerk something on the strength of a lookup, one row each, against
// the fake back end with that lookup failing while the rest answer: the failure is shown, never a statement that
// nothing is there, nothing is sent, and the action that depends on the lookup is held; with the back end back,
// the clerk's next attempt loads it and goes through.
#include "Interfaces/booking_agrupado.h"
#include "Interfaces/container_por_nome_booking.h"
#include "Interfaces/equipe_model.h"
#include "components/consulta_unit_model.h"
#include "components/estado_carga.h"
#include "devolucao_model.h"
#include "encoste_multiencoste_tela.h"
#include "estado_paralisacao_tela.h"
#include "estufagem_model.h"
#include "features/recebimento/caminhos_recebimento.h"
#include "features/recebimento/veiculos_de_teste.h"
#include "features/tally/paralisacao_de_teste.h"
#include "novo_recebimento_model.h"
#include "paralisacao_tally.h"
#include "posicionamento_multiencoste_tela.h"
#include "recebimento_model.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// A screen brought up to the lookup (abrir), and the clerk's attempt that depends on it (tentar): a read, a
// press, run to its end.
class Cena
{
public:
    virtual ~Cena() = default;
    virtual void abrir() = 0;
    virtual void tentar() = 0;
    // Whether the screen offers the action that depends on the lookup now (a greyed button does not).
    [[nodiscard]] virtual bool oferecida() const { return true; }
};

struct Caso {
    const char *nome;
    const char *caminho; // the lookup that fails (GET)
    fake::ScriptedReply resposta; // its answer once the back end is back
    const char *metodoEscrita;
    std::string caminhoEscrita; // where what depends on it is sent
    std::string conteudo; // what the write carries once the lookup loaded
    bool retida; // the screen withholds the action while the lookup failed (a greyed button)
    std::function<std::unique_ptr<Cena>(AmbienteDeModelo &)> montar;
};

QCoro::Task<> semPausa(std::chrono::milliseconds)
{
    co_return;
}

// --- container stuffing: CONFIRMAR sends the container's whole content

class CenaEstufagem : public Cena
{
public:
    explicit CenaEstufagem(AmbienteDeModelo &amb)
        : m_amb(amb)
        , m_model(std::make_unique<EstufagemModel>(amb.servicos()))
    {
        amb.servidor.setReply("GET", "/armazemread/api/BookingItem/ValidarUnit", textReply("OK"));
        amb.servidor.setReply("POST", "/armazemread/api/BookingItem/EfetuarEstufagem", textReply("OK"));
        m_model->confirmacao()->setPausa(&semPausa);
        m_model->setBooking(BookingAgrupado{.booking = u"BK-2024-001"_s});
    }

    void abrir() override
    {
        ContainerPorNomeBooking c;
        c.id = 9102;
        c.idbooking = 77;
        c.idcontainer = 7102;
        c.container = u"MSCU7654321"_s;
        c.remessa = u"REM-5502"_s;
        c.qntdporcntr = u"24"_s;
        c.productweight = 2;
        aguardar(m_model->setContainer(c));
    }

    // EST0000004 read, then CONFIRMAR pressed and answered yes.
    void tentar() override
    {
        aguardar(m_model->leitura()->onEnterUnit(u"EST0000004"_s));
        m_amb.ui.respostas.push_back(true);
        m_model->confirmacao()->confirmar();
        QTRY_VERIFY(m_amb.pedidosNoAr().isEmpty() && !m_model->confirmacao()->processando()
                    && !m_model->confirmacao()->enviando());
        m_amb.ui.respostas.clear();
    }

    [[nodiscard]] bool oferecida() const override { return m_model->podeConfirmar(); }

private:
    AmbienteDeModelo &m_amb;
    std::unique_ptr<EstufagemModel> m_model;
};

// --- vehicle unit receiving and lot receiving: a read checked against the invoice's units

class CenaRecebimentoVeiculo : public Cena
{
public:
    explicit CenaRecebimentoVeiculo(AmbienteDeModelo &amb)
        : m_model(std::make_unique<NovoRecebimentoModel>(amb.servicos()))
    {
        amb.servidor.setReply("PUT", caminhos::coletar, textReply("OK"));
        amb.servidor.setReply("GET", caminhos::agendamentos, jsonReply("[]"));
        amb.servidor.setReply("GET", caminhos::notaPorId(9), jsonReply(lista(veiculo(9, 1, 3, 2).toJson())));
        amb.servidor.setReply("GET", caminhos::lotePorId, jsonReply(lista(lote(21, 10, 3).toJson())));
    }

    void abrir() override
    {
        m_model->setSelectedTipoViagem(modal(1));
        m_model->escolherVeiculo(veiculo(9, 1));
        m_model->setLote(lote(21, 10, 2));
        QTRY_VERIFY(!m_model->cargaUnits()->carregando());
    }

    void tentar() override { aguardar(m_model->onEnterUnit(u"SBX0000005"_s)); }

private:
    std::unique_ptr<NovoRecebimentoModel> m_model;
};

class CenaRecebimentoLote : public Cena
{
public:
    explicit CenaRecebimentoLote(AmbienteDeModelo &amb)
        : m_model(std::make_unique<RecebimentoModel>(amb.servicos()))
    {
        amb.servidor.setReply("PUT", caminhos::coletar, textReply("OK"));
    }

    void abrir() override
    {
        Nfxml nf = veiculo(9, 2, 3, 1);
        m_model->escolherNF(nf);
        m_model->setLote(lote(21, 10, 2));
        QTRY_VERIFY(!m_model->cargaUnits()->carregando());
    }

    void tentar() override { aguardar(m_model->onEnterUnit(u"SBX0000005"_s)); }

private:
    std::unique_ptr<RecebimentoModel> m_model;
};

// --- road stoppage: the finish acts on the stoppage this screen started, found among the vehicle's open ones

class CenaParalisacaoRodoviaria : public Cena
{
public:
    explicit CenaParalisacaoRodoviaria(AmbienteDeModelo &amb)
        : m_tela(std::make_unique<EstadoParalisacaoTela>(amb.servicos()))
    {
        amb.servidor.setReply("POST", paralisacoes::simultanea, textReply("OK"));
        amb.servidor.setReply("PUT", paralisacoes::paralisacao, textReply("OK"));
        m_tela->setRelogio([this] { return m_agora; });
    }

    // A stoppage started here on the vehicle.
    void abrir() override
    {
        escolherEm(m_tela->modalDropdown(), ModalModel{.id = 2, .descricao = u"RODOVIARIO"_s});
        escolherEm(m_tela->model()->viagemKey(), paralisacoes::viagem());
        escolherEm(m_tela->model()->nfKey(), paralisacoes::nota(9101, u"PRD1A11"_s, 2, 2));
        m_tela->model()->tipos().escolher(paralisacoes::tipo(7, u"CHUVA"_s));
        escolherEm(m_tela->model()->responsavelKey(), paralisacoes::pessoa(5, u"TERMINAL"_s));
        m_tela->iniciar();
        QTRY_VERIFY(!m_tela->model()->processando());
        QVERIFY(m_tela->model()->putOrPost());
    }

    // The finish, a quarter of an hour after the start.
    void tentar() override
    {
        m_agora = IsoDateTime(QDate(2025, 3, 6), (9 * 60 + 20) * 60 * 1'000'000LL, false);
        m_tela->finalizar();
        QTRY_VERIFY(!m_tela->model()->processando());
    }

private:
    std::unique_ptr<EstadoParalisacaoTela> m_tela;
    IsoDateTime m_agora = paralisacoes::agora;
};

// --- invoice return: the codes collected before are not returned again

class CenaDevolucao : public Cena
{
public:
    explicit CenaDevolucao(AmbienteDeModelo &amb)
        : m_model(std::make_unique<DevolucaoModel>(amb.servicos()))
    {
        amb.servidor.setReply("PUT", "/recebimentocrud/api/DromikRecebimento/SaidasUnits", textReply("OK"));
    }

    // An invoice of three units, two collected before; the reason typed.
    void abrir() override
    {
        Nfmanual nf;
        nf.item.id = 61;
        nf.item.quantidade = 3;
        nf.item.idtiponotafiscal = 2;
        aguardar(m_model->setSelectedNF(nf));
        m_model->setMotivo(u"Avaria"_s);
    }

    // The third unit read, then CONFIRMAR pressed.
    void tentar() override
    {
        aguardar(m_model->onEnterUnit(u"DEV0000003"_s));
        m_model->confirmar();
        QTRY_VERIFY(!m_model->processando());
    }

    [[nodiscard]] bool oferecida() const override { return m_model->podeConfirmar(); }

private:
    std::unique_ptr<DevolucaoModel> m_model;
};

// --- the unit lookup sheet: a lookup that failed is never a unit not found

class CenaConsultaUnit : public Cena
{
public:
    explicit CenaConsultaUnit(AmbienteDeModelo &amb)
        : m_model(std::make_unique<ConsultaUnitModel>(amb.servicos()))
    { }

    void abrir() override { }
    void tentar() override { aguardar(m_model->onEnterUnit(u"SBX0000005"_s)); }

private:
    std::unique_ptr<ConsultaUnitModel> m_model;
};

// --- the rail tally: the single-berth stoppage's opening data, the multi-berth berthings and positioning

namespace trilhos {

const char *const motivos = "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally";
const char *const recente = "/recebimentoread/api/Paralisacao/ParalisacaoGetRecentByIdViagem";
const char *const vagoes = "/recebimentoread/api/Nfxml/GetNfxmlSemEncosteByIdViagem";
const char *const encostes = "/recebimentoread/api/Encoste/GetEncosteByViagem";
const char *const viagem = "/recebimentoread/api/Viagem/601";
const char *const paralisacao = "/recebimentocrud/api/Paralisacao";
const char *const encoste = "/recebimentocrud/api/Encoste";
const char *const encostesMulti = "/recebimentoread/api/TallyMultiencoste/EncosteByIdViagem";
const char *const posicionamentoMulti = "/recebimentoread/api/TallyMultiencoste/PosicionamentoByIdViagem";
const char *const encosteMulti = "/recebimentocrud/api/TallyMultiencoste/Encoste";
const char *const posicionarMulti = "/recebimentocrud/api/TallyMultiencoste/Posicionamento";

const std::string motivosJson = R"([{"id": 1, "descricao": "MANOBRA ENTRE ENCOSTES", "responsavel": "Ferrovia"},
    {"id": 5, "descricao": "CHUVA", "responsavel": "Clima"}])";
const std::string vagoesJson = R"([{"id": 6014, "placavagao": "VAG-6014"}])";
const std::string viagemJson = R"([{"id": 601, "dtprevchegada": "2024-05-01T06:00:00",
    "dtiniciooperacao": "2024-05-01T07:00:00", "dtsaidaportaria": null, "numviagem": "TREM-601"}])";

std::string encosteJson(int id, int seq)
{
    return R"({"id": )" + std::to_string(id) + R"(, "dtinicio": "2024-05-01T10:30:00", "dtfim": null,
        "qtdauxiliar": 2, "qtdmaQ16T": 1, "qtdmaQ09T": 0, "vistoriador": "Rui", "respfechamentovagoes": "Rui",
        "usuario": "Rui", "idequipe": 1, "ultimoencoste": 0, "seqencoste": )"
        + std::to_string(seq) + R"(, "idnotaplacavagao": [], "notasvagoes": []})";
}

// The trip's open stoppage, of reason `idMotivo`.
std::string abertaJson(int idMotivo)
{
    return R"({"id": 90, "idviagem": 601, "idmotivoparalisacao": )" + std::to_string(idMotivo)
        + R"(, "descricaomotivoparalisacao": "X", "dtinicio": "2024-05-01T14:00:00", "dtfim": "",
        "observacao": "", "idencoste": 12, "seqencoste": 2})";
}

const std::string doisEncostesMulti = R"([
    {"id": 71, "idviagem": 611, "dtencoste": "2026-03-06T07:05:00", "ultimoencoste": 0, "seqencoste": 1,
     "vagoes": [{"placa": "VAG-6111", "idnota": 6111}]},
    {"id": 72, "idviagem": 611, "dtencoste": "2026-03-06T09:15:30", "ultimoencoste": 0, "seqencoste": 2,
     "vagoes": [{"placa": "VAG-6112", "idnota": 6112}]}])";

ViagemTallyModel viagemDe(qint64 id)
{
    ViagemTallyModel v;
    v.id = id;
    v.numviagem = u"TREM-"_s + QString::number(id);
    return v;
}

// Every lookup of the screens answers, but the row's own (`falha`), which the table fails.
void responder(AmbienteDeModelo &amb, std::string_view falha, const char *caminho, fake::ScriptedReply resposta)
{
    if (falha != caminho)
        amb.servidor.setReply("GET", caminho, std::move(resposta));
}

} // namespace trilhos

// The single-berth stoppage, with its trip in operation and two berthings: START with a reason chosen, or END
// of the stoppage found open.
class CenaParalisacaoTally : public Cena
{
public:
    // `aberta`: the reason of the open stoppage (0: none open); `motivoDoInicio`: the reason entry START is
    // pressed with (0: END is pressed).
    CenaParalisacaoTally(AmbienteDeModelo &amb, std::string_view falha, int aberta, int motivoDoInicio)
        : m_amb(amb)
        , m_tela(std::make_unique<ParalisacaoTally>(amb.servicos()))
        , m_motivoDoInicio(motivoDoInicio)
    {
        using namespace trilhos;
        responder(amb, falha, motivos, jsonReply(motivosJson));
        responder(amb, falha, recente,
                  aberta ? jsonReply(abertaJson(aberta)) : textReply("Paralisação não encontrada", 404));
        responder(amb, falha, vagoes, jsonReply(vagoesJson));
        responder(amb, falha, encostes, jsonReply("[" + encosteJson(11, 1) + "," + encosteJson(12, 2) + "]"));
        responder(amb, falha, viagem, jsonReply(viagemJson));
        for (const char *metodo : {"POST", "PUT"}) {
            amb.servidor.setReply(metodo, paralisacao, textReply("OK"));
            amb.servidor.setReply(metodo, encoste, jsonReply(R"({"id": 13})"));
        }
        m_tela->setRelogio([] { return IsoDateTime(QDate(2024, 5, 1), (14 * 60 + 32) * 60 * 1'000'000LL, false); });
        m_tela->setPausa(&semPausa);
        m_tela->setEscolha(ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s}, viagemDe(601));
    }

    void abrir() override
    {
        m_tela->abrir();
        esperar();
    }

    void tentar() override
    {
        if (m_motivoDoInicio) {
            m_tela->motivos()->escolher(m_motivoDoInicio);
            m_tela->iniciar();
        } else {
            m_tela->finalizar();
        }
        esperar();
    }

private:
    void esperar()
    {
        QTRY_VERIFY(!m_tela->carregandoMotivos() && !m_tela->incluindo() && m_amb.pedidosNoAr().isEmpty());
    }

    AmbienteDeModelo &m_amb;
    std::unique_ptr<ParalisacaoTally> m_tela;
    int m_motivoDoInicio;
};

// The multi-berth berthings: NOVO ENCOSTE, a wagon chosen, the berthing sent.
class CenaEncosteMultiencoste : public Cena
{
public:
    CenaEncosteMultiencoste(AmbienteDeModelo &amb, std::string_view falha)
        : m_tela(std::make_unique<EncosteMultiencosteTela>(amb.servicos()))
    {
        using namespace trilhos;
        responder(amb, falha, encostesMulti, jsonReply(doisEncostesMulti));
        responder(amb, falha, vagoes, jsonReply(R"([{"id": 6114, "placavagao": "VAG-6114", "idviagem": 611}])"));
        responder(amb, falha, "/recebimentoread/api/Viagem/611",
                  jsonReply(R"([{"id": 611, "dtiniciooperacao": "2026-03-06T06:40:00"}])"));
        responder(amb, falha, posicionamentoMulti, jsonReply(R"({"id": 5, "idviagem": 611})"));
        amb.servidor.setReply("POST", encosteMulti, textReply("OK"));
        m_tela->setEscolha(ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s}, viagemDe(611));
    }

    void abrir() override
    {
        m_tela->abrir();
        QTRY_VERIFY(!m_tela->processando());
    }

    void tentar() override
    {
        m_tela->novoEncoste();
        QTRY_VERIFY(!m_tela->processando());
        if (!m_tela->modoFormulario())
            return;
        m_tela->escolherVagoes({0});
        m_tela->verifyAllCampos();
        QTRY_VERIFY(!m_tela->processando());
    }

private:
    std::unique_ptr<EncosteMultiencosteTela> m_tela;
};

// The multi-berth positioning: the form filled, CONFIRMAR pressed.
class CenaPosicionamentoMultiencoste : public Cena
{
public:
    CenaPosicionamentoMultiencoste(AmbienteDeModelo &amb, std::string_view falha)
        : m_tela(std::make_unique<PosicionamentoMultiencosteTela>(amb.servicos()))
    {
        using namespace trilhos;
        responder(amb, falha, posicionamentoMulti, textReply("", 204));
        responder(amb, falha, "/recebimentoread/api/Viagem/611",
                  jsonReply(R"([{"id": 611, "dtentradaportaria": "2026-03-06T06:30:00"}])"));
        responder(amb, falha, "/cadastroread/api/Equipe", jsonReply("[]"));
        responder(amb, falha, "/recebimentoread/api/Responsavel", jsonReply("[]"));
        for (const char *metodo : {"POST", "PUT"})
            amb.servidor.setReply(metodo, posicionarMulti, textReply("OK"));
        m_tela->setViagemJson(viagemDe(611).toJson());
    }

    void abrir() override
    {
        m_tela->abrir();
        QTRY_VERIFY(!m_tela->processando());
    }

    void tentar() override
    {
        m_tela->escolherAuxiliares(2);
        m_tela->escolher09T(0);
        m_tela->escolher16T(0);
        m_tela->escolherEquipe(EquipeModel{22, u"EQUIPE B"_s});
        ResponsavelVagoesMultiencosteModel pessoa;
        pessoa.id = 32;
        pessoa.responsavel = u"MARCOS TEIXEIRA"_s;
        m_tela->escolherResponsavel(pessoa);
        m_tela->setDataPosicionamento(QDateTime(QDate(2026, 3, 6), QTime(7, 15)));
        m_tela->verifyAllCampos();
        QTRY_VERIFY(!m_tela->processando());
    }

private:
    std::unique_ptr<PosicionamentoMultiencosteTela> m_tela;
};

const QList<Caso> &casos()
{
    static const QList<Caso> tabela{
        {"container stuffing: the codes already stuffed", "/armazemread/api/Booking/GetUnitsByBookingItem",
         jsonReply(R"([{"codigobarra":"EST0000001"},{"codigobarra":"EST0000002"},{"codigobarra":"EST0000003"}])"),
         "POST", "/armazemread/api/BookingItem/EfetuarEstufagem",
         R"("unitsCodigoBarra":["EST0000001","EST0000002","EST0000003","EST0000004"])", true,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaEstufagem>(amb); }},
        {"vehicle unit receiving: the vehicle's units", caminhos::unitsDaNota,
         jsonReply(unitsJson({u"SBX0000005"_s, u"SBX0000006"_s})), "PUT", caminhos::coletar,
         R"("codigobarraunit":"SBX0000005")", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaRecebimentoVeiculo>(amb); }},
        {"lot receiving: the invoice's units", caminhos::unitsDaNota, jsonReply(unitsJson({u"SBX0000005"_s})), "PUT",
         caminhos::coletar, R"("codigobarraunit":"SBX0000005")", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaRecebimentoLote>(amb); }},
        {"road stoppage: the vehicle's open stoppages", paralisacoes::abertas,
         jsonReply(nlohmann::ordered_json::array({paralisacoes::abertaJson(55, "2025-03-06T09:05:07.250")}).dump()),
         "PUT", paralisacoes::paralisacao, R"("id":55)", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaParalisacaoRodoviaria>(amb); }},
        {"invoice return: the codes collected before",
         "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota",
         jsonReply(R"([{"codigobarra":"DEV0000001"},{"codigobarra":"DEV0000002"}])"), "PUT",
         "/recebimentocrud/api/DromikRecebimento/SaidasUnits", R"(["DEV0000003"])", true,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaDevolucao>(amb); }},
        {"unit lookup: the unit", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
         jsonReply(R"([{"codigobarra":"SBX0000005","material":"Celulose"}])"), "", "", "", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaConsultaUnit>(amb); }},
        {"single-berth stoppage: the reasons", trilhos::motivos, jsonReply(trilhos::motivosJson), "PUT",
         trilhos::paralisacao, R"("id":90)", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaParalisacaoTally>(amb, trilhos::motivos, 5, 0); }},
        {"single-berth stoppage: the open stoppage", trilhos::recente, jsonReply(trilhos::abertaJson(5)), "PUT",
         trilhos::paralisacao, R"("id":90)", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaParalisacaoTally>(amb, trilhos::recente, 5, 0); }},
        {"single-berth stoppage: the current trip", trilhos::viagem, jsonReply(trilhos::viagemJson), "POST",
         trilhos::paralisacao, R"("idmotivoparalisacao":5)", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaParalisacaoTally>(amb, trilhos::viagem, 0, 2); }},
        {"single-berth stoppage: the free wagons a manoeuvre's end opens a berthing on", trilhos::vagoes,
         jsonReply(trilhos::vagoesJson), "POST", trilhos::encoste, R"("idnotaplacavagao":[6014])", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaParalisacaoTally>(amb, trilhos::vagoes, 1, 0); }},
        {"multi-berth berthings: the trip's berthings a new one follows", trilhos::encostesMulti,
         jsonReply(trilhos::doisEncostesMulti), "POST", trilhos::encosteMulti, R"("seqencoste":3)", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaEncosteMultiencoste>(amb, trilhos::encostesMulti); }},
        {"multi-berth positioning: the trip's positioning it updates", trilhos::posicionamentoMulti,
         jsonReply(R"({"id": 7, "idviagem": 611, "qtdauxiliar": 5})"), "PUT", trilhos::posicionarMulti,
         R"({"id":7,"idviagem":611)", false,
         [](AmbienteDeModelo &amb) {
             return std::make_unique<CenaPosicionamentoMultiencoste>(amb, trilhos::posicionamentoMulti);
         }},
    };
    return tabela;
}

// How many times the clerk was shown a failed load, in a dialog or a toast.
int falhasMostradas(const FakeUiPort &ui)
{
    int vezes = 0;
    for (const FakeUiPort::Dialogo &d : ui.dialogos)
        vezes += d.texto.contains(u"Falha ao carregar os dados"_s) ? 1 : 0;
    for (const Toast &t : ui.toasts)
        vezes += t.texto.contains(u"Falha ao carregar os dados"_s) ? 1 : 0;
    return vezes;
}

// What the clerk was told that says something is not there: never the answer to a failed lookup.
QStringList faltasAfirmadas(const FakeUiPort &ui)
{
    QStringList ditas;
    QStringList textos = ui.dialogosComTitulo();
    for (const Toast &t : ui.toasts)
        textos << t.texto;
    for (const QString &texto : std::as_const(textos))
        if (texto.contains(u"não pertence"_s, Qt::CaseInsensitive) || texto.contains(u"não tem"_s)
            || texto.contains(u"não encontrad"_s, Qt::CaseInsensitive))
            ditas << texto;
    return ditas;
}

} // namespace

class TestCargasQueFalham : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFailedLookupIsNeverAnEmptyAnswer_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < casos().size(); ++i)
            QTest::newRow(casos()[i].nome) << i;
    }

    void aFailedLookupIsNeverAnEmptyAnswer()
    {
        QFETCH(int, indice);
        const Caso &caso = casos()[indice];
        AmbienteDeModelo amb;
        amb.entrar(u"Ana Souza"_s, u"ana.souza"_s);
        amb.servidor.setReply("GET", caso.caminho, textReply("servidor caiu", 500));
        const std::unique_ptr<Cena> cena = caso.montar(amb);
        const auto enviados = [&amb, &caso] { return amb.corpos(caso.metodoEscrita, caso.caminhoEscrita); };

        cena->abrir();
        QCOMPARE(cena->oferecida(), !caso.retida);
        cena->tentar();
        QVERIFY2(falhasMostradas(amb.ui) > 0, qPrintable(amb.ui.eventos.join(u'\n')));
        QCOMPARE(faltasAfirmadas(amb.ui), QStringList());
        QCOMPARE(enviados(), QStringList());
        QCOMPARE(cena->oferecida(), !caso.retida);

        // The back end is back: the clerk's next attempt loads the lookup and goes through.
        amb.servidor.setReply("GET", caso.caminho, caso.resposta);
        const int falhas = falhasMostradas(amb.ui);
        cena->tentar();
        QCOMPARE(falhasMostradas(amb.ui), falhas);
        QCOMPARE(faltasAfirmadas(amb.ui), QStringList());
        if (!caso.caminhoEscrita.empty()) {
            QTRY_COMPARE(enviados().size(), 1);
            QVERIFY2(enviados().constFirst().contains(QString::fromStdString(caso.conteudo)),
                     qPrintable(enviados().constFirst()));
        }
    }
};

DROMIK_TEST_MAIN(TestCargasQueFalham)
#include "tst_cargas_que_falham.moc"
