// The screens that write, refuse or tell the clerk something on the strength of a lookup, one row each, against
// the fake back end with that lookup failing while the rest answer: the failure is shown, never a statement that
// nothing is there, nothing is sent, and the action that depends on the lookup is held; with the back end back,
// the clerk's next attempt loads it and goes through.
#include "Interfaces/booking_agrupado.h"
#include "Interfaces/container_por_nome_booking.h"
#include "Interfaces/equipe_model.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/telas/consulta_unit_model.h"
#include "devolucao_model.h"
#include "embarque_carga_solta_model.h"
#include "embarque_manual_model.h"
#include "embarque_model.h"
#include "embarque_terno_model.h"
#include "encoste_multiencoste_tela.h"
#include "estado_paralisacao_tela.h"
#include "estufagem_model.h"
#include "features/embarque/embarque_de_teste.h"
#include "features/recebimento/caminhos_recebimento.h"
#include "features/recebimento/veiculos_de_teste.h"
#include "features/tally/paralisacao_de_teste.h"
#include "movimentacao_brask_model.h"
#include "movimentacao_model.h"
#include "novo_recebimento_model.h"
#include "paralisacao_tally.h"
#include "posicionamento_multiencoste_tela.h"
#include "recebimento_model.h"
#include "recebimento_unitario_model.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"

#include <QRegularExpression>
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
    fake::ScriptedReply falha = textReply("servidor caiu", 500); // how the lookup fails
    const char *textoFalha = "Falha ao carregar os dados"; // how the screen tells the failure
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

// --- lot movement (and its Brask variant): each read is looked up before it is moved

class CenaMovimentacao : public Cena
{
public:
    static constexpr const char *mover = "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagem";
    static constexpr const char *moverBrask
        = "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemBrask";

    CenaMovimentacao(AmbienteDeModelo &amb, bool brask)
    {
        if (brask)
            m_model = std::make_unique<MovimentacaoBraskModel>(amb.servicos());
        else
            m_model = std::make_unique<MovimentacaoModel>(amb.servicos());
        amb.servidor.setReply("PUT", brask ? moverBrask : mover, textReply("OK"));
    }

    void abrir() override
    {
        Lote l;
        l.id = 7;
        m_model->setSelectedLote(l);
        m_model->setProduto(Produto{.id = 301, .descricao = u"Bobina de aço"_s});
    }

    void tentar() override { aguardar(m_model->onEnterUnit(u"SBX0000005"_s)); }

private:
    std::unique_ptr<MovimentacaoBase> m_model;
};

// --- bay unit receiving: a read is checked against the chosen invoice's balance

class CenaRecebimentoUnitario : public Cena
{
public:
    explicit CenaRecebimentoUnitario(AmbienteDeModelo &amb)
        : m_model(std::make_unique<RecebimentoUnitarioModel>(amb.servicos()))
    {
        amb.servidor.setReply("GET", caminhos::unitsDaNota, jsonReply(unitsJson({u"SBX0000005"_s})));
        amb.servidor.setReply("PUT", coletarUnitario, textReply("OK"));
    }

    // An invoice with two of its three units received: one left.
    void abrir() override
    {
        m_model->escolherNF(veiculo(9, 2, 3, 2));
        QTRY_VERIFY(!m_model->cargaUnits()->carregando());
        m_model->setBloco(1);
        m_model->setSubBloco(10);
    }

    void tentar() override { aguardar(m_model->onEnterUnit(u"SBX0000005"_s)); }

    static constexpr const char *coletarUnitario = "/recebimentocrud/api/DromikRecebimentoSubBloco/RecebimentoUnitario";

private:
    std::unique_ptr<RecebimentoUnitarioModel> m_model;
};

// A 200 whose body does not read.
const fake::ScriptedReply ilegivel = jsonReply("{oops");

// --- sequence loading: the sequence's readings on the server, the hold's open sequences, the gang's task,
// and the truck's gate state

namespace emb = dromik::testing::embarque;

// Operation 7, hold 1, tier 2 and the sequences `itens`, with what a load and its planner confirmation need;
// the readings of sequence 1 and the hold's open sequences are the rows' own.
void servidorDoEmbarque(fake::FakeBackend &s, const char *itens)
{
    s.setReply("GET", emb::poroes, jsonReply("[3,1]"));
    s.setReply("GET", emb::tiers, jsonReply("[2]"));
    s.setReply("GET", emb::itens, jsonReply(itens));
    s.setReply("GET", emb::remessa, jsonReply(R"([{"remessa":"R-77","qtD_REMESSA":40,"saldO_REMESSA":12}])"));
    s.setReply("GET", emb::produto, jsonReply(R"([{"id":301,"sigla":"BOB","descricao":"Bobina de aço"}])"));
    s.setReply("GET", emb::planejador, jsonReply(R"([{"sequencia":1,"units":3,"sequenciarows":1}])"));
    s.setReply("PUT", emb::validar, textReply("OK"));
    s.setReply("PUT", emb::carregar, textReply("OK"));
    s.setReply("POST", emb::confirmarPlanejador, textReply("OK"));
    s.setReply("POST", emb::due, textReply("OK"));
}

// Sequence 1 (item 501) takes 3 units.
const char *const sequenciasDoTier
    = R"([{"id":502,"sequencia":2,"porao":1,"tierporao":2,"quantidade":5,"iditem":9002,"idcarga":31,"embarcado":"N"},)"
      R"({"id":501,"sequencia":1,"porao":1,"tierporao":2,"quantidade":3,"iditem":9001,"idcarga":31,"embarcado":"N"}])";

// The operation, hold 1 and tier 2 chosen, the tier's sequences listed.
void escolherTier(EmbarqueSequenciaBase &modelo)
{
    modelo.setSelectedEmbarque(emb::operacao());
    aguardar(modelo.getPoroes(emb::operacao()));
    modelo.setSelectedPorao(1);
    aguardar(modelo.getTiers(1));
    modelo.setSelectedTier(2);
    aguardar(modelo.getItensEmbarque());
}

// A code read into the unit field as the clerk confirms it.
void lerUnit(EmbarqueSequenciaBase &modelo, const QString &codigo)
{
    modelo.unitController()->editar(codigo);
    aguardar(modelo.onEnterUnit(codigo));
}

// Manual loading: a full sequence sends the codes the server did not list, so the reads wait for its list.
class CenaEmbarqueManual : public Cena
{
public:
    explicit CenaEmbarqueManual(AmbienteDeModelo &amb)
        : m_amb(amb)
        , m_estado(std::make_unique<EstadoEmbarque>(&amb.cliente.sessao))
        , m_model(std::make_unique<EmbarqueManualModel>(amb.servicos(), m_estado.get()))
    {
        servidorDoEmbarque(amb.servidor, sequenciasDoTier);
    }

    // Sequence 1 chosen, on ITV 650.
    void abrir() override
    {
        escolherTier(*m_model);
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().first()));
        m_model->setSelectedEquipamento(Equipamento::fromJson(R"({"id":650,"descricao":"ITV 01"})"));
    }

    // U2 and U3 read; the sequence full, its confirmation accepted.
    void tentar() override
    {
        m_amb.ui.respostas.push_back(true);
        lerUnit(*m_model, u"U2"_s);
        lerUnit(*m_model, u"U3"_s);
        QTRY_VERIFY(m_amb.pedidosNoAr().isEmpty() && !m_model->carregandoDados());
        m_amb.ui.respostas.clear();
    }

private:
    AmbienteDeModelo &m_amb;
    std::unique_ptr<EstadoEmbarque> m_estado;
    std::unique_ptr<EmbarqueManualModel> m_model;
};

// Truck loading in the hold's order: a sequence is taken only when the hold has no other one open.
class CenaSequenciaNaOrdem : public Cena
{
public:
    explicit CenaSequenciaNaOrdem(AmbienteDeModelo &amb)
        : m_estado(std::make_unique<EstadoEmbarque>(&amb.cliente.sessao))
    {
        servidorDoEmbarque(amb.servidor, sequenciasDoTier);
        amb.servidor.setReply("GET", emb::unitsItem, jsonReply("[]"));
        amb.servidor.setReply("GET", emb::pendentes, jsonReply("[]"));
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Ana Souza"_s;
        dados.usuario.username = u"ana.souza"_s;
        dados.usuario.sistemas << sistema(12, {u"func-embarque-ordenado-sequencia"_s});
        amb.cliente.sessao.abrir(dados);
        m_model = std::make_unique<EmbarqueModel>(amb.servicos(), m_estado.get());
    }

    void abrir() override { escolherTier(*m_model); }

    // Sequence 1 picked, then U2 read into it.
    void tentar() override
    {
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().first()));
        lerUnit(*m_model, u"U2"_s);
    }

private:
    std::unique_ptr<EstadoEmbarque> m_estado;
    std::unique_ptr<EmbarqueModel> m_model;
};

// Gang loading: the gang's task makes its sequence the one worked, found among its loading's sequences.
class CenaTarefaDoTerno : public Cena
{
public:
    explicit CenaTarefaDoTerno(AmbienteDeModelo &amb)
        : m_estado(std::make_unique<EstadoEmbarque>(&amb.cliente.sessao))
    {
        servidorDoEmbarque(amb.servidor, "[]");
        amb.servidor.setReply("GET", "/embarquecrud/api/TarefasTerno/GetTarefasAtivasTernoByIdTerno%20",
                              jsonReply(R"([{"id":81,"iditemembarque":501,"idterno":1,"nomenavio":"MV Sandbox",)"
                                        R"("porao":"1","equipamentoitv":"ITV-01","idembarque":7}])"));
        amb.servidor.setReply("GET", emb::unitsItem, jsonReply(R"([{"codigobarra":"S1"}])"));
        amb.servidor.setReply("PUT", validarSubBloco, textReply("OK"));
        auto timer = std::make_unique<TemporizadorManual>();
        m_timer = timer.get();
        m_model = std::make_unique<EmbarqueTernoModel>(amb.servicos(), m_estado.get(), std::move(timer));
    }

    static constexpr const char *validarSubBloco
        = "/embarquecrud/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes";

    void abrir() override
    {
        Terno terno;
        terno.id = 1;
        terno.descricao = u"1 Terno"_s;
        aguardar(m_model->tarefaDoTerno()->setSelectedTerno(terno));
        QTRY_VERIFY(!m_model->loading());
    }

    // The 15 s check, then N1 read by units.
    void tentar() override
    {
        m_timer->disparar();
        QTRY_VERIFY(!m_model->tarefaDoTerno()->buscandoTarefas() && !m_model->loading());
        m_model->setEmbarqueModo(EmbarqueTernoModel::COLETA);
        aguardar(m_model->onEnterUnit(u"N1"_s));
    }

private:
    std::unique_ptr<EstadoEmbarque> m_estado;
    TemporizadorManual *m_timer = nullptr;
    std::unique_ptr<EmbarqueTernoModel> m_model;
};

// Break-bulk loading: GATE IN goes only for a truck whose gate-in is not done.
class CenaGateInCargaSolta : public Cena
{
public:
    explicit CenaGateInCargaSolta(AmbienteDeModelo &amb)
        : m_model(std::make_unique<EmbarqueCargaSoltaModel>(amb.servicos()))
    {
        fake::FakeBackend &s = amb.servidor;
        s.setReply("GET", "/agendamento/api/EntradaSaida/EntradaSaidaGetLastByIdAgendamento",
                   jsonReply(R"({"id":90})"));
        s.setReply("GET", "/agendamento/api/EntradaSaida/EntradaSaidaGetInfoGeorreferenciamento",
                   jsonReply(R"([{"id":21,"nome":"Gate 2","sentidogateout":2,"areaadensada":4}])"));
        s.setReply("GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto",
                   jsonReply(R"([{"id":31,"nome":"Sub 3A","qtdunits":8}])"));
        s.setReply("GET", "/planejador/api/CadastroPorto/cadastroPortoGetTodos", jsonReply("[]"));
        s.setReply("POST", gateIn, textReply("OK"));
    }

    static constexpr const char *gateIn = "/agendamento/api/AgendamentoVeiculoZunda/agendamentoVeiculoCargaSoltaGateIn";

    // The voyage's cargo line from block 3's sub-block onto truck 44.
    void abrir() override
    {
        Carga carga;
        carga.id = 501;
        carga.idproduto = 301;
        carga.quantidade = 50;
        carga.saldo = 20;
        carga.porto = u"SSZ"_s;
        carga.remessa = u"REM-1"_s;
        EmbarqueOperacao viagem;
        viagem.id = 7;
        viagem.cargas = {carga};
        m_model->setSelectedViagem(viagem);
        m_model->escolherUsCargo(carga);
        Bloco quadra = Bloco::fromJson("{}");
        quadra.id = 3;
        aguardar(m_model->escolherQuadra(quadra));
        m_model->origem()->escolherSubQuadra(m_model->origem()->subQuadras().value(0));
        PlacasSemirreboqueEmbarque placa;
        placa.id = 44;
        aguardar(m_model->caminhao()->setSelectedPlaca(placa));
    }

    // The truck's gate state asked again (the screen's retry), then GATE IN at gate 21 where it is offered.
    void tentar() override
    {
        m_model->caminhao()->cargaGate()->tentarDeNovo();
        QTRY_VERIFY(!m_model->caminhao()->cargaGate()->carregando());
        if (!m_model->gateInHabilitado())
            return;
        EntradaSaidaGeorreferenciamento gate;
        gate.id = 21;
        m_model->caminhao()->setSelectedGateIn(gate);
        aguardar(m_model->caminhao()->realizarGateInWithLoading());
    }

    [[nodiscard]] bool oferecida() const override { return m_model->gateInHabilitado(); }

private:
    std::unique_ptr<EmbarqueCargaSoltaModel> m_model;
};

const QList<Caso> &casosDoEmbarque()
{
    static const QList<Caso> tabela{
        {"manual loading: the sequence's readings on the server", emb::unitsItem,
         jsonReply(R"([{"codigobarra":"U1"}])"), "PUT", emb::carregar, R"("codigobarraunits":["U2","U3"])", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaEmbarqueManual>(amb); }},
        {"truck loading in order: the hold's open sequences", emb::lidosPorao, jsonReply("[]"), "PUT", emb::validar, "",
         false, [](AmbienteDeModelo &amb) { return std::make_unique<CenaSequenciaNaOrdem>(amb); }},
        {"gang loading: the sequences of the task's loading", "/embarqueread/api/ItensEmbarque/7",
         jsonReply(R"([{"id":501,"sequencia":1,"porao":1,"tierporao":2,"quantidade":3,"iditem":9001,"idcarga":31,)"
                   R"("embarcado":"N","idcombinada":0}])"),
         "PUT", CenaTarefaDoTerno::validarSubBloco, "", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaTarefaDoTerno>(amb); }},
        {"break-bulk loading: the truck's gate state",
         "/agendamento/api/OcrAutomatico/EventosGateGetUltimoByAgendamento", jsonReply("{}"), "POST",
         CenaGateInCargaSolta::gateIn, R"("idgeorreferenciamentogatein":21)", true,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaGateInCargaSolta>(amb); },
         textReply("servidor caiu", 500), "Falha ao consultar a passagem do veículo pelo gate"},
    };
    return tabela;
}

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
        {"invoice return: the codes collected before, unreadable",
         "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota",
         jsonReply(R"([{"codigobarra":"DEV0000001"},{"codigobarra":"DEV0000002"}])"), "PUT",
         "/recebimentocrud/api/DromikRecebimento/SaidasUnits", R"(["DEV0000003"])", true,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaDevolucao>(amb); }, ilegivel},
        {"bay unit receiving: the invoice's balance", "/recebimentoread/api/Nfxml/GetNfxmlByID/9",
         jsonReply(lista(veiculo(9, 2, 3, 2).toJson())), "PUT", CenaRecebimentoUnitario::coletarUnitario,
         R"("codigobarraunit":"SBX0000005")", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaRecebimentoUnitario>(amb); }},
        {"lot movement: the unit, unreadable", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
         jsonReply(R"([{"unit":"SBX0000005","material":"Bobina de aço"}])"), "PUT", CenaMovimentacao::mover, "", false,
         [](AmbienteDeModelo &amb) { return std::make_unique<CenaMovimentacao>(amb, false); }, ilegivel},
        {"Brask movement: the unit, unreadable", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
         jsonReply(R"([{"unit":"SBX0000005","material":"Bobina de aço"}])"), "PUT", CenaMovimentacao::moverBrask, "",
         false, [](AmbienteDeModelo &amb) { return std::make_unique<CenaMovimentacao>(amb, true); }, ilegivel},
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

// Every row.
const QList<Caso> &todos()
{
    static const QList<Caso> tabela = casos() + casosDoEmbarque();
    return tabela;
}

// How many times the clerk was shown a failed load (`texto`), in a dialog or a toast.
int falhasMostradas(const FakeUiPort &ui, const char *texto)
{
    const QString falha = QString::fromUtf8(texto);
    int vezes = 0;
    for (const FakeUiPort::Dialogo &d : ui.dialogos)
        vezes += d.texto.contains(falha) ? 1 : 0;
    for (const Toast &t : ui.toasts)
        vezes += t.texto.contains(falha) ? 1 : 0;
    return vezes;
}

// What the clerk was told that says something is not there: never the answer to a failed lookup.
QStringList faltasAfirmadas(const FakeUiPort &ui)
{
    // In Portuguese and in Spanish: "não pertence", "não tem", "não encontrada", "não possui", "não há", "sem
    // saldo", and their Spanish forms.
    static const QRegularExpression falta(
        u"\\b(não (pertence|tem|possui|há)\\b|não encontrad|no (pertenece|tiene|posee|hay)\\b|no (se )?encontr|"
        "(sem|sin)\\b)"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList ditas;
    QStringList textos = ui.dialogosComTitulo();
    for (const Toast &t : ui.toasts)
        textos << t.texto;
    for (const QString &texto : std::as_const(textos))
        if (texto.contains(falta))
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
        for (int i = 0; i < todos().size(); ++i)
            QTest::newRow(todos()[i].nome) << i;
    }

    void aFailedLookupIsNeverAnEmptyAnswer()
    {
        QFETCH(int, indice);
        const Caso &caso = todos()[indice];
        AmbienteDeModelo amb;
        amb.entrar(u"Ana Souza"_s, u"ana.souza"_s);
        amb.servidor.setReply("GET", caso.caminho, caso.falha);
        const std::unique_ptr<Cena> cena = caso.montar(amb);
        const auto enviados = [&amb, &caso] { return amb.corpos(caso.metodoEscrita, caso.caminhoEscrita); };

        cena->abrir();
        QCOMPARE(cena->oferecida(), !caso.retida);
        cena->tentar();
        QVERIFY2(falhasMostradas(amb.ui, caso.textoFalha) > 0, qPrintable(amb.ui.eventos.join(u'\n')));
        QCOMPARE(faltasAfirmadas(amb.ui), QStringList());
        QCOMPARE(enviados(), QStringList());
        QCOMPARE(cena->oferecida(), !caso.retida);

        // The back end is back: the clerk's next attempt loads the lookup and goes through.
        amb.servidor.setReply("GET", caso.caminho, caso.resposta);
        const int falhas = falhasMostradas(amb.ui, caso.textoFalha);
        cena->tentar();
        QCOMPARE(falhasMostradas(amb.ui, caso.textoFalha), falhas);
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
