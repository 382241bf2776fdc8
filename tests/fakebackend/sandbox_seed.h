#pragma once

// The sandbox's starting data. The records the client reads are stored whole, as the back end sends them: a
// system's entry in the session record, the invoices, the units of an invoice and the storage lots. The
// sandbox serves them as they are and changes in them only what its state changes (a unit received, a lot
// filled). Users, blocks and products are what the other answers are made from.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dromik::sandbox {

// Ordered: the wire records are compared key by key, and the token's session record must come first.
using Json = nlohmann::ordered_json;

struct SeedSystem {
    std::int64_t idsistema = 0;
    Json sistema; // the entry of the session record; its id, usuario and recursos are the user's
    std::vector<std::string> resources; // resource keys granted in this system
};

struct SeedUser {
    std::int64_t id = 0;
    std::string username;
    std::string password; // plain text; the client sends it base64-encoded
    std::string nome;
    std::string email;
    std::int64_t idtipousuario = 0;
    std::string idioma;
    std::int64_t darkmode = 0;
    std::vector<std::int64_t> systems;
    bool blocked = false;
    bool mustChangePassword = false;
    bool ldap = false; // also known to the directory
    std::vector<std::string> resources; // granted to this user alone, in each of their systems
};

struct SeedInvoice {
    std::int64_t id = 0;
    Json nfxml; // as the invoice lookups send it before any unit is received
    Json comUnits; // what the lookup with units adds to it, besides the count of units
};

struct SeedUnit {
    Json record; // as the units-of-an-invoice lookup sends it (every id but its own as text), before receiving
    std::string codigobarra;
    std::int64_t idnfxml = 0;
    std::int64_t idproduto = 0;
    std::int64_t idblocodescarga = 0;
};

struct Seed {
    Json session; // doisfatores, idterminal and idporto of every session
    std::vector<SeedSystem> systems;
    std::vector<SeedUser> users;
    std::map<std::int64_t, std::string> blocks; // id → name
    std::map<std::int64_t, Json> products; // id → {descricao, sigla, codigo}
    std::vector<SeedInvoice> invoices;
    std::vector<SeedUnit> units;
    std::vector<Json> lots; // as the lot lookups send them, holding the seed's units only
    std::vector<Json> trips; // as the trip lookups send them, without their invoices
    std::vector<Json> bays; // bays as the bay lookup sends them, each with its "subbays", nested the same way
    std::vector<Json> blocosDestino; // the blocks of the block-and-lot receiving screen, as the block list sends them
    // Break-bulk loading: "operacoes", "portos", "quadras", "subQuadras", "placas", "gates" (all optional)
    Json breakBulkLoading = Json::object();
    // Planned and buffer-in receiving: "clientes", "notas" (each with its "idcliente"), "blocos" (the blocks of
    // every operation type but loading, as the block lookup sends them), "sugestoes" (each with the "idnfxml"
    // it is suggested for) and "buffer" (the shapes of the buffer sections, units already in them, the lots
    // a section is released into, the codes of blocked units).
    Json planejamento = Json::object();
    // Sequence loading: "operacoes", "poroes", "units", "itens" (checked by its service)
    Json sequenceLoading = Json::object();
    // Sub-bay loading: "ocupacoes", the shipment each sub-bay feeds ({"idbloco", "idsubbloco", "idcarga",
    // "remessa"}), on the bays and the sequence loading's cargo lines (optional)
    Json subBayLoading = Json::object();
    // Gang loading: "ternos" as the gang list sends them and "tarefas", each as the task lookup sends it with
    // "itens", the sequences it loads (its own and its combined partner; optional)
    Json gangLoading = Json::object();
    // Loading interruptions: "viagens", "navios", "apontamentos", "causas", "fatosAbertos" (all optional)
    Json loadingInterruptions = Json::object();
    // Manual-invoice returns: "notas", each an "item" as the lists send it, whether it is a sub-bays' invoice
    // ("subVao") and the codes already collected for it ("coletadas")
    Json manualInvoices = Json::object();
    // The gate: "agendamentos" (the schedules of its road vehicles), "passagens" (their passages through the
    // gate) and "motoristas"; its trips, invoices and units join the others.
    Json gate = Json::object();
    // Import exits: "notas", each an "item" as the full manual-invoice list sends it with the codes listed for
    // it ("units"), and "estoque", each a bay, one of its first-level sub-bays and a product stocked there
    // ("idVao", "idSubVao", "idProduto")
    Json importExit = Json::object();
    // Break-bulk import discharge: "viagens" and "remessas" (each with its "idviagemimportacao") as the planner's
    // lists send them, and "notas", the invoices some consignments already have ({"idremessa",
    // "unitsAssociadas"}); the bays are the seed's "bays".
    Json importDischarge = Json::object();
    // Damage reports: "tiposAvaria", "naoConformidades", "responsaveis", "niveis", "tiposOperacao", "viagens"
    // as the lookups send them, and "recusadas", the codes whose report is refused, each with its text
    Json damage = Json::object();
    // Break-bulk damage: "vaos" (the bays holding loose cargo, as the bay lookup sends them), "subvaos" (their
    // sub-bays with "idbloco", "qtdcarga" and "produto"), "vaosAvaria" (damage bays with the "produtos" they
    // take), "subvaosAvaria" (damage sub-bays with "idbloco" and "idproduto") and "recusas", the damage
    // sub-bays whose reports are refused, each with its text
    Json breakBulkDamage = Json::object();
    Json breakBulkMoves = Json::object(); // the break-bulk returns and movements
    // Sub-bay transfers: "notas" as the invoice lists send them, "units" (each with the "idsubbloco" it lies
    // in and its "idnfxml") and "destinosNF" (the destination sub-bays of an "idnfxml" in an "idbloco"). Its
    // "bays" join the yard's bays and the block list.
    Json subBayTransfers = Json::object();
    // Sub-block reversal and leftover collection: its "bays" (with their leftover balance, "saldosobra") join
    // the yard's bays and the block list; the loading items come from the sequence loading.
    Json subBlockReversal = Json::object();
    // Stock counts: "produtosBloco" (the products of a block as the count lists them, with "idbloco"),
    // "quadras" (the sections of a block), "produtosQuadra" (a section's products, with "idbloco" and
    // "idquadra") and "recusados", the product ids whose count is refused, each with its text. Its
    // "blocosDestino" join the block list.
    Json stockCounts = Json::object();
    // Labour: "colaboradores" (workers as the R.E/CPF lookup sends them, with "re", "cpf" and "uanome"),
    // "uas" (the organisational units), "equipes" (the teams), "emUso" (the workers in use at the start, each
    // with its "id", "dtinicio" and "dtfim" when it has one) and "historico" (earlier requests, as the range
    // lookup sends them).
    Json labour = Json::object();
    // Container stuffing: "bookings" as the booking list sends them with their "id", each with its
    // "containers" (booking items as the container list sends them, with the "units" stuffed so far);
    // "recusadas", codes the validation refuses with their text, and "recusadasN4", codes N4 refuses when
    // the container is stuffed
    Json stuffing = Json::object();
    // The partner withdrawal and the transfer into a stuffing lot: "lotes", the stuffing block's lots as the
    // lot lookup sends them, and "units", each with its "codigobarra", "idproduto" and the "idlote" it lies in
    // (optional)
    Json stuffingTransfer = Json::object();
    // The shift dispatch list: "turnos" as the shifts call sends it, and "despachos", the lines of the list
    // as sent, each with the "dia" (yyyy-MM-dd), "idturno" (null: no shift) and "idembarque" it belongs to;
    // "diasRecusados", days whose list fails with the text given.
    Json dispatchShifts = Json::object();
    // Truck dispatch: "linhas" (the dispatch line of a loading item, with its "idembarque", "porao", "tier" and
    // "sequencia" and its following lines), "lotesVano" (the lots of a sub-bay with their free units),
    // "units" (codes as the validation sends them back), "recusadas" (codes refused, each with its text) and
    // "caminhoes" (the trucks of the shift day).
    Json dispatch = Json::object();
    // Single-berth rail tally: "viagens" as the trip lookup sends them (with "idmodal"), "posicionamentos"
    // already recorded (with "idviagem") and "vagoes", wagon invoices as their lookup sends them (with
    // "idviagem"); "auxiliares" (names) and "usuariosGrupo", who may close a berthing's wagons
    Json tally = Json::object();
    // The tally's stoppages: "motivos" as the reason lookup sends them and "paralisacoes" already recorded
    // (with "idviagem"; "dtfim" "" while open)
    Json tallyParalisacoes = Json::object();
    // Stoppages of road and other trips: "motivos" as the operational reason lookup sends them and
    // "paralisacoes" already recorded (with "idviagem", "idnfxml", "responsavel" and the plates); its "trips",
    // "invoices" and "units" join the yard's.
    Json paralisacoesOperacionais = Json::object();
    // Multi-berth rail tally (its trips are the tally's "viagens"): "posicionamentos" as the positioning lookup
    // sends them (with "id", "idviagem", nested "responsavel" and "equipe") and "responsaveis" as the
    // responsible lookup sends them (with "idtiporesponsavel")
    Json tallyMultiencoste = Json::object();
    // The multi-berth tally's stoppages ("paralisacoes", with "idviagem", "idmotivoparalisacao" and "dtfim" ""
    // while open), its occurrence types as the lookup sends them ("tiposOcorrencia") and "ocorrencias"
    Json tallyMultiencosteRegistros = Json::object();
    // The consolidation plan: "linhas" as the plan sends them, each with its "itens" (container items with
    // their number, weights, seal, stuffing date, approval and the photos' texts "foto1" to "foto6").
    Json consolidation = Json::object();
    // The productivity panel: "viagens", train trips with a goal as the open-trip lookup sends them;
    // "figuras", a trip's figures as the reports service sends them (with "idviagem"); "porticos", the gantry
    // cranes as their lookup sends them.
    Json productivity = Json::object();
    // Loose-cargo weighing tickets: "agendamentos" as the paged schedule list sends them, and "tickets", each
    // the "ticket" of one "idAgendamento" as the ticket call sends it.
    Json weighingTickets = Json::object();
    // The labour reports: "linhas", report lines as the reports service sends them, each with the ids of its
    // requesting and providing units ("idua", "iduamaodeobra", of the labour "uas"); "dtfim" "" is pending.
    Json labourReports = Json::object();
};

// Both throw std::runtime_error that names the file and what is wrong in it.
[[nodiscard]] Seed seedFromJson(const Json &json);
[[nodiscard]] Seed loadSeed(const std::string &path);

} // namespace dromik::sandbox
