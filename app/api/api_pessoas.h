#pragma once

#include "Interfaces/equipamento.h"
#include "Interfaces/equipe_model.h"
#include "Interfaces/record/json_fwd.h"
#include "Interfaces/responsavel.h"
#include "components/controles/item_dropdown.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>

namespace dromik {

class Api;

// The lookups of people, crews and equipment for the rail tally, the labour request and the productivity
// panel: persons responsible (Responsavel), assistants (Auxiliar), the users of a group (UsuarioGrupo), crews
// (Equipe), the gantries of a trip (Equipamento) and occurrence types (TipoOcorrencia). Every failed call
// gives an empty list. Made and owned by Api (Api::pessoas()).
class ApiPessoas
{
public:
    explicit ApiPessoas(Api &api)
        : m_api(api)
    { }

    // Persons responsible for a stoppage.
    [[nodiscard]] QCoro::Task<Carregado<QList<Responsavel>>> getResponsavel();
    // The drop-down lookups. Their values: ResponsavelVagoesMultiencosteModel labelled with its name, the
    // assistant's name itself, UsuarioGrupoModel labelled with its user, EquipeModel labelled with its name.
    // An element without its label is an error.
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemDropdown>>> getResponsavelAuxiliarFechamentoVagoes();
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemDropdown>>> getAuxiliarRespFechamento();
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemDropdown>>> getUsuariosByIdGrupo(); // the service picks the group
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemDropdown>>> getEquipes();
    // The same crews as records; a crew without a name is read too.
    [[nodiscard]] QCoro::Task<Carregado<QList<EquipeModel>>> GetAllEquipes();
    [[nodiscard]] QCoro::Task<Carregado<QList<Equipamento>>> EquipamentoGetPorticosByIdViagem(qint64 idViagem);
    // The occurrence types as the service sends them (objects with "id" and "descricao"), unread.
    [[nodiscard]] QCoro::Task<Carregado<QList<Json>>> getTipoOcorrencia();

private:
    Api &m_api;
};

} // namespace dromik
