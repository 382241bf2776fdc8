#pragma once

// The receiving endpoints the model tests answer and count, as the fake back end sees their paths.
#include <QtGlobal>

#include <string>

namespace dromik::testing::caminhos {

inline constexpr const char *unitsDaNota = "/recebimentoread/api/Dromik/GetUnitsNFXML";
inline constexpr const char *notaDaUnit = "/recebimentoread/api/Nfxml/NfxmlGetByCodigobarraUnit";
inline constexpr const char *coletar = "/recebimentocrud/api/DromikRecebimento/ColetarUnit";
inline constexpr const char *lotePorId = "/cadastroread/api/Lote/GetById";
inline constexpr const char *agendamentos = "/agendamento/api/AgendamentoVeiculo/agendamentoVeiculoGetByParams";
inline constexpr const char *descarga = "/recebimentocrud/api/Descarga";
inline constexpr const char *preDescarga = "/recebimentocrud/api/Viagem/ViagemPortariaUpdPreDescarga";

// An invoice re-read by its id (after a read, a whole-invoice receiving or a clearing).
inline std::string notaPorId(qint64 id)
{
    return "/recebimentoread/api/Nfxml/GetNfxmlByID/" + std::to_string(id);
}

} // namespace dromik::testing::caminhos
