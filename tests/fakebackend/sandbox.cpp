/*
 * Turns a recorded request into a scripted reply. The constructor builds the services from one
 * Seed and fills a route table; answer splits the path into service and address, takes the first
 * route that fits and runs its handler under one lock, so calls change the services' state one at
 * a time. Many routes bind straight to a service's method. The handlers written here serve
 * addresses that need more than one service: some choose a service by a parameter or id, others
 * join the JSON lists of several or complete entries with another service's data.
 */
#include "sandbox.h"

#include "sandbox_codec.h"

#include <algorithm>
#include <optional>
#include <string>

namespace dromik::sandbox {

namespace {

// The handler of a route: a member function of the service that keeps the route's state.
template<class Service, class Handle>
std::function<fake::ScriptedReply(const Call &)> by(Service &service, Handle handle)
{
    // The service is held by reference and the member pointer by value, so the service must
    // outlive the route. Here both are members of the same Sandbox, or the service is the Sandbox
    // itself; a route table copied into another Sandbox would still call the first one's services.
    // The parentheses around service.*handle are needed because a call binds tighter than .* does.
    return [&service, handle](const Call &call) { return (service.*handle)(call); };
}

// Whether a call's path is the route's; where the route has "{id}" the path must hold a decimal number, which
// goes into `id`.
bool matches(std::string_view route, std::string_view path, std::optional<std::int64_t> &id)
{
    // The placeholder counts only at the end of a route and need not follow a slash:
    // "/api/Pessoa/pessoaGetById{id}" fits "/api/Pessoa/pessoaGetById17" and gives 17, just as
    // "/api/Viagem/{id}" fits "/api/Viagem/17". A placeholder in the middle would be compared as
    // plain text.
    constexpr std::string_view idPart = "{id}";
    // "{...}": any rest, several numbers that the handler reads from the path itself.
    constexpr std::string_view restPart = "{...}";
    // A prefix test and nothing more: "/api/Importacao/RegistraDescarga/{...}" fits that prefix
    // followed by "5/2", by words or by nothing at all. id stays empty, so the handler has to read
    // and check the rest itself.
    if (route.ends_with(restPart))
        return path.starts_with(route.substr(0, route.size() - restPart.size()));
    // Without a placeholder the comparison is exact, case included, and on the undecoded path.
    // That is why a route can end in a literal "%20", as GetTarefasAtivasTernoByIdTerno%20 does:
    // decoding the path first would leave that route without a match.
    if (!route.ends_with(idPart))
        return route == path;
    const std::string_view prefix = route.substr(0, route.size() - idPart.size());
    if (!path.starts_with(prefix))
        return false;
    // A rest that is no number makes the route fail instead of raising an error, and the search
    // goes on. That lets "/api/Nfxml/{id}" stand in the table ahead of
    // "/api/Nfxml/GetNfxmlPorPlaca": for the latter the rest is "GetNfxmlPorPlaca", id stays empty
    // and the exact route gets its turn.
    id = decimalInteger(path.substr(prefix.size()));
    return id.has_value();
}

// Every block: the lot receiving's destination blocks, then the yard's bays without their sub-bays (a bay the
// destination blocks already list, with its status, is listed once).
Json everyBlock(const Seed &seed)
{
    // Runs once, while the route table is built; the route keeps the finished list, so later calls
    // send the same blocks whatever has happened since. The parentheses matter: with
    // nlohmann/json, braces here could wrap the copied blocks in a further array.
    Json list(seed.blocosDestino);
    // Looks through the list as it grows, so a bay repeated within seed.bays is dropped as well,
    // not just one that blocosDestino has. at() throws when an entry has no "id", so the blocks
    // and bays of the seed need one.
    const auto listed = [&list](const Json &bay) {
        return std::any_of(list.begin(), list.end(),
                           [&bay](const Json &block) { return block.at("id") == bay.at("id"); });
    };
    for (Json bay : seed.bays) {
        if (listed(bay))
            continue;
        bay.erase("subbays");
        list.push_back(std::move(bay));
    }
    return list;
}

// The warehouse's products as the product list sends them: every field, the measures the seed leaves out 0.
Json productList(const Seed &seed)
{
    // Starts as an array so that a seed without products is sent as [] and not as null. Like the
    // block list, it is made once for the route table and then sent unchanged.
    Json list = Json::array();
    for (const auto &[id, product] : seed.products) {
        Json record;
        record["id"] = id;
        record["descricao"] = product.value("descricao", "");
        record["sigla"] = product.value("sigla", "");
        // The type of the default decides the type sent: std::int64_t{0} makes each measure a
        // whole number, so 12.7 in the seed would go out as 12. A field that holds text instead of
        // a number makes value() throw.
        for (const char *measure : {"altura", "largura", "comprimento", "peso"})
            record[measure] = product.value(measure, std::int64_t{0});
        record["codigo"] = product.value("codigo", "");
        record["tipo"] = product.value("tipo", "");
        list.push_back(std::move(record));
    }
    return list;
}

} // namespace

// Members are built in the order the class declares them, not in the order of this list. Some
// services are handed others, so for them to receive finished objects lots_ must be declared
// before receiving_, sequenceLoading_ before subBayLoading_, both of these before gangLoading_,
// and dispatchShifts_ before dispatch_. The route table is filled in the body, once every service
// exists. Its handlers and the callback given to tally_ keep references to this object or its
// members, so a Sandbox must stay where it was built.
Sandbox::Sandbox(const Seed &seed)
    : login_(seed)
    , lots_(seed)
    , receiving_(seed, lots_)
    , bays_(seed)
    , breakBulkLoading_(seed)
    , planned_(seed)
    , buffer_(seed)
    , sequenceLoading_(seed)
    , subBayLoading_(seed, sequenceLoading_)
    , gangLoading_(seed, sequenceLoading_, subBayLoading_)
    , loadingInterruptions_(seed)
    , manualInvoices_(seed)
    , gate_(seed)
    , importExit_(seed)
    , importDischarge_(seed)
    , damage_(seed)
    , breakBulkDamage_(seed)
    , breakBulkMoves_(seed)
    , stockCounts_(seed)
    , labour_(seed)
    , labourReports_(seed)
    , subBayTransfers_(seed)
    , subBlockReversal_(seed)
    , stuffing_(seed)
    , stuffingTransfer_(seed)
    , dispatchShifts_(seed)
    , dispatch_(seed, dispatchShifts_)
    , tally_(seed)
    , tallyStoppages_(seed)
    , tallyMultiencoste_(seed)
    , tallyMultiencosteRegistros_(seed)
    , consolidation_(seed)
    , productivity_(seed)
    , weighingTickets_(seed)
{
    // The route table: every call the sandbox answers; any other is answered 404. A new route is one line here
    // and a handler on the service that keeps its state, for a road the README or an end-to-end test walks:
    //   {"GET", "cadastroread", "/api/Lote/GetById", by(*this, &Sandbox::lotById)},
    routes_ = {
        {"POST", "login", "/api/Login/verificaLogin", by(login_, &LoginService::verificaLogin)},
        {"POST", "login", "/api/Login/sessao", by(login_, &LoginService::sessao)},
        {"POST", "login", "/api/Login/GetLDAPToken", by(login_, &LoginService::ldapToken)},
        {"POST", "login", "/api/Login/accessSystem", by(login_, &LoginService::accessSystem)},
        {"POST", "login", "/api/Login/trocarSenhaObrigatoria", by(login_, &LoginService::trocarSenhaObrigatoria)},
        {"POST", "login", "/api/Login/logout", by(login_, &LoginService::logout)},
        {"PUT", "login", "/api/Usuario/AtualizarPerfilPreferencias", by(login_, &LoginService::atualizarPreferencias)},

        {"GET", "recebimentoread", "/api/Nfxml/{id}", by(receiving_, &ReceivingService::invoiceById)},
        {"GET", "recebimentoread", "/api/Nfxml/GetNfxmlByID/{id}", by(receiving_, &ReceivingService::invoiceById)},
        {"GET", "recebimentoread", "/api/Nfxml/GetNfxmlPorPlaca", by(receiving_, &ReceivingService::invoicesByPlate)},
        {"GET", "recebimentoread", "/api/Nfxml/GetNfxmlEmOperacaoPorPlaca",
         by(receiving_, &ReceivingService::invoicesInOperationByPlate)},
        {"GET", "recebimentoread", "/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro",
         by(receiving_, &ReceivingService::railInvoicesInOperationByPlate)},
        {"GET", "recebimentoread", "/api/Nfxml/NfxmlGetByCodigobarraUnit",
         by(receiving_, &ReceivingService::invoiceOfUnit)},
        {"GET", "recebimentoread", "/api/Nfxml/GetNfxmlByDANFEComUnits",
         [this](const Call &call) {
             // An import consignment's invoice is looked up by the consignment's id.
             return importDischarge_.holdsInvoice(call) ? importDischarge_.invoice(call)
                                                        : receiving_.invoiceWithUnits(call);
         }},
        {"GET", "recebimentoread", "/api/Dromik/GetUnitsNFXML", by(receiving_, &ReceivingService::unitsOfInvoice)},
        {"GET", "recebimentoread", "/api/Dromik/GetConsultaDromikUnit", by(receiving_, &ReceivingService::unitLookup)},
        {"GET", "recebimentoread", "/api/Dromik/GetProdutoUnitByCodigoBarra", by(*this, &Sandbox::unitProduct)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/ColetarUnit",
         by(receiving_, &ReceivingService::coletarUnit)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/ColetarUnitsByNotaEmMassa",
         by(receiving_, &ReceivingService::coletarUnitsMassa)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/LimparUnitArmazenada",
         by(receiving_, &ReceivingService::limparUnitArmazenada)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagem",
         by(receiving_, &ReceivingService::movimentar)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemBrask",
         by(receiving_, &ReceivingService::movimentarBrask)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/ColetarUnitEstorno",
         by(receiving_, &ReceivingService::estornar)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemEmMassa",
         by(receiving_, &ReceivingService::movimentarEmMassa)},

        {"GET", "cadastroread", "/api/Lote/GetTodos", by(*this, &Sandbox::everyLot)},
        {"GET", "cadastroread", "/api/Lote/GetById", by(*this, &Sandbox::lotById)},
        {"GET", "cadastroread", "/api/Lote/GetByBloco", by(*this, &Sandbox::lotsOfBlock)},
        {"GET", "cadastroread", "/api/Lote/GetLoteByIdProduto", by(*this, &Sandbox::lotsOfProduct)},
        {"GET", "cadastroread", "/api/Produto",
         [products = productList(seed)](const Call &) { return jsonReply(200, products); }},

        {"GET", "cadastroread", "/api/Bloco/GetByTipoOperacaoExceptId", by(*this, &Sandbox::baysExceptOperationType)},
        {"GET", "cadastroread", "/api/Bloco/GetTodos",
         [blocks = everyBlock(seed)](const Call &) { return jsonReply(200, blocks); }},
        {"GET", "cadastroread", "/api/SubBloco/GetByBloco", by(bays_, &Bays::subBaysOfBay)},
        {"GET", "cadastroread", "/api/SubBloco/SubBlocoGetByIdSubBloco", by(bays_, &Bays::subBaysOfSubBay)},
        {"GET", "recebimentoread", "/api/Viagem/ViagemGetNaoPossuiDataFinalSemNF", by(*this, &Sandbox::openTrips)},
        {"GET", "recebimentoread", "/api/Nfxml/NfxmlGetByViagem", by(receiving_, &ReceivingService::invoicesOfTrip)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/ReceberNotaFiscal",
         by(receiving_, &ReceivingService::receberNotaFiscal)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/RecebimentoUnitario",
         by(receiving_, &ReceivingService::recebimentoUnitario)},
        {"GET", "embarqueread", "/api/Embarque/GetAllEmbarqueOperacaoCargaSolta",
         by(*this, &Sandbox::breakBulkOperations)},
        {"GET", "planejador", "/api/CadastroPorto/cadastroPortoGetTodos",
         by(breakBulkLoading_, &BreakBulkLoadingService::ports)},
        {"GET", "cadastroread", "/api/Bloco/VaoExcetoAvariaByFiltro", by(*this, &Sandbox::baysOfProduct)},
        {"GET", "cadastroread", "/api/SubBloco/SubVaoByBlocoByProduto", by(*this, &Sandbox::subBaysOfBayWithProduct)},
        {"GET", "agendamento", "/api/AgendamentoVeiculoZunda/agendamentoVeiculoGetPlacasValidasByDate",
         by(breakBulkLoading_, &BreakBulkLoadingService::trucks)},
        {"GET", "agendamento", "/api/EntradaSaida/EntradaSaidaGetInfoGeorreferenciamento",
         by(breakBulkLoading_, &BreakBulkLoadingService::gates)},
        {"GET", "agendamento", "/api/OcrAutomatico/EventosGateGetUltimoByAgendamento",
         by(breakBulkLoading_, &BreakBulkLoadingService::lastGateEvent)},
        {"GET", "agendamento", "/api/EntradaSaida/EntradaSaidaGetLastByIdAgendamento",
         by(breakBulkLoading_, &BreakBulkLoadingService::lastPassage)},
        {"POST", "agendamento", "/api/AgendamentoVeiculoZunda/agendamentoVeiculoCargaSoltaGateIn",
         by(breakBulkLoading_, &BreakBulkLoadingService::gateIn)},
        {"POST", "embarqueread", "/api/EmbarqueCargaSolta", by(breakBulkLoading_, &BreakBulkLoadingService::load)},
        {"GET", "cadastroread", "/api/Modal", by(receiving_, &ReceivingService::modais)},
        {"GET", "cadastroread", "/api/Lote/GetByTipoOperacaoExceptId", by(*this, &Sandbox::lotsExceptOperationType)},
        {"GET", "agendamento", "/api/AgendamentoVeiculo/agendamentoVeiculoGetByParams",
         by(*this, &Sandbox::scheduleByParams)},
        {"PUT", "recebimentocrud", "/api/Viagem/ViagemPortariaUpdPreDescarga",
         by(receiving_, &ReceivingService::preDescarga)},
        {"POST", "recebimentocrud", "/api/Descarga",
         [this](const Call &call) {
             // Two roads post to this one address. isMove decides from the call itself, without a
             // service object, whether it belongs to productivity; everything else goes to
             // postDescarga. A further kind of post to this address has to be told apart here, as
             // a second route with the same method, service and address would never be reached.
             return ProductivityService::isMove(call) ? productivity_.registerMove(call)
                                                      : receiving_.postDescarga(call);
         }},
        {"PUT", "recebimentocrud", "/api/Descarga", by(receiving_, &ReceivingService::updDescarga)},
        {"GET", "recebimentoread", "/api/Descarga/DescargaGetRecentByIdViagem",
         by(receiving_, &ReceivingService::recentDescarga)},
        {"GET", "recebimentoread", "/api/PlanejamentoControle/clientesnotaspendentes",
         by(planned_, &PlannedReceiving::clientes)},
        {"GET", "recebimentoread", "/api/PlanejamentoControle/placasnotaspendentes",
         by(planned_, &PlannedReceiving::placas)},
        {"GET", "recebimentoread", "/api/PlanejamentoControle/nfplanejadasgatein",
         by(planned_, &PlannedReceiving::notas)},
        {"GET", "recebimentoread", "/api/PlanejamentoControle/SugestaoSubVao",
         by(planned_, &PlannedReceiving::sugestoes)},
        {"POST", "recebimentoread", "/api/PlanejamentoControle/ConfirmarRecebimentoPlanejado",
         by(planned_, &PlannedReceiving::confirmar)},

        {"GET", "recebimentoread", "/api/Dromik/GetPosicaoBuffer", by(buffer_, &BufferIn::posicoes)},
        {"GET", "cadastroread", "/api/Lote/LoteGetByBlocoQuadraBufferin", by(buffer_, &BufferIn::lotes)},
        {"PUT", "recebimentocrud", "/api/RecebimentoAutomatico/IsFinalizado", by(buffer_, &BufferIn::finalizado)},
        {"PUT", "recebimentocrud", "/api/RecebimentoAutomatico/ColetarUnit", by(buffer_, &BufferIn::coletar)},
        {"PUT", "recebimentocrud", "/api/RecebimentoAutomatico/LiberaBuffer", by(buffer_, &BufferIn::liberar)},
        {"PUT", "recebimentocrud", "/api/RecebimentoAutomatico/ResetaBuffer", by(buffer_, &BufferIn::resetar)},
        {"PUT", "recebimentocrud", "/api/RecebimentoAutomatico/LimpaBuffer", by(buffer_, &BufferIn::limpar)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/ColetarUnitEstornoEmBuffer",
         [this](const Call &call) { return buffer_.estornar(call, receiving_); }},

        {"GET", "embarqueread", "/api/Embarque/GetAllEmbarqueOperacao",
         by(sequenceLoading_, &SequenceLoadingService::operations)},
        {"GET", "embarqueread", "/api/ItensEmbarque/GetEmbarqueItemPoroes/{id}",
         by(sequenceLoading_, &SequenceLoadingService::holds)},
        {"GET", "embarqueread", "/api/ItensEmbarque/GetEmbarqueItemTiers/{...}",
         by(sequenceLoading_, &SequenceLoadingService::tiers)},
        {"GET", "embarqueread", "/api/ItensEmbarque/GetItemsEmbarquePoraoTier/{...}",
         by(sequenceLoading_, &SequenceLoadingService::itemsOfTier)},
        {"GET", "embarqueread", "/api/ItensEmbarque/GetItemsEmbarqueLidosPorao/{...}",
         by(sequenceLoading_, &SequenceLoadingService::itemsReadInHold)},
        {"GET", "embarqueread", "/api/ItensEmbarque/GetItemsEmbarquePendentesPorao/{...}",
         by(sequenceLoading_, &SequenceLoadingService::itemsPendingInHold)},
        {"GET", "embarqueread", "/api/ItensEmbarque/GetUnitsItemEmbarque/{id}",
         by(sequenceLoading_, &SequenceLoadingService::unitsOfItem)},
        {"GET", "planejador", "/api/CadastroRemessa/cadastroRemessaGetTodosDromik",
         by(sequenceLoading_, &SequenceLoadingService::shipmentOfSequence)},
        {"GET", "planejador", "/api/CadastroSequencia/cadastroSequenciaGetById{id}",
         by(sequenceLoading_, &SequenceLoadingService::plannerSequence)},
        {"GET", "cadastroread", "/api/Produto/{id}", by(sequenceLoading_, &SequenceLoadingService::product)},
        {"PUT", "embarquecrud", "/api/DromikEmbarque/ValidarUnitPermissoes",
         by(sequenceLoading_, &SequenceLoadingService::validateUnit)},
        {"PUT", "embarquecrud", "/api/DromikEmbarque/LimparEmbarqueLeitura",
         by(sequenceLoading_, &SequenceLoadingService::clearReadings)},
        {"PUT", "embarquecrud", "/api/DromikEmbarque/ColetarUnit", by(sequenceLoading_, &SequenceLoadingService::load)},
        {"GET", "embarquecrud", "/api/EmbarqueAutomatico/GetEquipamentos",
         by(sequenceLoading_, &SequenceLoadingService::equipment)},
        {"PUT", "embarquecrud", "/api/DromikEmbarque/RemoverLeituraEmbarqueManual",
         by(sequenceLoading_, &SequenceLoadingService::clearReadings)},
        {"POST", "planejador", "/api/CadastroSequencia/CadastroSequenciaValidarDueEmbarque",
         by(sequenceLoading_, &SequenceLoadingService::validateDue)},
        {"POST", "planejador", "/api/CadastroSequencia/CadastroSequenciaConfirmarEmbarque{id}",
         by(sequenceLoading_, &SequenceLoadingService::confirmInPlanner)},
        {"GET", "cadastroread", "/api/SubBloco/GetOcupacaoByBloco",
         by(subBayLoading_, &SubBayLoadingService::occupancy)},
        {"PUT", "embarquecrud", "/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes",
         by(sequenceLoading_, &SequenceLoadingService::validateUnit)},
        {"PUT", "embarquecrud", "/api/DromikEmbarqueSubBloco/EmbarcarUnitsColeta",
         by(sequenceLoading_, &SequenceLoadingService::load)},
        {"PUT", "embarquecrud", "/api/DromikEmbarqueSubBloco/EmbarcarSubBloco",
         by(subBayLoading_, &SubBayLoadingService::loadByBay)},
        {"GET", "embarquecrud", "/api/ConsultaTernoPlanner/GetCadastroTernos",
         by(gangLoading_, &GangLoadingService::gangs)},
        {"GET", "embarquecrud", "/api/TarefasTerno/GetTarefasAtivasTernoByIdTerno%20",
         by(gangLoading_, &GangLoadingService::activeTasks)},
        {"GET", "embarqueread", "/api/ItensEmbarque/{id}",
         by(sequenceLoading_, &SequenceLoadingService::itemsOfOperation)},
        {"PUT", "embarquecrud", "/api/EmbarqueTernos/EmbarqueTernoSubBloco",
         by(gangLoading_, &GangLoadingService::loadByBay)},
        {"GET", "planejador", "/api/CadastroCausa/cadastroCausaGetTodos",
         by(loadingInterruptions_, &LoadingInterruptionService::causes)},
        {"GET", "planejador", "/api/CadastroViagem/GetViagemPeriodoOperacaoSimplificado",
         by(loadingInterruptions_, &LoadingInterruptionService::trips)},
        {"GET", "planejador", "/api/CadastroVessel/cadastroVesselGetByViagem{id}",
         by(loadingInterruptions_, &LoadingInterruptionService::vesselOfTrip)},
        {"GET", "planejador", "/api/CadastroApontamento/idViagemPorao",
         by(loadingInterruptions_, &LoadingInterruptionService::loadingRecord)},
        {"GET", "planejador", "/api/CadastroFatos/GetByIdApontamento",
         by(loadingInterruptions_, &LoadingInterruptionService::openStoppage)},
        {"POST", "planejador", "/api/CadastroFatos/IniciarParalisacaoFato",
         by(loadingInterruptions_, &LoadingInterruptionService::start)},
        {"POST", "planejador", "/api/CadastroFatos/FinalizarParalisacaoFato",
         by(loadingInterruptions_, &LoadingInterruptionService::finish)},
        {"GET", "recebimentoread", "/api/NotaFiscalManual/NotaFiscalGetTodosNaoFinalizado",
         by(manualInvoices_, &ManualInvoiceService::openInvoices)},
        {"GET", "recebimentoread", "/api/NotaFiscalManual/NotaFiscalGetTodosNaoFinalizadoSubVao",
         by(manualInvoices_, &ManualInvoiceService::openSubBayInvoices)},
        {"GET", "recebimentoread", "/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota",
         by(*this, &Sandbox::unitsOfManualInvoice)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/SaidasUnits",
         by(manualInvoices_, &ManualInvoiceService::returnUnits)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/SaidasUnits",
         by(manualInvoices_, &ManualInvoiceService::returnSubBayUnits)},

        {"GET", "recebimentoread", "/api/Nfxml/NfxmlGetByViagemSimplificado", by(*this, &Sandbox::gateInvoicesOfTrip)},
        {"GET", "recebimentoread", "/api/Viagem/ViagemGetByModalNaoPossuiDataFinalsemNF",
         by(*this, &Sandbox::openTripsOfModal)},
        {"GET", "recebimentoread", "/api/Viagem/ViagemGetComAgendamentoRodo", by(*this, &Sandbox::scheduledRoadTrips)},
        {"GET", "recebimentoread", "/api/Motorista/MotoristaById", by(gate_, &GateService::driverById)},
        {"GET", "agendamento", "/api/EntradaSaida/entradaSaidaGetByTicket",
         by(gate_, &GateService::passagesOfSchedule)},
        {"POST", "agendamento", "/api/EntradaSaida/entradaSaidaAdd", by(gate_, &GateService::addPassage)},
        {"PUT", "agendamento", "/api/EntradaSaida/entradaSaidaUpd", by(gate_, &GateService::updatePassage)},
        {"PUT", "recebimentocrud", "/api/Nfxml/RegistrarDataEntradaPortariaNfxml",
         by(gate_, &GateService::registerEntry)},
        {"PUT", "recebimentocrud", "/api/Nfxml/RegistrarDataSaidaPortariaNfxml", by(gate_, &GateService::registerExit)},
        {"GET", "agendamento", "/api/AgendamentoVeiculo/agendamentoVeiculoCargaSoltaGetByParams",
         by(gate_, &GateService::breakBulkSchedules)},
        {"GET", "agendamento", "/api/Pessoa/pessoaGetById{id}", by(gate_, &GateService::personById)},
        {"PUT", "agendamento", "/api/OcrAutomatico/GateInOutCargaSolta", by(gate_, &GateService::gateEvent)},
        {"GET", "recebimentoread", "/api/NotaFiscalManual", by(importExit_, &ImportExitService::invoices)},
        {"GET", "cadastroread", "/api/Bloco/BlocosPossuiProdutoEstoque",
         by(importExit_, &ImportExitService::baysWithProduct)},
        {"PUT", "recebimentocrud", "/api/SaidaImportacao/SaidaImportacao", by(importExit_, &ImportExitService::exit)},
        {"GET", "planejador", "/api/Importacao/CadastroViagemImportacaoGetLazyLoad",
         by(importDischarge_, &ImportDischargeService::voyages)},
        {"GET", "planejador", "/api/Importacao/CadastroRemessaImportacaoGetByFiltro",
         by(importDischarge_, &ImportDischargeService::consignments)},
        {"POST", "recebimentocrud", "/api/Desembarque/DesembarqueImportacao",
         by(importDischarge_, &ImportDischargeService::discharge)},
        {"POST", "planejador", "/api/Importacao/RegistraDescarga/{...}",
         by(importDischarge_, &ImportDischargeService::registerDischarge)},
        {"GET", "cadastroread", "/api/TipoMotivoAvaria", by(damage_, &DamageService::damageTypes)},
        {"GET", "cadastroread", "/api/TipoNaoConformidadeAvaria", by(damage_, &DamageService::nonConformities)},
        {"GET", "cadastroread", "/api/ResponsavelAvaria", by(damage_, &DamageService::parties)},
        {"GET", "cadastroread", "/api/TipoNivelAvaria", by(damage_, &DamageService::levels)},
        {"GET", "cadastroread", "/api/TipoOperacao", by(damage_, &DamageService::operationTypes)},
        {"GET", "recebimentoread", "/api/Viagem/ViagemGetPossuiDataInicialNaoPossuiDataFinal",
         by(damage_, &DamageService::trips)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/ColetarUnitAvaria", by(damage_, &DamageService::report)},
        {"GET", "cadastroread", "/api/Bloco/VaoPossuiCarga", by(*this, &Sandbox::baysWithCargo)},
        {"GET", "cadastroread", "/api/SubBloco/SubVaoPossuiCargaByVao", by(*this, &Sandbox::subBaysWithCargo)},
        {"GET", "cadastroread", "/api/Bloco/VaoAvariaByProduto",
         by(breakBulkDamage_, &BreakBulkDamageService::damageBays)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/ColetarAvariaCargaSolta",
         by(breakBulkDamage_, &BreakBulkDamageService::report)},
        {"POST", "recebimentocrud", "/api/DromikRecebimento/ColetarCargaSoltaDevolucao",
         by(breakBulkMoves_, &BreakBulkMovesService::giveBack)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimento/MovimentacaoCargaSolta",
         by(breakBulkMoves_, &BreakBulkMovesService::move)},
        {"GET", "cadastroread", "/api/Produto/ProdutoGetByIdBloco",
         by(stockCounts_, &StockCountService::productsOfBlock)},
        {"GET", "cadastroread", "/api/Quadra/GetByBlocoAutomacao",
         by(stockCounts_, &StockCountService::sectionsOfBlock)},
        {"GET", "cadastroread", "/api/Produto/ProdutoGetByIdBlocoIdQuadra",
         by(stockCounts_, &StockCountService::productsOfSection)},
        {"POST", "cadastrocrud", "/api/Inventario", by(stockCounts_, &StockCountService::count)},
        {"POST", "cadastrocrud", "/api/Inventario/InventarioBlocoQuadraAdd",
         by(stockCounts_, &StockCountService::countInSection)},
        {"GET", "cadastroread", "/api/SubBloco/BlocosSubBlocosGetNotasByIdSubbloco",
         by(subBayTransfers_, &SubBayTransferService::invoicesOfSubBay)},
        {"GET", "cadastroread", "/api/SubBloco/BlocosSubBlocosGetSubBlocos",
         by(subBayTransfers_, &SubBayTransferService::destinationsOfInvoice)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/TranferirUnitsSubBloco",
         by(subBayTransfers_, &SubBayTransferService::transferSubBay)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/TranferirUnitSubBloco",
         by(subBayTransfers_, &SubBayTransferService::transferUnit)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/TransferirUnitsByNotaFiscalSubBloco",
         by(subBayTransfers_, &SubBayTransferService::transferInvoice)},
        {"GET", "cadastroread", "/api/Bloco/GetById", by(subBlockReversal_, &SubBlockReversalService::bayById)},
        {"GET", "cadastroread", "/api/SubBloco/GetById", by(subBlockReversal_, &SubBlockReversalService::subBayById)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/ColetarSaldoSubBloco",
         by(subBlockReversal_, &SubBlockReversalService::collectLeftover)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBloco",
         by(subBlockReversal_, &SubBlockReversalService::returnQuantity)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBlocoSequencia",
         by(subBlockReversal_, &SubBlockReversalService::returnSequence)},
        {"PUT", "recebimentocrud", "/api/DromikRecebimentoSubBloco/EstornoUnitario",
         by(subBlockReversal_, &SubBlockReversalService::reverseUnits)},
        {"GET", "armazemread", "/api/Booking/GetBookingsAgrupadosPorNome", by(stuffing_, &StuffingService::bookings)},
        {"GET", "armazemread", "/api/BookingItem/GetContainersPorNomeBooking",
         by(stuffing_, &StuffingService::containers)},
        {"GET", "armazemread", "/api/Booking/GetUnitsByBookingItem", by(stuffing_, &StuffingService::units)},
        {"GET", "armazemread", "/api/BookingItem/ValidarUnit", by(stuffing_, &StuffingService::validate)},
        {"POST", "armazemread", "/api/BookingItem/EfetuarEstufagem", by(stuffing_, &StuffingService::stuff)},
        {"PUT", "armazemread", "/api/BookingItem/EfetuarDesestufagem", by(stuffing_, &StuffingService::unstuff)},
        {"GET", "armazemread", "/api/BookingItem/GetFotosContainerByIdBooking",
         by(stuffing_, &StuffingService::photos)},
        {"PUT", "armazemread", "/api/BookingItem/AtualizarFotosContainer", by(stuffing_, &StuffingService::savePhotos)},
        {"GET", "cadastroread", "/api/Lote/GetBySequenciaBloco", by(stuffingTransfer_, &StuffingTransferService::lots)},
        {"POST", "embarquecrud", "/api/DromikEmbarque/DromikEmbarqueLiberarEstufagem",
         by(stuffingTransfer_, &StuffingTransferService::withdraw)},
        {"POST", "embarquecrud", "/api/DromikEmbarque/DromikEmbarqueTransferenciaEstufagem",
         by(stuffingTransfer_, &StuffingTransferService::transfer)},
        {"GET", "embarquecrud", "/api/Despacho/Turnos", by(dispatchShifts_, &DispatchShiftService::shifts)},
        {"GET", "embarquecrud", "/api/Despacho/Turno", by(dispatchShifts_, &DispatchShiftService::list)},
        {"GET", "embarquecrud", "/api/Despacho/LinhaSequencia", by(dispatch_, &DispatchService::line)},
        {"GET", "embarquecrud", "/api/Despacho/Caminhoes", by(dispatch_, &DispatchService::trucks)},
        {"GET", "embarquecrud", "/api/Despacho/LotesVano", by(dispatch_, &DispatchService::lotsOfSubBay)},
        {"GET", "embarquecrud", "/api/Despacho/ValidarUnit", by(dispatch_, &DispatchService::validateUnit)},
        {"POST", "embarquecrud", "/api/Despacho/Units", by(dispatch_, &DispatchService::dispatchUnits)},
        {"POST", "embarquecrud", "/api/Despacho/Vano", by(dispatch_, &DispatchService::dispatchBay)},
        {"GET", "recebimentoread", "/api/Viagem/ViagemGetByModal", by(tally_, &TallyService::tripsOfMode)},
        {"GET", "recebimentoread", "/api/Posicionamento/PosicionamentoGetRecentByIdViagem",
         by(tally_, &TallyService::latestPositioning)},
        {"GET", "recebimentoread", "/api/Nfxml/GetNfxmlSemEncosteByIdViagem", by(tally_, &TallyService::freeWagons)},
        {"POST", "recebimentocrud", "/api/Posicionamento", by(tally_, &TallyService::addPositioning)},
        {"PUT", "recebimentocrud", "/api/Viagem/ViagemOperacaoUpd", by(tally_, &TallyService::updateOperation)},
        {"POST", "recebimentocrud", "/api/Encoste", by(tally_, &TallyService::addBerthing)},
        {"PUT", "recebimentocrud", "/api/Encoste", by(tally_, &TallyService::updateBerthing)},
        {"GET", "recebimentoread", "/api/Encoste/GetEncosteByViagem", by(tally_, &TallyService::berthingsOfTrip)},
        {"GET", "recebimentoread", "/api/Viagem/{id}", by(tally_, &TallyService::tripById)},
        {"GET", "cadastroread", "/api/Auxiliar", by(tally_, &TallyService::auxiliaries)},
        {"GET", "cadastroread", "/api/UsuarioGrupo", by(tally_, &TallyService::groupUsers)},
        {"GET", "recebimentoread", "/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally",
         by(tallyStoppages_, &TallyStoppageService::reasons)},
        {"GET", "recebimentoread", "/api/Paralisacao/ParalisacaoGetRecentByIdViagem",
         by(tallyStoppages_, &TallyStoppageService::latestStoppage)},
        {"POST", "recebimentocrud", "/api/Paralisacao", by(tallyStoppages_, &TallyStoppageService::startStoppage)},
        {"PUT", "recebimentocrud", "/api/Paralisacao", by(tallyStoppages_, &TallyStoppageService::endStoppage)},
        {"GET", "recebimentoread", "/api/MotivoParalisacao/MotivoParalisacaoGetByOperacional",
         by(tallyStoppages_, &TallyStoppageService::operationalReasons)},
        {"GET", "recebimentoread", "/api/Paralisacao/ParalisacaoGetByOperacional",
         by(tallyStoppages_, &TallyStoppageService::openOperationalStoppages)},
        {"POST", "recebimentocrud", "/api/Paralisacao/ParalisacaoAddSimultanea",
         by(tallyStoppages_, &TallyStoppageService::startSimultaneous)},
        {"GET", "recebimentoread", "/api/Viagem/ViagemGetByModalNaoPossuiDataFinalsemNFGateIn",
         by(*this, &Sandbox::openTripsOfModal)},
        {"GET", "recebimentoread", "/api/TallyMultiencoste/ParalisacaoAbertaByViagemMotivo",
         by(tallyMultiencosteRegistros_, &TallyMultiencosteRecordService::openStoppage)},
        {"POST", "recebimentocrud", "/api/TallyMultiencoste/Paralisacao",
         by(tallyMultiencosteRegistros_, &TallyMultiencosteRecordService::addStoppage)},
        {"PUT", "recebimentocrud", "/api/TallyMultiencoste/Paralisacao",
         by(tallyMultiencosteRegistros_, &TallyMultiencosteRecordService::updateStoppage)},
        {"GET", "cadastroread", "/api/TipoOcorrencia",
         by(tallyMultiencosteRegistros_, &TallyMultiencosteRecordService::occurrenceTypes)},
        {"POST", "recebimentocrud", "/api/TallyMultiencoste/Ocorrencia",
         by(tallyMultiencosteRegistros_, &TallyMultiencosteRecordService::addOccurrence)},
        {"GET", "recebimentoread", "/api/TallyMultiencoste/PosicionamentoByIdViagem",
         by(tallyMultiencoste_, &TallyMultiencosteService::positioningOfTrip)},
        {"POST", "recebimentocrud", "/api/TallyMultiencoste/Posicionamento",
         by(tallyMultiencoste_, &TallyMultiencosteService::addPositioning)},
        {"PUT", "recebimentocrud", "/api/TallyMultiencoste/Posicionamento",
         by(tallyMultiencoste_, &TallyMultiencosteService::updatePositioning)},
        {"GET", "recebimentoread", "/api/Responsavel", by(tallyMultiencoste_, &TallyMultiencosteService::responsibles)},
        {"GET", "recebimentoread", "/api/TallyMultiencoste/EncosteByIdViagem",
         by(tallyMultiencoste_, &TallyMultiencosteService::berthingsOfTrip)},
        {"POST", "recebimentocrud", "/api/TallyMultiencoste/Encoste",
         by(tallyMultiencoste_, &TallyMultiencosteService::addBerthing)},
        {"PUT", "recebimentocrud", "/api/TallyMultiencoste/Encoste",
         by(tallyMultiencoste_, &TallyMultiencosteService::updateBerthing)},
        {"GET", "embarquecrud", "/api/PlanejamentoEstufagem/BookingConsolidados",
         by(consolidation_, &ConsolidationService::lines)},
        {"GET", "embarquecrud", "/api/PlanejamentoEstufagem/BookingItemConsolidadas",
         by(consolidation_, &ConsolidationService::items)},
        {"GET", "armazemread", "/api/BookingItem/GetById", by(consolidation_, &ConsolidationService::item)},
        {"PUT", "embarquecrud", "/api/PlanejamentoEstufagem/ConfirmarEstufagem",
         by(consolidation_, &ConsolidationService::confirm)},
        {"PUT", "embarquecrud", "/api/PlanejamentoEstufagem/AprovarEstufagem",
         by(consolidation_, &ConsolidationService::approve)},
        {"GET", "relatorios", "/api/SolicitacaoMaoDeObra/getMaoDeObraAPDATA",
         by(labour_, &LabourService::workersByReOrCpf)},
        {"GET", "relatorios", "/api/Relatorio/GetAllUAMaoDeObra", by(labour_, &LabourService::units)},
        {"GET", "cadastroread", "/api/Equipe", by(labour_, &LabourService::teams)},
        {"GET", "relatorios", "/api/SolicitacaoMaoDeObra", by(labour_, &LabourService::workersInUse)},
        {"POST", "relatorios", "/api/SolicitacaoMaoDeObra/SolicitarMaodeObraByRECPF",
         by(labour_, &LabourService::request)},
        {"GET", "relatorios", "/api/SolicitacaoMaoDeObra/getAllRange", by(*this, &Sandbox::labourRequestsByRange)},
        {"GET", "relatorios", "/api/SolicitacaoMaoDeObra/getAllPendentes",
         by(labourReports_, &LabourReportsService::pending)},
        {"GET", "relatorios", "/api/SolicitacaoMaoDeObra/getAllFinalizados",
         by(labourReports_, &LabourReportsService::finished)},
        {"GET", "relatorios", "/api/Relatorio/getProdutividadeVagaoInfoFixasByIDViagem",
         by(productivity_, &ProductivityService::figures)},
        {"GET", "recebimentoread", "/api/Equipamento/EquipamentoGetPorticosByIdViagem",
         by(productivity_, &ProductivityService::cranes)},
        {"PUT", "relatorios", "/api/SolicitacaoMaoDeObra/{id}", by(labour_, &LabourService::update)},
        {"DELETE", "relatorios", "/api/SolicitacaoMaoDeObra/{id}", by(labour_, &LabourService::remove)},
        {"GET", "agendamento", "/api/AgendamentoVeiculo/GetAgendamentoSentidoGateInGateOutLazyLoad",
         by(weighingTickets_, &WeighingTicketService::schedules)},
        {"GET", "agendamento", "/api/AgendamentoVeiculo/GerarTicket",
         by(weighingTickets_, &WeighingTicketService::ticket)},
    };
    // Gives tally_ a way to ask whether tallyMultiencoste_ holds an invoice. The lambda looks at
    // the service when it is called, so it answers from the state of that moment, not from that of
    // construction. It captures this, which ties it to the lifetime of the Sandbox; when a handler
    // run by answer leads to it, the lock is already held.
    tally_.setHeldElsewhere([this](std::int64_t invoice) { return tallyMultiencoste_.holdsInvoice(invoice); });
}

// Tries four answers in a fixed order: a control request, a failure the sandbox was told to
// produce, the first fitting route, and 404. When it serves as a FakeBackend handler, several
// threads may be in it at once; mutex_ is taken only around the route handler, so it does not
// guard failures_, which is asked before.
fake::ScriptedReply Sandbox::answer(const fake::RecordedRequest &request)
{
    // Control requests are looked at before anything else, so neither a told failure nor a route
    // can intercept them. An empty optional means an ordinary request.
    if (std::optional<fake::ScriptedReply> control = failures_.control(request))
        return *control;
    // "/<service>/api/...": the first segment tells which base address of the environment file was used.
    const std::string path = request.path();
    // Checked on the whole path, service segment included and query left out, before the routes
    // are searched. The handler therefore does not run for a call that is told to fail, and no
    // service's state changes through it.
    if (failures_.fails(path))
        return textReply(500, "sandbox: told to fail " + path);
    // The search starts at index 1 to skip the leading slash. For "/login/api/Login/sessao" it
    // finds index 6, so service becomes "login" (5 characters from index 1) and rest
    // "/api/Login/sessao". A path with a single segment, such as "/login", has no second slash and
    // goes straight to the 404.
    const size_t slash = path.find('/', 1);
    if (slash != std::string::npos) {
        // Both views point into path, a local string that outlives the loop. Taking them from
        // request.path() directly would leave them dangling, since it returns a fresh string each
        // time.
        const std::string_view service = std::string_view(path).substr(1, slash - 1);
        const std::string_view rest = std::string_view(path).substr(slash);
        for (const Route &route : routes_) {
            // A fresh id for each route, so that the handler sees a number only if its own route
            // has "{id}" and is given an empty one otherwise. matches comes last in the condition
            // and is reached only once method and service agree; the first route that passes wins,
            // whatever follows it in the table.
            std::optional<std::int64_t> id;
            if (route.method == request.method && route.service == service && matches(route.path, rest, id)) {
                // Held until the handler has built its reply, so handlers run one after another
                // and a slow one holds up the rest. Handlers that build on one another, as
                // openTripsOfModal does on openTrips, call the method directly and stay under this
                // one lock.
                std::lock_guard lock(mutex_);
                return route.handler(Call{request, id});
            }
        }
    }
    // Also the answer for a known address under another method or service: the three are matched
    // together, and a near miss is not reported as such. The text repeats the method and the full
    // path, which shows in a failing test what was called.
    return textReply(404, "no route: " + request.method + " " + path);
}

// One address, four callers: the import exit and the break-bulk moves send "idProduto", told apart by the
// bay; break-bulk loading and break-bulk damage send "idproduto", told apart by the bay (the damage bays are
// the damage service's own).
fake::ScriptedReply Sandbox::subBaysOfBayWithProduct(const Call &call) const
{
    const std::int64_t bay = decimalInteger(call.query("idVao").value_or("")).value_or(0);
    // The order of the tests is the rule. With "idProduto", the move service is asked first
    // whether the bay is its own, and the import exit takes what remains, whichever bay that is.
    // Asked the other way round, the import exit would take the moves' calls too.
    if (call.query("idProduto") && breakBulkMoves_.holdsBay(bay))
        return breakBulkMoves_.subBaysOfProduct(call);
    if (call.query("idProduto"))
        return importExit_.subBaysWithProduct(call);
    // Reached only without "idProduto". A damage bay goes to the damage service; every other bay
    // falls through to break-bulk loading, which is thus the one to answer for an unknown bay. A
    // missing or unreadable idVao is looked up as bay 0.
    if (breakBulkDamage_.holdsDamageBay(decimalInteger(call.query("idVao").value_or("")).value_or(0)))
        return breakBulkDamage_.damageSubBays(call);
    return breakBulkLoading_.subBlocks(call);
}

// Answers one address for two services: the loading service's reply to the call and the move
// service's operations are joined by withEntries. The move service's operations() takes no call,
// so the parameters of the request cannot narrow its part.
fake::ScriptedReply Sandbox::breakBulkOperations(const Call &call) const
{
    return withEntries(breakBulkLoading_.operations(call), breakBulkMoves_.operations());
}

// Joined like breakBulkOperations, except that both services receive the call, so each can read
// the request's parameters for itself when it picks its bays.
fake::ScriptedReply Sandbox::baysOfProduct(const Call &call) const
{
    return withEntries(breakBulkLoading_.blocksOfProduct(call), breakBulkMoves_.baysOfProduct(call));
}

// Joins the damage service's bays and those of the move service. Only the damage service sees the
// call; what the move service adds does not depend on the request's parameters.
fake::ScriptedReply Sandbox::baysWithCargo(const Call &call) const
{
    return withEntries(breakBulkDamage_.bays(call), breakBulkMoves_.baysWithCargo());
}

// Chooses one service instead of joining two: the move service answers for the bays it holds and
// the damage service for the rest. A missing or unreadable idVao counts as 0 for this choice.
// baysWithCargo offers the bays of both services, so a bay the move service adds there must also
// be one that its holdsBay recognises, or its sub-bays would be asked of the wrong service.
fake::ScriptedReply Sandbox::subBaysWithCargo(const Call &call) const
{
    if (breakBulkMoves_.holdsBay(decimalInteger(call.query("idVao").value_or("")).value_or(0)))
        return breakBulkMoves_.subBaysWithCargo(call);
    return breakBulkDamage_.subBays(call);
}

// The units of an import invoice, else the codes collected for a return invoice.
fake::ScriptedReply Sandbox::unitsOfManualInvoice(const Call &call) const
{
    const std::optional<std::int64_t> id = decimalInteger(call.query("idNota").value_or(""));
    // The import exit is asked first, so an id that both services knew would get the import units;
    // the ids of the two kinds of invoice need to differ. An idNota that is missing or no number
    // leaves id empty and goes to the manual invoices, which then answer for the parameter.
    if (id && importExit_.holds(*id))
        return importExit_.units(call);
    return manualInvoices_.collectedUnits(call);
}

// The units of the stuffing transfer, else the received ones.
fake::ScriptedReply Sandbox::unitProduct(const Call &call) const
{
    // The choice rests on the bar code alone. The stuffing transfer comes first, so a code it
    // holds is not looked up among the received units, even if receiving knew it too.
    if (stuffingTransfer_.holdsUnit(call.query("codigobarra").value_or("")))
        return stuffingTransfer_.unitProduct(call);
    return receiving_.unitProduct(call);
}

// Each lot as full as the receiving service has made it.
fake::ScriptedReply Sandbox::everyLot(const Call &) const
{
    Json list = Json::array();
    // The seeded lots are only read; what receiving holds for a lot is asked anew on each call and
    // handed to Lots::lote with it. So a listing follows the calls made before it, which a list
    // made once in the constructor, like that of the products, could not do. at("id") throws for a
    // lot without an id.
    for (const Json &lot : lots_.seeded())
        list.push_back(Lots::lote(lot, receiving_.unitsInLot(lot.at("id").get<std::int64_t>())));
    return jsonReply(200, list);
}

// Lists the seeded lots of one block, with the same live filling as everyLot. numberParameter
// either fills block and returns nothing, or returns the refusal to send. A lot without "idbloco"
// counts as block 0, so it shows for idBloco=0 and for no other block; a block without lots gives
// an empty list with status 200.
fake::ScriptedReply Sandbox::lotsOfBlock(const Call &call) const
{
    std::int64_t block = 0;
    if (const auto refusal = numberParameter(call, "idBloco", block))
        return *refusal;
    Json list = Json::array();
    for (const Json &lot : lots_.seeded()) {
        if (lot.value("idbloco", std::int64_t{0}) == block)
            list.push_back(Lots::lote(lot, receiving_.unitsInLot(lot.at("id").get<std::int64_t>())));
    }
    return jsonReply(200, list);
}

// The counterpart of lotsOfBlock for a product: with idProduto=7 it keeps the lots whose
// "idproduto" is 7. A lot with no product counts as product 0 and so stays out of every list but
// that of idProduto=0.
fake::ScriptedReply Sandbox::lotsOfProduct(const Call &call) const
{
    std::int64_t product = 0;
    if (const auto refusal = numberParameter(call, "idProduto", product))
        return *refusal;
    Json list = Json::array();
    for (const Json &lot : lots_.seeded()) {
        if (lot.value("idproduto", std::int64_t{0}) == product)
            list.push_back(Lots::lote(lot, receiving_.unitsInLot(lot.at("id").get<std::int64_t>())));
    }
    return jsonReply(200, list);
}

// Looks up one lot by id. The reply is a list in both cases, one entry for a known id and none for
// an unknown one, each with status 200; a client tells an unknown lot from the empty list, not
// from an error. Only an idLote that numberParameter refuses gets a different reply.
fake::ScriptedReply Sandbox::lotById(const Call &call) const
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, "idLote", id))
        return *refusal;
    const Json *lot = lots_.find(id);
    if (!lot)
        return jsonReply(200, Json::array());
    return jsonReply(200, Json::array({Lots::lote(*lot, receiving_.unitsInLot(id))}));
}

// The yard's bays (bay receiving) and the planned-receiving blocks answer one lookup: both lists, the yard's
// first, a block of the same id given once.
fake::ScriptedReply Sandbox::baysExceptOperationType(const Call &call) const
{
    // Both services are asked before either reply is looked at. When both refuse, the yard's
    // refusal is the one sent; when one refuses, the other's list is dropped rather than sent as
    // if it were complete.
    const fake::ScriptedReply yard = bays_.bays(call);
    const fake::ScriptedReply planned = planned_.bays(call);
    if (yard.status != 200)
        return yard;
    if (planned.status != 200)
        return planned;
    // Parsed only now that both statuses are known to be 200: the body of a refusal need not be
    // JSON, and Json::parse throws on anything else.
    Json list = Json::parse(yard.body);
    for (Json &block : Json::parse(planned.body)) {
        // Compares with the list as it grows, so the first block of an id stays: yard blocks 1 and
        // 2 with planned blocks 2 and 3 give 1, 2, 3, and block 2 is the yard's. A block without
        // an id counts as id 0, so a planned one is added only while the list has no such block
        // yet.
        const bool known = std::any_of(list.begin(), list.end(),
                                       [&](const Json &b) { return b.value("id", 0) == block.value("id", 0); });
        if (!known)
            list.push_back(std::move(block));
    }
    return jsonReply(200, list);
}

// Lists the seeded lots whose operation type differs from the one given. A missing idTipoOperacao
// and one that is no number get the same missingParameter reply. A lot without "idtipooperacao"
// counts as type 0: for idTipoOperacao=3, lots of type 3, of type 5 and of no type leave the last
// two.
fake::ScriptedReply Sandbox::lotsExceptOperationType(const Call &call) const
{
    const std::optional<std::string> text = call.query("idTipoOperacao");
    const std::optional<std::int64_t> except = text ? decimalInteger(*text) : std::nullopt;
    if (!except)
        return missingParameter("idTipoOperacao");
    Json list = Json::array();
    for (const Json &lot : lots_.seeded()) {
        if (lot.value("idtipooperacao", std::int64_t{0}) != *except)
            list.push_back(Lots::lote(lot, receiving_.unitsInLot(lot.at("id").get<std::int64_t>())));
    }
    return jsonReply(200, list);
}

// The gate's own vehicles have their schedules with the gate; every other plate's comes from receiving.
fake::ScriptedReply Sandbox::scheduleByParams(const Call &call) const
{
    // An empty optional passes the call on to receiving; any reply the gate does give, whatever
    // its status, is final and receiving is not asked.
    if (std::optional<fake::ScriptedReply> gate = gate_.schedules(call))
        return *gate;
    return receiving_.scheduleByParams(call);
}

// One endpoint gives both the labour history and the reports by interval: the requests made here and in use,
// then the report lines of the same days.
fake::ScriptedReply Sandbox::labourRequestsByRange(const Call &call) const
{
    fake::ScriptedReply reply = labour_.byRange(call);
    const fake::ScriptedReply reports = labourReports_.byRange(call);
    // Neither list is sent alone: one refusal refuses the whole call, and labour's comes first
    // when both refuse. With labour at 200 and the reports at 400, the reports' reply goes out.
    if (reply.status != 200 || reports.status != 200)
        return reply.status != 200 ? reply : reports;
    Json list = Json::parse(reply.body);
    // Lines are appended without comparing ids, unlike in baysExceptOperationType, so the result
    // is as long as both lists together.
    for (const Json &line : Json::parse(reports.body))
        list.push_back(line);
    return jsonReply(200, list);
}

// The open trips, with the gate times their invoices all have.
fake::ScriptedReply Sandbox::openTrips(const Call &call) const
{
    // Three services build the list in turn: bays_ supplies the trips, withTrainTrips works on
    // that reply, and the gate then completes each trip. The body is parsed without a look at the
    // status, so both earlier steps have to answer with JSON.
    fake::ScriptedReply reply = productivity_.withTrainTrips(bays_.trips(call));
    Json list = Json::parse(reply.body);
    // Taken by reference, because the gate times are written into the trip itself; with a copy
    // they would be missing from the list sent.
    for (Json &trip : list)
        gate_.withTripGateTimes(trip);
    return jsonReply(200, list);
}

// The trip's invoices with the gate times recorded at the gate.
fake::ScriptedReply Sandbox::gateInvoicesOfTrip(const Call &call) const
{
    // The same receiving method serves NfxmlGetByViagem directly, where the invoices go out as
    // receiving has them; only this address adds the gate's times. A refusal is passed on
    // untouched, before its body is parsed.
    fake::ScriptedReply reply = receiving_.invoicesOfTrip(call);
    if (reply.status != 200)
        return reply;
    Json list = Json::parse(reply.body);
    for (Json &invoice : list)
        gate_.withGateTimes(invoice);
    return jsonReply(200, list);
}

// Keeps the open trips of one modal and serves two addresses, with and without "GateIn" at the
// end. It filters the finished list of openTrips, so what productivity and the gate add is in it
// as well. A trip without "idmodal" counts as 0 and shows only for idmodal=0.
fake::ScriptedReply Sandbox::openTripsOfModal(const Call &call) const
{
    std::int64_t idmodal = 0;
    if (const auto refusal = numberParameter(call, "idmodal", idmodal))
        return *refusal;
    Json list = Json::array();
    // The loop keeps the parsed temporary alive until it ends; calling a member such as items() on
    // it in this line would not have that guarantee before C++23.
    for (const Json &trip : Json::parse(openTrips(call).body)) {
        if (trip.value("idmodal", std::int64_t{0}) == idmodal)
            list.push_back(trip);
    }
    return jsonReply(200, list);
}

// Keeps the open trips whose "idmodal" is 2 and for which the gate has a schedule. It reads no
// parameter itself, so it has nothing to refuse. The gate is asked on each call, so the list
// follows its present state. No match gives an empty list with status 200.
fake::ScriptedReply Sandbox::scheduledRoadTrips(const Call &call) const
{
    Json list = Json::array();
    for (const Json &trip : Json::parse(openTrips(call).body)) {
        // The modal is tested first, so the gate is asked only about trips of modal 2. Such a trip
        // without an id would be asked about as trip 0.
        if (trip.value("idmodal", std::int64_t{0}) == 2 && gate_.hasSchedule(trip.value("id", std::int64_t{0})))
            list.push_back(trip);
    }
    return jsonReply(200, list);
}

} // namespace dromik::sandbox
