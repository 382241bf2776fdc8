#pragma once

#include "Interfaces/modal_model.h"
#include "components/controles/dropdown_de.h"
#include "paralisacao_model.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

namespace dromik {

class Api;

// The six lists of the stoppage screen (mode, trip, vehicle, open stoppage, type, person in charge): what
// each offers, in which order, with which search, and what a choice in each tells the ParalisacaoModel.
class ListasParalisacaoTela : public QObject
{
    Q_OBJECT

public:
    ListasParalisacaoTela(Api &api, ParalisacaoModel *model, QObject *parent);

    [[nodiscard]] DropdownBusca *modalDropdown() const { return m_modais.controlador(); }

    // The lists as their drop-downs are given them, for the search text typed.
    [[nodiscard]] QCoro::Task<QList<ModalModel>> listaModais();
    [[nodiscard]] QCoro::Task<QList<Viagem>> listaViagens();
    [[nodiscard]] QCoro::Task<QList<Nfxml>> listaVeiculos(QString busca);
    [[nodiscard]] QCoro::Task<QList<ParalisacaoEmAberto>> listaEmAberto(QString busca);
    [[nodiscard]] QCoro::Task<QList<MotivoParalisacaoModel>> listaTipos(QString busca);
    [[nodiscard]] QCoro::Task<QList<Responsavel>> listaResponsaveis(QString busca);
    // The vehicles through the gate and not yet out, all received first, then part, then none.
    [[nodiscard]] static QList<Nfxml> veiculosNoTerminal(QList<Nfxml> nfs);

private:
    void configurar();

    Api &m_api;
    ParalisacaoModel *m_model;
    DropdownDe<ModalModel> m_modais;
};

} // namespace dromik
